/*
 * Runs action lists kept in files and looks after their parameter values. The various Interact and
 * RunActionListAsset forms first write any values they were given, then meet in the last overload,
 * which creates a RuntimeActionList and starts or skips it. Defaults and live values are separate
 * sets matched by ID, so a run can change the live ones without losing the defaults. Loaded assets
 * are also noted weakly, so that their links to one another can be cut at the end.
 */
#include "actionlists/action_list_asset.h"

#include "actionlists/action_list_asset_manager.h"
#include "actionlists/runtime_action_list.h"
#include "core/identifiers.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "host/objects/world.h"
#include "interaction/conversation.h"

namespace PW {
namespace {

/// Assets that run one another own one another. This parts them when the run ends.
struct LoadedAssets {
    LoadedAssets() = default;
    // A copy's destructor would empty the actions of assets that are still in use.
    LoadedAssets(const LoadedAssets&) = delete;
    ~LoadedAssets() {
        for (const auto& loaded : assets) {
            // Two assets whose endings link to each other hold shared pointers both ways, so
            // neither count would reach zero. Dropping the actions drops those pointers. An asset
            // freed by an earlier turn of the loop simply fails to lock.
            if (const auto asset = loaded.lock()) asset->actions.clear();
        }
    }

    // Weak, so that being noted here does not keep an asset alive.
    std::vector<std::weak_ptr<ActionListAsset>> assets;
};

}  // namespace

void ActionListAsset::Describe(host::Type<ActionListAsset>& type) {
    type.About("A list of actions kept in a file of its own, which lists, buttons and menus run by its path.");
    PW_FIELDS(type, actions, isSkippable, actionListType, unfreezePauseMenus, useParameters, canRunMultipleInstances,
              canSurviveSceneChanges, revertToDefaultParametersAfterRunning, parameters, tagID);
    type.Operation("Interact", [](ActionListAsset& asset) { asset.Interact(); })
        .Operation("RunFromIndex", [](ActionListAsset& asset, int index) { asset.RunFromIndex(index); })
        .Operation("KillAllInstances", &ActionListAsset::KillAllInstances)
        .AfterLoad(&ActionListAsset::OnLoaded);
    type.About("actions", "its actions, run in order")
        .About("isSkippable", "the player may skip it as a cutscene")
        .About("actionListType", "whether it pauses gameplay while it runs, or runs in the background")
        .About("unfreezePauseMenus", "pause menus keep working while it blocks gameplay")
        .About("useParameters", "it has parameters that actions can read")
        .About("canRunMultipleInstances", "it may run several times at once; otherwise a new run ends the one before")
        .About("canSurviveSceneChanges", "it goes on across scene changes, if it is not skippable")
        .About("revertToDefaultParametersAfterRunning", "its parameters go back to their defaults when it ends")
        .About("parameters", "its parameters, with their default values")
        .About("tagID", "kept for editing tools; the game does not read it");
}

void ActionListAsset::OnLoaded() {
    // Endings must be linked before any run, since a step name means nothing until it has become a
    // target.
    LinkActions(actions);
    RequireRecords(parameters, "parameters");
    auto& loaded = host::PerRun<LoadedAssets>().assets;
    // Entries of assets that are gone are removed at each load, which keeps the vector from
    // growing with every reload.
    std::erase_if(loaded, std::mem_fn(&std::weak_ptr<ActionListAsset>::expired));
    loaded.push_back(host::Share(this));
}

void ActionListAsset::Interact() { PWGame::RunActionListAsset(host::Share(this)); }

void ActionListAsset::Interact(int parameterID, int value) {
    PWGame::RunActionListAsset(host::Share(this), parameterID, value);
}

void ActionListAsset::Interact(const ActionParameters& newParameters) {
    // The values go in before the run is created. IDs that the asset does not have are passed
    // over.
    AssignParameterValues(newParameters);
    Interact();
}

void ActionListAsset::RunFromIndex(int index, bool addToSkipQueue) {
    // The bool picks the overload that takes a start index. With an asset and the arguments 3 and
    // true the run starts at action 3; with 3 and 1 it sets parameter 3 to 1 and starts at action
    // 0.
    PWGame::RunActionListAsset(host::Share(this), index, addToSkipQueue);
}

void ActionListAsset::KillAllInstances() {
    // Walks a separate vector, so a Kill that changes the manager's records does not upset the
    // loop. Each reference is tested when its turn comes, as it may be empty by then.
    for (const auto& copy : GetRuntimeInstances()) {
        if (copy) copy->Kill();
    }
}

std::vector<host::Ref<RuntimeActionList>> ActionListAsset::GetRuntimeInstances() const {
    std::vector<host::Ref<RuntimeActionList>> copies;
    const auto manager = KickStarter::actionListAssetManager();
    if (!manager) return copies;

    for (const auto& record : manager->ActiveLists()) {
        if (record->IsFor(this) && record->IsRunning()) copies.push_back(record->actionList.As<RuntimeActionList>());
    }
    return copies;
}

bool ActionListAsset::Contains(const Action* action) const { return IndexOfRecord(actions, action) >= 0; }

void ActionListAsset::SetDefaultParameters(ActionParameters defaults) {
    parameters = std::move(defaults);
    // Live values made from the old defaults are dropped, and GetParameters builds new ones when
    // next asked.
    runtimeParameters.clear();
}

const ActionParameters* ActionListAsset::GetParameters() {
    if (!useParameters) return nullptr;
    for (const auto& original : parameters) {
        // Live values that exist are left alone and only missing ones are copied. With defaults 0,
        // 1 and 2 and live values for 0 and 1, just 2 is added. Two defaults with the same ID
        // share one live value.
        if (FindRecord(runtimeParameters, &ActionParameter::ID, original->ID)) continue;
        runtimeParameters.push_back(std::make_shared<ActionParameter>(*original, true));
    }
    return &runtimeParameters;
}

std::shared_ptr<ActionParameter> ActionListAsset::GetParameter(int ID) {
    // GetParameters may return null here, when the asset uses no parameters.
    return Action::GetParameterWithID(GetParameters(), ID);
}

void ActionListAsset::AssignParameterValues(const ActionParameters& newParameters) {
    for (const auto& value : newParameters) {
        if (const auto parameter = value ? GetParameter(value->ID) : nullptr) parameter->CopyValues(*value);
    }
}

void ActionListAsset::ResetParameters() {
    // In place, because scene lists may share these very objects.
    for (const auto& parameter : runtimeParameters) {
        // A live value whose ID has no default keeps what it holds.
        if (const auto original = FindRecord(parameters, &ActionParameter::ID, parameter->ID))
            parameter->CopyValues(*original);
    }
}

void ActionListAsset::AfterDownloading() {
    // Belongs after a run has read its values: called earlier, it would replace what the caller
    // assigned with the defaults.
    if (revertToDefaultParametersAfterRunning) ResetParameters();
}

// The ways to run an asset

host::Ref<RuntimeActionList> PWGame::RunActionListAsset(const Asset& asset) {
    return RunActionListAsset(asset, nullptr, 0, false, true);
}

host::Ref<RuntimeActionList> PWGame::RunActionListAsset(const Asset& asset, int startIndex, bool addToSkipQueue) {
    return RunActionListAsset(asset, nullptr, startIndex, false, addToSkipQueue);
}

host::Ref<RuntimeActionList> PWGame::RunActionListAsset(const Asset& asset, Conversation* endConversation) {
    return RunActionListAsset(asset, endConversation, 0, false, true);
}

host::Ref<RuntimeActionList> PWGame::SkipActionListAsset(const Asset& asset, int startIndex,
                                                         Conversation* endConversation) {
    // A skipped run is not added to the skip queue.
    return RunActionListAsset(asset, endConversation, startIndex, true, false);
}

host::Ref<RuntimeActionList> PWGame::RunActionListAsset(const Asset& asset, int parameterID, int parameterValue) {
    // This changes the live value, not the default. An unknown ID is passed over without a
    // warning, and the asset runs in either case.
    if (const auto parameter = asset ? asset->GetParameter(parameterID) : nullptr) {
        if (parameter->IsIntegerBased()) {
            parameter->SetValue(parameterValue);
        } else {
            PWDebug::LogWarning(
                fmt::format("Cannot update {}'s parameter '{}' because it's value is not integer-based.", asset->name,
                            parameter->label),
                asset.get());
        }
    }
    return RunActionListAsset(asset);
}

host::Ref<RuntimeActionList> PWGame::RunActionListAsset(const Asset& asset, host::Object* gameObject) {
    if (asset && asset->NumParameters() > 0) {
        // Only the first parameter can receive the object. The count above is of defaults, and
        // GetParameters makes a live value for them, so front() has something to return.
        ActionParameter& parameter = *asset->GetParameters()->front();
        if (parameter.parameterType == ParameterType::GameObject) {
            parameter.SetValue(gameObject);
        } else {
            PWDebug::LogWarning(fmt::format("Cannot update {}'s parameter '{}' because it is not a GameObject!",
                                            asset->name, parameter.label),
                                asset.get());
        }
    }
    return RunActionListAsset(asset);
}

host::Ref<RuntimeActionList> PWGame::RunActionListAsset(const Asset& asset, Conversation* endConversation,
                                                        int startIndex, bool doSkip, bool addToSkipQueue) {
    if (!KickStarter::actionListAssetManager()) {
        PWDebug::LogWarning(
            "Cannot run an ActionList asset file without the presence of the Action List Asset Manager component - is "
            "this a PW scene?");
        return nullptr;
    }
    // Callers must expect null: nothing is created for a missing asset or an empty one.
    if (!asset || asset->actions.empty()) return nullptr;

    const auto copy = RuntimeActionList::Create(asset, endConversation, doSkip);
    // An index outside the list goes to Interact even when a skip was asked for. With 4 actions
    // and index 4, ActionList's Skip would just return for a list that blocks gameplay and leave
    // the new copy idle, while its Interact ends it.
    if (doSkip && startIndex >= 0 && startIndex < std::ssize(asset->actions)) {
        copy->Skip(startIndex);
    } else {
        copy->Interact(startIndex, addToSkipQueue);
    }
    return copy;
}

}  // namespace PW
