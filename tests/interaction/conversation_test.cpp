/*
 * Plays a scene's Conversation through game frames and checks what a player would notice: the game
 * state, the active conversation and the counter "Runs". Chat builds the scene's JSON, StartGame
 * loads it, Interact opens the options, and a call, a message, a key or the timer then chooses
 * one. Ask's list adds 1 and Leave's adds 10, so the sum tells which ran: 11 means each ran once.
 * A chosen list runs only after a delay, so AwaitOption comes before the counter is read.
 */
#include <fmt/format.h>

#include "actionlists/action_list.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/state_handler.h"
#include "interaction/conversation.h"
#include "interaction/player_input.h"
#include "interaction_fixture.h"

namespace interaction_tests {
namespace {

/// An option's list that adds `amount` to "Runs".
std::string Adds(std::string_view name, int amount) {
    // fmt reads doubled braces as literal ones; the two single pairs take the name and the amount.
    return fmt::format(R"({{ "name": "{}", "components": [{{ "type": "DialogueOption", "actions": [
        {{ "type": "ActionVarSet", "variableID": 1, "setVarMethod": "IncreaseByValue", "intValue": {} }}] }}] }})",
                       name, amount);
}

/// A conversation "Chat" with the options "Ask" (adds 1, then returns) and "Leave" (adds 10, then stops),
/// and the fields of `extra`.
std::string Chat(std::string_view extra = {}, std::string_view moreOptions = {}) {
    // `extra` goes in ahead of "options" and gets its comma here, so callers pass fields without a
    // trailing one. `moreOptions` follows Leave directly and must begin with its own comma. Ask is
    // slot 0 with ID 1, and Leave is slot 1 with ID 2; the tests use both ways of counting.
    return fmt::format(R"({{ "name": "Chat", "components": [{{ "type": "Conversation", {}{} "options": [
        {{ "label": "Ask", "ID": 1, "dialogueOption": "@Chat/Ask" }},
        {{ "label": "Leave", "ID": 2, "conversationAction": "Stop", "dialogueOption": "@Chat/Leave" }}{}] }}],
        "children": [{}, {}] }})",
                       extra, extra.empty() ? "" : ",", moreOptions, Adds("Ask", 1), Adds("Leave", 10));
}

class ConversationTest : public InteractionTest {
protected:
    static PW::PlayerInput& Input() { return *PW::KickStarter::playerInput(); }
    static PW::GameState State() { return PW::KickStarter::stateHandler()->gameState(); }
    // Looks the component up anew on each call, so it can be used only once StartGame has built
    // the scene.
    PW::Conversation& Conversation(std::string_view name = "Chat") const { return *Find<PW::Conversation>(name); }

    /// Steps past the delay between choosing an option and running it, and the list's end.
    static void AwaitOption() { StepSeconds(0.5f); }
};

TEST_F(ConversationTest, ChoosingAnOptionRunsItsListAndReturnsOrStops) {
    StartGame(Chat());
    Conversation().Interact();
    Step();
    EXPECT_EQ(State(), PW::GameState::DialogOptions);
    EXPECT_EQ(Input().activeConversation.Get(), &Conversation());

    Conversation().RunOption(0);
    EXPECT_EQ(State(), PW::GameState::DialogOptions) << "pending during the delay";
    AwaitOption();
    EXPECT_EQ(Runs(), 1);
    EXPECT_TRUE(Conversation().OptionWithIDHasBeenChosen(1));
    EXPECT_EQ(Input().activeConversation.Get(), &Conversation()) << "it returns";

    Conversation().RunOption(1);
    AwaitOption();
    EXPECT_EQ(Runs(), 11);
    EXPECT_FALSE(Input().IsInConversation(true));
    EXPECT_EQ(State(), PW::GameState::Normal);
}

