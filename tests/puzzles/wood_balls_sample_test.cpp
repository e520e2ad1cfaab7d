#include "actionlists/global_variables.h"
#include "puzzles/common/base_puzzle_controller.h"
#include "puzzles/gallery_test.h"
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

}  // namespace
