#pragma once

#include <string>
#include <string_view>

#include "host/objects/type.h"
#include "host/storage/format_error.h"

namespace host {

// The values of `binary_form.h` as XML: an element for each field, list items named after their
// class, and enumerations by name. Both functions may run on any thread.

std::string WriteXml(const ValueType& type, const void* value);
/// Fields without an element are left as they are. Builds within the allowance that the binary form has,
/// in time and memory proportional to the text's size. False, leaving `value` as it is, when the text
/// holds a record of another class. Throws `FormatError` for a damaged one, leaving `value` partly read.
bool ReadXml(const ValueType& type, void* value, std::string_view text);

}  // namespace host
