/*
 * Lets an action list start a conversation, switch one of its options on or off, or rename one.
 * Each action has its target resolved by AssignValues into runtimeConversation, and Run works on
 * that reference alone, so AssignValues has to come first. A null target makes Run finish without
 * effect. ActionConversation can also branch: Run leaves an index in chosenOutput, and
 * GetNextOutputIndex turns it into the ending to follow.
 */
#include "interaction/actions/conversation_actions.h"

#include "host/objects/fields.h"
#include "interaction/conversation.h"

namespace PW {

// ActionConversation

ActionConversation::ActionConversation()
    : Action(ActionCategory::Dialogue, "Start conversation",
             "Enters Conversation mode, and displays the available dialogue options in a specified conversation.") {}

// The names given to About repeat those listed in PW_FIELDS, so a renamed field has to change in
// both. runtimeConversation and chosenOutput are left out, being state of a run and not settings.
void ActionConversation::Describe(host::Type<ActionConversation>& type) {
    PW_FIELDS(type.Base<Action>(), conversation, constantID, parameterID, overrideOptions);
    type.About("conversation", "the Conversation that it starts")
        .About("constantID", "the constant identifier of a conversation that it starts instead, or 0")
        .About("parameterID", "the list's parameter that names the conversation instead, or -1")
        .About("overrideOptions", "its endings are the options, in order, and the list goes on at the one chosen");
}

std::shared_ptr<ActionConversation> ActionConversation::CreateNew(Conversation* conversation, bool overrideOptions) {
    const auto action = Action::CreateNew<ActionConversation>();
    action->conversation = conversation;
    action->overrideOptions = overrideOptions;
    return action;
}

// The result goes into a field of its own, so `conversation` keeps its setting when a parameter or
// constant identifier names another one.
void ActionConversation::AssignValues(const ActionParameters* parameters) {
    runtimeConversation = AssignFile(parameters, parameterID, constantID, conversation);
}

// With overrideOptions, one choice can take two runs. The first finds no choice waiting, opens the
// conversation and ends the branch with -1; the second, after an option is chosen, picks the
// choice up and goes on from its ending.
float ActionConversation::Run() {
    // A missing conversation leaves this 0, so with overrideOptions the list goes on at the first
    // ending, if there is one.
    chosenOutput = 0;
    if (!runtimeConversation) return Finish();
    // Here the conversation keeps its own outcomes: it is given no list to come back to, and the
    // action finishes without looking for a choice.
    if (!overrideOptions) {
        runtimeConversation->Interact();
        return Finish();
    }
    // Asked before Interact, because a choice already waiting means that the options have been
    // shown; opening the conversation first would show them again.
    auto choice = runtimeConversation->TakeOverrideChoice();
    if (!choice) {
        runtimeConversation->Interact(ParentList().Get(), this);
        // A lone option that plays by itself is chosen at once.
        choice = runtimeConversation->TakeOverrideChoice();
    }
    // Option index 2 gives output 2; no choice yet gives -1.
    chosenOutput = choice.value_or(-1);
    return Finish();
}

// An index without an ending stops the branch. With three endings, 2 is returned as it is, while 3
// and -1 both give -1.
int ActionConversation::GetNextOutputIndex() {
    if (!overrideOptions) return Action::GetNextOutputIndex();
    return chosenOutput >= 0 && chosenOutput < static_cast<int>(endings.size()) ? chosenOutput : -1;
}

void ActionConversation::Reset(ActionList* actionList) {
    chosenOutput = 0;
    Action::Reset(actionList);
}

// ActionDialogOption

ActionDialogOption::ActionDialogOption()
    : Action(ActionCategory::Dialogue, "Toggle option",
             "Sets the display of a dialogue option. Can hide, show, and lock options.") {}

void ActionDialogOption::Describe(host::Type<ActionDialogOption>& type) {
    PW_FIELDS(type.Base<Action>(), conversation, constantID, parameterID, switchType, optionNumber);
    type.About("conversation", "the Conversation whose option it changes")
        .About("constantID", "the constant identifier of a conversation to change instead, or 0")
        .About("parameterID", "the list's parameter that names the conversation instead, or -1")
        .About("switchType", "the Forever ones lock the option, so that it can change no more")
        .About("optionNumber", "the option, by its identifier less 1; a locked option stays as it is");
}

// `optionNumber` is one less than the option's identifier: pass 2 for the option with identifier
// 3.
std::shared_ptr<ActionDialogOption> ActionDialogOption::CreateNew(Conversation* conversation, int optionNumber,
                                                                  DialogOptionSwitch switchType) {
    const auto action = Action::CreateNew<ActionDialogOption>();
    action->conversation = conversation;
    action->optionNumber = optionNumber;
    action->switchType = switchType;
    return action;
}

void ActionDialogOption::AssignValues(const ActionParameters* parameters) {
    runtimeConversation = AssignFile(parameters, parameterID, constantID, conversation);
}

float ActionDialogOption::Run() {
    if (!runtimeConversation) return Finish();
    // Splits the four switch types into two independent flags: OnForever is on and locked, Off is
    // neither.
    const bool on = switchType == DialogOptionSwitch::On || switchType == DialogOptionSwitch::OnForever;
    const bool locked = switchType == DialogOptionSwitch::OnForever || switchType == DialogOptionSwitch::OffForever;
    // Turns the number back into an identifier, so the default 0 reaches option 1.
    runtimeConversation->SetOptionState(optionNumber + 1, on, locked);
    return Finish();
}

// ActionDialogOptionRename

ActionDialogOptionRename::ActionDialogOptionRename()
    : Action(ActionCategory::Dialogue, "Rename option", "Renames the label of a dialogue option.") {}

void ActionDialogOptionRename::Describe(host::Type<ActionDialogOptionRename>& type) {
    PW_FIELDS(type.Base<Action>(), conversation, constantID, parameterID, optionID, newLabel, lineID);
    type.About("conversation", "the Conversation whose option it renames")
        .About("constantID", "the constant identifier of a conversation to change instead, or 0")
        .About("parameterID", "the list's parameter that names the conversation instead, or -1")
        .About("optionID", "the option, by its identifier")
        .About("newLabel", "the option's new text")
        .About("lineID", "the line of that text among the speech manager's lines, for translation; -1 for none");
}

// Takes the identifier itself, unlike ActionDialogOption, which counts from one less.
std::shared_ptr<ActionDialogOptionRename> ActionDialogOptionRename::CreateNew(Conversation* conversation, int optionID,
                                                                              std::string newLabel, int lineID) {
    const auto action = Action::CreateNew<ActionDialogOptionRename>();
    action->conversation = conversation;
    action->optionID = optionID;
    action->newLabel = std::move(newLabel);
    action->lineID = lineID;
    return action;
}

void ActionDialogOptionRename::AssignValues(const ActionParameters* parameters) {
    runtimeConversation = AssignFile(parameters, parameterID, constantID, conversation);
}

// The label is passed on even when it is empty, and optionID goes through without an offset.
float ActionDialogOptionRename::Run() {
    if (runtimeConversation) runtimeConversation->RenameOption(optionID, newLabel, lineID);
    return Finish();
}

}  // namespace PW
