/*
 * Turns the text of an action's endings into a result and a target, and works out the index that a
 * skip leads to. LinkActions goes through a loaded list, refuses steps that repeat, and links each
 * ending against that same list. A skip can hold both an action and an index, and SkipTargetOf
 * lets the action win.
 */
#include "actionlists/action_end.h"

#include "actionlists/action_list.h"
#include "actionlists/action_list_asset.h"
#include "core/identifiers.h"

namespace PW {
namespace {

void LinkEnding(ActionEnd& end, const Actions& actions) {
    // The text is emptied as it is read, so linking the list again keeps the target found the
    // first time.
    if (const std::string to = std::exchange(end.to, {}); to == "Stop") {
        end.resultAction = ResultAction::Stop;
    } else if (!to.empty() && to != "Continue") {
        end.skipActionActual = FindRecord(actions, &Action::step, to);
        if (!end.skipActionActual) {
            throw host::ContentError(fmt::format("an ending leads to \"{}\", but no action has that \"step\"", to));
        }
    }

    // Any result other than Continue stands, so "Stop" wins over a linked list. The cutscene test
    // comes last because a list to run beats an action to skip to.
    if (end.resultAction == ResultAction::Continue) {
        if (end.skipActionActual) end.resultAction = ResultAction::Skip;
        if (end.linkedCutscene || end.linkedAsset) end.resultAction = ResultAction::RunCutscene;
    }
    // With the steps "a", "b" and "c", a to of "c" ends as Skip with skipAction 2.
    if (end.resultAction == ResultAction::Skip) end.skipAction = SkipTargetOf(end, actions);
}

}  // namespace

void ActionEnd::Describe(host::Type<ActionEnd>& type) {
    PW_FIELDS(type, resultAction, skipAction, skipActionActual, linkedCutscene, linkedAsset, to).Shorthand("to");
    type.About("One ending of an action: where its list goes on. Written as text, the text is its to.")
        .About("resultAction",
               "what comes next; set by to, or Skip and RunCutscene by the target that the ending names")
        .About("skipAction", "with Skip: the index of the action to go to, used when skipActionActual is not set")
        .About("skipActionActual", "with Skip: the action to go to")
        .About("linkedCutscene", "with RunCutscene: the scene list to run")
        .About("linkedAsset", "with RunCutscene: the list file to run, over linkedCutscene")
        .About("to", "\"Continue\", \"Stop\", or the step of the action to go to");
}

ActionEnd::ActionEnd(Action* target) : resultAction(ResultAction::Skip), skipActionActual(target) {}

ActionEnd::ActionEnd(Cutscene* cutscene) : resultAction(ResultAction::RunCutscene), linkedCutscene(cutscene) {}

ActionEnd::ActionEnd(std::shared_ptr<ActionListAsset> asset)
    : resultAction(ResultAction::RunCutscene), linkedAsset(std::move(asset)) {}

void LinkActions(const Actions& actions) {
    for (const auto& action : actions) {
        if (!action) continue;
        // The lookup gives one action per step, so of two that share a step at least one gets the
        // other back and throws.
        if (!action->step.empty() && FindRecord(actions, &Action::step, action->step) != action) {
            throw host::ContentError(fmt::format("two actions have the step \"{}\"", action->step));
        }
        for (ActionEnd& end : action->endings) LinkEnding(end, actions);
    }
}

int SkipTargetOf(const ActionEnd& end, const Actions& actions) {
    const int index = IndexOfRecord(actions, end.skipActionActual.Get());
    if (index >= 0) return index;
    // -1 means that no index was set, and the skip then goes to the first action.
    return end.skipAction == -1 ? 0 : end.skipAction;
}

}  // namespace PW
