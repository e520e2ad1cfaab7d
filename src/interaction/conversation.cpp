/*
 * Runs a choice of dialogue options from start to finish. Starting it raises the start event, then
 * either ends it, plays a lone option or makes it the player input's active conversation, with a
 * countdown if timed. A chosen slot is turned into an index into `options`, marked as chosen, and
 * its list or scripted operation is run, unless another action list has overridden the options and
 * takes the choice itself. The end events of lists and conversations come back through the event
 * manager; they decide when this conversation is over and when a waiting list resumes. Callers
 * must keep slots, indices and IDs apart, as hiding an option shifts the slots but not the other
 * two.
 */
#include "interaction/conversation.h"

#include <algorithm>

#include "actionlists/action_list.h"
#include "actionlists/action_list_asset.h"
#include "actionlists/action_list_asset_manager.h"
#include "actionlists/action_list_manager.h"
#include "actionlists/runtime_action_list.h"
#include "core/event_manager.h"
#include "core/hub.h"
#include "core/identifiers.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "host/objects/fields.h"
#include "host/objects/time.h"
#include "host/text/strings.h"
#include "interaction/player_input.h"
#include "inventory/runtime_inventory.h"
#include "menus/menu.h"
#include "menus/menu_dialog_list.h"
#include "menus/player_menus.h"
#include "persistence/options.h"
#include "speech_sound/dialog.h"
#include "speech_sound/translate.h"

