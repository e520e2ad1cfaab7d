/*
 * Checks two ways for input to reach the game: active inputs, which run an action list when a
 * named button or axis is used in an allowed game state, and the InputSystemIntegration component,
 * which offers controls as the game's buttons and announces changes of the control scheme. Tests
 * fill in the settings, start the game, work the controls and step. What ran is read from a
 * counter, and announcements are counted by a subscriber.
 */
#include <fmt/format.h>

#include "actionlists/action_list.h"
#include "core/kick_starter.h"
#include "core/state_handler.h"
#include "interaction/active_input.h"
#include "interaction/input_system_integration.h"
#include "interaction/player_input.h"
#include "interaction_fixture.h"

namespace interaction_tests {
namespace {

class ActiveInputTest : public InteractionTest {
protected:
    ActiveInputTest() {
        WriteFile("lists/once.json", fmt::format(R"({{ "type": "ActionListAsset", "actions": [{}] }})", countRun));
        // Adds 10 to the counter behind Runs, where the other list adds 1. The total therefore
        // tells which lists ran: 10 for this one alone, 11 for both.
        WriteFile("lists/ten.json", R"({ "type": "ActionListAsset", "actions": [{ "type": "ActionVarSet",
            "variableID": 1, "setVarMethod": "IncreaseByValue", "intValue": 10 }] })");
    }
    // Takes the position in the list, not the ID; at() throws for a position outside it.
    static PW::ActiveInput& Input(int index) { return *Settings().activeInputs.at(index); }
};

TEST_F(ActiveInputTest, OnlyTheFirstOfTwoOnOneButtonRuns) {
    Configure(Settings(), R"({ "activeInputs": [
        { "ID": 1, "inputName": "Jump", "actionListAsset": "lists/ten.json" },
        { "ID": 2, "inputName": "Jump", "actionListAsset": "lists/once.json" } ] })");
    StartGame();
    Press(host::Control::J);
    Step(2);
    EXPECT_EQ(Runs(), 10);
}

TEST_F(ActiveInputTest, AButtonUpInputRunsOnRelease) {
    Configure(Settings(), R"({ "activeInputs": [
        { "ID": 1, "inputName": "Jump", "buttonType": "OnButtonUp", "actionListAsset": "lists/once.json" } ] })");
    StartGame();
    SetControl(host::Control::J, 1);
    // Holding the button for whole frames must run nothing yet.
    Step(2);
    EXPECT_EQ(Runs(), 0);
    SetControl(host::Control::J, 0);
    Step(2);
    EXPECT_EQ(Runs(), 1);
}

TEST_F(ActiveInputTest, AnInputWorksOnlyInItsStates) {
    // The threshold is negative, so the axis has to go below -0.5, which the left arrow does. The
    // entry is marked as upgraded, so its state flags are taken as they stand.
    Configure(Settings(), R"({ "activeInputs": [
        { "ID": 1, "inputName": "Horizontal", "inputType": "Axis", "axisThreshold": -0.5,
          "gameStateFlags": ["Cutscene"], "hasUpgraded": true, "actionListAsset": "lists/once.json" } ] })");
    // The pause keeps the cutscene going while the arrow is pressed.
    StartGame(R"({ "name": "Scene", "components": [{ "type": "Cutscene",
        "actions": [{ "type": "ActionPause", "timeToPause": 1 }] }] })");
    SetControl(host::Control::LeftArrow, 1);
    Step(2);
    EXPECT_EQ(Runs(), 0) << "not in normal play";
    // Released first, so that the axis passes its threshold anew once the cutscene runs.
    SetControl(host::Control::LeftArrow, 0);
    Find<PW::Cutscene>("Scene")->Interact();
    Step();
    SetControl(host::Control::LeftArrow, 1);
    Step();
    // A minimum only, as how often a held axis runs its list is not the point here.
    EXPECT_GE(Runs(), 1) << "in a cutscene";
}

