/*
 * Plays the ring safe by tapping at distances from its centre and reading the angles of the rings.
 * A tap goes from the detector's colliders to the controller, which turns the rings by the amounts
 * listed for the tapped ring and, once they stand at their targets, sets variable 0 after a delay.
 * The constructor already shows the puzzle, so a test starts with the door's fade just begun.
 * Whether taps are accepted is shared static state, which some tests check at the end.
 */
#include "actionlists/global_variables.h"
#include "core/variables_manager.h"
#include "host/physics2d/collider2d.h"
#include "puzzles/safe/circle_rotation_info.h"
#include "puzzles/safe/input_detector.h"
#include "puzzles/safe/safe_controller.h"
#include "scene_objects/sprite_fader.h"
#include "support/game_test.h"

namespace {

using Puzzle_Games::Safe::Scripts::CircleRotationInfo;
using Puzzle_Games::Safe::Scripts::SafeController;

/// Three rings, 3, 2 and 1 units wide: a tap on each once, in any order, opens the safe.
class SafeTest : public support::GameTest {
protected:
    SafeTest() {
        Configure(*Managers().variablesManager,
                  R"({ "vars": [{ "id": 0, "label": "Safe open", "variableType": "Boolean" }] })");
        // A ring's rotationAmountList gives the steps that a tap on it adds to Outer, Middle and
        // Inner, in that order. Summed over one tap on each ring, the lists give two steps apiece:
        // Outer 2 x 45 = 90, Middle, which runs clockwise, 360 - 90 = 270, and Inner 2 x 90 = 180.
        // Those are the targets, and as sums do not depend on order, neither does the solution.
        StartGame(R"(
            { "name": "Bus", "components": [{ "type": "Assets.Scripts.Events.EventBus" }] },
            { "name": "Events", "components": [{ "type": "ui.EventSystem" }] },
            { "name": "Safe", "components": [
                { "type": "Puzzle_Games.PuzzleMessageRouter" },
                { "type": "Puzzle_Games.Safe.Scripts.SafeController", "PuzzleWonVariableName": "Safe open",
                  "_spriteFader": "@Safe/Door",
                  "_circleRotationInfoList": [
                    { "CircleTransform": "@Safe/Centre/Outer", "SegmentCount": 8, "TargetRotationZ": 90,
                      "rotationAmountList": [1, 1, 0] },
                    { "CircleTransform": "@Safe/Centre/Middle", "SegmentCount": 8, "IsClockwise": true,
                      "TargetRotationZ": 270, "rotationAmountList": [0, 1, 1] },
                    { "CircleTransform": "@Safe/Centre/Inner", "SegmentCount": 4, "TargetRotationZ": 180,
                      "rotationAmountList": [1, 0, 1] } ] } ],
              "children": [
                { "name": "Door", "components": [{ "type": "SpriteRenderer" }, { "type": "SpriteFader" }] },
                { "name": "Centre",
                "components": [{ "type": "Puzzle_Games.Safe.Scripts.InputDetector",
                                 "_circleList": ["@Safe/Centre/Outer", "@Safe/Centre/Middle", "@Safe/Centre/Inner"] }],
                "children": [
                  { "name": "Outer", "components": [{ "type": "CircleShape2D", "radius": 3 }] },
                  { "name": "Middle", "components": [{ "type": "CircleShape2D", "radius": 2 }] },
                  { "name": "Inner", "components": [{ "type": "CircleShape2D", "radius": 1 }] } ] } ] })");
        host::CallOperation(*Find("Safe"), "ShowPuzzle");
    }

