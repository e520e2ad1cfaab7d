/*
 * Tests the Wheels puzzle in a built scene: wheels are dragged between dots, and the puzzle is won
 * when the turning of the start wheel reaches the target. A wheel is a child of the dot it sits
 * on, so DotOf reads its place from its parent, and Runs reads the win variable. The tests show
 * the puzzle first, then move wheels and step time before they look at the result. A last test
 * runs the field generator by itself and checks where it puts its dots.
 */
#include <fmt/format.h>

#include "actionlists/global_variables.h"
#include "core/variables_manager.h"
#include "host/ui/graphic.h"
#include "host/ui/rect_transform.h"
#include "puzzles/common/base_puzzle_controller.h"
#include "puzzles/common/drag_drop_puzzle_controller.h"
#include "puzzles/wheels/wheel.h"
#include "puzzles/wheels/wheel_rotator.h"
#include "puzzles/wheels/wheels_puzzle_controller.h"
#include "support/game_test.h"

namespace Puzzle_Games::Wheels_Puzzle::Scripts {
namespace {

/// Every wheel has a radius of 30. The start wheel turns on its dot at (-200, 0); the target waits
/// at (-80, 0), one wheel's width too far. The gap's dot (-140, 0) meshes with both, and the dot
/// "Corner" (-170, 52) meshes with the start and the gap, so wheels on both jam. Two loose wheels
/// wait on the right, and an extra one off the field.
class WheelsTest : public support::GameTest {
protected:
    WheelsTest() {
        Configure(*Managers().variablesManager,
                  R"({ "vars": [{ "id": 0, "label": "Clock runs", "variableType": "Boolean" }] })");
        // These flags are static, so a value left by an earlier test would still hold here.
        BasePuzzleController::SetIsInputAllowed(true);
        DragAndDropPuzzleController::SetIsDragging(false);
        // The start wheel and the target are fixed and sit on their dots from the beginning. The
        // one entry in _additionalObjects is the hidden Extra, which lies outside the field, so
        // PlaceObject(0) is the valid call for it.
        StartGame(fmt::format(R"(
            {{ "name": "Events", "components": [{{ "type": "ui.EventSystem" }}, {{ "type": "Assets.Scripts.Events.EventBus" }}] }},
            {{ "name": "Wheels", "components": [{{ "type": "Puzzle_Games.PuzzleMessageRouter" }}], "children": [
              {{ "name": "Canvas", "components": [
                  {{ "type": "ui.RectTransform", "sizeDelta": [640, 360] }}, {{ "type": "ui.Canvas" }},
                  {{ "type": "ui.CanvasScaler", "referenceResolution": [640, 360] }},
                  {{ "type": "Puzzle_Games.Wheels_Puzzle.Scripts.WheelsPuzzleController", "PuzzleWonVariableName": "Clock runs",
                     "_gameFieldPanel": "@Wheels/Canvas/Field", "puzzleRectTransform": "@Wheels/Canvas/Field",
                     "_startNode": "@Wheels/Canvas/Field/Start/Driver", "_additionalObjects": ["@Wheels/Canvas/Extra"] }},
                  {{ "type": "Puzzle_Games.Wheels_Puzzle.Scripts.WheelsTestGameplay" }} ],
                "children": [
                  {{ "name": "Field", "components": [{{ "type": "ui.RectTransform", "sizeDelta": [600, 300] }}], "children": [
                      {}, {}, {}, {}, {}, {} ] }},
                  {} ] }} ] }})",
                              Dot("Start", -200, 0, WheelJson("Driver", true, 1, false, true)), Dot("Gap", -140, 0),
                              Dot("Corner", -170, 52), Dot("Goal", -80, 0, WheelJson("Target", false, 0, true, true)),
                              Dot("StashA", 200, 80, WheelJson("Loose", false)),
                              Dot("StashB", 200, -80, WheelJson("Spare", false)),
                              Hidden(WheelJson("Extra", false, 0, false, false, 250, -150))));
    }

