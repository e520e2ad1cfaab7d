/*
 * Tracks started objectives in two lists, one for the active player and one shared by all, and
 * IsPerPlayer decides where a new one goes. Lookups search both, the player's own first. Other
 * players' objectives exist only as text in their save records, so a change there means reading
 * the text, editing the result and writing it back. Whatever replaces or shortens a list also has
 * to see to the selection, which points at an instance from one of them.
 */
#include "inventory/runtime_objectives.h"

#include "core/event_manager.h"
#include "core/identifiers.h"
#include "core/inventory_manager.h"
#include "core/kick_starter.h"
#include "host/text/strings.h"
#include "persistence/main_data.h"
#include "persistence/player_data.h"
#include "persistence/save_system.h"

namespace PW {

namespace {

using Instances = RuntimeObjectives::Instances;

// Dereferences the objective of the instances it examines, so a list must not hold one whose
// objective cannot be found. Start and Read both check this before an instance gets in.
std::shared_ptr<ObjectiveInstance> FindIn(const Instances& instances, int objectiveID) {
    const auto idOf = [](const ObjectiveInstance& instance) { return instance.GetObjective()->ID; };
    return FindRecord(instances, idOf, objectiveID);
}

/// Null for an unknown objective or state.
std::shared_ptr<ObjectiveInstance> Start(int objectiveID, int stateID) {
    const auto objective = Objective::Find(objectiveID);
    if (!objective || !objective->RequireState(stateID)) return nullptr;
    return std::make_shared<ObjectiveInstance>(objectiveID, stateID);
}

std::string Write(const Instances& instances) {
    std::vector<std::string> records;
    // Records "a" and "b" become "a|b", so a record must not contain the separator itself, or Read
    // would cut it in two.
    for (const auto& instance : instances) records.push_back(instance->SaveData());
    return host::Join(records, "|");
}

Instances Read(std::string_view text) {
    Instances instances;
    for (const std::string_view record : host::Split(text, '|')) {
        auto instance = std::make_shared<ObjectiveInstance>(record);
        // A record whose objective is no longer defined is dropped here, and so is missing from
        // the next save as well.
        if (instance->GetObjective()) instances.push_back(std::move(instance));
    }
    return instances;
}

bool IsPerPlayer(int objectiveID) {
    const auto manager = KickStarter::inventoryManager();
    // Without an inventory manager every objective counts as shared.
    return manager && manager->ObjectiveIsPerPlayer(objectiveID);
}

bool IsOtherPlayers(int objectiveID, int playerID) {
    // False for a negative identifier and for the current player, whose objectives are in memory
    // and may be newer than the stored text. With player 2 active, a per-player objective gives
    // false for 2 and true for 3.
    return playerID >= 0 && IsPerPlayer(objectiveID) && playerID != KickStarter::saveSystem()->CurrentPlayerID();
}

// Builds new instances on each call, so changes to them are lost unless written back. A player
// without a record has an empty list.
Instances StoredFor(int playerID) {
    const auto record = KickStarter::saveSystem()->GetPlayerData(playerID);
    return record ? Read(record->playerObjectivesData) : Instances();
}

}  // namespace

void RuntimeObjectives::Describe(host::Type<RuntimeObjectives>& type) {
    type.About("The objectives that have been started, and their states.");
    type.Operation("SelectObjective", &RuntimeObjectives::SelectObjective)
        .Operation("DeselectObjective", &RuntimeObjectives::DeselectObjective)
        .Operation("CancelObjective", &RuntimeObjectives::CancelObjective)
        .Operation("ClearAll", &RuntimeObjectives::ClearAll);
}

void RuntimeObjectives::ClearAll() {
    // Has to come first: ClearUniqueToPlayer checks the selection against both lists, and a
    // selected shared objective would survive if its list were still filled.
    globalObjectiveInstances.clear();
    ClearUniqueToPlayer();
}

void RuntimeObjectives::ClearUniqueToPlayer() {
    playerObjectiveInstances.clear();
    DropStaleSelection();
}

void RuntimeObjectives::DropStaleSelection() {
    if (IndexOfRecord(GetObjectives(), selectedObjectiveInstance.get()) < 0) DeselectObjective();
}

void RuntimeObjectives::SetObjectiveState(int objectiveID, int newStateID, bool selectAfter) {
    // An objective already started only changes state. It stays in its list and is not announced
    // from here.
    if (const auto instance = GetObjective(objectiveID)) {
        instance->SetCurrentStateID(newStateID);
        if (selectAfter) SetSelectedObjective(instance.get());
        return;
    }
    const auto instance = Start(objectiveID, newStateID);
    if (!instance) return;
    (IsPerPlayer(objectiveID) ? playerObjectiveInstances : globalObjectiveInstances).push_back(instance);
    // Listed and selected before the event goes out, so a listener that queries the objectives
    // already finds it.
    if (selectAfter) SetSelectedObjective(instance.get());
    EventManager::Call_OnObjectiveUpdate(instance.get());
}

void RuntimeObjectives::SetObjectiveState(int objectiveID, ObjectiveStateType newStateType, bool selectAfter) {
    const auto objective = Objective::Find(objectiveID);
    if (!objective) return;
    // Searches from the back, so the last state of the type wins: with states 0, 1 and 2 of types
    // A, B and B, asking for B sets state 2. If no state has the type, nothing happens.
    const auto last = std::find_if(objective->states.rbegin(), objective->states.rend(),
                                   [&](const auto& state) { return state->stateType == newStateType; });
    if (last != objective->states.rend()) SetObjectiveState(objectiveID, (*last)->ID, selectAfter);
}

void RuntimeObjectives::SetObjectiveState(int objectiveID, int newStateID, int playerID) {
    // The literal false picks the overload that takes a bool; an int in its place would call this
    // function again.
    if (!IsOtherPlayers(objectiveID, playerID)) return SetObjectiveState(objectiveID, newStateID, false);

    auto stored = StoredFor(playerID);
    if (const auto instance = FindIn(stored, objectiveID)) {
        instance->SetCurrentStateID(newStateID);
    } else if (auto started = Start(objectiveID, newStateID)) {
        stored.push_back(std::move(started));
    }
    // The stored text changes only through this call. An unknown objective or state adds nothing
    // to the list.
    KickStarter::saveSystem()->AssignObjectivesToPlayer(Write(stored), playerID);
}

void RuntimeObjectives::CancelObjective(int objectiveID) {
    for (Instances* list : {&playerObjectiveInstances, &globalObjectiveInstances}) {
        // If the objective is not in this list, FindIn gives null, which matches no element, so
        // nothing is erased.
        std::erase(*list, FindIn(*list, objectiveID));
    }
    DropStaleSelection();
}

std::shared_ptr<ObjectiveInstance> RuntimeObjectives::GetObjective(int objectiveID) const {
    const auto own = FindIn(playerObjectiveInstances, objectiveID);
    return own ? own : FindIn(globalObjectiveInstances, objectiveID);
}

std::shared_ptr<ObjectiveState> RuntimeObjectives::GetObjectiveState(int objectiveID, int playerID) const {
    // Another player's state is read from a temporary list, which leaves the save record
    // unchanged.
    const auto instance =
        IsOtherPlayers(objectiveID, playerID) ? FindIn(StoredFor(playerID), objectiveID) : GetObjective(objectiveID);
    return instance ? instance->CurrentState() : nullptr;
}

Instances RuntimeObjectives::GetObjectives() const {
    Instances all = playerObjectiveInstances;
    all.insert(all.end(), globalObjectiveInstances.begin(), globalObjectiveInstances.end());
    return all;
}

Instances RuntimeObjectives::WhereState(const std::function<bool(const ObjectiveState&)>& test) const {
    Instances found = GetObjectives();
    // Instances without a current state are left out too. The rest keep their order, the player's
    // own before the shared ones.
    std::erase_if(found, [&](const auto& instance) {
        const auto state = instance->CurrentState();
        return !state || !test(*state);
    });
    return found;
}

Instances RuntimeObjectives::GetObjectives(ObjectiveStateType stateType) const {
    return WhereState([&](const ObjectiveState& state) { return state.stateType == stateType; });
}

Instances RuntimeObjectives::GetObjectives(ObjectiveDisplayType displayType) const {
    return WhereState([&](const ObjectiveState& state) { return state.DisplayTypeMatches(displayType); });
}

void RuntimeObjectives::SetSelectedObjective(ObjectiveInstance* instance) {
    // The local copy keeps the instance alive during the event, even if a listener changes the
    // selection. Null clears the selection without an event.
    const auto held = selectedObjectiveInstance = host::Share(instance);
    if (instance) EventManager::Call_OnObjectiveSelect(instance);
}

// For an objective that has not been started this clears the selection.
void RuntimeObjectives::SelectObjective(int objectiveID) { SetSelectedObjective(GetObjective(objectiveID).get()); }

void RuntimeObjectives::SavePlayerObjectives(PlayerData& playerData) const {
    // The same format that StoredFor reads, so these objectives can still be queried and changed
    // once another player is active.
    playerData.playerObjectivesData = Write(playerObjectiveInstances);
}

void RuntimeObjectives::AssignPlayerObjectives(const PlayerData& playerData) {
    playerObjectiveInstances = Read(playerData.playerObjectivesData);
    // The list now holds new objects, so an older selection would point outside it. A selected
    // shared objective is deselected as well.
    DeselectObjective();
}

void RuntimeObjectives::SaveGlobalObjectives(MainData& mainData) const {
    mainData.globalObjectivesData = Write(globalObjectiveInstances);
}

void RuntimeObjectives::AssignGlobalObjectives(const MainData& mainData) {
    globalObjectiveInstances = Read(mainData.globalObjectivesData);
    // Drops the selection just as loading a player's objectives does, so restore a selection only
    // after both lists are loaded.
    DeselectObjective();
}

}  // namespace PW
