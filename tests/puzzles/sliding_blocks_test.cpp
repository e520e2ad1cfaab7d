/*
 * Runs the sliding block puzzle with real bodies, colliders and finger drags. A drag pulls a block
 * through the physics, the trigger under the frame notices the target, and the controller then
 * closes the stage, stores its progress in variable 1 and lays out the next one, or sets variable
 * 0 after the last. Input is off while the doors and slides run, so a test calls Show and then
 * waits with AwaitInput before it touches a block. The input flag and the physics settings are
 * global, and the tests read and change them directly.
 */
#include <fmt/format.h>

#include "actionlists/global_variables.h"
#include "core/variables_manager.h"
#include "host/physics2d/body2d.h"
#include "host/render/renderer.h"
#include "puzzles/common/base_puzzle_controller.h"
#include "puzzles/sliding_blocks/block.h"
#include "puzzles/sliding_blocks/sliding_blocks_puzzle_controller.h"
#include "puzzles/sliding_blocks/stage_controller.h"
#include "support/game_test.h"

namespace Puzzle_Games::SlidingBlocks::Scripts {
namespace {

/// A frame 6 units wide with a gap in its floor, under which lies the win trigger. In the first of two
/// stages a blocker, too wide for the gap, sits under the target block; in the second it is out of the way.
class SlidingBlocksTest : public support::GameTest {
protected:
    // The argument is a piece of JSON placed straight after the first variable, which is why it
    // starts with a comma. A derived fixture uses it to leave the stage variable out.
    explicit SlidingBlocksTest(
        std::string_view stageVariable = R"(, { "id": 1, "label": "Blocks stage", "variableType": "Integer" })") {
        Configure(*Managers().variablesManager,
                  fmt::format(R"({{ "vars": [{{ "id": 0, "label": "Blocks solved", "variableType": "Boolean" }}{}] }})",
                              stageVariable));
        // These flags are static and outlive a test, so they are set to a known state before the
        // scene starts.
        BasePuzzleController::SetIsInputAllowed(true);
        SlidingBlocksPuzzleController::SetIsDragging(false);
        WriteImage("art/block.svg", 64, 64, "#a06030");
        // Index 1 is the second entry of the controller's _blocks, the Target.
        WriteFile("stages/settings.json", R"({ "type": "Puzzle_Games.SlidingBlocks.Scripts.StageAnimationSettings",
                                               "TargetBlockIndex": 1 })");
        WriteFile("stages/physics.json", R"({ "type": "Puzzle_Games.SlidingBlocks.Scripts.PuzzlePhysics2DSettings" })");
        // Positions follow the order of _blocks: the blocker first, at 0, -1.5, right over the
        // gap, then the target in the middle.
        WriteFile("stages/one.json", R"({ "type": "Puzzle_Games.SlidingBlocks.Scripts.StageLayout",
                                          "BlockPositions": [[0, -1.5, 0], [0, 0, 0]] })");
        // At x = -2 the blocker, 1.9 wide, spans -2.95 to -1.05 and so leaves the gap free.
        WriteFile("stages/two.json", R"({ "type": "Puzzle_Games.SlidingBlocks.Scripts.StageLayout",
                                          "BlockPositions": [[-2, -1.5, 0], [0, 0, 0]] })");
        // The two floor pieces end at -1.95 + 1.05 = -0.9 and 1.95 - 1.05 = 0.9, which leaves a
        // gap of 1.8. The target, 0.9 wide, drops through, while the blocker at 1.9 cannot.
        const auto wall = [](std::string_view name, float x, float y, float width, float height) {
            return fmt::format(R"({{ "name": "{}", "position": [{}, {}, 0],
                                    "components": [{{ "type": "BoxShape2D", "size": [{}, {}] }}] }})",
                               name, x, y, width, height);
        };
        // Without gravity a block stays where it is left instead of falling through the gap, and
        // with its rotation frozen it cannot tilt and slip past another.
        const auto block = [](std::string_view name, int layer, float width) {
            return fmt::format(R"({{ "name": "{}", "layer": {}, "components": [
                {{ "type": "Body2D", "gravityScale": 0, "freezeRotation": true }},
                {{ "type": "BoxShape2D", "size": [{}, 0.9] }},
                {{ "type": "SpriteRenderer", "sprite": "art/block.svg" }},
                {{ "type": "Puzzle_Games.SlidingBlocks.Scripts.Block" }} ] }})",
                               name, layer, width);
        };
        // The mask 512 is 1 << 9 and so matches layer 9, which only the target has. The seven
        // slots in Frame are filled in the order of the arguments: five walls, then the two
        // blocks.
        StartGame(fmt::format(R"(
            {{ "name": "Events", "components": [{{ "type": "ui.EventSystem" }}, {{ "type": "Assets.Scripts.Events.EventBus" }}] }},
            {{ "name": "Exit", "position": [8, 4, 0], "components": [{{ "type": "BoxShape2D" }}, {{ "type": "Hotspot" }}] }},
            {{ "name": "Puzzle", "components": [
                {{ "type": "Puzzle_Games.PuzzleMessageRouter" }},
                {{ "type": "SpriteRenderer", "sprite": "art/block.svg", "color": "#202020" }},
                {{ "type": "SpriteFader", "affectChildren": true }},
                {{ "type": "Puzzle_Games.SlidingBlocks.Scripts.SlidingBlocksPuzzleController",
                   "PuzzleWonVariableName": "Blocks solved", "_spriteFader": "@Puzzle", "_exitHotspot": "@Exit",
                   "_doorsTweenController": "@Puzzle", "_stageController": "@Puzzle",
                   "_puzzlePhysics2DSettings": "stages/physics.json", "_animationSettings": "stages/settings.json",
                   "_blocks": ["@Puzzle/Frame/Blocker", "@Puzzle/Frame/Target"] }},
                {{ "type": "Puzzle_Games.SlidingBlocks.Scripts.StageController", "_stageCompletedVariableName": "Blocks stage",
                   "StageCompletedVariableIndex": 1, "_stages": ["stages/one.json", "stages/two.json"] }},
                {{ "type": "Puzzle_Games.SlidingBlocks.Scripts.DoorsTweenController", "_animationSettings": "stages/settings.json",
                   "_leftDoor": "@Puzzle/LeftDoor", "_rightDoor": "@Puzzle/RightDoor" }} ],
              "children": [
                {{ "name": "LeftDoor" }}, {{ "name": "RightDoor" }},
                {{ "name": "Frame", "children": [{}, {}, {}, {}, {}, {}, {},
                    {{ "name": "Trigger", "position": [0, -3.6, 0], "components": [
                        {{ "type": "BoxShape2D", "size": [1, 0.6], "isTrigger": true }},
                        {{ "type": "Puzzle_Games.SlidingBlocks.Scripts.WinChecker", "TargetLayerMask": 512 }} ] }} ] }} ] }})",
                              wall("Left", -3.1f, 0, 0.2f, 8), wall("Right", 3.1f, 0, 0.2f, 8),
                              wall("Top", 0, 1.6f, 6, 0.2f), wall("FloorLeft", -1.95f, -2.6f, 2.1f, 0.2f),
                              wall("FloorRight", 1.95f, -2.6f, 2.1f, 0.2f), block("Blocker", 0, 1.9f),
                              block("Target", 9, 0.9f)));
    }

    void Show() const { host::CallOperation(*Find("Puzzle"), "ShowPuzzle"); }
    void Hide() const { host::CallOperation(*Find("Puzzle"), "HidePuzzle"); }
    // Gives up after 5 seconds and returns false, so a puzzle that never hands input back fails
    // the test instead of hanging it.
    bool AwaitInput() {
        return StepUntil([] { return BasePuzzleController::IsInputAllowed(); }, 5);
    }
    /// Pulls a block, and holds the finger there until the block has caught up.
    void Pull(std::string_view block, host::Vec2 to) {
        const host::Vec2 from = ScreenPoint(*Find("Puzzle/Frame/" + std::string(block)));
        const host::Vec2 end = ScreenPoint(host::Vec3(to, 0));
        FingerDown(from);
        // Thirty small moves rather than one jump, the last of them exactly at the end point since
        // 30 / 30 is 1.
        for (int frame = 1; frame <= 30; ++frame) FingerMove(glm::mix(from, end, frame / 30.f));
        Step(60);
        FingerUp(end);
        Step(5);
    }
    host::Vec2 Where(std::string_view block) const {
        return host::Vec2(Find("Puzzle/Frame/" + std::string(block))->Position());
    }
    static bool Solved() { return PW::GlobalVariables::GetBooleanValue(0); }
    static int Stage() { return PW::GlobalVariables::GetIntegerValue(1); }
};

