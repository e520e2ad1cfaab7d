/*
 * Hands an object or an item to one parameter of an action list before it runs. Both forms of
 * PassObject look the parameter up by its identifier and leave the type check to Fill, while
 * PassItem has the lookup itself filter by type. A parameter that is missing or does not fit is
 * left unchanged, without a message.
 */
#include "interaction/list_parameters.h"

#include <fmt/format.h>

#include "actionlists/action_list.h"
#include "actionlists/action_list_asset.h"
#include "actionlists/variables.h"
#include "core/pw_debug.h"
#include "persistence/constant_id.h"

namespace PW {

namespace {

/// False when the parameter is of no type that takes an object.
bool Fill(ActionParameter* parameter, host::Object& object, int constantID) {
    if (parameter && parameter->parameterType == ParameterType::GameObject) {
        parameter->SetValue(&object, constantID);
        return true;
    }
    const auto variables = object.GetComponent<Variables>();
    if (!parameter || parameter->parameterType != ParameterType::ComponentVariable || !variables) return false;
    // The parameter's own intValue is passed back in, so only the component changes and the chosen
    // variable stays.
    parameter->SetValue(variables, parameter->intValue);
    return true;
}

}  // namespace

void PassObject(const ActionList& list, int parameterID, host::Object& object) {
    Fill(Action::GetParameterWithID(list.GetParameters(), parameterID).get(), object, -1);
}

void PassObject(ActionListAsset& asset, int parameterID, host::Object& object, bool warn) {
    const auto parameter = Action::GetParameterWithID(asset.GetParameters(), parameterID);
    const auto identity = object.GetComponent<ConstantID>();
    // The warning is for a value that was really set on an object without an identifier. Fill
    // returns true only for a parameter that exists, so its label can be read below.
    if (!Fill(parameter.get(), object, identity ? identity->constantID : -1) || identity || !warn) return;
    PWDebug::LogWarning(fmt::format("Cannot set the value of parameter {} ('{}') as {} has no Constant ID component.",
                                    parameterID, parameter->label, object.Name()),
                        &object);
}

void PassItem(const ActionParameters* parameters, int parameterID, int itemID) {
    const auto parameter = Action::GetParameterWithID(parameters, parameterID, ParameterType::InventoryItem);
    if (parameter) parameter->SetValue(itemID);
}

}  // namespace PW
