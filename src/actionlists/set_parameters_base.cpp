/*
 * Copies a set of authored values into the parameters of an action list, in the scene or in an
 * asset. SyncLists puts the values into the receiving list's order by ID, since
 * BulkAssignParameterValues pairs them purely by position. AssignParameterValues picks the set for
 * the given run and works out whether the receiver is an asset, which decides how Send and
 * SendObject pass on object references.
 */
#include "actionlists/set_parameters_base.h"

#include "actionlists/action_list.h"
#include "actionlists/action_list_asset.h"
#include "actionlists/variables.h"
#include "core/pw_debug.h"
#include "persistence/constant_id.h"

namespace PW {
namespace {

void SendObject(ActionParameter& receiver, const ActionParameter& value, bool sendingToAsset, bool senderIsAsset) {
    receiver.gameObjectParameterReferences = value.gameObjectParameterReferences;
    host::Object* object = value.gameObject;
    // With no object to pass, the integer goes across instead, so a receiver can still be given a
    // number alone.
    if (!object) return receiver.SetValue(value.intValue);

    const bool isTemplate =
        senderIsAsset && value.gameObjectParameterReferences == GameObjectParameterReferences::ReferencePrefab;
    // A receiver outside an asset can hold the object directly, and so can one given a prefab by
    // an asset. Only the remaining case needs the ConstantID below.
    if (!sendingToAsset || isTemplate) return receiver.SetValue(object);

    const auto identity = object->GetComponent<ConstantID>();
    if (!identity) PWDebug::LogWarning(object->Name() + " requires a ConstantID script component!", object);
    // Without a ConstantID the object is still assigned, with 0 as its number, after the warning.
    receiver.SetValue(object, identity ? identity->constantID : 0);
}

void Send(ActionParameter& receiver, const ActionParameter& value, bool sendingToAsset, bool senderIsAsset) {
    // The receiver's type picks the field that is read, and the value's own type isn't compared: a
    // Float receiver takes floatValue whatever kind of parameter the value is. Lists must
    // therefore be aligned beforehand.
    switch (receiver.parameterType) {
        case ParameterType::Float: return receiver.SetValue(value.floatValue);
        case ParameterType::String: return receiver.SetValue(value.stringValue);
        case ParameterType::Vector3: return receiver.SetValue(value.vector3Value);
        case ParameterType::EngineObject: return receiver.SetEngineObject(value.objectValue);
        case ParameterType::GameObject: return SendObject(receiver, value, sendingToAsset, senderIsAsset);
        case ParameterType::ComponentVariable: {
            // A direct reference wins; the lookup by constantID is used only when there is none.
            // If that finds nothing, the receiver is given a null component along with intValue.
            const auto component =
                value.variables ? value.variables : ConstantID::GetComponent<Variables>(value.constantID);
            return receiver.SetValue(component.Get(), value.intValue);
        }
        default: return receiver.SetValue(value.intValue);
    }
}

}  // namespace

void SetParametersBase::GUIData::Describe(host::Type<GUIData>& type) {
    PW_FIELDS(type, fromParameters, parameterIDs).Shorthand("fromParameters");
    type.About("One set of values for a list's parameters; written as a list, it is fromParameters.")
        .About("fromParameters", "the values, one for each of the list's parameters, in the order of its parameters")
        .About("parameterIDs", "for each value, -1 where the value is set here");
}

void SetParametersBase::Describe(host::Type<SetParametersBase>& type) {
    PW_FIELDS(type, initialGUIData, successiveGUIData);
    type.About("A component that gives a list's parameters their values before the list runs.")
        .About("initialGUIData", "the values it gives")
        .About("successiveGUIData", "ActionListStarter: further sets of values, for a list file run once for each");
}

void SetParametersBase::BulkAssignParameterValues(const ActionParameters& receivers, const ActionParameters& values,
                                                  bool sendingToAsset, bool senderIsAsset) {
    // With three receivers and two values, the third receiver keeps what it had. A null value is
    // skipped in the same way, but its position still counts, so later pairs don't shift.
    for (std::size_t i = 0; i < std::min(receivers.size(), values.size()); ++i) {
        if (values[i]) Send(*receivers[i], *values[i], sendingToAsset, senderIsAsset);
    }
}

SetParametersBase::GUIData SetParametersBase::SyncLists(const ActionParameters& receivers, const GUIData& values) {
    GUIData aligned;
    // A copy of the list of pointers, in which used entries are set to null. Two values with the
    // same ID thus go to two receivers in turn, not both times to the first.
    ActionParameters unused = values.fromParameters;
    for (const auto& receiver : receivers) {
        const auto match =
            std::ranges::find_if(unused, [&](const auto& value) { return value && value->ID == receiver->ID; });
        // Positions stay in step with values.parameterIDs because used entries are nulled, never
        // erased.
        const auto position = static_cast<std::size_t>(match - unused.begin());
        const bool isFound = match != unused.end();

        // Makes a new parameter in either case, so changing the aligned set affects neither the
        // input values nor the receivers.
        aligned.fromParameters.push_back(std::make_shared<ActionParameter>(isFound ? **match : *receiver));
        // Receivers with IDs 1, 2, 3 and values with IDs 2, 1 whose parameterIDs are 7, -1 give
        // values in the order 1, 2, 3 and parameterIDs -1, 7, -1. A value whose ID no receiver has
        // is left out.
        aligned.parameterIDs.push_back(isFound && position < values.parameterIDs.size() ? values.parameterIDs[position]
                                                                                        : -1);
        if (isFound) *match = nullptr;
    }
    return aligned;
}

const ActionParameters& SetParametersBase::GetFromParameters(int index) const {
    // Run 0 uses the initial set, run 1 successiveGUIData[0], run 2 successiveGUIData[1]. An index
    // beyond the last set makes at() throw std::out_of_range.
    return (index <= 0 ? initialGUIData : successiveGUIData.at(index - 1)).fromParameters;
}

void SetParametersBase::AssignParameterValues(ActionList* list, int runIndex) const {
    const ActionParameters* receivers = list ? list->GetParameters() : nullptr;
    if (!receivers) return;
    const bool takesAsset = list->source == ActionListSource::AssetFile;
    // An asset-based list that doesn't sync its values counts as an asset receiver, so objects are
    // sent with their ConstantID. If it syncs, the asset counts as the sender instead and objects
    // go across directly, as they do for a scene list, where both flags are false.
    BulkAssignParameterValues(*receivers, GetFromParameters(runIndex), takesAsset && !list->syncParamValues,
                              takesAsset && list->syncParamValues);
}

void SetParametersBase::AssignParameterValues(const std::shared_ptr<ActionListAsset>& asset, int runIndex) const {
    if (asset && asset->NumParameters() > 0)
        BulkAssignParameterValues(*asset->GetParameters(), GetFromParameters(runIndex), false, true);
}

}  // namespace PW