TEST_F(ConversationTest, ContentChoosesAnOptionByItsSlotThroughAMessage) {
    StartGame(Chat());
    Conversation().Interact();
    Step();
    // The number is a slot, counted from 0, and not an ID: 1 picks Leave and gives 10, where the
    // option with ID 1 would give 1.
    ASSERT_TRUE(Conversation().GetObject().SendMessage("RunOption", 1));
    AwaitOption();
    EXPECT_EQ(Runs(), 10);
}

TEST_F(ConversationTest, ATimedConversationRunsItsDefaultOption) {
    // The default is a slot too: 1 means Leave, so "Runs" ends at 10 and Leave's Stop closes the
    // conversation.
    StartGame(Chat(R"("isTimed": true, "timer": 1, "defaultOption": 1)"));
    Conversation().Interact();
    Step();
    // The tolerance takes up the frame that has already run since Interact.
    EXPECT_NEAR(Conversation().GetTimeRemaining(), 1, 0.05f);
    StepSeconds(0.5f);
    EXPECT_NEAR(Conversation().GetTimeRemaining(), 0.5f, 0.05f);
    // 0.5 and 0.6 seconds together pass the timer's one second; the default option then still has
    // its own delay to wait out.
    StepSeconds(0.6f);
    AwaitOption();
    EXPECT_EQ(Runs(), 10);
    EXPECT_FALSE(Input().IsInConversation(true));
}

TEST_F(ConversationTest, ATimedConversationWithoutADefaultEndsWhenTheTimeIsUp) {
    // A default of -1 names no option, so nothing is left to run when the time is up, and "Runs"
    // must stay 0.
    StartGame(Chat(R"("isTimed": true, "timer": 1, "defaultOption": -1)"));
    int ended = 0;
    // Subscribed before Interact so that no end is missed. A count, unlike a flag, would also show
    // an end that is raised twice.
    PW::EventManager::OnEndConversation().Subscribe([&](PW::Conversation*) { ++ended; });
    Conversation().Interact();
    StepSeconds(1.2f);
    EXPECT_FALSE(Input().IsInConversation(true));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Runs(), 0);
}

TEST_F(ConversationTest, AChoiceOfAMissingSlotLeavesTheTimerRunning) {
    StartGame(Chat(R"("isTimed": true, "timer": 1, "defaultOption": 0)"));
    Conversation().Interact();
    Step();
    // Only slots 0 and 1 exist. If this choice were accepted all the same, the timer would stop
    // and the default option would never add its 1.
    Conversation().RunOption(5);
    EXPECT_TRUE(Input().IsInConversation());
    StepSeconds(1.1f);
    AwaitOption();
    EXPECT_EQ(Runs(), 1) << "the default option ran when the time was up";
}

TEST_F(ConversationTest, NumberKeysChooseOptionsAndAMissingOneLeavesTheTimer) {
    Settings().runConversationsWithKeys = true;
    StartGame(Chat(R"("isTimed": true, "timer": 1, "defaultOption": 0)"));
    Conversation().Interact();
    Step();
    // Keys count from 1 and slots from 0, so this key asks for slot 4, which Chat does not have.
    Press(host::Control::Alpha5);
    EXPECT_TRUE(Input().IsInConversation());
    StepSeconds(1.1f);
    AwaitOption();
    EXPECT_EQ(Runs(), 1) << "the time ran out, and the default option ran";
    // The next key press needs an open conversation to act on, so the test stops here without one.
    ASSERT_TRUE(Input().IsInConversation()) << "it returned";
    // This key is slot 1, Leave: its 10 joins the 1 of the default option.
    Press(host::Control::Alpha2);
    AwaitOption();
    EXPECT_EQ(Runs(), 11);
    EXPECT_FALSE(Input().IsInConversation(true));
}

// A timer of 0 must not be taken for no time limit: nothing remains right after Interact, and two
// frames are enough to close the conversation.
TEST_F(ConversationTest, ATimeOfZeroIsAlreadyUp) {
    StartGame(Chat(R"("isTimed": true, "timer": 0, "defaultOption": -1)"));
    Conversation().Interact();
    EXPECT_EQ(Conversation().GetTimeRemaining(), 0);
    Step(2);
    EXPECT_FALSE(Input().IsInConversation());
}

