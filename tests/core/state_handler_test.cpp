/*
 * Steps a whole game frame by frame and checks how requested pauses and cutscenes become the game
 * state and the time scale. A request made on the state handler takes effect in a stepped frame,
 * so the tests set it, step, and then look. They also cover what a new scene resets and that
 * frames go on without a camera, an input or a cursor.
 */
#include "core/state_handler.h"
#include "actionlists/global_variables.h"
#include "cameras/main_camera.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/variables_manager.h"
#include "host/objects/time.h"
#include "interaction/player_cursor.h"
#include "interaction/player_input.h"
#include "support/game_test.h"

namespace {

using PW::GameState;
using PW::KickStarter;

class FrameLoop : public support::GameTest {
protected:
    FrameLoop() {
        Configure(*Managers().variablesManager, R"({ "vars": [{ "id": 1, "variableType": "Integer" }] })");
        StartGame();
    }

    static PW::StateHandler& Handler() { return *KickStarter::stateHandler(); }

    /// Counts the changes of state that are announced.
    struct Announcements {
        // Recording begins at construction, so a test creates this after the steps whose changes
        // it does not want to count. The callback holds this object's address, which is why the
        // destructor has to unsubscribe it.
        Announcements() {
            PW::EventManager::OnEnterGameState().Subscribe(owner.Get(),
                                                           [this](GameState state) { entered.push_back(state); });
        }
        ~Announcements() { PW::EventManager::OnEnterGameState().UnsubscribeAll(owner.Get()); }
        host::Ref<host::Object> owner = host::Object::Create("Listener");
        std::vector<GameState> entered;
    };
};

TEST_F(FrameLoop, AScriptedPauseFreezesTimeAndItsEndRestoresTheInputsScale) {
    // A scale other than 1 shows that the end of the pause brings back the input's own value and
    // not a fixed one.
    KickStarter::playerInput()->timeScale = 0.5f;
    Handler().SetEnforcePauseMode(true);
    Step();
    EXPECT_EQ(Handler().gameState(), GameState::Paused);
    EXPECT_EQ(host::Time::Scale(), 0);

    Handler().SetEnforcePauseMode(false);
    Step();
    EXPECT_FLOAT_EQ(host::Time::Scale(), 0.5f);
}

TEST_F(FrameLoop, APauseThatEndsAsASceneBeginsStillRestoresTime) {
    Handler().SetEnforcePauseMode(true);
    Step();
    ASSERT_EQ(host::Time::Scale(), 0);

    const Announcements announcements;
    Handler().SetEnforcePauseMode(false);
    // No frame has yet seen the pause end. Time must be running again as soon as this call
    // returns, which is why the scale is checked before the next step.
    PW::EventManager::Call_OnInitialiseScene();
    EXPECT_FLOAT_EQ(host::Time::Scale(), 1);
    Step();
    EXPECT_TRUE(announcements.entered.empty());
}

TEST_F(FrameLoop, AScriptedCutsceneEndsWithTheScene) {
    Handler().SetEnforceCutsceneMode(true);
    Step();
    ASSERT_EQ(Handler().gameState(), GameState::Cutscene);
    const Announcements announcements;
    PW::EventManager::Call_OnInitialiseScene();
    // The scene's beginning itself drops the request. Without that, the next frame would derive a
    // cutscene again instead of announcing Normal.
    EXPECT_FALSE(Handler().EnforceCutsceneMode());
    Step();
    // Menus wait for this to become interactive.
    EXPECT_EQ(announcements.entered, std::vector{GameState::Normal});
}

TEST_F(FrameLoop, NothingRunsWhileTheFrameworkIsOff) {
    Handler().SetPWState(false);
    Handler().SetEnforceCutsceneMode(true);
    const Announcements announcements;
    RunActions(R"({ "type": "ActionVarSet", "variableID": 1, "intValue": 4 })");
    Step(2);
    // While the handler is off, all three queries answer false, whatever was requested. The
    // cutscene request is kept, though, so the first frame after switching on announces it.
    EXPECT_FALSE(Handler().IsInGameplay());
    EXPECT_FALSE(Handler().IsInCutscene());
    EXPECT_FALSE(Handler().IsPaused());
    EXPECT_TRUE(announcements.entered.empty());

    Handler().SetPWState(true);
    Step();
    EXPECT_EQ(announcements.entered, std::vector{GameState::Cutscene});
}

TEST_F(FrameLoop, AMissingCameraOnlyTakesItsOwnSteps) {
    Settings().blackOutWhenInitialising = true;
    WriteGameScene("second");
    // The camera goes at once, so the very next frame already runs without it.
    KickStarter::mainCamera()->GetObject().DestroyNow();
    Step();
    EXPECT_EQ(Handler().gameState(), GameState::Normal);

    // The restart and the frames of its scene change draw and derive the state without one.
    KickStarter::RestartGame(false, "second");
    // Thirty frames leave room for the scene change to finish. The state is read before each step,
    // so the first look comes straight after the restart.
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_NE(Handler().gameState(), GameState::Paused);
        Step();
    }
    EXPECT_TRUE(KickStarter::mainCamera());
    EXPECT_EQ(Handler().gameState(), GameState::Normal);
}

TEST_F(FrameLoop, ACutsceneWithoutInputOrCursorStillRunsAndDraws) {
    KickStarter::playerInput()->DestroyNow();
    KickStarter::playerCursor()->DestroyNow();
    Handler().SetEnforceCutsceneMode(true);
    RunActions(R"({ "type": "ActionVarSet", "variableID": 1, "intValue": 4 })");
    // Each frame updates, takes its physics steps and draws, and would log the first empty reference.
    StepSeconds(0.1f);
    EXPECT_EQ(Handler().gameState(), GameState::Cutscene);
    EXPECT_EQ(PW::GlobalVariables::GetIntegerValue(1), 4);
}

}  // namespace
