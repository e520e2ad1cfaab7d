/*
 * Plays a clock puzzle through simulated touches and checks the angles of its hands, the key's
 * picture and the win variable. The fixture writes the pictures, defines three variables and
 * starts a scene in which one key turns both hands. Most tests put the key in, show the puzzle,
 * press or hold the key while time is stepped, and then read the result back. The clock, the key
 * and the tests share the global variables, which the scene names by label and the tests read by
 * id.
 */
#include "actionlists/global_variables.h"
#include "core/variables_manager.h"
#include "host/render/texture.h"
#include "host/ui/graphic.h"
#include "interaction/input_system_integration.h"
#include "puzzles/alarm/alarm_clock.h"
#include "puzzles/alarm/key_animator.h"
#include "support/game_test.h"

namespace {

/// A minute hand of 30 degrees a step and an hour hand of 90, both clockwise: three steps set the clock.
class AlarmTest : public support::GameTest {
protected:
    // The pictures and the variables come before the scene, which refers to them by file name and
    // by label. The hands' images are no raycast targets, so the key's image is the one that
    // touches land on.
    AlarmTest() {
        for (const char* frame : {"k1.svg", "k2.svg", "k3.svg"}) WriteImage(frame, 40, 40);
        Configure(*Managers().variablesManager, R"({ "vars": [
            { "id": 0, "label": "Clock set", "variableType": "Boolean" },
            { "id": 1, "label": "Key placed", "variableType": "Boolean" },
            { "id": 2, "label": "Key frame", "variableType": "Integer", "val": 1 } ] })");
        StartGame(R"(
            { "name": "Bus", "components": [{ "type": "Assets.Scripts.Events.EventBus" }] },
            { "name": "Events", "components": [{ "type": "ui.EventSystem" }] },
            { "name": "Clock", "components": [
                { "type": "ui.RectTransform", "sizeDelta": [1280, 720] }, { "type": "ui.Canvas" },
                { "type": "Puzzle_Games.PuzzleMessageRouter" },
                { "type": "Puzzle_Games.Alarm.Scripts.AlarmClock", "PuzzleWonVariableName": "Clock set",
                  "Arrows": ["@Clock/Minute", "@Clock/Hour"] } ],
              "children": [
                { "name": "Minute", "components": [{ "type": "ui.RectTransform", "sizeDelta": [10, 200] },
                    { "type": "ui.Image", "raycastTarget": false },
                    { "type": "Puzzle_Games.Alarm.Scripts.ArrowRotation", "RotationStep": [0, 0, -30],
                      "TargetRotationZ": 270 }] },
                { "name": "Hour", "components": [{ "type": "ui.RectTransform", "sizeDelta": [10, 120] },
                    { "type": "ui.Image", "raycastTarget": false },
                    { "type": "Puzzle_Games.Alarm.Scripts.ArrowRotation", "RotationStep": [0, 0, -90],
                      "TargetRotationZ": 90 }] },
                { "name": "Repository", "components": [{ "type": "Puzzle_Games.Alarm.Scripts.KeyPositionRepository",
                    "_keyPositionVariableName": "Key frame" }] },
                { "name": "Key", "components": [
                    { "type": "ui.RectTransform", "anchoredPosition": [400, 0], "sizeDelta": [120, 120] },
                    { "type": "ui.Image" },
                    { "type": "Puzzle_Games.Alarm.Scripts.Key", "_keyPlacedVariableName": "Key placed",
                      "_keyImage": "@Clock/Key" },
                    { "type": "Puzzle_Games.Alarm.Scripts.KeyAnimator", "_keyFrames": ["k1.svg", "k2.svg", "k3.svg"],
                      "_keyRepository": "@Clock/Repository" } ] } ] })");
    }

    // Sets the variable that the key names as its placed flag, then calls the operation that puts
    // the key in. The tests do this both before and after the puzzle is shown, and the key has to
    // work in either order.
    void PutKeyIn() {
        PW::GlobalVariables::SetBooleanValue(1, true);
        host::CallOperation(*Find("Clock/Key"), "PlaceKey");
    }
    void Show() { host::CallOperation(*Find("Clock"), "ShowPuzzle"); }
    // Taken from the object's place each time, so it also gives the spot of a key whose image is
    // still hidden.
    host::Vec2 KeyPoint() const { return ScreenPoint(*Find("Clock/Key")); }
    /// A short press, and the wait until the key takes another.
    void PressKey() {
        Tap(KeyPoint());
        StepSeconds(0.6f);
    }
    // Rotations read back between 0 and 360, so clockwise steps count down from 360: one step of
    // -30 gives 330. Rounding takes out the float error of the rotation.
    int Angle(std::string_view hand) const {
        return host::RoundToInt(Find("Clock/" + std::string(hand))->LocalEulerAngles().z);
    }
    std::string KeyFrame() const { return Find<host::ui::Image>("Clock/Key")->sprite->name; }
    // Variable 0 carries the label "Clock set", which the clock names as its win variable.
    static bool Set() { return PW::GlobalVariables::GetBooleanValue(0); }
};

