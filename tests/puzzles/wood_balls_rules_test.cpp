/*
 * Checks three Wood Balls rules on plain values, with no game running: which side has won, whether
 * the balls are mixed, and where a released cart rests.
 */
#include <gtest/gtest.h>

#include "puzzles/wood_balls/ball_rules.h"

namespace Puzzle_Games::Wood_Balls::Scripts {
namespace {

TEST(WoodBallsRules, OneSideMustHoldTheWholeTargetSetAndNothingElse) {
    struct Case {
        BallCounts left, right;
        WinType expected;
    };
    // Counts are {red, white} and 18 red are wanted. One extra white ball or a nineteenth red one
    // spoils a side, and when both sides qualify Left is given.
    for (const Case& c : {Case{{18, 0}, {0, 18}, WinType::Left}, Case{{0, 18}, {18, 0}, WinType::Right},
                          Case{{18, 1}, {0, 17}, WinType::None}, Case{{17, 0}, {1, 18}, WinType::None},
                          Case{{19, 0}, {0, 0}, WinType::None}, Case{{18, 0}, {18, 0}, WinType::Left}}) {
        EXPECT_EQ(DecideWinType(c.left, c.right, BallType::Red, 18), c.expected)
            << c.left.red << "/" << c.left.white << " " << c.right.red << "/" << c.right.white;
    }
    EXPECT_EQ(DecideWinType({0, 18}, {18, 0}, BallType::White, 18), WinType::Left);
}

TEST(WoodBallsRules, CheckingWaitsForAPartialTargetCount) {
    EXPECT_FALSE(IsMixed({18, 0}, {0, 18}, BallType::Red, 18)) << "solved as laid out";
    EXPECT_FALSE(IsMixed({0, 18}, {0, 0}, BallType::Red, 18));
    EXPECT_TRUE(IsMixed({17, 0}, {1, 18}, BallType::Red, 18));
    EXPECT_TRUE(IsMixed({18, 0}, {0, 3}, BallType::White, 18));
}

TEST(WoodBallsRules, TheCartSnapsNearEitherEndAndIsHeldAtIt) {
    struct Case {
        float released, rests;
    };
    // From 0.8 to 0.95, both included, the cart goes to the end; 0.97 stays put, and 1.2 is held
    // at 1.
    for (const Case& c : {Case{0.9f, 1}, Case{-0.85f, -1}, Case{0.5f, 0.5f}, Case{0.97f, 0.97f}, Case{1.2f, 1},
                          Case{-1.5f, -1}, Case{0.8f, 1}, Case{0.95f, 1}, Case{0, 0}}) {
        EXPECT_FLOAT_EQ(CartRestingX(c.released), c.rests) << c.released;
    }
}

}  // namespace
}  // namespace Puzzle_Games::Wood_Balls::Scripts
