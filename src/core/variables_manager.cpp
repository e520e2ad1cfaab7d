/*
 * Describes the global variable definitions to the host, has their records checked after loading,
 * and looks up variables and label sets by identifier.
 */
#include "core/variables_manager.h"

#include "core/identifiers.h"
#include "host/objects/fields.h"

namespace PW {

void VariablesManager::Describe(host::Type<VariablesManager>& type) {
    type.About("The global variables: each with an identifier, a label, a type and a starting value.");
    PW_FIELDS(type, vars, varPresets, updateRuntime, popUpLabelData).AfterLoad([](VariablesManager& self) {
        RequireRecords(self.vars, "vars");
    });
    type.About("vars", "the global variables")
        .About("varPresets", "named sets of values that an action can give the global variables at once")
        .About("updateRuntime", "kept for editing tools; the game does not read it")
        .About("popUpLabelData", "the named label sets that pop-up variables use, by identifier");
}

std::shared_ptr<GVar> VariablesManager::GetVariable(int ID) const { return FindRecord(vars, &GVar::id, ID); }

std::shared_ptr<PopUpLabelData> VariablesManager::GetPopUpLabelData(int ID) const {
    // Identifiers of 0 and below mean no label set and give null without a search, so 1 is the
    // lowest looked up. GetVariable searches for any number.
    return ID <= 0 ? nullptr : FindRecord(popUpLabelData, &PopUpLabelData::id, ID);
}

}  // namespace PW
