/*
 * Plays a small animator with a standing state and a breath state, and checks what their
 * behaviours write to global variables and to two static timers. The fixture writes the controller
 * and configures the variables before it starts the game, so the scene comes up with both in
 * place. The tests then step frames, set variables by id or switch "Breathe", and read back the
 * result. The last test leaves the game framework out and looks at the breath timer alone.
 */
#include "services/glue/player_animator_controller.h"

#include "actionlists/global_variables.h"
#include "actionlists/runtime_variables.h"
#include "core/kick_starter.h"
#include "core/state_handler.h"
#include "core/variables_manager.h"
#include "host/animation/animator.h"
#include "support/game_test.h"
#include "support/world_test.h"

namespace {

// Both ids must match the "vars" JSON in the fixture, because the tests read these two variables
// by id.
constexpr int idle = 47;
constexpr int facing = 48;

/// The player's animator: it stands, and breathes while "Breathe" is set.
class PlayerAnimatorTest : public support::GameTest {
protected:
    // Passing false leaves out ids 1 to 4, while 47 and 48 stay, so a test can see how the states
    // cope without them.
    explicit PlayerAnimatorTest(bool withLabelledVariables = true) {
        WriteFile("resources/player.json", R"({ "type": "AnimatorController",
            "parameters": [{ "name": "Breathe", "type": "Bool" }],
            "layers": [{ "states": [
                { "name": "Stand", "transitions": [{ "to": "Breath", "conditions": ["Breathe"] }],
                  "behaviours": [{ "type": "PlayerAnimatorController", "direction": 3 }] },
                { "name": "Breath", "transitions": [{ "to": "Stand", "conditions": [{ "parameter": "Breathe", "mode": "IfNot" }] }],
                  "behaviours": [{ "type": "StartBreathController" }] } ] }] })");
        // The text begins with a comma, so the "vars" array is valid JSON with it or without it.
        // Id 2 starts at 1, so a later false shows that a state has cleared it.
        const std::string labelled = withLabelledVariables ? R"(,
            { "id": 1, "label": "Stop Zorbin idles?", "variableType": "Boolean" },
            { "id": 2, "label": "Is Breath was started", "variableType": "Boolean", "val": 1 },
            { "id": 3, "label": "Is Start Breath", "variableType": "Boolean" },
            { "id": 4, "label": "Is Breath Blocked", "variableType": "Boolean" })"
                                                           : "";
        Configure(*Managers().variablesManager, R"({ "vars": [
            { "id": 47, "label": "Idle", "variableType": "PopUp", "popUps": ["None", "1", "2", "3", "4"] },
            { "id": 48, "label": "Facing", "variableType": "PopUp", "popUps": ["0", "1", "2", "3", "4", "5", "6", "7"] })" +
                                                    labelled + "] }");
        StartGame(
            R"({ "name": "Zorbin", "components": [{ "type": "Animator", "controller": "resources/player.json" }] })");
    }

    static int Value(int id) { return PW::GlobalVariables::GetIntegerValue(id); }
    static bool Flag(int id) { return PW::GlobalVariables::GetBooleanValue(id); }
    static void Set(int id, bool value) { PW::GlobalVariables::SetBooleanValue(id, value); }
    // The parameter only allows the transition. The two frames let the animator change state
    // before the caller checks anything.
    void Breathe(bool on) {
        Find<host::Animator>("Zorbin")->SetBool("Breathe", on);
        Step(2);
    }
    static float Timer() { return PlayerAnimatorController::timer(); }
    static float BreathTimer() { return PlayerAnimatorController::breathTimer(); }
};