    /// Taps at a distance from the centre, and waits out the lock on further taps.
    void TapAt(float distance) {
        // The colliders overlap, and the smallest one hit counts: 2.5 lies only in Outer, 1.5 in
        // Outer and Middle but taps Middle, and 0.5 taps Inner.
        Tap(ScreenPoint(host::Vec3(0, distance, 0)));
        StepSeconds(0.6f);
    }
    // Rounded because the angle is a float. A clockwise turn reads as an angle below 360, so one
    // step of Middle is 315 and not -45.
    int Angle(std::string_view ring) const {
        return host::RoundToInt(Find("Safe/Centre/" + std::string(ring))->LocalEulerAngles().z);
    }
    static bool Open() { return PW::GlobalVariables::GetBooleanValue(0); }
};

TEST_F(SafeTest, TappingEachRingOnceOpensTheSafeASecondLater) {
    TapAt(2.5f);
    EXPECT_EQ(Angle("Outer"), 45);
    EXPECT_EQ(Angle("Middle"), 315);
    TapAt(0.5f);
    TapAt(1.5f);
    EXPECT_EQ(Angle("Outer"), 90);
    EXPECT_EQ(Angle("Middle"), 270);
    EXPECT_EQ(Angle("Inner"), 180);
    // The rings are already right here, but the variable is still unset 0.6 seconds after the last
    // tap. It follows within the next 0.6.
    EXPECT_TRUE(Find<SafeController>("Safe")->GetPuzzleStatus());
    EXPECT_FALSE(Open());
    StepSeconds(0.6f);
    EXPECT_TRUE(Open());
    EXPECT_EQ(TakeLog("Puzzle Won"), 1);
}

TEST_F(SafeTest, TheDoorFadesInWhenShownAndOutWhenHidden) {
    const auto door = Find<PW::SpriteFader>("Safe/Door");
    EXPECT_FLOAT_EQ(door->GetAlpha(), 0);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(door->GetAlpha(), 1);
    host::CallOperation(*Find("Safe"), "HidePuzzle");
    StepSeconds(0.1f);
    EXPECT_GT(door->GetAlpha(), 0);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(door->GetAlpha(), 0);
}

TEST_F(SafeTest, QuickSecondTapsAndMissesDoNothingAndANearMissStaysShut) {
    // A plain Tap without the wait, so that the next one comes too early.
    Tap(ScreenPoint(host::Vec3(0, 2.5f, 0)));
    TapAt(2.5f);  // within the half second of the first
    EXPECT_EQ(Angle("Outer"), 45);
    TapAt(3.5f);  // outside every ring
    TapAt(2.5f);
    TapAt(1.5f);
    // Two taps on Outer and one on Middle counted. Outer took 2 steps, Middle 3 steps clockwise,
    // 360 - 135 = 225, and Inner one step of 90.
    EXPECT_EQ(Angle("Outer"), 90);
    EXPECT_EQ(Angle("Middle"), 225);
    EXPECT_EQ(Angle("Inner"), 90);
    StepSeconds(2);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(Puzzle_Games::BasePuzzleController::IsInputAllowed());
}

TEST_F(SafeTest, ADialJustShortOfAFullTurnStandsAtZero) {
    CircleRotationInfo ring{.CircleTransform = Find("Safe/Centre/Outer"), .SegmentCount = 8};
    // 359.6 and 0.4 are both 0.4 degrees from zero and pass, as do two full turns, while 0.6 below
    // fails. A plain comparison of numbers would put 359.6 far from 0.
    for (const float angle : {359.6f, 359.9999f, 0.4f, 720.f}) {
        ring.CircleTransform->SetLocalEulerAngles({0, 0, angle});
        EXPECT_TRUE(ring.HasTargetRotation()) << angle;
    }
    ring.CircleTransform->SetLocalEulerAngles({0, 0, 0.6f});
    EXPECT_FALSE(ring.HasTargetRotation());
}

TEST_F(SafeTest, RingsThatCannotTurnAreNamedAndLeftAlone) {
    auto& rings = Find<SafeController>("Safe")->_circleRotationInfoList;
    // Outer's list now covers only itself, so a tap on it still turns Outer and names rings 2 and
    // 3, counted from 1.
    rings[0].rotationAmountList = {1};
    // Without segments there is no step angle to work out. A tap on Middle names it but still
    // turns Inner.
    rings[1].SegmentCount = 0;
    TapAt(2.5f);
    EXPECT_EQ(Angle("Outer"), 45);
    EXPECT_EQ(Angle("Middle"), 0);
    EXPECT_EQ(Angle("Inner"), 0);
    EXPECT_EQ(TakeLog("says nothing of ring 2"), 1);
    EXPECT_EQ(TakeLog("says nothing of ring 3"), 1);
    TapAt(1.5f);
    EXPECT_EQ(TakeLog("ring 2 has no CircleTransform or no segments"), 1);
    EXPECT_EQ(Angle("Inner"), 90);

    // A collider beyond the rings.
    const auto rim = Find("Safe/Centre")->AddComponent<host::CircleShape2D>();
    // Only this collider reaches 3.5. Added last, it is the fourth ring to the detector, while the
    // controller's list still has three.
    rim->radius = 4;
    Find<Puzzle_Games::Safe::Scripts::InputDetector>("Safe/Centre")->_circleList.push_back(rim);
    TapAt(3.5f);
    EXPECT_EQ(TakeLog("The safe has no ring 4 to turn"), 1);
    EXPECT_EQ(Angle("Outer"), 45);
    EXPECT_TRUE(Puzzle_Games::BasePuzzleController::IsInputAllowed());
}

}  // namespace