TEST_F(SlidingBlocksTest, TheTargetDraggedPastTheBlockerCompletesEachStageAndTheLastWins) {
    Show();
    EXPECT_FALSE(BasePuzzleController::IsInputAllowed()) << "the doors open first";
    // The puzzle's own physics settings are in force as soon as it is shown, before the doors have
    // opened.
    EXPECT_EQ(host::PhysicsSettings2D::Get().velocityIterations, 10);
    ASSERT_TRUE(AwaitInput());
    EXPECT_LT(glm::distance(Where("Blocker"), host::Vec2(0, -1.5f)), 0.01f);

    // The blocker holds the target in the frame.
    Pull("Target", {0, -3.6f});
    // Even pressed down to the floor, whose top is at -2.5, the blocker has its centre at -2.05
    // and its top at -1.6. The target on it then rests at -1.15, still above this limit.
    EXPECT_GT(Where("Target").y, -1.3f);
    EXPECT_TRUE(BasePuzzleController::IsInputAllowed());

    Pull("Blocker", {-2, -1.5f});
    // At -1.5 the blocker's right edge is at -0.55, just clear of the left edge of a target
    // falling through the middle, at -0.45.
    EXPECT_LT(Where("Blocker").x, -1.5f);
    Pull("Target", {0, -3.6f});
    EXPECT_FALSE(BasePuzzleController::IsInputAllowed());
    ASSERT_TRUE(AwaitInput());
    EXPECT_EQ(Stage(), 1);
    EXPECT_FALSE(Solved());
    EXPECT_LT(glm::distance(Where("Target"), host::Vec2(0, 0)), 0.01f) << "the next stage's layout";

    // The second layout starts with the blocker aside, so the target goes straight down.
    Pull("Target", {0, -3.6f});
    EXPECT_FALSE(BasePuzzleController::IsInputAllowed());
    EXPECT_FALSE(Solved()) << "the win waits for the slide and the doors";
    EXPECT_TRUE(StepUntil([] { return Solved(); }, 3));
    EXPECT_EQ(Stage(), 1) << "the last stage is not written";
}

