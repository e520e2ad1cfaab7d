#include "actionlists/global_variables.h"
#include "puzzles/common/base_puzzle_controller.h"
#include "puzzles/gallery_test.h"
#include "puzzles/wood_balls/collectible_panel_controller.h"
#include "puzzles/wood_balls_drags.h"

namespace {

using Puzzle_Games::BasePuzzleController;

/// The sample game's Wood Balls, shown from the puzzle gallery and sorted by dragged balls and cart alone.
class WoodBallsSampleTest : public puzzles_tests::GalleryTest {
protected:
    WoodBallsSampleTest() { Show("WoodBalls"); }

    /// Lifts a ball over the wall between the bins and sets it down at (`x`, `y`): a ball let go
    /// sleeps where it is until something knocks it.
    void Carry(std::string_view ball, float x, float y = 1.8f) {
        const auto body = Find("WoodBalls/Body/Field/" + std::string(ball));
        const host::Vec2 from = ScreenPoint(*body);
        const host::Vec2 up = ScreenPoint(host::Vec3(body->Position().x, 2.1f, 0));
        const host::Vec2 over = ScreenPoint(host::Vec3(x, 2.1f, 0));
        FingerDown(from);
        for (int i = 1; i <= 30; ++i) FingerMove(glm::mix(from, up, i / 30.f));
        StepSeconds(0.5f);  // clear of the wall before going over it
        const host::Vec2 down = ScreenPoint(host::Vec3(x, y, 0));
        for (int i = 1; i <= 60; ++i) FingerMove(glm::mix(up, over, i / 60.f));
        for (int i = 1; i <= 20; ++i) FingerMove(glm::mix(over, down, i / 20.f));
        StepSeconds(0.5f);
        FingerUp(down);
        StepSeconds(1.5f);
    }
    void SlideCart(float x) const {
        Puzzle_Games::Wood_Balls::Scripts::SlideCart(*Find("WoodBalls/Body/Field/Rail/Cart"), x);
    }
    static const PW::GVar& Variable(std::string_view label) { return *PW::GlobalVariables::GetVariable(label); }

    /// Leaves by the puzzle's own exit, waits out the hide, and shows the puzzle again.
    void LeaveAndComeBack() {
        for (int tap = 0; tap < 2; ++tap) {
            Tap(ScreenPoint(*Find("WoodBalls/Exit")));
            StepSeconds(0.3f);
        }
        StepSeconds(1);
        ASSERT_FALSE(Find("WoodBalls/Body")->IsActive());
        Show("WoodBalls");
        ASSERT_TRUE(StepUntil([] { return BasePuzzleController::IsInputAllowed(); }, 3));
    }
    Puzzle_Games::Wood_Balls::Scripts::BallCounts Bin(std::string_view side) const {
        return Find<Puzzle_Games::Wood_Balls::Scripts::CollectiblePanel::Controller>("WoodBalls/Body/Field/" +
                                                                                     std::string(side))
            ->Counts();
    }
};

TEST_F(WoodBallsSampleTest, SixRedBallsInTheLeftBinWinAtTheNextCartMove) {
    ASSERT_TRUE(StepUntil([] { return BasePuzzleController::IsInputAllowed(); }, 3));
    SlideCart(0.9f);  // the bins are mixed, so from now on each move of the cart checks them
    Carry("Red6", -2.6f);
    Carry("Red5", -1.8f);
    Carry("White2", 2.6f);
    SlideCart(-0.9f);
    EXPECT_FALSE(Variable("Balls_sorted").BooleanValue()) << "a white ball is still on the left";
    Carry("White1", 1.8f);
    EXPECT_FALSE(Variable("Balls_sorted").BooleanValue()) << "balls alone do not check";
    SlideCart(0.9f);
    ASSERT_TRUE(StepUntil([] { return Variable("Balls_sorted").BooleanValue(); }, 1));
    EXPECT_EQ(Variable("Balls_side").GetValue(), "Left");
    EXPECT_TRUE(Find("WoodBalls/Body/LeftLight")->IsActive());
    EXPECT_FALSE(Find("WoodBalls/Body/RightLight")->IsActive());
}

TEST_F(WoodBallsSampleTest, ABallLeftOutsideTheBinsIsPutBackWithTheWholeLayout) {
    ASSERT_TRUE(StepUntil([] { return BasePuzzleController::IsInputAllowed(); }, 3));
    const auto red6 = Find("WoodBalls/Body/Field/Red6");
    const host::Vec3 start = red6->LocalPosition();

    // Every ball still in a bin: the layout is the player's, and stays.
    Carry("Red6", -2.6f);
    ASSERT_EQ(Bin("LeftBin").red, 5);
    LeaveAndComeBack();
    EXPECT_EQ(Bin("LeftBin").red, 5);
    EXPECT_GT(glm::distance(red6->LocalPosition(), start), 1.f);

    // A ball set down on the wall between the bins is in neither, so the authored layout comes back.
    Carry("Red6", 0, 2.1f);
    ASSERT_EQ(Bin("LeftBin").red + Bin("RightBin").red, 5);
    LeaveAndComeBack();
    EXPECT_LT(glm::distance(red6->LocalPosition(), start), 0.05f);
    EXPECT_EQ(Bin("LeftBin").red, 4);
    EXPECT_EQ(Bin("LeftBin").white, 2);
    EXPECT_EQ(Bin("RightBin").red, 2);
    EXPECT_EQ(Bin("RightBin").white, 4);
}

}  // namespace