TEST_F(AlarmTest, TheKeyShowsOnceItIsInAndThreePressesSetTheClock) {
    Show();
    EXPECT_FALSE(Find<host::ui::Image>("Clock/Key")->IsEnabled());
    // With no key in, a tap on its place must leave the hands alone.
    Tap(KeyPoint());
    EXPECT_EQ(Angle("Minute"), 0);

    PutKeyIn();
    EXPECT_TRUE(Find<host::ui::Image>("Clock/Key")->IsEnabled());
    // The stored frame starts at 1 and counts from 0, so the second picture comes first.
    EXPECT_EQ(KeyFrame(), "k2");
    PressKey();
    EXPECT_EQ(Angle("Minute"), 330);
    EXPECT_EQ(Angle("Hour"), 270);
    EXPECT_EQ(KeyFrame(), "k3");
    PressKey();
    // Two steps leave the minute hand at 300 and the hour hand at 180, both short of their targets
    // of 270 and 90.
    EXPECT_FALSE(Set());
    EXPECT_EQ(PW::GlobalVariables::GetIntegerValue(2), 0);  // round to the first frame
    PressKey();
    EXPECT_TRUE(Set());
    EXPECT_EQ(Angle("Minute"), 270);
    EXPECT_EQ(Angle("Hour"), 90);

    PressKey();  // a won clock stays as it is
    EXPECT_EQ(Angle("Minute"), 270);
}

TEST_F(AlarmTest, AHoldTurnsTheHandsOnAndIsTestedOnlyWhenItEnds) {
    PutKeyIn();
    Show();
    FingerDown(KeyPoint());
    StepSeconds(0.5f);  // a step at once, then one at 0.25 s and one at 0.45 s: on target, but still held
    // Three steps of -30 put the minute hand at 270, and the hour hand stands at 90. This is the
    // winning position, but nothing is tested while the finger is down.
    EXPECT_EQ(Angle("Minute"), 270);
    StepSeconds(0.3f);
    FingerUp(KeyPoint());
    Step();
    // The longer hold added one step, from 270 to 240, so the release finds the hands past their
    // targets.
    EXPECT_EQ(Angle("Minute"), 240);
    // A further second shows that the release ended the turning, and that passing over the targets
    // earlier does not count as a win.
    StepSeconds(1);
    EXPECT_EQ(Angle("Minute"), 240);
    EXPECT_FALSE(Set());
}

TEST_F(AlarmTest, AChangeOfInputMethodEndsAHoldAndTestsTheHands) {
    PutKeyIn();
    Show();
    FingerDown(KeyPoint());
    StepSeconds(0.5f);
    // Raised while the finger is still down and the hands are on target after three steps. The
    // hold has to end here as if the finger had lifted, or the next half second would turn the
    // hands past 270.
    InputSystemIntegration::OnControlSchemeChanged().Raise();
    StepSeconds(0.5f);
    EXPECT_TRUE(Set());
    EXPECT_EQ(Angle("Minute"), 270);
    // Lifts the finger that the test left down, after the checks, so the win cannot have come from
    // this release.
    FingerUp(KeyPoint());
    Step();
}

TEST_F(AlarmTest, AClockWithoutHandsNeverWinsAndAKeyWithoutFramesStillTurns) {
    // With no hands, "all hands on target" would hold trivially, so the clock must not take an
    // empty list as a win.
    Find<Puzzle_Games::Alarm::Scripts::AlarmClock>("Clock")->Arrows.clear();
    Find<Puzzle_Games::Alarm::Scripts::KeyAnimator>("Clock/Key")->_keyFrames.clear();
    PutKeyIn();
    Show();
    for (int press = 0; press < 3; ++press) PressKey();
    EXPECT_FALSE(Set());
    EXPECT_EQ(Angle("Minute"), 0);
    // With three frames, three presses would go from 1 to 2, 0 and back to 1. The 0 therefore
    // shows that the empty list was handled by itself.
    EXPECT_EQ(PW::GlobalVariables::GetIntegerValue(2), 0);
}

}  // namespace