TEST_F(SlidingBlocksTest, OnlyTheTargetsLayerWinsAndOnlyWhileInputIsAllowed) {
    Show();
    ASSERT_TRUE(AwaitInput());
    // Placed straight into the trigger, as no drag could bring the blocker through the gap. The
    // steps give the physics time to report the contact.
    Find("Puzzle/Frame/Blocker")->SetPosition({0, -3.6f, 0});
    Step(5);
    EXPECT_TRUE(BasePuzzleController::IsInputAllowed()) << "the blocker is not the target";

    Find("Puzzle/Frame/Blocker")->SetPosition({-2, -1.5f, 0});
    BasePuzzleController::SetIsInputAllowed(false);
    Find("Puzzle/Frame/Target")->SetPosition({0, -3.6f, 0});
    Step(5);
    // The target is still inside the trigger when input comes back, and nothing happens: what
    // counts is the moment it enters, not that it lies there.
    BasePuzzleController::SetIsInputAllowed(true);
    Step(60);
    EXPECT_EQ(Stage(), 0);
}

TEST_F(SlidingBlocksTest, ShownTwiceAndHiddenItRestoresTheSettingsThatWereInForce) {
    auto& settings = host::PhysicsSettings2D::Get();
    settings.velocityIterations = 8;
    settings.maxTranslationSpeed = 100;
    Show();
    // The second show must not save the puzzle's own settings as the ones to restore, or the hide
    // would leave 10 in place of 8.
    Show();
    EXPECT_EQ(settings.velocityIterations, 10);
    Hide();
    EXPECT_EQ(settings.velocityIterations, 8);
    EXPECT_FLOAT_EQ(settings.maxTranslationSpeed, 100);
}

