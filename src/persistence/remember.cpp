/*
 * Describes the base shared by the save components and logs a record that cannot be decoded;
 * RememberAs catches the error, so one damaged record does not end the loading.
 */
#include "persistence/remember.h"

#include "core/pw_debug.h"
#include "host/objects/fields.h"

namespace PW {

void Remember::Describe(host::Type<Remember>& type) {
    type.About(
        "The base of the components that keep a part of their object's state in saves; each needs a ConstantID.");
    // The flag can be set as a field or through the operation.
    PW_FIELDS(type.Base<ConstantID>(), savePrevented).Operation("SetSavePrevented", &Remember::SetSavePrevented);
    type.About("savePrevented", "its record is still written, but is not applied on return");
}

void Remember::ReportDamagedRecord(const host::FormatError& error) const {
    PWDebug::LogWarning(fmt::format("Skipped a damaged record of GameObject {}: {}.", Name(), error.what()), this);
}

}  // namespace PW
