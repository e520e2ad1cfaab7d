/*
 * Keeps one record for each registered run of an asset and finds runs by asset or by runtime copy.
 * AddToList enters a run, the End, Pause and Resume methods act on it, and PurgeLists drops
 * records that are no longer necessary. Ending a run and queueing it for a skip go through
 * ActionListManager, which also searches these records and pushes restored ones straight into
 * activeLists. Most loops walk a snapshot from RecordsFor, because what they call can change the
 * list itself.
 */
#include "actionlists/action_list_asset_manager.h"

#include "actionlists/action_list_asset.h"
#include "actionlists/action_list_manager.h"
#include "actionlists/runtime_action_list.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "host/objects/type.h"

namespace PW {
namespace {

void End(ActiveList& record) {
    if (const auto manager = KickStarter::actionListManager()) return manager->EndList(record);
    record.Reset(false);
}

}  // namespace

// The result shares ownership of the records, so a caller can erase from activeLists, or start
// runs that do so, while it loops.
ActiveListRecords ActionListAssetManager::RecordsFor(const Asset& asset) const {
    ActiveListRecords records;
    std::ranges::copy_if(activeLists, std::back_inserter(records),
                         [&](const auto& record) { return record->IsFor(asset.get()); });
    return records;
}

std::shared_ptr<ActiveList> ActionListAssetManager::RecordOf(const RuntimeActionList* copy) const {
    const auto found = std::ranges::find_if(activeLists, [&](const auto& record) { return record->IsFor(copy); });
    return found != activeLists.end() ? *found : nullptr;
}

// For an asset with one instance, the records of other copies are reset and dropped. With several
// instances they stay, except that during a skip the unqueued ones go: with A queued and B not,
// adding C leaves A and C.
void ActionListAssetManager::AddToList(RuntimeActionList* copy, const Asset& asset, bool addToSkipQueue, int startIndex,
                                       bool isSkipping) {
    for (const auto& record : RecordsFor(asset)) {
        // Each queued instance gets a skip of its own.
        const bool goesOn = asset->canRunMultipleInstances && (!isSkipping || record->inSkipQueue);
        // An old record of this same copy is erased without a reset, because the copy itself is
        // about to run under the new record.
        if (!record->IsFor(copy)) {
            if (goesOn) continue;
            record->Reset(true);
        }
        std::erase(activeLists, record);
    }

    const auto manager = KickStarter::actionListManager();
    // Asked before the new record is pushed, so that the new list cannot count as one that already
    // blocks gameplay.
    const bool isQueued = manager && manager->CanAddToSkipQueue(copy, addToSkipQueue);
    activeLists.push_back(std::make_shared<ActiveList>(*copy, isQueued, startIndex));
}

int ActionListAssetManager::GetNumInstances(const Asset& asset) const {
    return static_cast<int>(std::ranges::count_if(
        activeLists, [&](const auto& record) { return record->IsFor(asset.get()) && record->IsRunning(); }));
}

// Resets the runs without ending them through the manager, so no conversation follows. The records
// stay listed until a purge.
void ActionListAssetManager::DestroyAssetList(const Asset& asset) {
    for (const auto& record : RecordsFor(asset)) record->Reset(true);
}

void ActionListAssetManager::EndAssetList(const Asset& asset, const Action* action, bool forceEnd) {
    PurgeLists();
    for (const auto& record : RecordsFor(asset)) {
        if (record->actionList && record->actionList->Contains(action)) continue;
        // Read before the run is ended, since ending it changes the answer.
        const bool wasUnderWay = record->IsRunning() || record->IsPaused();

        record->ClearNecessity();
        End(*record);
        PurgeLists();
        // A record that was neither running nor paused does not use up the one end allowed below.
        // With one idle and two running records, in that order, the idle one is cleared, the first
        // running one ends and the last goes on.
        if (!wasUnderWay) continue;

        if (std::ranges::find(activeLists, record) != activeLists.end()) {
            PWDebug::LogWarning(fmt::format("Ended asset {}, but ActiveList data is retained.", asset->name),
                                asset.get());
        }
        if (asset->canRunMultipleInstances && !forceEnd) return;
    }
}

void ActionListAssetManager::EndAssetList(RuntimeActionList* copy) {
    if (const auto record = RecordOf(copy)) End(*record);
}

// Unlike the purge of the scene's records, this one asks for no autosave.
void ActionListAssetManager::PurgeLists() {
    std::erase_if(activeLists, [](const auto& record) { return !record->IsNecessary(); });
}

void ActionListAssetManager::AssignResumeIndices(const RuntimeActionList* copy, std::vector<int> indices) {
    const auto record = RecordOf(copy);
    if (!record) return;
    record->SetResumeIndices(std::move(indices));
    record->UpdateParameterData();
}

std::vector<host::Ref<RuntimeActionList>> ActionListAssetManager::Pause(const Asset& asset) {
    std::vector<host::Ref<RuntimeActionList>> paused;
    for (const auto& record : RecordsFor(asset)) {
        if (!record->IsRunning()) continue;
        // Taken only from runs that are under way, so an asset with several instances can give
        // several copies and an idle one gives an empty result.
        paused.push_back(record->actionList.As<RuntimeActionList>());
        record->actionList->Pause();
        record->UpdateParameterData();
    }
    return paused;
}

void ActionListAssetManager::Resume(const Asset& asset, bool rerunPausedActions) {
    // A second run of a single-instance asset would replace the one that is going on.
    if (!asset || (IsListRunning(asset) && !asset->canRunMultipleInstances)) return;

    bool hasResumed = false;
    for (const auto& record : RecordsFor(asset)) {
        if (!record->IsPaused() || record->IsRunning()) continue;
        // The resumed copy registers a record of its own.
        std::erase(activeLists, record);
        // The snapshot still owns the record after the erase, so its conversation and resume data
        // can be read here.
        record->Resume(RuntimeActionList::Create(asset, record->GetConversationOnEnd(), false), rerunPausedActions);
        hasResumed = true;
        if (!asset->canRunMultipleInstances) break;
    }
    // Without any paused record the asset starts from its beginning instead.
    if (hasResumed) return;

    PWDebug::LogWarning(fmt::format("No resume data found for '{}' - running from start.", asset->ToString()),
                        asset.get());
    PWGame::RunActionListAsset(asset);
}

std::string ActionListAssetManager::GetSaveData() {
    PurgeLists();
    return WriteActiveLists(activeLists, nullptr);
}

void ActionListAssetManager::LoadData(std::string_view text) {
    // Runs that are going on keep their records through a load.
    std::erase_if(activeLists, [](const auto& record) { return !record->IsRunning(); });
    // The manager reads the text because it sorts the records: those with an asset come back into
    // this list.
    if (const auto manager = KickStarter::actionListManager()) manager->RestoreRecords(text, nullptr);
}

}  // namespace PW

namespace PW {

void ActionListAssetManager::Describe(host::Type<ActionListAssetManager>& type) {
    type.About("Keeps the records of the runs of list files across scenes, for saves.");
}

}  // namespace PW