TEST_F(SlidingBlocksTest, HiddenTheBlocksFadeAfterTheDoorsCloseAndAQuickShowIsLeftAlone) {
    Show();
    ASSERT_TRUE(AwaitInput());
    Hide();
    StepSeconds(0.6f);
    // The renderer is switched off at the end of the fade, so a later show has to switch it on
    // again.
    EXPECT_FALSE(Find<host::SpriteRenderer>("Puzzle/Frame/Blocker")->IsEnabled());

    // Three calls with no step between them, so the hide's work is still pending when the last
    // show arrives. The extra second below is longer than the 0.6 in which a hide finished above.
    Show();
    Hide();
    Show();
    ASSERT_TRUE(AwaitInput());
    StepSeconds(1);
    EXPECT_TRUE(Find<host::SpriteRenderer>("Puzzle/Frame/Target")->IsEnabled())
        << "no fade-out of a hide overtook the show";
    EXPECT_TRUE(BasePuzzleController::IsInputAllowed());
    Pull("Blocker", {-2, -1.5f});
    EXPECT_LT(Where("Blocker").x, -1.5f);
}

TEST_F(SlidingBlocksTest, AReleaseWhileInputIsOffStillLetsGo) {
    Show();
    ASSERT_TRUE(AwaitInput());
    const host::Vec2 from = ScreenPoint(*Find("Puzzle/Frame/Blocker"));
    FingerDown(from);
    FingerMove(from + host::Vec2(-40, 0));
    FingerMove(from + host::Vec2(-80, 0));
    const auto blocker = Find<Block>("Puzzle/Frame/Blocker");
    EXPECT_TRUE(blocker->IsDragging());
    // Input goes off in the middle of the drag. The release must still reach the block, or it
    // would stay in its dragging state.
    BasePuzzleController::SetIsInputAllowed(false);
    FingerUp(from + host::Vec2(-80, 0));
    Step();
    EXPECT_FALSE(blocker->IsDragging());
    BasePuzzleController::SetIsInputAllowed(true);
    // The finger let go 80 pixels to the left of where it started. A block still following it
    // would move on from here during the half second.
    const host::Vec2 resting = Where("Blocker");
    StepSeconds(0.5f);
    EXPECT_LT(glm::distance(Where("Blocker"), resting), 0.01f) << "the block no longer chases the finger";
}

class SlidingBlocksWithoutAStageTest : public SlidingBlocksTest {
protected:
    SlidingBlocksWithoutAStageTest() : SlidingBlocksTest("") {}
};

TEST_F(SlidingBlocksWithoutAStageTest, AMissingOrFarStageIsTheNearestThereIs) {
    Show();
    // The stages are numbered 0 and 1, so 2 is brought back to 1, the last.
    EXPECT_EQ(TakeLog("has no stage 2"), 1) << "the test stage, 2, is past the last";
    EXPECT_EQ(Find<StageController>("Puzzle")->StageCompletedLevel(), 1);
    ASSERT_TRUE(AwaitInput());
    // The blocker stands to the left only in the second layout, which shows that this one was
    // used.
    EXPECT_LT(Where("Blocker").x, -1.5f);
}

}  // namespace
}  // namespace Puzzle_Games::SlidingBlocks::Scripts