    static std::string WheelJson(std::string_view name, bool turnsByItself, int direction = 0, bool target = false,
                                 bool fixed = false, float x = 0, float y = 0) {
        // The fields are numbered, so the position, passed last, can be used first in the text. A
        // wheel on a dot keeps the default position 0, 0, which centres it on its parent.
        return fmt::format(R"({{ "name": "{0}", "components": [
            {{ "type": "ui.RectTransform", "anchoredPosition": [{5}, {6}], "sizeDelta": [60, 60] }},
            {{ "type": "ui.Image", "color": "#a08040" }}, {{ "type": "ui.CanvasGroup" }},
            {{ "type": "Puzzle_Games.Wheels_Puzzle.Scripts.WheelRotator", "_shouldRotateOnStart": {1},
               "_initialDirection": {2}, "_initialRadius": 30, "IsTargetWheel": {3} }},
            {{ "type": "Puzzle_Games.Wheels_Puzzle.Scripts.Wheel", "_isFixed": {4}, "_originalImage": "@.",
               "_imageRectTransform": "@./Teeth", "_shadowImage": "@./Shadow" }} ],
            "children": [
              {{ "name": "Shadow", "components": [{{ "type": "ui.RectTransform", "sizeDelta": [60, 60] }},
                                                 {{ "type": "ui.Image", "color": "#00000040", "raycastTarget": false }}] }},
              {{ "name": "Teeth", "components": [{{ "type": "ui.RectTransform", "sizeDelta": [60, 60] }},
                                                {{ "type": "ui.Image", "color": "#c0a060", "raycastTarget": false }}] }} ] }})",
                           name, turnsByItself, direction, target, fixed, x, y);
    }
    /// A wheel that waits hidden until it is brought, as one from the inventory does.
    static std::string Hidden(std::string wheel) {
        // The first "components" in the text belongs to the wheel itself, since its children come
        // later, so the flag lands on the wheel and not on its shadow or teeth.
        return wheel.insert(wheel.find("\"components\""), R"("active": false, )");
    }
    static std::string Dot(std::string_view name, float x, float y, std::string_view wheel = "") {
        return fmt::format(R"({{ "name": "{}", "components": [
            {{ "type": "ui.RectTransform", "anchoredPosition": [{}, {}], "sizeDelta": [10, 10] }},
            {{ "type": "ui.Image", "color": "#202020" }}, {{ "type": "Puzzle_Games.Wheels_Puzzle.Scripts.DotHolder" }} ],
            "children": [{}] }})",
                           name, x, y, wheel);
    }

    host::Ref<WheelsPuzzleController> Controller() const { return Find<WheelsPuzzleController>("Wheels/Canvas"); }
    // Looks a wheel up by its bare name, because its path changes when it moves to another dot.
    host::Ref<WheelRotator> Rotator(std::string_view wheel) const { return Find(wheel)->GetComponent<WheelRotator>(); }
    void Show() const { host::CallOperation(*Find("Wheels"), "ShowPuzzle"); }
    static bool Runs() { return PW::GlobalVariables::GetBooleanValue(0); }
    std::string DotOf(std::string_view wheel) const { return Find(wheel)->Parent()->Name(); }
    // The half second after the drop gives the wheel time to reach its dot, or its old one, before
    // a test looks.
    void Move(std::string_view wheel, host::Vec2 to) {
        Drag(ScreenPoint(*Find(wheel)), to);
        StepSeconds(0.5f);
    }
    host::Vec2 DotPoint(std::string_view dot) const {
        return ScreenPoint(*Find("Wheels/Canvas/Field/" + std::string(dot)));
    }
};

TEST_F(WheelsTest, AWheelInTheGapDrivesTheTargetTheOtherWay) {
    Show();
    EXPECT_TRUE(Rotator("Driver")->IsRotating());
    EXPECT_FALSE(Rotator("Target")->IsRotating());

    // Dropped a little off the dot, it still takes it.
    Move("Loose", DotPoint("Gap") + host::Vec2(12, -10));
    EXPECT_EQ(DotOf("Loose"), "Gap");
    // The start wheel turns at 1, the loose one against it at -1, and the target against that at 1
    // again.
    EXPECT_EQ(Rotator("Loose")->Direction(), -1);
    EXPECT_EQ(Rotator("Target")->Direction(), 1);
    EXPECT_TRUE(Runs());

    // The teeth are the image that turns, so their angle is compared and not that of the wheel's
    // own object.
    const float before = Find("Target/Teeth")->LocalEulerAngles().z;
    StepSeconds(0.5f);
    EXPECT_NE(Find("Target/Teeth")->LocalEulerAngles().z, before) << "the target's image turns";
}