namespace PW {

// ButtonDialog

void ButtonDialog::Describe(host::Type<ButtonDialog>& type) {
    type.About("One option of a conversation: its label, the list it runs and what follows.");
    PW_FIELDS(type, label, lineID, icon, cursorIcon, isOn, isLocked, conversationAction, newConversation, ID,
              hasBeenChosen, autoTurnOff, linkToInventory, linkedInventoryID, dialogueOption, assetFile,
              customScriptObject, customScriptFunction);
    // The strings repeat the field names given to PW_FIELDS, so renaming a field means changing
    // both places.
    type.About("label", "what the option says")
        .About("ID", "the option's number in its conversation")
        .About("isOn", "whether the option is offered")
        .About("dialogueOption", "the DialogueOption list that saying it runs")
        .About("conversationAction", "what follows the list: ReturnToConversation, Stop, or RunOtherConversation");
    type.About("lineID", "the line of its label among the speech manager's lines, for translation; -1 for none")
        .About("icon", "the picture of older files; cursorIcon takes it")
        .About("cursorIcon", "its picture in menus that show icons")
        .About("isLocked", "actions cannot turn it on or off")
        .About("newConversation", "the conversation that runs after it, with conversationAction RunOtherConversation")
        .About("hasBeenChosen", "whether it has been chosen before; menus can show that")
        .About("autoTurnOff", "it turns off once chosen")
        .About("linkToInventory", "it shows only while the player carries linkedInventoryID")
        .About("linkedInventoryID", "the item that it needs, by identifier")
        .About("assetFile", "the list file that it runs, with the source AssetFile")
        .About("customScriptObject", "the object whose operation it calls, with the source CustomScript")
        .About("customScriptFunction", "the name of that operation");
}

// Takes the smallest ID from 1 up that is not in `usedIDs`. Zero is avoided because
// Conversation::Upgrade reads it as "no ID yet".
ButtonDialog::ButtonDialog(const std::vector<int>& usedIDs) : ID(SmallestUnusedID(usedIDs, 1)) {}

// Without a list to run, the option is set to stop the conversation, unlike the field's default of
// returning to it.
ButtonDialog::ButtonDialog(int id, std::string text, bool startEnabled)
    : label(std::move(text)), isOn(startEnabled), conversationAction(ConversationAction::Stop), ID(id) {}

// Fills `dialogueOption`, which is run only by a conversation whose source is InScene; the list
// file overload below serves the source AssetFile.
ButtonDialog::ButtonDialog(int id, std::string text, bool startEnabled, DialogueOption* list, bool endsConversation)
    : label(std::move(text)),
      isOn(startEnabled),
      conversationAction(endsConversation ? ConversationAction::Stop : ConversationAction::ReturnToConversation),
      ID(id),
      dialogueOption(list) {}

ButtonDialog::ButtonDialog(int id, std::string text, bool startEnabled, std::shared_ptr<ActionListAsset> list,
                           bool endsConversation)
    : label(std::move(text)),
      isOn(startEnabled),
      conversationAction(endsConversation ? ConversationAction::Stop : ConversationAction::ReturnToConversation),
      ID(id),
      assetFile(std::move(list)) {}

// An option that is off stays hidden whatever the player carries. A linked one also needs its
// item, and counts as hidden while there is no inventory or no player collection to look in.
bool ButtonDialog::CanShow() const {
    if (!isOn) return false;
    if (!linkToInventory) return true;
    const auto inventory = KickStarter::runtimeInventory();
    return inventory && inventory->PlayerInvCollection() && inventory->IsCarryingItem(linkedInventoryID);
}

// Clearing `icon` makes a second call do nothing. If `cursorIcon` already has a picture, that one
// wins: the old icon is dropped and the result is false.
bool ButtonDialog::Upgrade() {
    if (!icon) return false;
    const bool moves = !cursorIcon.texture;
    if (moves) cursorIcon.texture = icon;
    icon = nullptr;
    return moves;
}

// Conversation

void Conversation::Describe(host::Type<Conversation>& type) {
    type.About(
        "A choice of things to say: each option runs its DialogueOption list, shown by a DuringConversation menu.");
    // Interact is overloaded, so the cast picks the version without arguments. RunOption goes
    // through a lambda for the same reason, and because a member pointer would not carry the
    // default for `force`.
    PW_FIELDS(type, interactionSource, options, lastOption, autoPlay, isTimed, timer, defaultOption)
        .Operation("Interact", static_cast<void (Conversation::*)()>(&Conversation::Interact))
        .Operation("TurnOn", &Conversation::TurnOn)
        .Operation("TurnOff", &Conversation::TurnOff)
        .Operation("RunOption", [](Conversation& self, int slot) { self.RunOption(slot); })
        .Operation("RunOptionWithID", &Conversation::RunOptionWithID)
        .Operation("TurnOptionOn", &Conversation::TurnOptionOn)
        .Operation("TurnOptionOff", &Conversation::TurnOptionOff)
        .Operation("TurnAllOptionsOn", &Conversation::TurnAllOptionsOn);
    type.About("interactionSource", "whether its options run scene lists, list files, or an operation on an object")
        .About("options", "the options that the player chooses from")
        .About("lastOption", "the index of the option last chosen; -1 once it has been read")
        .About("autoPlay", "a lone option runs without being shown")
        .About("isTimed", "the player has only timer seconds to choose")
        .About("timer", "seconds to choose, when timed")
        .About("defaultOption", "the index of the option that runs when the time is up; negative for none");
}

// The options are put in order before the subscriptions, so the handlers find no null entries and
// no option with ID 0.
void Conversation::OnEnable() {
    Upgrade();
    EventManager::OnEndActionList().Subscribe(this, &Conversation::OnEndActionList);
    EventManager::OnEndConversation().Subscribe(this, &Conversation::OnEndConversation);
    EventManager::OnFinishLoading().Subscribe(this, &Conversation::OnFinishLoading);
}

// While disabled it hears none of these events, so a list that waits for its end is not resumed by
// one raised in the meantime.
void Conversation::OnDisable() {
    EventManager::OnEndActionList().UnsubscribeAll(this);
    EventManager::OnEndConversation().UnsubscribeAll(this);
    EventManager::OnFinishLoading().UnsubscribeAll(this);
}

void Conversation::Upgrade() {
    // Null entries go first, since the loop below and the other methods dereference options
    // without checking.
    std::erase(options, nullptr);
    for (const auto& option : options) {
        option->Upgrade();
        // The IDs are gathered afresh for each option, so that two options at 0 get different
        // numbers. With IDs 0, 2, 0 the first becomes 1, and the last then sees 1 and 2 taken and
        // becomes 3.
        if (option->ID == 0) option->ID = SmallestUnusedID(GetIDArray(), 1);
    }
}

// Starting and ending

void Conversation::Interact() {
    // Drops an override left by an earlier start; otherwise a choice would resume that old list
    // instead of running the option.
    overrideActiveList.reset();
    Begin();
}

// Leaves the outcome in `overrideChoiceMade_` and `lastOption`, to be collected with
// TakeOverrideChoice. The flag is cleared before Begin because autoplay can make the choice within
// that call. With a null list there is no override and the options run as usual.
void Conversation::Interact(ActionList* actionList, const Action* startingAction) {
    overrideActiveList = Continuation::At(actionList, startingAction);
    overrideChoiceMade_ = false;
    Begin();
}

// The options keep their own lists here. The place to go on from is stored before Begin, as the
// conversation can end within that call, for example when its lone option has no list, and
// OnEndConversation then needs it.
void Conversation::InteractAndResume(ActionList* actionList, const Action* startingAction) {
    overrideActiveList.reset();
    onFinishActiveList = Continuation::At(actionList, startingAction);
    finished_ = false;
    Begin();
}

void Conversation::Begin() {
    beginning_ = true;
    EventManager::Call_OnStartConversation(this);
    // A countdown from an earlier start must not run out during this one.
    countdown_.Stop();
    const auto input = KickStarter::playerInput();
    const int count = GetCount();
    // Autoplay goes by the options that can show: three options of which two are hidden still
    // count as a lone one. It does not pass through `activeConversation`, so no countdown starts
    // either.
    if (autoPlay && count == 1) {
        const auto option = GetOption(0);
        if (!overrideActiveList && FollowUp(*option).Get() == this && !HasList(*option)) {
            // Running it would start this conversation again at once, and again.
            LogMissingList();
            EventManager::Call_OnEndConversation(this);
        } else {
            Choose(option);
        }
    } else if (count == 0) {
        if (input) input->EndConversation();
    } else if (input) {
        input->activeConversation = this;
        if (isTimed) StartCountdown();
    }
    beginning_ = false;
}

void Conversation::StartCountdown() {
    // GetTimeRemaining measures from this moment, so it is set together with the routine that
    // waits.
    startTime = host::Time::Now();
    countdown_ = StartRoutine(RunDefault());
}

host::Routine Conversation::RunDefault() {
    co_await host::Seconds(std::max(timer, 0.f));
    const auto input = KickStarter::playerInput();
    // During the wait the player may have chosen, or another conversation may have taken over; the
    // default must then not run.
    if (!input || input->activeConversation.Get() != this) co_return;
    if (defaultOption >= 0 && defaultOption < static_cast<int>(options.size())) {
        // `defaultOption` is an index, so the call is forced to make slots and indices the same.
        // The default therefore runs even if it is turned off or hidden.
        RunOption(defaultOption, true);
    } else {
        // With no valid default, the conversation is no longer active by the time the listeners
        // hear that it ended.
        input->activeConversation = nullptr;
        EventManager::Call_OnEndConversation(this);
    }
}

// Does nothing unless this is the active conversation, so that turning off one conversation cannot
// end another.
void Conversation::TurnOff() {
    const auto input = KickStarter::playerInput();
    if (!input || input->activeConversation.Get() != this) return;
    countdown_.Stop();
    input->EndConversation();
}

// The pause between a choice and its list counts as active too, although `activeConversation` is
// already cleared by then. With `includeResponses`, so does the time in which a list of one of its
// options is running.
bool Conversation::IsActive(bool includeResponses) const {
    const auto input = KickStarter::playerInput();
    if (input && (input->activeConversation.Get() == this || input->PendingOptionConversation().Get() == this))
        return true;
    if (!includeResponses) return false;
    const auto manager = KickStarter::actionListManager();
    const auto assets = KickStarter::actionListAssetManager();
    return std::ranges::any_of(options, [&](const auto& option) {
        return (option->dialogueOption && manager && manager->IsListRunning(option->dialogueOption.Get())) ||
               (option->assetFile && assets && assets->IsListRunning(option->assetFile));
    });
}

float Conversation::GetTimeRemaining() const {
    // A conversation without time has none left.
    if (timer <= 0) return 0;
    // Falls from 1 to 0 as time passes. With a timer of 5 started at 10, the result at time 12 is
    // (10 + 5 - 12) / 5 = 0.6.
    return (startTime + timer - host::Time::Now()) / timer;
}

// Choosing

void Conversation::RunOption(int slot, bool force) {
    const int index = ConvertSlotToOption(slot, force);
    if (index < 0) return;
    countdown_.Stop();
    const auto option = options[index];
    // Cleared first, as the option may start a conversation of its own.
    if (const auto input = KickStarter::playerInput()) input->activeConversation = nullptr;
    // These cases run the option at once, without the delay and without marking the conversation
    // as pending.
    if (!GetObject().IsActive() || interactionSource == InteractionSource::CustomScript) {
        Choose(option);
    } else {
        StartRoutine(RunOptionAfterDelay(option));
    }
}

void Conversation::RunOptionWithID(int id) {
    const auto found = std::ranges::find_if(options, [id](const auto& option) { return option->ID == id; });
    // The position found is an index into the whole list, hence the forced call. An option can
    // thus be run by ID while it is off or hidden; an unknown ID does nothing.
    if (found != options.end()) RunOption(static_cast<int>(found - options.begin()), true);
}

// Takes the shared pointer by value, so the option outlives the wait even if it is removed from
// `options` meanwhile.
host::Routine Conversation::RunOptionAfterDelay(std::shared_ptr<ButtonDialog> option) {
    const auto input = KickStarter::playerInput();
    if (input) input->SetPendingOptionConversation(this);
    const auto dialog = KickStarter::dialog();
    co_await host::Seconds(dialog ? dialog->conversationDelay : 0);
    Choose(option);
    // Choosing may have started something that set another pending conversation, so the mark is
    // cleared only if it is still this one.
    if (input && input->PendingOptionConversation().Get() == this) input->SetPendingOptionConversation(nullptr);
}

// The fork between the two ways of starting. Without an override the option is marked and its own
// list runs. With one, the option is marked but its list is left alone, and the overriding list
// goes on from its stored action.
void Conversation::Choose(std::shared_ptr<ButtonDialog> option) {
    if (!overrideActiveList) return RunOption(*option);
    MarkChosen(*option);
    overrideChoiceMade_ = true;
    // The action that is starting it reads the choice itself.
    if (!beginning_) overrideActiveList->Resume();
}

// Turning the option off comes before its list runs, so OnEndActionList already counts it as off.
// The click event goes out before `lastOption` is updated, so listeners should take the option
// from the ID that they are passed.
void Conversation::MarkChosen(ButtonDialog& option) {
    if (option.autoTurnOff) option.isOn = false;
    option.hasBeenChosen = true;
    EventManager::Call_OnClickConversation(this, option.ID);
    lastOption = IndexOfRecord(options, &option);
}

void Conversation::RunOption(ButtonDialog& option) {
    MarkChosen(option);
    RunOptionList(option);
}

// The conversation to start after the option's list, or null when it should stop there.
// RunOtherConversation gives null as well if no other conversation is set.
host::Ref<Conversation> Conversation::FollowUp(const ButtonDialog& option) {
    switch (option.conversationAction) {
        case ConversationAction::ReturnToConversation: return this;
        case ConversationAction::RunOtherConversation: return option.newConversation;
        case ConversationAction::Stop: return nullptr;
    }
    return nullptr;
}

// Looks only at the field that belongs to the conversation's source: a list file set on an option
// does not count while the source is InScene.
bool Conversation::HasList(const ButtonDialog& option) const {
    switch (interactionSource) {
        case InteractionSource::InScene: return option.dialogueOption.Get() != nullptr;
        case InteractionSource::AssetFile: return option.assetFile != nullptr;
        case InteractionSource::CustomScript: return option.customScriptObject && !option.customScriptFunction.empty();
    }
    return false;
}

void Conversation::LogMissingList() const {
    PWDebug::Log("No DialogueOption object found on Conversation '" + GetObject().Name() + "'", this);
}

void Conversation::RunOptionList(const ButtonDialog& option) {
    const auto followUp = FollowUp(option);
    // A scripted operation gets no follow-up conversation and raises no end event here; control
    // returns as soon as the message is sent.
    if (interactionSource == InteractionSource::CustomScript) {
        if (HasList(option)) option.customScriptObject->SendMessage(option.customScriptFunction);
        return;
    }
    if (interactionSource == InteractionSource::AssetFile && option.assetFile) {
        PWGame::RunActionListAsset(option.assetFile, followUp.Get());
        return;
    }
    if (interactionSource == InteractionSource::InScene && option.dialogueOption) {
        // The list is told what follows before it starts, since it may need that as soon as it
        // runs.
        option.dialogueOption->conversation = followUp;
        option.dialogueOption->Interact();
        return;
    }
    // With nothing to run, the conversation is reported as ended and the follow-up starts at once.
    // Begin keeps an autoplayed option that returns to this conversation from getting here, as
    // that would recurse without end.
    LogMissingList();
    EventManager::Call_OnEndConversation(this);
    if (followUp) followUp->Interact();
}

// Reading the choice consumes it: the flag is cleared and `lastOption` goes back to -1, so a
// second call gives nothing until another choice is made. The value is an index into `options`,
// not a slot or an ID.
std::optional<int> Conversation::TakeOverrideChoice() {
    if (!std::exchange(overrideChoiceMade_, false)) return std::nullopt;
    return std::exchange(lastOption, -1);
}

// Where a list goes on

std::optional<Conversation::Continuation> Conversation::Continuation::At(ActionList* actionList, const Action* action) {
    if (!actionList) return std::nullopt;
    Continuation continuation;
    continuation.list = actionList;
    if (const auto* copy = dynamic_cast<const RuntimeActionList*>(actionList)) continuation.asset = copy->assetSource;
    const auto& actions = actionList->GetActions();
    const auto found = std::ranges::find_if(actions, [action](const auto& entry) { return entry.get() == action; });
    // An action that is not in the list, or a null one, makes the list go on from its beginning.
    continuation.index = found != actions.end() ? static_cast<int>(found - actions.begin()) : 0;
    return continuation;
}

void Conversation::Continuation::Resume() const {
    // The asset takes precedence, as the list object made from it may no longer exist. If neither
    // is left, nothing resumes.
    if (asset) {
        PWGame::RunActionListAsset(asset, index, true);
    } else if (list) {
        list->RunFromIndex(index);
    }
}

// Events

void Conversation::OnEndActionList(ActionList* list, ActionListAsset* asset, bool /*isSkipping*/) {
    if (overrideActiveList) return;
    const auto ended = std::ranges::find_if(options, [&](const auto& option) {
        return (list && option->dialogueOption.Get() == list) || (asset && option->assetFile.get() == asset);
    });
    if (ended == options.end()) return;
    // Even an option that returns to the conversation ends it when no option is left on. If the
    // last one has `autoTurnOff`, MarkChosen has already turned it off and the count is 0.
    if ((*ended)->conversationAction != ConversationAction::ReturnToConversation || GetNumEnabledOptions() == 0) {
        EventManager::Call_OnEndConversation(this);
    }
}

void Conversation::OnEndConversation(Conversation* conversation) {
    if (conversation != this || !onFinishActiveList) return;
    // Taken out before resuming, so that another end event cannot resume the list twice and the
    // resumed list is free to store a new continuation.
    const auto resume = *std::exchange(onFinishActiveList, std::nullopt);
    // Set before the list goes on, so that its action finds the conversation finished when it
    // calls TakeFinished.
    finished_ = true;
    resume.Resume();
}

void Conversation::OnFinishLoading() {
    // A saved game does not record a countdown, so a timed conversation that it restores starts its time again.
    const auto input = KickStarter::playerInput();
    if (isTimed && input && input->activeConversation.Get() == this) StartCountdown();
}

// Options

int Conversation::ConvertSlotToOption(int slot, bool force) const {
    if (slot < 0) return -1;
    int seen = 0;
    for (int index = 0; index < static_cast<int>(options.size()); ++index) {
        if (!force && !options[index]->CanShow()) continue;
        if (seen++ == slot) return index;
    }
    return -1;
}

std::shared_ptr<ButtonDialog> Conversation::GetOption(int slot) const {
    const int index = ConvertSlotToOption(slot);
    return index >= 0 ? options[index] : nullptr;
}

// Finds hidden and disabled options as well, unlike GetOption, which goes by visible slots.
std::shared_ptr<ButtonDialog> Conversation::GetOptionWithID(int id) const {
    return FindRecord(options, &ButtonDialog::ID, id);
}

namespace {

std::string DisplayedLabel(const ButtonDialog* option) {
    if (!option) return {};
    const int language = Options::GetLanguage();
    const std::string text = Translate(option->label, option->lineID, language, PW_TextType::DialogueOption);
    // A backslash followed by n, as typed in a label, becomes a line break. This comes last, so it
    // also applies to text brought in by translation or tokens.
    return host::Replace(PWGame::ConvertTokens(text, language), "\\n", "\n");
}

}  // namespace

std::string Conversation::GetOptionName(int slot) const { return DisplayedLabel(GetOption(slot).get()); }
std::string Conversation::GetOptionNameWithID(int id) const { return DisplayedLabel(GetOptionWithID(id).get()); }

// The pointer leads into the option itself, so changes made through it last, and it must not be
// kept longer than the option. It is null when there is no such slot.
CursorIconBase* Conversation::GetOptionIcon(int slot) const {
    const auto option = GetOption(slot);
    return option ? &option->cursorIcon : nullptr;
}

CursorIconBase* Conversation::GetOptionIconWithID(int id) const {
    const auto option = GetOptionWithID(id);
    return option ? &option->cursorIcon : nullptr;
}

// Counts what the player can be shown, inventory links included. This is the number of valid
// slots.
int Conversation::GetCount() const {
    return static_cast<int>(std::ranges::count_if(options, [](const auto& option) { return option->CanShow(); }));
}

// Goes by `isOn` alone, so an option whose linked item is missing still counts here though
// GetCount leaves it out.
int Conversation::GetNumEnabledOptions() const {
    return static_cast<int>(std::ranges::count_if(options, [](const auto& option) { return option->isOn; }));
}

bool Conversation::OptionHasBeenChosen(int slot) const {
    const auto option = GetOption(slot);
    return option && option->hasBeenChosen;
}

bool Conversation::OptionWithIDHasBeenChosen(int id) const {
    const auto option = GetOptionWithID(id);
    return option && option->hasBeenChosen;
}

bool Conversation::OptionWithIDIsActive(int id) const {
    const auto option = GetOptionWithID(id);
    return option && option->CanShow();
}

std::vector<int> Conversation::GetIDArray() const {
    std::vector<int> ids;
    for (const auto& option : options) ids.push_back(option->ID);
    return ids;
}

// A locked option stays as it is and a message is logged; an unknown ID is ignored silently.
void Conversation::TurnOptionOn(int id) {
    const auto option = GetOptionWithID(id);
    if (!option) return;
    if (option->isLocked) {
        return PWDebug::Log(
            GetObject().Name() + "'s option '" + option->label + "' cannot be turned on as it is locked.", this);
    }
    option->isOn = true;
}

void Conversation::TurnOptionOff(int id) {
    const auto option = GetOptionWithID(id);
    if (!option) return;
    if (option->isLocked) {
        return PWDebug::LogWarning(
            GetObject().Name() + "'s option '" + option->label + "' cannot be turned off as it is locked.", this);
    }
    option->isOn = false;
}

// Sets both the state and the lock. Once it has locked an option, further calls leave that option
// alone, as do TurnOptionOn and TurnOptionOff; TurnAllOptionsOn with `includeLocked` releases it.
void Conversation::SetOptionState(int id, bool flag, bool isLocked) {
    const auto option = GetOptionWithID(id);
    if (!option || option->isLocked) return;
    option->isLocked = isLocked;
    option->isOn = flag;
    // Menus that are already showing the options need to be told of the change.
    for (const auto& menu : PlayerMenus::GetMenus(true)) {
        if (menu) menu->RefreshDialogueOptions();
    }
}

void Conversation::TurnAllOptionsOn(bool includeLocked) {
    for (const auto& option : options) {
        if (option->isLocked && !includeLocked) continue;
        // Turning on a locked option also removes its lock, so it can be changed normally
        // afterwards.
        option->isLocked = false;
        option->isOn = true;
    }
}

// The label and its translation line change together; keeping the old line would pair the new
// words with the old translation.
void Conversation::RenameOption(int id, std::string newLabel, int newLineID) {
    const auto option = GetOptionWithID(id);
    if (!option) return;
    option->label = std::move(newLabel);
    option->lineID = newLineID;
}

void Conversation::SetLinkedDialogList(MenuDialogList* dialogList) { linkedDialogList = dialogList; }

// The index covers the whole of `options`, hidden ones included, and matches that of
// GetTranslationID.
std::string Conversation::GetTranslatableString(int index) const {
    return index >= 0 && index < static_cast<int>(options.size()) ? options[index]->label : std::string();
}

int Conversation::GetTranslationID(int index) const {
    return index >= 0 && index < static_cast<int>(options.size()) ? options[index]->lineID : -1;
}

}  // namespace PW
