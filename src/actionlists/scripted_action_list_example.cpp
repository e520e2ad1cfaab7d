/*
 * Builds short action lists in code and runs them on the component's own object. RunSequence makes
 * its actions by class name and field values, while RunBranch uses typed actions and wires their
 * outputs by hand. Both hand the result to Run, which puts it into one shared ActionList, so each
 * accepted run replaces the actions of the last.
 */
#include "actionlists/scripted_action_list_example.h"

#include "actionlists/actions/action_var_check.h"
#include "actionlists/actions/flow_actions.h"
#include "characters/marker.h"
#include "core/pw_debug.h"
#include "host/content/json_form.h"

namespace PW {
namespace {

/// Any registered action can be made from its name and fields, without its header.
std::shared_ptr<Action> Make(std::string_view className, host::Json::Members fields) {
    // If no action is created for the name, the fields are skipped and the null pointer is
    // returned to the caller.
    auto action = Action::CreateNew(className);
    if (action) host::FieldsFromJson(*action, host::Json(std::move(fields)));
    return action;
}

}  // namespace

void ScriptedActionListExample::Describe(host::Type<ScriptedActionListExample>& type) {
    type.About("An example of lists built in code, each filled on its own object and run.");
    PW_FIELDS(type, markerToMoveTo, inventoryItemIDToAdd, playerSpeechText, playerSpeechTranslationID,
              globalBoolVariableID)
        .About("markerToMoveTo", "RunSequence: the marker that the player walks to")
        .About("inventoryItemIDToAdd", "RunSequence: the item then added, by its id in the inventory manager")
        .About("playerSpeechText", "RunSequence: what the player then says")
        .About("playerSpeechTranslationID", "RunSequence: the translation line of playerSpeechText, or -1")
        .About("globalBoolVariableID", "RunBranch: the global Boolean whose value it logs, by its id")
        .Operation("RunSequence", &ScriptedActionListExample::RunSequence)
        .Operation("RunBranch", &ScriptedActionListExample::RunBranch);
}

void ScriptedActionListExample::RunSequence() {
    // No outputs are set on these actions, so the walk, the item and the speech depend on their
    // order in this list.
    Run({Make("ActionCharPathFind", {{"isPlayer", true}, {"marker", host::ToJson(markerToMoveTo)}, {"willWait", true}}),
         Make("ActionInventorySet", {{"invID", inventoryItemIDToAdd}}),
         Make("ActionSpeech",
              {{"isPlayer", true}, {"messageText", playerSpeechText}, {"lineID", playerSpeechTranslationID}})});
}

void ScriptedActionListExample::RunBranch() {
    const auto check = ActionVarCheck::CreateNew(VariableAddress::Global(globalBoolVariableID));
    const auto whenTrue = ActionComment::CreateNew("The bool variable is currently True!");
    const auto whenFalse = ActionComment::CreateNew("The bool variable is currently False!");

    // The first output is taken when the check holds, the second when it doesn't. The ends are
    // given raw pointers; the shared pointers passed to Run are what keep the two comments alive
    // after this function returns.
    check->SetOutputs(ActionEnd(whenTrue.get()), ActionEnd(whenFalse.get()));
    // Both branches must stop explicitly: whenFalse directly follows whenTrue in the list, so a
    // branch that merely carried on could log both messages.
    whenTrue->SetOutput(Action::GenerateStopActionEnd());
    whenFalse->SetOutput(Action::GenerateStopActionEnd());
    Run({check, whenTrue, whenFalse});
}

void ScriptedActionListExample::Run(Actions actions) {
    const auto list = GetObject().GetOrAddComponent<ActionList>();
    // Tested before the actions are replaced, because a list under way still works with the old
    // ones. In that case the new actions are dropped and only the message is logged.
    if (list->AreActionsRunning()) return PWDebug::Log("Cannot run Actions at this time", this);
    list->actions = std::move(actions);
    list->Interact();
}

}  // namespace PW