TEST_F(WheelsTest, ATriangleOfWheelsJamsAndNothingTurns) {
    Show();
    // Corner is 30 across and 52 up from the start, about 60.03 away, and as far from the gap:
    // close enough to the 60 that two radii of 30 make. The target is about 104 away, so this
    // wheel turns without driving it.
    Move("Spare", DotPoint("Corner"));
    EXPECT_EQ(DotOf("Spare"), "Corner");
    EXPECT_TRUE(Rotator("Spare")->IsRotating());
    EXPECT_FALSE(Runs());

    Move("Loose", DotPoint("Gap"));
    EXPECT_EQ(DotOf("Loose"), "Gap");
    // The driver is in the list too: a jam stops the start wheel as well as the ones it drives.
    for (const char* wheel : {"Driver", "Loose", "Spare", "Target"})
        EXPECT_FALSE(Rotator(wheel)->IsRotating()) << wheel;
    EXPECT_FALSE(Runs());
    // A jam does not end the puzzle. The player must still be able to lift a wheel out of it.
    EXPECT_TRUE(BasePuzzleController::IsInputAllowed());

    // Taking the corner wheel away frees the train.
    Move("Spare", DotPoint("StashB"));
    EXPECT_TRUE(Runs());
}

TEST_F(WheelsTest, AWheelDroppedFarFromAFreeDotGoesBack) {
    Show();
    Move("Loose", DotPoint("Gap") + host::Vec2(0, 200));
    EXPECT_EQ(DotOf("Loose"), "StashA");
    // Where it would overlap the target, it is refused too.
    Move("Loose", DotPoint("Goal") + host::Vec2(8, 0));
    EXPECT_EQ(DotOf("Loose"), "StashA");
    EXPECT_FALSE(Runs());
}

TEST_F(WheelsTest, AWheelBeingDraggedTakesNoPart) {
    Show();
    Move("Spare", DotPoint("Corner"));
    Move("Loose", DotPoint("Gap"));
    // Confirms the jam first, so the turning seen below can be put down to the lifted wheel.
    ASSERT_FALSE(Rotator("Target")->IsRotating());

    // Lifting the corner wheel out of the jam lets the rest of the train turn, and that test wins.
    const host::Vec2 from = ScreenPoint(*Find("Spare"));
    FingerDown(from);
    FingerMove(from + host::Vec2(0, 30));
    FingerMove(from + host::Vec2(0, 60));
    // Read while the finger is still down: the train is worked out anew during the drag, not just
    // after a drop.
    EXPECT_FALSE(Rotator("Spare")->IsRotating());
    EXPECT_TRUE(Rotator("Target")->IsRotating());
    FingerUp(from + host::Vec2(0, 60));
    StepSeconds(0.5f);
    // The spare was let go away from the dots, and wherever it comes to rest the win stands.
    EXPECT_TRUE(Runs());
}

TEST_F(WheelsTest, AnExtraWheelTakesTheFirstFreeDotWhereItFits) {
    Controller()->PlaceObject(0);
    // A call before the first show places nothing and logs one message; the same index works once
    // the puzzle is shown.
    EXPECT_EQ(TakeLog("once the puzzle has been shown"), 1);
    Show();
    Controller()->PlaceObject(3);
    EXPECT_EQ(TakeLog("Error placing additional object in index: 3, index out of bounds!"), 1);

    Controller()->PlaceObject(0);
    // Corner is free as well, but Gap is taken first, and a wheel there joins the start to the
    // target. That is why the puzzle is won below without a drag.
    EXPECT_EQ(DotOf("Extra"), "Gap");
    EXPECT_TRUE(Find("Wheels/Canvas/Field/Gap/Extra")->IsActive()) << "a wheel hidden until it is brought is shown";
    // The start wheel, the target, Loose and Spare make four, and the extra wheel joins them once
    // it is placed.
    EXPECT_EQ(Controller()->WheelRotators().size(), 5U);
    StepSeconds(0.5f);
    EXPECT_TRUE(Runs());

    Controller()->PlaceObject(0);
    EXPECT_EQ(TakeLog("already on the field"), 1);
    // The repeated call is refused with a message and adds no second entry for the same wheel.
    EXPECT_EQ(Controller()->figureObjects.size(), 5U);
}