TEST_F(PlayerAnimatorTest, StandingFreePicksAnIdleEveryTenSecondsAndAsksForABreath) {
    Step(2);
    EXPECT_EQ(Value(facing), 3);
    EXPECT_FALSE(Flag(2));
    EXPECT_FALSE(Flag(3));
    // With the two frames above, the breath timer is now just past half a second, which is when
    // the standing state asks for a breath.
    StepSeconds(0.5f);
    EXPECT_TRUE(Flag(3));

    Set(3, false);
    Step();
    EXPECT_TRUE(Flag(3));  // the breath timer is not reset by the request
    // Blocking stops the request even though the breath timer is long past its threshold.
    Set(4, true);
    Set(3, false);
    Step();
    EXPECT_FALSE(Flag(3));

    // About half a second has gone by already, so the pick at ten seconds falls inside this ten
    // second limit.
    ASSERT_TRUE(StepUntil([] { return Value(idle) != 0; }, 10));
    EXPECT_GE(Timer(), 0);
    EXPECT_LT(Timer(), 0.1f);
    // Idle is an index into five entries, and 0 is "None", so a real pick lies between 1 and 4.
    EXPECT_GE(Value(idle), 1);
    EXPECT_LE(Value(idle), 4);
    // Only the idle timer starts again at a pick. The breath timer keeps the time since the start.
    EXPECT_GT(BreathTimer(), 9.5f);

    Breathe(true);  // leaves the standing state for the breath
    EXPECT_EQ(Value(idle), 0);
    EXPECT_EQ(Value(facing), 0);
    EXPECT_FALSE(Flag(3));
    EXPECT_LT(Timer(), 0.1f);
    EXPECT_GT(BreathTimer(), 9.5f);
}

TEST_F(PlayerAnimatorTest, StoppedIdlesLetTheTimerGrowUntilReleased) {
    Set(1, true);
    // Twelve seconds is past the ten second mark, so idle would have been picked if variable 1 did
    // not hold it back.
    StepSeconds(12);
    EXPECT_EQ(Value(idle), 0);
    EXPECT_GT(Timer(), 11.f);
    Set(1, false);
    // The timer has kept its twelve seconds, so a single frame after the release is enough for a
    // pick.
    Step();
    EXPECT_NE(Value(idle), 0);
    EXPECT_LT(Timer(), 0.1f);
}

TEST_F(PlayerAnimatorTest, ACutsceneResetsBothTimersAndBothBreathFlags) {
    StepSeconds(2);
    // Variable 2 is set by hand and variable 3 is already true, so the cutscene has two flags to
    // clear.
    Set(2, true);
    ASSERT_TRUE(Flag(3));
    PW::KickStarter::stateHandler()->SetEnforceCutsceneMode(true);
    Step();
    EXPECT_EQ(Timer(), 0);
    EXPECT_EQ(BreathTimer(), 0);
    EXPECT_FALSE(Flag(2));
    EXPECT_FALSE(Flag(3));
    // Eleven seconds would be enough for a pick in free play. Idle stays 0 because the cutscene is
    // still on.
    StepSeconds(11);
    EXPECT_EQ(Value(idle), 0);
}

TEST_F(PlayerAnimatorTest, GlobalsRebuiltByARestartAreLookedUpAgain) {
    StepSeconds(0.5f);
    ASSERT_TRUE(Flag(3));
    // The variables go back to their configured values, so the request reads false. A state that
    // held on to the old variable would write where Flag no longer looks.
    PW::KickStarter::runtimeVariables()->TransferFromManager();
    ASSERT_FALSE(Flag(3));
    Step();
    EXPECT_TRUE(Flag(3));  // the standing state writes the new variable
    Breathe(true);
    EXPECT_FALSE(Flag(3));  // and so does the breath state
}

class PlayerAnimatorWithoutLabelsTest : public PlayerAnimatorTest {
protected:
    PlayerAnimatorWithoutLabelsTest() : PlayerAnimatorTest(false) {}
};

TEST_F(PlayerAnimatorWithoutLabelsTest, MissingLabelledVariablesReadFalse) {
    // Nothing has been stepped before this, so the limit is 11 seconds and not 10. A pick shows
    // that the missing stop variable counts as not set.
    ASSERT_TRUE(StepUntil([] { return Value(idle) != 0; }, 11));
    Breathe(true);
    EXPECT_EQ(Value(facing), 0);
}

}  // namespace

namespace {

/// A player's animator in a scene that the framework has not started.
class PlayerAnimatorAloneTest : public support::WorldTest {};

TEST_F(PlayerAnimatorAloneTest, WithoutTheFrameworkTheStatesStillCount) {
    WriteFile("resources/player.json", R"({ "type": "AnimatorController", "layers": [{ "states": [
        { "name": "Stand", "behaviours": [{ "type": "PlayerAnimatorController" }] } ] }] })");
    LoadScene(R"({ "name": "Zorbin", "components": [{ "type": "Animator", "controller": "resources/player.json" }] })");
    // No game is started here, so the state has no global variables to rely on. It must still add
    // up its time and log no exception.
    StepSeconds(1);
    EXPECT_EQ(TakeLog("Exception occured"), 0);
    EXPECT_GT(PlayerAnimatorController::breathTimer(), 0.9f);
}

}  // namespace
