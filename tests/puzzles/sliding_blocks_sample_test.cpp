#include "actionlists/global_variables.h"
#include "puzzles/common/base_puzzle_controller.h"
#include "puzzles/gallery_test.h"

namespace {

using Puzzle_Games::BasePuzzleController;

/// The sample game's crates, shown from the puzzle gallery and cleared by dragged bodies alone.
class SlidingBlocksSampleTest : public puzzles_tests::GalleryTest {
protected:
    SlidingBlocksSampleTest() { Show("SlidingBlocks"); }

    static bool AwaitInput() {
        return StepUntil([] { return BasePuzzleController::IsInputAllowed(); }, 6);
    }
    /// Pulls a body to a point of the frame, in cells from its middle, and holds until it has caught up.
    void Pull(std::string_view block, host::Vec2 to) {
        const auto frame = Find("SlidingBlocks/Body/Frame");
        const host::Vec2 from = ScreenPoint(*Find("SlidingBlocks/Body/Frame/" + std::string(block)));
        const host::Vec2 end = ScreenPoint(frame->TransformPoint(host::Vec3(to, 0)));
        FingerDown(from);
        for (int frame = 1; frame <= 30; ++frame) FingerMove(glm::mix(from, end, frame / 30.f));
        Step(60);
        FingerUp(end);
        Step(5);
    }
    static int Variable(std::string_view label) { return PW::GlobalVariables::GetVariable(label)->val; }
};

TEST_F(SlidingBlocksSampleTest, EachStageClearsWhenItsCrateMovesAsideAndTheLastOneWins) {
    const struct {
        const char* crate;
        host::Vec2 aside;
    } stages[] = {{"Wide2", {2, -1.5f}}, {"Wide1", {-2, -1.5f}}, {"Wide2", {-2, -1.5f}}};  // pressed to a wall
    const host::Vec2 chute{0, -3.2f};
    for (int stage = 0; stage < 3; ++stage) {
        ASSERT_TRUE(AwaitInput()) << "stage " << stage;
        EXPECT_EQ(Variable("Crates_stage"), stage);
        Pull("Drum", chute);  // the crate below it holds it in the frame
        EXPECT_TRUE(BasePuzzleController::IsInputAllowed()) << "stage " << stage;
        Pull(stages[stage].crate, stages[stage].aside);
        Pull("Drum", chute);
        EXPECT_FALSE(BasePuzzleController::IsInputAllowed()) << "stage " << stage << " is cleared";
        if (stage < 2) StepSeconds(3);
    }
    EXPECT_FALSE(Variable("Crates_cleared"));
    ASSERT_TRUE(StepUntil([] { return Variable("Crates_cleared") == 1; }, 4));
    EXPECT_EQ(Variable("Crates_stage"), 2) << "the last stage is not written";
}

}  // namespace