TEST_F(ActiveInputTest, StatesSurviveTheSaveText) {
    Configure(Settings(), R"({ "activeInputs": [
        { "ID": 3, "inputName": "Jump" }, { "ID": 5, "inputName": "Jump", "enabledOnStart": false },
        { "ID": 7, "inputName": "", "enabledOnStart": false } ] })");
    StartGame();
    // Each entry is an ID and 1 or 0. The input without a name is saved as well.
    EXPECT_EQ(PW::ActiveInput::CreateSaveData(Settings().activeInputs), "3:1|5:0|7:0");
    EXPECT_EQ(PW::ActiveInput::CreateSaveData({}), "");

    // Turns both inputs round from how they started, so a fall back to the starting states would
    // show in the loop below. No input has the ID 9, and that entry is passed over.
    PW::ActiveInput::LoadSaveData("3:0|5:1|9:1");
    EXPECT_FALSE(Input(0).IsEnabled());
    EXPECT_TRUE(Input(1).IsEnabled());
    // Damaged entries change nothing, not even in part: reading only the front of "3:1:1" would
    // switch input 3 on.
    for (const char* damaged : {"", "|", "3", "3:", "x:1", "3:1:1", "3:yes|"}) {
        PW::ActiveInput::LoadSaveData(damaged);
        EXPECT_FALSE(Input(0).IsEnabled()) << damaged;
        EXPECT_TRUE(Input(1).IsEnabled()) << damaged;
    }
    PW::ActiveInput::LoadSaveData("7:1");
    EXPECT_TRUE(Input(2).IsEnabled()) << "a saved state needs no name";

    Input(2).SetIsEnabled(false);
    // Unlike loading, this call refuses an input without a name and logs it. It was switched off
    // just before, so the refusal can be seen.
    Input(2).SetIsEnabled(true);
    EXPECT_FALSE(Input(2).IsEnabled());
    EXPECT_EQ(TakeLog("Active input 7 has no input name!"), 1);
}

TEST_F(ActiveInputTest, TheToggleActionFindsItsInput) {
    Configure(Settings(), R"({ "activeInputs": [{ "ID": 4, "inputName": "Jump" }] })");
    StartGame();
    // The first action must take effect although the second finds no input.
    RunActions(R"({ "type": "ActionInputActive", "activeInputID": 4, "newState": false },
                  { "type": "ActionInputActive", "activeInputID": 6 })");
    Step();
    EXPECT_FALSE(Input(0).IsEnabled());
    EXPECT_EQ(TakeLog("Couldn't find the Active Input with ID=6"), 1);
}

TEST_F(ActiveInputTest, OldDataTakesItsIndexAndItsState) {
    // The first entry is in the old form. It has no ID and gets its position counted from 1, its
    // single state becomes the allowed one, and it starts enabled although enabledOnStart says no.
    // The second is marked as upgraded, and its flags stay untouched.
    Configure(Settings(), R"({ "activeInputs": [{ "inputName": "Jump", "enabledOnStart": false, "gameState": "Paused" },
                                               { "ID": 8, "inputName": "Jump", "gameStateFlags": 3, "hasUpgraded": true }] })");
    StartGame();
    EXPECT_EQ(Input(0).ID, 1);
    EXPECT_TRUE(Input(0).IsEnabled());
    EXPECT_TRUE(Input(0).IsGameStateValid(PW::GameState::Paused));
    EXPECT_FALSE(Input(0).IsGameStateValid(PW::GameState::Normal));
    EXPECT_TRUE(Input(1).IsGameStateValid(PW::GameState::Cutscene)) << "kept as it was";
}

// The input bridge

