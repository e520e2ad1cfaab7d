/*
 * Sets an objective's state and branches on it, either by the state's place in the objective's
 * list or by the state's type. The two checks read the state through CurrentStateOf, and the
 * setter and the checks alike let ObjectivePlayer decide whose state is meant. The live states
 * belong to KickStarter's runtime objectives, while the definitions come from Objective::Find, so
 * each can be absent without the other.
 */
#include "inventory/actions/objective_actions.h"

#include "core/hub.h"
#include "core/identifiers.h"
#include "inventory/objective.h"
#include "inventory/runtime_objectives.h"
#include "menus/player_menus.h"

namespace PW {

namespace {

// Null stands for "not started" to both checks, and it also comes back when there are no runtime
// objectives at all.
std::shared_ptr<ObjectiveState> CurrentStateOf(int objectiveID, bool setPlayer, int playerID) {
    const auto objectives = KickStarter::runtimeObjectives();
    return objectives ? objectives->GetObjectiveState(objectiveID, ObjectivePlayer(objectiveID, setPlayer, playerID))
                      : nullptr;
}

}  // namespace

// playerID counts only when setPlayer is on, the objective exists and it is kept per player. With
// playerID 2, a per-player objective gives 2 but a shared one gives -1, even though setPlayer is
// on.
int ObjectivePlayer(int objectiveID, bool setPlayer, int playerID) {
    const auto objective = Objective::Find(objectiveID);
    return setPlayer && objective && objective->perPlayer ? playerID : -1;
}

// ActionObjectiveSet

ActionObjectiveSet::ActionObjectiveSet()
    : Action(ActionCategory::Objective, "Set state", "Changes the state of an objective, starting it if need be.") {}

void ActionObjectiveSet::Describe(host::Type<ActionObjectiveSet>& type) {
    PW_FIELDS(type.Base<Action>(), objectiveID, newStateID, selectAfter, playerID, setPlayer);
    type.About("objectiveID", "the objective, by its id in the inventory manager")
        .About("newStateID", "the state that it is set to, by its id in the objective")
        .About("selectAfter", "the objective becomes the selected one; not when setPlayer sets it")
        .About("playerID", "the player whose objective it sets, with setPlayer, by its id in the settings' players")
        .About("setPlayer", "a per-player objective is set for playerID, not the active player");
}

std::shared_ptr<ActionObjectiveSet> ActionObjectiveSet::CreateNew(int objectiveID, int newStateID, bool selectAfter) {
    const auto action = Action::CreateNew<ActionObjectiveSet>();
    action->objectiveID = objectiveID;
    action->newStateID = newStateID;
    action->selectAfter = selectAfter;
    return action;
}

float ActionObjectiveSet::Run() {
    const auto objectives = KickStarter::runtimeObjectives();
    if (!objectives) return Finish();
    // A negative result, which a negative playerID also gives, falls through to the active
    // player's branch.
    if (const int player = ObjectivePlayer(objectiveID, setPlayer, playerID); player >= 0) {
        objectives->SetObjectiveState(objectiveID, newStateID, player);
    } else {
        // The third argument is the bool selectAfter here but an int player id in the call above,
        // so selectAfter has no effect when a specific player is set.
        objectives->SetObjectiveState(objectiveID, newStateID, selectAfter);
    }
    // Comes after the change, so that the menus are worked out again from the new state.
    if (const auto menus = KickStarter::playerMenus()) menus->RecalculateAll();
    return Finish();
}

// ActionObjectiveCheck

ActionObjectiveCheck::ActionObjectiveCheck()
    : ActionCheckMultiple(ActionCategory::Objective, "Check state", "Branches on the state of an objective.") {
    // One output for "not started" and one for a first state, until CreateNew sizes it to the
    // objective.
    numSockets = 2;
}

void ActionObjectiveCheck::Describe(host::Type<ActionObjectiveCheck>& type) {
    PW_FIELDS(type.Base<ActionCheckMultiple>(), objectiveID, playerID, setPlayer);
    type.About("objectiveID", "the objective, by its id; its endings: not started, then each state in order")
        .About("playerID", "the player whose objective it checks, with setPlayer, by its id in the settings' players")
        .About("setPlayer", "a per-player objective is checked for playerID, not the active player");
}

std::shared_ptr<ActionObjectiveCheck> ActionObjectiveCheck::CreateNew(int objectiveID) {
    const auto action = Action::CreateNew<ActionObjectiveCheck>();
    action->objectiveID = objectiveID;
    if (const auto objective = Objective::Find(objectiveID)) {
        // An objective of three states gets four outputs, the extra one being "not started". An
        // unknown objective keeps the constructor's two.
        action->numSockets = static_cast<int>(objective->states.size()) + 1;
    }
    return action;
}

int ActionObjectiveCheck::GetNextOutputIndex() {
    const auto objective = Objective::Find(objectiveID);
    // With no outputs, or an unknown objective, there is no output to pick, which -1 reports.
    if (numSockets <= 0 || !objective) return -1;
    const auto state = CurrentStateOf(objectiveID, setPlayer, playerID);
    // The place in the list decides, not the state's id: the third state has index 2 and follows
    // output 3. Reordering an objective's states therefore changes which output each one follows.
    return state ? IndexOfRecord(objective->states, state.get()) + 1 : 0;
}

// ActionObjectiveCheckType

ActionObjectiveCheckType::ActionObjectiveCheckType()
    : ActionCheckMultiple(ActionCategory::Objective, "Check state type",
                          "Branches on whether an objective is active, complete or failed.") {
    // Fixed, unlike the check above, since it depends on the number of state types and not on the
    // objective: none, Active, Complete and Fail.
    numSockets = 4;
}

void ActionObjectiveCheckType::Describe(host::Type<ActionObjectiveCheckType>& type) {
    PW_FIELDS(type.Base<ActionCheckMultiple>(), objectiveID, playerID, setPlayer);
    type.About("objectiveID", "the objective, by its id; its endings: not started, Active, Complete, Fail")
        .About("playerID", "the player whose objective it checks, with setPlayer, by its id in the settings' players")
        .About("setPlayer", "a per-player objective is checked for playerID, not the active player");
}

std::shared_ptr<ActionObjectiveCheckType> ActionObjectiveCheckType::CreateNew(int objectiveID) {
    const auto action = Action::CreateNew<ActionObjectiveCheckType>();
    action->objectiveID = objectiveID;
    return action;
}

int ActionObjectiveCheckType::GetNextOutputIndex() {
    // An unknown objective follows the "not started" output here, where ActionObjectiveCheck
    // returns -1.
    if (!Objective::Find(objectiveID)) return 0;
    const auto state = CurrentStateOf(objectiveID, setPlayer, playerID);
    // The enum's value is used directly as the output, so Active, Complete and Fail have to be
    // numbered 1, 2 and 3, leaving 0 for no state.
    return state ? static_cast<int>(state->stateType) : 0;
}

}  // namespace PW
