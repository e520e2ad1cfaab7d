/*
 * Defines objectives, their states and the running record of a started objective. An
 * ObjectiveInstance links to the shared Objective found through the inventory manager and keeps
 * just a state id, which CurrentState looks up afresh on each call. State changes go through
 * SetCurrentStateID, which applies the locks, checks the new id and then raises the update event.
 * SaveData and the text constructor carry the same pair of ids to and from a saved game.
 */
#include "inventory/objective.h"

#include <fmt/format.h>

#include "core/event_manager.h"
#include "core/identifiers.h"
#include "core/inventory_manager.h"
#include "core/pw_debug.h"
#include "host/objects/fields.h"
#include "host/text/strings.h"
#include "speech_sound/translate.h"

namespace PW {

void ObjectiveState::Describe(host::Type<ObjectiveState>& type) {
    PW_FIELDS(type, ID, label, labelLineID, description, descriptionLineID, stateType);
    type.About("One stage of an objective, such as Started or Completed, with what it says to the player.")
        .About("ID", "its id in the objective, which actions set and saves store")
        .About("label", "its name, shown in menus; \"(Untitled)\" when empty")
        .About("labelLineID", "the line of its name, for translation; -1 for none")
        .About("description", "its description, shown in menus")
        .About("descriptionLineID", "the line of its description, for translation; -1 for none")
        .About("stateType", "whether the objective is active, complete or failed in this stage");
}

ObjectiveState::ObjectiveState(const std::vector<int>& usedIDs) : ID(SmallestUnusedID(usedIDs)) {}

std::string ObjectiveState::GetLabel(int language) const {
    return Translate(Label(), labelLineID, language, PW_TextType::Objective);
}

std::string ObjectiveState::GetDescription(int language) const {
    return Translate(description, descriptionLineID, language, PW_TextType::Objective);
}

// The filter compares stateType and not the id, so a state with any id counts as complete if its
// type is Complete. All matches every type.
bool ObjectiveState::DisplayTypeMatches(ObjectiveDisplayType displayType) const {
    switch (displayType) {
        case ObjectiveDisplayType::ActiveOnly: return stateType == ObjectiveStateType::Active;
        case ObjectiveDisplayType::CompleteOnly: return stateType == ObjectiveStateType::Complete;
        case ObjectiveDisplayType::FailedOnly: return stateType == ObjectiveStateType::Fail;
        case ObjectiveDisplayType::All: break;
    }
    return true;
}

void Objective::Describe(host::Type<Objective>& type) {
    type.About("A task for the player; unless it lists others, its states are 0 \"Started\" and 1 \"Completed\".");
    // Null entries are dropped after loading because lookups such as GetState read the ID of each
    // state in the list.
    PW_FIELDS(type, ID, title, titleLineID, description, descriptionLineID, perPlayer, texture, states,
              lockStateWhenComplete, lockStateWhenFail)
        .AfterLoad([](Objective& self) { std::erase(self.states, nullptr); });
    type.About("ID", "its identifier")
        .About("title", "its title")
        .About("titleLineID", "the line of its title, for translation; -1 for none")
        .About("description", "its description")
        .About("descriptionLineID", "the line of its description, for translation; -1 for none")
        .About("perPlayer", "with player switching, each player has it apart")
        .About("texture", "its picture")
        .About("states", "its states, such as Started, Completed and Failed")
        .About("lockStateWhenComplete", "once completed, its state no longer changes")
        .About("lockStateWhenFail", "once failed, its state no longer changes");
}

// The two default states have ids 0 and 1, and 0 is also the default starting state of an
// ObjectiveInstance, so a new objective starts as "Started".
Objective::Objective(const std::vector<int>& usedIDs)
    : ID(SmallestUnusedID(usedIDs)),
      states{std::make_shared<ObjectiveState>(0, "Started", ObjectiveStateType::Active),
             std::make_shared<ObjectiveState>(1, "Completed", ObjectiveStateType::Complete)} {}

std::shared_ptr<Objective> Objective::Find(int objectiveID) {
    // Without an inventory manager the result is null, the same as an instance with no linked
    // objective, which the methods of ObjectiveInstance test for.
    const auto manager = KickStarter::inventoryManager();
    return manager ? manager->GetObjective(objectiveID) : nullptr;
}

std::string Objective::GetTitle(int language) const {
    return Translate(Title(), titleLineID, language, PW_TextType::Objective);
}

std::string Objective::GetDescription(int language) const {
    return Translate(description, descriptionLineID, language, PW_TextType::Objective);
}

std::shared_ptr<ObjectiveState> Objective::GetState(int stateID) const {
    return FindRecord(states, &ObjectiveState::ID, stateID);
}

bool Objective::RequireState(int stateID) const {
    if (GetState(stateID)) return true;
    PWDebug::LogWarning(
        fmt::format("Cannot set the state of objective {} to {} because it does not exist!", ID, stateID));
    return false;
}

// The starting state is stored unchecked and without an event. If the objective lacks it,
// CurrentState gives null.
ObjectiveInstance::ObjectiveInstance(int objectiveID, int startingStateID)
    : linkedObjective(Objective::Find(objectiveID)), currentStateID(startingStateID) {}

ObjectiveInstance::ObjectiveInstance(std::string_view saveData) {
    const auto fields = host::Split(saveData, ':');
    // The text must have exactly two fields. "3:1" gives objective 3 in state 1, "3:x" gives
    // objective 3 in state 0, and "3" or "x:1" leaves the instance without an objective.
    const auto objectiveID = fields.size() == 2 ? host::ParseInt(fields[0]) : std::nullopt;
    if (!objectiveID) return;
    linkedObjective = Objective::Find(*objectiveID);
    currentStateID = host::ParseInt(fields[1]).value_or(0);
}

std::shared_ptr<ObjectiveState> ObjectiveInstance::CurrentState() const {
    return linkedObjective ? linkedObjective->GetState(currentStateID) : nullptr;
}

void ObjectiveInstance::SetCurrentStateID(int stateID) {
    if (!linkedObjective) return;
    const auto state = CurrentState();
    // Setting the present state again raises no event. The test needs a state that was found, so a
    // stored id that the objective no longer has falls through to RequireState and its warning.
    if (state && stateID == currentStateID) return;

    // The locks depend on the state being left, not the one asked for. When the current state no
    // longer exists, both flags are false and the objective can still be moved to a valid state.
    const bool isComplete = state && state->stateType == ObjectiveStateType::Complete;
    const bool hasFailed = state && state->stateType == ObjectiveStateType::Fail;
    if ((isComplete && linkedObjective->lockStateWhenComplete) || (hasFailed && linkedObjective->lockStateWhenFail)) {
        const std::string_view refusal = isComplete ? "Cannot update the state of completed Objective "
                                                    : "Cannot update the state of failed Objective ";
        PWDebug::Log(fmt::format("{}{} as it is locked.", refusal, linkedObjective->Title()));
        return;
    }
    // This check follows the locks, so a locked objective logs its refusal and gives no warning
    // about a missing state.
    if (!linkedObjective->RequireState(stateID)) return;
    // The id is stored before the event, so that listeners who read the instance see the new
    // state.
    currentStateID = stateID;
    EventManager::Call_OnObjectiveUpdate(this);
}

std::string ObjectiveInstance::SaveData() const {
    // Objective 3 in state 1 gives "3:1", which the text constructor reads back. Without an
    // objective the text is empty.
    return linkedObjective ? fmt::format("{}:{}", linkedObjective->ID, currentStateID) : std::string();
}

}  // namespace PW
