/*
 * Carries one run of a list asset from creation to destruction. Create makes an object, adds the
 * component and takes over the asset's settings, parameters and actions; BeginActionList then
 * registers the run with the asset manager and starts its first branch, and Kill takes it off
 * again and destroys the object. Replay skips through an earlier run instead. While enabled, the
 * run also listens for scene changes, which either end it or mark it as changing scene.
 */
#include "actionlists/runtime_action_list.h"

#include "actionlists/action_list_asset.h"
#include "actionlists/action_list_asset_manager.h"
#include "actionlists/action_list_manager.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "host/objects/copy.h"
#include "host/objects/type.h"
#include "interaction/conversation.h"
#include "menus/player_menus.h"

namespace PW {
namespace {

// Beginning and resuming need the manager and warn without it; Kill and FinishPause look it up
// directly and go on silently.
host::Ref<ActionListAssetManager> ManagerFor(const RuntimeActionList& list) {
    auto manager = KickStarter::actionListAssetManager();
    if (!manager) {
        PWDebug::LogWarning(fmt::format("Cannot run {} because no ActionListAssetManager was found.", list.Name()),
                            &list.GetObject());
    }
    return manager;
}

}  // namespace

host::Ref<RuntimeActionList> RuntimeActionList::Create(const std::shared_ptr<ActionListAsset>& asset,
                                                       Conversation* endConversation, bool forSkipping) {
    // Counted before this run is registered: the first run of "Intro" is named "Intro", and one
    // made while two others are counted is "Intro 2".
    const int instances = KickStarter::actionListAssetManager()->GetNumInstances(asset);
    const auto object =
        host::Object::Create(instances > 0 ? fmt::format("{} {}", asset->name, instances) : asset->name);

    auto copy = object->AddComponent<RuntimeActionList>();
    copy->assetSource = asset;
    copy->conversation = endConversation;
    copy->DownloadActions(forSkipping);
    // Must follow DownloadActions, which still reads the asset's actions and their last outputs.
    asset->AfterDownloading();
    if (copy->SurvivesSceneChanges()) object->KeepAcrossScenes();
    return copy;
}

void RuntimeActionList::DownloadActions(bool forSkipping) {
    isAssetCopy = true;
    useParameters = assetSource->useParameters;
    // Copied, so values set during the run do not reach the asset's parameters.
    if (useParameters) parameters = CopyParameters(*assetSource->GetParameters());
    unfreezePauseMenus = assetSource->unfreezePauseMenus;
    actionListType = assetSource->actionListType;
    isSkippable = assetSource->IsSkippable();

    if (!assetSource->canRunMultipleInstances) {
        // With a single instance the run uses the asset's own action objects, so whatever it
        // changes in them is changed in the asset too.
        actions = assetSource->actions;
        return;
    }
    actions = host::DeepCopy(assetSource->actions);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (!actions[i]) continue;
        // The copy has the same order and length as the source, so index i pairs each action with
        // the one it came from.
        actions[i]->original_ = assetSource->actions[i];
        // A skipping run needs the outputs that the actions took last time, so that it can follow
        // the same path.
        if (forSkipping) actions[i]->lastRunOutput = assetSource->actions[i]->lastRunOutput;
    }
}

void RuntimeActionList::Replay(Actions runActions, const ActionParameters& startValues, int startIndex) {
    // With no actions given, the run keeps the actions and parameters it got in Create, and
    // startValues is ignored.
    if (!runActions.empty()) {
        actions = std::move(runActions);
        parameters = CopyParameters(startValues);
        // What this run has done is counted on its own actions, apart from the asset's other runs.
        for (const auto& action : actions) {
            if (action) action->original_ = nullptr;
        }
    }
    StartSkipping(startIndex, true);
}

void RuntimeActionList::BeginActionList(int index, bool addToSkipQueue) {
    pauseWhenActionFinishes = false;
    const auto manager = ManagerFor(*this);
    if (!manager) return;

    manager->AddToList(this, assetSource, addToSkipQueue, index, isSkipping);
    EventManager::Call_OnBeginActionList(this, assetSource.get(), index, isSkipping);
    // Checked after the event, so a run that is no longer registered once the listeners have
    // finished starts no branch.
    if (const auto lists = KickStarter::actionListManager(); lists && lists->IsListRegistered(this)) StartBranch(index);
}

void RuntimeActionList::Kill() {
    // Read before the branches stop, so that the end event reports the state the run was in when
    // it was killed.
    const bool wasSkipping = isSkipping;
    StopBranches();
    if (const auto manager = KickStarter::actionListAssetManager()) manager->EndAssetList(this);
    EventManager::Call_OnEndActionList(this, assetSource.get(), wasSkipping);
    // Comes last, because the event above still passes this component to its listeners.
    GetObject().Destroy();
}

void RuntimeActionList::ReturnLastResultToSource(int lastResult, int actionIndex) {
    // A replayed run may bring its own actions, so an index past the end of the asset's list is
    // ignored, as is an empty slot.
    if (actionIndex >= std::ssize(assetSource->actions)) return;
    if (const auto& action = assetSource->actions[actionIndex]) action->SetLastResult(lastResult);
}

void RuntimeActionList::FinishPause() {
    // The resume indices are handed to the manager before CheckEndCutscene looks at whether the
    // cutscene is over.
    if (const auto manager = KickStarter::actionListAssetManager()) manager->AssignResumeIndices(this, resumeIndices);
    CheckEndCutscene();
}

bool RuntimeActionList::AddResumeToManager(int startIndex) {
    const auto manager = ManagerFor(*this);
    if (manager) manager->AddToList(this, assetSource, true, startIndex);
    return manager != nullptr;
}

void RuntimeActionList::PrintActionComment(const Action& action) {
    if (ShouldPrintComment(action)) action.PrintComment(this, assetSource.get());
}

// True only for a list that pauses gameplay and runs while pause menus are on without unfreezing
// them. Game time may stand still then, so waits cannot depend on it.
bool RuntimeActionList::WaitsInRealTime() const {
    if (actionListType != ActionListType::PauseGameplay || unfreezePauseMenus) return false;
    const auto menus = KickStarter::playerMenus();
    return menus && menus->ArePauseMenusOn();
}

bool RuntimeActionList::SurvivesSceneChanges() const {
    // Being skippable overrides canSurviveSceneChanges: an asset with both ends at the scene
    // change.
    return assetSource && assetSource->canSurviveSceneChanges && !assetSource->IsSkippable();
}

void RuntimeActionList::OnEnable() {
    EventManager::OnBeforeChangeScene().Subscribe(this, &RuntimeActionList::OnBeforeChangeScene);
    EventManager::OnAfterChangeScene().Subscribe(this, &RuntimeActionList::OnAfterChangeScene);
}

void RuntimeActionList::OnDisable() {
    EventManager::OnBeforeChangeScene().UnsubscribeAll(this);
    EventManager::OnAfterChangeScene().UnsubscribeAll(this);
}

void RuntimeActionList::OnBeforeChangeScene(const std::string& /*nextSceneName*/) {
    if (SurvivesSceneChanges()) {
        // Stays set until OnAfterChangeScene clears it; a run that cannot survive is killed here,
        // before the scene goes.
        isChangingScene = true;
    } else {
        Kill();
    }
}

void RuntimeActionList::OnAfterChangeScene(LoadingGame /*loadingGame*/) { isChangingScene = false; }

}  // namespace PW

namespace PW {

void RuntimeActionList::Describe(host::Type<RuntimeActionList>& type) {
    type.Base<ActionList>().About("One run of a list file, on an object of its own that goes when the run ends.");
}

}  // namespace PW
