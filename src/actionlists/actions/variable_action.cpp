/*
 * Turns the address that an action holds into the variable itself, wherever that variable lives. A
 * parameter can replace the id in the address before the lookup. A failed lookup raises no warning
 * here: it gives a FoundVariable that tests false, which the caller must check.
 */
#include "actionlists/actions/variable_action.h"

#include "actionlists/action_list.h"
#include "actionlists/global_variables.h"
#include "actionlists/local_variables.h"
#include "actionlists/variables.h"
#include "core/engine_version_handler.h"
#include "core/kick_starter.h"

namespace PW {

host::Ref<LocalVariables> LocalVariablesOf(const ActionList* list) {
    // A null here, from a missing list or a lookup that finds nothing, leads to the same fallback.
    const auto own = list ? EngineVersionHandler::GetLocalVariablesOfGameObject(&list->GetObject()) : nullptr;
    return own ? own : KickStarter::localVariables();
}

FoundVariable FindVariable(const Action& action, const ActionList* list, VariableAddress address,
                           const ActionParameters* parameters, int parameterID) {
    const auto parameter = Action::GetParameterWithID(parameters, parameterID);
    const int id = parameter && parameter->IsIntegerBased() ? parameter->intValue : address.id;

    FoundVariable found{nullptr, address.location};
    if (address.location == VariableLocation::Global) {
        found.variable = GlobalVariables::GetVariable(id, true);
    } else if (address.location == VariableLocation::Local) {
        if (!action.isAssetFile) found.variable = LocalVariables::GetVariable(id, LocalVariablesOf(list));
    } else {
        const auto own = Action::AssignFile(address.variablesConstantID, address.variables);
        found.component = Action::AssignVariablesComponent(parameters, parameterID, own);
        const bool isForwarded = parameter && parameter->parameterType == ParameterType::ComponentVariable;
        // Only a ComponentVariable parameter may replace the id here. With address.id 4 and
        // another integer-based parameter that holds 9, variable 4 is still the one looked up.
        if (found.component) found.variable = found.component->GetVariable(isForwarded ? id : address.id);
    }
    return found;
}

}  // namespace PW