// The options are Ask, Leave, Give and Bye, at indices 0 to 3. Give is linked to an item that is
// not carried, so three show. Once Ask is off as well, slot 0 is index 1 (Leave), slot 1 is Bye,
// and slot 2 has no option, hence -1.
TEST_F(ConversationTest, SlotsCountOnlyTheOptionsThatShow) {
    StartGame(Chat({}, R"(, { "label": "Give", "ID": 3, "linkToInventory": true, "linkedInventoryID": 4 },
                          { "label": "Bye\\nnow", "ID": 4 })"));
    PW::Conversation& chat = Conversation();
    EXPECT_EQ(chat.GetCount(), 3) << "no item is carried";
    chat.TurnOptionOff(1);
    EXPECT_EQ(chat.ConvertSlotToOption(0), 1);
    EXPECT_EQ(chat.GetOptionName(0), "Leave");
    // The raw string keeps both backslashes, so the label read from the JSON holds a backslash and
    // an n; GetOptionName turns the pair into a line break.
    EXPECT_EQ(chat.GetOptionName(1), "Bye\nnow");
    EXPECT_EQ(chat.ConvertSlotToOption(2), -1);
    // With the second argument true, the same slot gives index 2, which is Give, although that
    // option does not show.
    EXPECT_EQ(chat.ConvertSlotToOption(2, true), 2);
    EXPECT_FALSE(chat.OptionWithIDIsActive(3));
}

TEST_F(ConversationTest, ALockedOptionKeepsItsState) {
    StartGame(Chat());
    PW::Conversation& chat = Conversation();
    // Leaves Ask on and locked, the starting point for the refusals below.
    chat.SetOptionState(1, true, true);
    chat.TurnOptionOff(1);
    EXPECT_TRUE(chat.GetOptionWithID(1)->isOn);
    EXPECT_EQ(TakeLog("Chat's option 'Ask' cannot be turned off as it is locked."), 1);
    chat.SetOptionState(1, false, false);
    EXPECT_TRUE(chat.GetOptionWithID(1)->isOn) << "nor can the state change it";
    // The lock guards the state alone: a new label still goes through.
    chat.RenameOption(1, "Question", -1);
    EXPECT_EQ(chat.GetOptionNameWithID(1), "Question");
}

TEST_F(ConversationTest, ALoneOptionPlaysByItselfWithAutoPlay) {
    StartGame(Chat(R"("autoPlay": true)"));
    // Only Leave remains, so Interact chooses it by itself, and "Runs" reaches 10 without a call
    // to RunOption.
    Conversation().TurnOptionOff(1);
    Conversation().Interact();
    EXPECT_FALSE(Input().IsInConversation()) << "the options never show";
    AwaitOption();
    EXPECT_EQ(Runs(), 10);
}

// Hum names no conversationAction, so it returns, and with autoPlay a return could choose the same
// lone option again without end. The conversation has to end instead, once and within Interact
// itself, as no frame is stepped before the checks.
TEST_F(ConversationTest, ALoneReturningOptionWithoutAListEndsTheConversation) {
    StartGame(R"({ "name": "Chat", "components": [{ "type": "Conversation", "autoPlay": true,
        "options": [{ "label": "Hum", "ID": 1 }] }] })");
    int ended = 0;
    PW::EventManager::OnEndConversation().Subscribe([&](PW::Conversation*) { ++ended; });
    Conversation().Interact();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Input().IsInConversation(true));
    EXPECT_EQ(TakeLog("No DialogueOption object found on Conversation 'Chat'"), 1);
}