TEST_F(WheelsTest, AChangeOfInputMidDragSendsTheWheelHome) {
    Show();
    const host::Vec2 from = ScreenPoint(*Find("Loose"));
    FingerDown(from);
    FingerMove(from + host::Vec2(-100, 0));
    FingerMove(DotPoint("Gap"));
    // Calls the handler directly, in the middle of the drag, with the wheel already over the gap.
    Controller()->OnControlSchemeChanged();
    FingerUp(DotPoint("Gap"));
    StepSeconds(0.5f);
    EXPECT_EQ(DotOf("Loose"), "StashA");
    // A drop in the gap would have won, so this shows that the later release of the finger counted
    // for nothing.
    EXPECT_FALSE(Runs());
    EXPECT_FALSE(DragAndDropPuzzleController::IsDragging());
}

}  // namespace
}  // namespace Puzzle_Games::Wheels_Puzzle::Scripts

namespace Puzzle_Games::Wheels_Puzzle::Scripts {
namespace {

class WheelsFieldTest : public support::WorldTest {};

// Runs the generator once through its named operation, then reads the dots it made from the
// field's children by name.
TEST_F(WheelsFieldTest, TheGeneratorStaggersTheRowsOfDots) {
    // Rows 40 apart, and neighbours in adjacent rows 50 apart: the stagger is 30, so dots are 60 apart.
    LoadScene(R"(
        { "name": "Canvas", "components": [{ "type": "ui.RectTransform", "sizeDelta": [640, 360] }, { "type": "ui.Canvas" }],
          "children": [
            { "name": "Field", "components": [
                { "type": "ui.RectTransform", "sizeDelta": [400, 200] },
                { "type": "Puzzle_Games.Wheels_Puzzle.Scripts.GameFieldGenerator", "_gameField": "@Canvas/Field",
                  "_holderObject": "@Canvas/Dot", "_interval": 20, "_preciseInterval": 50, "_canvasHeight": 120,
                  "_horizontalLineWidth": 4, "_verticalLineWidth": 4 }] },
            { "name": "Dot", "components": [{ "type": "ui.RectTransform", "sizeDelta": [10, 10] }, { "type": "ui.Image" }] } ] })");
    host::CallOperation(*Find("Canvas/Field"), "CreateField");

    const auto dots = Find("Canvas/Field")->Children();
    // Rows 1 and 3, as the dots are named, are shifted by the stagger and hold three dots; rows 2
    // and 4 hold four. With the marker that makes 15 children.
    ASSERT_EQ(dots.size(), 1U + 3 + 4 + 3 + 4) << "a marker, and the even rows one dot short";
    const auto at = [&](std::string_view name) {
        return Find<host::ui::RectTransform>("Canvas/Field/" + std::string(name))->AnchoredPosition();
    };
    // Rows go down from y 60 in steps of 40, and columns go right in steps of 60. Row 2, column 4
    // is at -180 + 3 * 60 = 0, and row 4 is at 60 - 3 * 40 = -60.
    EXPECT_EQ(at("dotObject_row_1_col_1"), host::Vec2(-180 + 30, 60));
    EXPECT_EQ(at("dotObject_row_2_col_1"), host::Vec2(-180, 20));
    EXPECT_EQ(at("dotObject_row_2_col_4"), host::Vec2(0, 20));
    EXPECT_EQ(at("dotObject_row_4_col_2"), host::Vec2(-120, -60));
    EXPECT_EQ(Find<host::ui::Image>("Canvas/Field/dotObject_marker")->color, host::Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace Puzzle_Games::Wheels_Puzzle::Scripts