class BridgeTest : public InteractionTest {
protected:
    int changes = 0;
    void StartWithBridge(bool watchesController) {
        // The doubled braces are fmt's escapes for single ones, and the bool is printed as true or
        // false, which is valid JSON.
        StartGame(fmt::format(R"({{ "name": "Bridge", "components": [{{ "type": "InputSystemIntegration",
            "isUseGamepad": {}, "interactionAAction": {{ "controls": ["PadSouth"] }},
            "cursorMovementAction": {{ "x": {{ "positive": ["PadRightX"], "smoothing": 0 }} }} }}] }})",
                              watchesController));
        // Subscribed only after the start, so announcements made while the game starts are not
        // counted.
        InputSystemIntegration::OnControlSchemeChanged().Subscribe([this] { ++changes; });
    }
};

TEST_F(BridgeTest, PointerMovementAnnouncesASchemeEachFrameAndKeepsTouch) {
    StartWithBridge(true);
    MovePointer({100, 100});
    MovePointer({120, 100});
    Step();
    // One announcement for each of the two moves, while the input method stays at touch.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Settings().inputMethod, PW::InputMethod::TouchScreen);

    FingerDown({50, 50});
    FingerUp({50, 50});
    EXPECT_EQ(changes, 2) << "a touch in touch mode announces nothing";
}

TEST_F(BridgeTest, ReEnablingLeavesOneHandlerOnEachAction) {
    StartWithBridge(true);
    auto& bridge = *Find<InputSystemIntegration>("Bridge");
    // If disabling left its handlers behind, three rounds would add three to the first, and a
    // single press could be announced four times.
    for (int i = 0; i < 3; ++i) {
        bridge.SetEnabled(false);
        bridge.SetEnabled(true);
    }
    Press(host::Control::PadSouth);
    EXPECT_EQ(changes, 1);
}

TEST_F(BridgeTest, GoingAwayGivesBackWhatItFound) {
    const auto cursorIsOn = [] { return PW::KickStarter::stateHandler()->IsCursorSystemOn(); };
    // Both starting values are tried, because the bridge must restore what it found and not simply
    // switch the simulation off.
    for (const bool simulatedBefore : {false, true}) {
        host::Input::SetTouchSimulation(simulatedBefore);
        // Must be set before the bridge starts, as this is the method it has to give back.
        Settings().inputMethod = PW::InputMethod::MouseAndKeyboard;
        StartWithBridge(false);
        EXPECT_TRUE(host::Input::IsTouchSimulated()) << simulatedBefore;
        EXPECT_EQ(Settings().inputMethod, PW::InputMethod::TouchScreen);
        EXPECT_FALSE(cursorIsOn()) << "a touch screen shows no cursor";
        auto& bridge = *Find<InputSystemIntegration>("Bridge");
        bridge.SetEnabled(false);
        EXPECT_EQ(host::Input::IsTouchSimulated(), simulatedBefore);
        EXPECT_EQ(Settings().inputMethod, PW::InputMethod::MouseAndKeyboard);
        EXPECT_TRUE(cursorIsOn());
        // Takes hold once more, so that the destruction alone has to give everything back.
        bridge.SetEnabled(true);
        bridge.GetObject().Destroy();
        // Lets the destruction be carried out before the checks.
        Step();
        EXPECT_EQ(host::Input::IsTouchSimulated(), simulatedBefore) << "destroyed";
        EXPECT_EQ(Settings().inputMethod, PW::InputMethod::MouseAndKeyboard) << "destroyed";
    }
}

TEST_F(BridgeTest, ButtonsWithoutAnActionReadFalse) {
    StartWithBridge(false);
    auto& input = *PW::KickStarter::playerInput();
    // The pad's button still answers for its action when the controller is not watched; only the
    // announcements are left out.
    SetControl(host::Control::PadSouth, 1);
    EXPECT_TRUE(input.InputGetButton("InteractionA"));
    EXPECT_FALSE(input.InputGetButton("Jump")) << "bound in the game, but not to an action of the bridge";
    SetControl(host::Control::PadSouth, 0);
    EXPECT_EQ(changes, 0) << "the controller is not watched";
}

}  // namespace
}  // namespace interaction_tests