TEST_F(ConversationTest, AnOptionThatRunsAtOnceKeepsTheConversationItStarts) {
    StartGame(R"({ "name": "Chat", "components": [{ "type": "Conversation", "interactionSource": "CustomScript",
        "options": [{ "label": "Other", "ID": 1, "conversationAction": "Stop",
                      "customScriptObject": "@Other", "customScriptFunction": "Interact" },
                    { "label": "Stay", "ID": 2 }] }] },
        { "name": "Other", "components": [{ "type": "Conversation",
        "options": [{ "label": "A", "ID": 1 }, { "label": "B", "ID": 2 }] }] })");
    Conversation("Chat").Interact();
    // The custom script starts Other during this very call, so there is no delay to await. The
    // Stop of Chat's option must then not clear the conversation that has just become active.
    Conversation("Chat").RunOption(0);
    EXPECT_EQ(Input().activeConversation.Get(), &Conversation("Other"));
}

// With overrideOptions the slots lead to the action's endings: slot 0 to "asked", slot 1 to
// "left". The amounts tell the paths apart: 1000 is the "left" step alone, 1010 would mean that
// Leave's own list ran too, and 100 would be the wrong output. The "asked" step ends with Stop so
// that it does not run on into "left".
TEST_F(ConversationTest, OverriddenOptionsLeadToTheActionsOutputs) {
    StartGame(Chat() + R"(, { "name": "Script", "components": [{ "type": "Cutscene", "actions": [
        { "type": "ActionConversation", "conversation": "@Chat", "overrideOptions": true, "endings": ["asked", "left"] },
        { "step": "asked", "type": "ActionVarSet", "variableID": 1, "setVarMethod": "IncreaseByValue", "intValue": 100,
          "endings": ["Stop"] },
        { "step": "left", "type": "ActionVarSet", "variableID": 1, "setVarMethod": "IncreaseByValue", "intValue": 1000 }
        ] }] })");
    Find<PW::Cutscene>("Script")->Interact();
    Step();
    EXPECT_TRUE(Input().IsInConversation());
    EXPECT_TRUE(Conversation().HasActionListOverride());
    Conversation().RunOption(1);
    AwaitOption();
    EXPECT_EQ(Runs(), 1000) << "the list went on at the second output, and the option's own list did not run";
    EXPECT_TRUE(Conversation().OptionWithIDHasBeenChosen(2));
    EXPECT_FALSE(Input().IsInConversation(true));
}

// The first action counts options from 0 and the second goes by ID, so 0 is Ask (ID 1) and 2 is
// Leave. OffForever both turns Ask off and locks it. With Ask hidden, Leave moves up to slot 0,
// under its new label.
TEST_F(ConversationTest, TheOptionActionsAddressOptions) {
    StartGame(Chat() + R"(, { "name": "Script", "components": [{ "type": "Cutscene", "actions": [
        { "type": "ActionDialogOption", "conversation": "@Chat", "optionNumber": 0, "switchType": "OffForever" },
        { "type": "ActionDialogOptionRename", "conversation": "@Chat", "optionID": 2, "newLabel": "Go" }] }] })");
    Find<PW::Cutscene>("Script")->Interact();
    Step();
    EXPECT_FALSE(Conversation().GetOptionWithID(1)->isOn);
    EXPECT_TRUE(Conversation().GetOptionWithID(1)->isLocked);
    EXPECT_EQ(Conversation().GetOptionName(0), "Go");
}

// IDs start at 1, gaps are filled first, and the order of the used ones does not matter: {2, 1}
// gives 3, {1, 3} gives 2, and {0, 2} gives 1.
TEST(ButtonDialog, ANewOptionTakesTheSmallestFreeID) {
    for (const auto& [used, expected] :
         std::vector<std::pair<std::vector<int>, int>>{{{}, 1}, {{2, 1}, 3}, {{1, 3}, 2}, {{0, 2}, 1}}) {
        EXPECT_EQ(PW::ButtonDialog(used).ID, expected);
    }
}

}  // namespace
}  // namespace interaction_tests
