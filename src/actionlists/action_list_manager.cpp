/*
 * Registers the scene's running lists and answers questions about these and the asset runs
 * together, by searching its own records first and then those of the asset manager. It decides
 * which lists join the skip queue and when the variables are backed up. A skip returns to the
 * player the queue began with, resets the unqueued skippable lists and then skips the records in
 * one replay. Ended lists are purged, which may bring an autosave at once or when normal play
 * returns. Records are shared pointers, and loops that can change the lists walk copies.
 */
#include "actionlists/action_list_manager.h"

#include "actionlists/action_list_asset.h"
#include "actionlists/action_list_asset_manager.h"
#include "actionlists/global_variables.h"
#include "actionlists/local_variables.h"
#include "actionlists/runtime_action_list.h"
#include "actionlists/skip_history.h"
#include "actionlists/variables.h"
#include "cameras/main_camera.h"
#include "characters/player.h"
#include "characters/player_prefab.h"
#include "core/engine_version_handler.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/scene_settings.h"
#include "core/settings_manager.h"
#include "host/audio/audio_source.h"
#include "host/objects/world.h"
#include "host/text/strings.h"
#include "persistence/save_system.h"
#include "speech_sound/sound.h"

namespace PW {
namespace {

// A list that was killed can keep its queue flag, so the flag alone does not prove that a cutscene
// is under way.
bool IsQueuedAndRunning(const ActiveList& record) { return record.inSkipQueue && record.IsRunning(); }

// The asset decides when there is one, otherwise the scene list. A record with neither is not
// skippable.
bool IsSkippable(const ActiveList& record) {
    if (record.actionListAsset) return record.actionListAsset->IsSkippable();
    return record.actionList && record.actionList->IsSkippable();
}

// Music and looping sounds play on, since they are not tied to a moment of the cutscene that is
// skipped.
void StopPassingSounds() {
    for (const auto& sound : host::FindAll<Sound>()) {
        const auto source = sound ? sound->GetComponent<host::AudioSource>() : nullptr;
        if (source && !source->loop && sound->soundType != SoundType::Music) sound->Stop();
    }
}

}  // namespace

void ActionListManager::Describe(host::Type<ActionListManager>& type) {
    type.About(
        "Keeps track of the running lists, and skips cutscenes (its operation EndCutscene), on each scene's engine "
        "object.");
    type.Operation("EndCutscene", &ActionListManager::EndCutscene)
        .Operation("KillAllLists", &ActionListManager::KillAllLists)
        .Operation("ResetSkippableData", &ActionListManager::ResetSkippableData);
}

void ActionListManager::OnEnable() {
    EventManager::OnEndActionList().Subscribe(this, &ActionListManager::OnEndActionList);
    EventManager::OnEnterGameState().Subscribe(this, &ActionListManager::OnEnterGameState);
    // Gives a skip a state to replay from as soon as the scene has loaded.
    EventManager::OnFinishLoading().Subscribe(this, &ActionListManager::BackupUnlessQueued);
    EventManager::OnManuallyTurnPWOff().Subscribe(this, &ActionListManager::KillAllLists);
}

void ActionListManager::OnDisable() {
    EventManager::OnEndActionList().UnsubscribeAll(this);
    EventManager::OnEnterGameState().UnsubscribeAll(this);
    EventManager::OnFinishLoading().UnsubscribeAll(this);
    EventManager::OnManuallyTurnPWOff().UnsubscribeAll(this);
}

// While another list still blocks gameplay, the reset does nothing, so a list that ends within a
// cutscene leaves the queue and the backup as they are.
void ActionListManager::OnEndActionList(ActionList* /*list*/, ActionListAsset* /*asset*/, bool /*isSkipping*/) {
    ResetSkipVars();
    PurgeLists();
}

void ActionListManager::OnEnterGameState(GameState state) {
    // The exchange clears the request before the save runs, so it is served once. It is evaluated
    // only in the right state, so a request made during a cutscene survives the other state
    // changes.
    if (state == GameState::Normal && std::exchange(saveAfterCutscene, false)) SaveSystem::SaveAutoSave();

    const bool isInteractive = state == GameState::Normal || state == GameState::DialogOptions;
    if (isInteractive && std::exchange(playCutsceneOnVarChange, false))
        KickStarter::sceneSettings()->OnVariableChange();
}

void ActionListManager::OnLateFrame() {
    // Deactivating an object stops its routines, so its list could never end by itself.
    const auto isStranded = [](const ActiveList& record) {
        return record.IsRunning() && !record.actionList->GetObject().IsActive();
    };
    // Handles one stranded list per frame and then stops searching, because the kill may change
    // the records. Further ones follow in later frames.
    if (const ActiveList* record = FindRecordWhere(isStranded)) record->actionList->Kill();
}

// The records

template <class Test>
ActiveList* ActionListManager::FindRecordWhere(Test test) const {
    // The result is a plain pointer into a record that the lists own. A caller that goes on to run
    // code which may drop the record must hold it through shared_from_this.
    for (const auto& record : activeLists) {
        if (test(*record)) return record.get();
    }
    if (const auto assetManager = KickStarter::actionListAssetManager()) {
        for (const auto& record : assetManager->ActiveLists()) {
            if (test(*record)) return record.get();
        }
    }
    return nullptr;
}

ActiveList* ActionListManager::RecordOf(const ActionList* list) const {
    return FindRecordWhere([&](const ActiveList& record) { return record.IsFor(list); });
}

// A copy of both lists, so that resets and skips may add or remove records while a caller loops.
ActiveListRecords ActionListManager::AllRecords() const {
    ActiveListRecords records = activeLists;
    if (const auto assetManager = KickStarter::actionListAssetManager()) {
        std::ranges::copy(assetManager->ActiveLists(), std::back_inserter(records));
    }
    return records;
}

void ActionListManager::AddToList(ActionList* list, bool addToSkipQueue, int startIndex) {
    // The list's former record goes first. If it stayed queued and running, CanAddToSkipQueue
    // would take it for a cutscene already under way.
    std::erase_if(activeLists, [&](const auto& record) { return record->IsFor(list); });
    const bool isQueued = CanAddToSkipQueue(list, addToSkipQueue);
    activeLists.push_back(std::make_shared<ActiveList>(*list, isQueued, startIndex));
}

bool ActionListManager::IsListRunning(const ActionList* list) const {
    const ActiveList* record = RecordOf(list);
    return record && record->IsRunning();
}

bool ActionListManager::IsListRegistered(const ActionList* list) const { return RecordOf(list) != nullptr; }

void ActionListManager::EndList(ActionList* list) {
    if (ActiveList* record = RecordOf(list)) EndList(*record);
}

void ActionListManager::EndList(ActiveList& record) {
    const auto held = record.shared_from_this();  // The conversation may start lists that replace it.
    // Reset before ResetSkipVars, which does nothing while a running list blocks gameplay.
    record.Reset(false);
    if (!record.GetConversationOnEnd()) return;
    // The backup is renewed before the conversation starts, so a skip within the conversation
    // replays from here and not from the list that just ended.
    ResetSkipVars();
    record.RunConversation();
}

void ActionListManager::PurgeLists() {
    bool wantsAutosave = false;
    std::erase_if(activeLists, [&](const auto& record) {
        if (record->IsNecessary()) return false;
        // Several dropped lists lead to one autosave between them.
        wantsAutosave |= record->actionList && record->actionList->autosaveAfter;
        return true;
    });
    if (const auto assetManager = KickStarter::actionListAssetManager()) assetManager->PurgeLists();

    // A save that is already pending covers this one too.
    if (!wantsAutosave || saveAfterCutscene) return;
    if (IsGameplayBlocked()) {
        // Kept until OnEnterGameState reports normal play, since the game cannot be saved while
        // gameplay is blocked.
        saveAfterCutscene = true;
    } else {
        SaveSystem::SaveAutoSave();
    }
}

void ActionListManager::AssignResumeIndices(const ActionList* list, std::vector<int> indices) {
    if (ActiveList* record = RecordOf(list)) record->SetResumeIndices(std::move(indices));
}

void ActionListManager::Resume(const ActionList* list, bool rerunPausedActions) {
    ActiveList* record = RecordOf(list);
    // Resuming can register the list again, and AddToList erases its old record, so the record is
    // held until the call returns. A list that is running is left alone.
    if (record && !record->IsRunning()) record->shared_from_this()->Resume(nullptr, rerunPausedActions);
}

void ActionListManager::KillAllLists() {
    for (const auto& record : AllRecords()) record->Reset(false);
    // A killed list did not finish, so the purge must not autosave for it; a load that follows would
    // otherwise save the abandoned game over the slot.
    std::erase_if(activeLists, [](const auto& record) { return !record->IsNecessary(); });
    if (const auto assetManager = KickStarter::actionListAssetManager()) assetManager->PurgeLists();
}

// Reaches only the scene lists of this manager, not the runs of assets. The records stay until the
// next purge.
void ActionListManager::KillAllFromScene(int sceneIndex) {
    for (const auto& record : ActiveListRecords(activeLists)) {
        if (EngineVersionHandler::GetSceneIndexFromGameObject(host::ObjectOf(record->actionList)) == sceneIndex)
            record->Reset(false);
    }
}

// Does nothing if no open scene has that name.
void ActionListManager::KillAllFromScene(std::string_view sceneName) {
    if (const auto scene = host::Scenes::FindOpen(sceneName)) KillAllFromScene(scene->BuildIndex());
}

void ActionListManager::KillAll() {
    if (const auto manager = KickStarter::actionListManager()) manager->KillAllLists();
}

// Blocking

bool ActionListManager::IsGameplayBlocked(const Action* actionToIgnore, bool showSaveDebug) const {
    // The first match wins, the scene's lists before the assets'. Only running lists of the
    // gameplay-pausing type count, so a paused or background list never blocks.
    const ActiveList* blocking = FindRecordWhere([&](const ActiveList& record) {
        return record.IsRunning() && record.actionList->actionListType == ActionListType::PauseGameplay &&
               !(actionToIgnore && record.actionList->Contains(actionToIgnore));
    });
    if (blocking && showSaveDebug) {
        const auto& asset = blocking->actionListAsset;
        PWDebug::LogWarning(
            fmt::format("Cannot save at this time - the {} '{}' is blocking gameplay.",
                        asset ? "ActionListAsset" : "ActionList", asset ? asset->name : blocking->actionList->Name()),
            blocking->actionList);
    }
    return blocking != nullptr;
}

bool ActionListManager::IsGameplayBlockedAndUnfrozen() const {
    return FindRecordWhere(
        [](const ActiveList& record) { return record.IsRunning() && record.CanUnfreezePauseMenus(); });
}

// Skipping

bool ActionListManager::CanAddToSkipQueue(const ActionList* list, bool wanted) {
    if (!list || !list->IsSkippable()) return false;
    // With a queue already running, the caller's wish decides. If A starts a cutscene with wanted
    // false it is queued all the same; if B starts during A with wanted false, it is not.
    if (HasSkipQueue()) return wanted;

    const auto player = KickStarter::player();
    noPlayerOnStartQueue = !player;
    // Remembered for RestorePlayerOfQueue, so a skip can undo a player switch that the cutscene
    // made. The ID is -1 without a player.
    playerIDOnStartQueue = player ? player->ID() : -1;

    // A list that starts within a skip or a replay must not renew the backup, because the replay
    // is working from it.
    if (!list->IsSkipping() && !host::PerRun<SkipHistory>().isReplaying) {
        // Lists that were killed can linger in the queue, and are no part of the cutscene that begins now.
        if (!IsGameplayBlocked()) EmptySkipQueue();
        // After the queue has been emptied this makes a new backup. If gameplay is blocked and a
        // record is still flagged as queued, the older backup stays.
        BackupUnlessQueued();
    }
    return true;
}

bool ActionListManager::HasSkipQueue() const { return FindRecordWhere(IsQueuedAndRunning); }

// The blocking list and the skippable one may be two different lists: a queued list that runs
// beside an unskippable blocking one is enough.
bool ActionListManager::IsInSkippableCutscene() const {
    return IsGameplayBlocked() && FindRecordWhere([](const ActiveList& record) {
               return record.IsRunning() && (record.inSkipQueue || IsSkippable(record));
           });
}

// A list without a record holds nothing back.
bool ActionListManager::CanResetSkipVars(const ActionList* list) const {
    const ActiveList* record = RecordOf(list);
    return !record || record->CanResetSkipVars();
}

void ActionListManager::ResetSkipVars(bool ignoreBlocking) {
    if (!ignoreBlocking && IsGameplayBlocked()) return;
    ignoreNextConversationSkip = false;
    EmptySkipQueue();
    BackupVariables();
}

void ActionListManager::EmptySkipQueue() {
    // Only the flags are cleared. The lists stay registered and go on running.
    for (const auto& record : AllRecords()) record->inSkipQueue = false;
}

void ActionListManager::BackupUnlessQueued() {
    if (!host::PerRun<SkipHistory>().isReplaying && !FindRecordWhere(std::mem_fn(&ActiveList::inSkipQueue)))
        BackupVariables();
}

void ActionListManager::BackupVariables() {
    // The number ties each action's tally of runs to one backup. Raising it from 4 to 5 makes a
    // tally made under 4 out of date, so those runs no longer count as ones to replay.
    ++host::PerRun<SkipHistory>().backup;
    GlobalVariables::BackupAll();
    LocalVariables::BackupAllScenes();
    Variables::BackupAllComponents();
}

void ActionListManager::EndCutscene() {
    if (!IsInSkippableCutscene()) return;

    const auto camera = KickStarter::mainCamera();
    if (camera && KickStarter::settingsManager()->blackOutWhenSkipping) camera->ForceOverlayForFrames(4);
    EventManager::Call_OnSkipCutscene();
    StopPassingSounds();
    // Done before the replay, so that the queued lists start with the player they first ran with.
    RestorePlayerOfQueue();

    const ReplayScope replay(true);
    const ActiveListRecords records = AllRecords();
    // All resets come before the first skip. In a single loop, a list that a replayed one had just
    // started again could be reset afterwards.
    for (const auto& record : records) {
        // The queued lists start these again as they are replayed.
        if (!record->inSkipQueue && IsSkippable(*record)) record->Reset(true);
    }
    // Lists that the replay starts are not in this snapshot, so the loop does not skip them a
    // second time.
    for (const auto& record : records) record->Skip();
}

// Acts only if player switching is allowed and the queue began with a player. If it began with
// player 2 and the cutscene switched to 5, the data of 5 is saved, 5 is halted and 2 is spawned.
void ActionListManager::RestorePlayerOfQueue() const {
    const auto settings = KickStarter::settingsManager();
    if (settings->playerSwitching != PlayerSwitching::Allow || noPlayerOnStartQueue || playerIDOnStartQueue < 0) return;

    const auto player = KickStarter::player();
    if (player && player->ID() == playerIDOnStartQueue) return;
    if (player) {
        // The replayed switch gives this player its record back, and the replay does not give again what it
        // was given since the switch, so that must be in the record.
        KickStarter::saveSystem()->SaveCurrentPlayerData();
        player->Halt();
    }
    if (const auto entry = settings->GetPlayerPrefab(playerIDOnStartQueue)) entry->SpawnInScene(true);
}

// Saved games

std::string ActionListManager::GetSaveData(const SubScene* subScene) {
    PurgeLists();
    return WriteActiveLists(activeLists, subScene);
}

void ActionListManager::LoadData(std::string_view text, const SubScene* subScene) {
    // Records of running lists stay, and so do those of other scenes.
    std::erase_if(activeLists, [&](const auto& record) { return !record->IsRunning() && record->BelongsTo(subScene); });
    // A pending autosave belongs to the game before the load. Loading a sub-scene leaves it
    // pending.
    if (!subScene) saveAfterCutscene = false;
    RestoreRecords(text, subScene);
}

void ActionListManager::RestoreRecords(std::string_view text, const SubScene* subScene) {
    // Records are separated by '|', and one that fails to load is passed over without stopping the
    // rest.
    for (const std::string& recordText : host::Split(text, '|')) {
        auto record = std::make_shared<ActiveList>();
        if (!record->LoadData(recordText, subScene)) continue;

        if (record->actionListAsset) {
            // Asset records are added without a check for duplicates, as an asset can have several
            // runs.
            KickStarter::actionListAssetManager()->activeLists.push_back(std::move(record));
        } else if (!IsListRegistered(record->actionList)) {
            // A scene list has one record at most, so one that kept its record through the load
            // ignores the saved one.
            activeLists.push_back(std::move(record));
        }
    }
}

}  // namespace PW
