/*
 * Checks the gear train and the search for dots on plain values, without a scene. Gears are
 * circles given by centre and radius; the traversal starts from the gear at index 0 with a speed
 * and a direction, and its motions come back in the order of the input. Two wheels mesh when their
 * centres are about the sum of their radii apart.
 */
#include <gtest/gtest.h>

#include "puzzles/wheels/gear_train.h"

namespace Puzzle_Games::Wheels_Puzzle::Scripts {
namespace {

Gear At(std::string name, host::Vec2 position, float radius, bool target = false) {
    return {std::move(name), position, radius, radius * 2, true, target};
}

TEST(WheelsGearTrain, EachDrivenWheelTurnsTheOtherWayAtTheSizeRatio) {
    // Start (radius 20) meshes with B (radius 10), which meshes with the target (radius 20).
    const std::vector<Gear> gears{At("Start", {0, 0}, 20), At("B", {30, 0}, 10), At("Target", {60, 0}, 20, true)};
    // Speed follows the ratio of radii: 40 * 20 / 10 = 80 for B, then 80 * 10 / 20 = 40 for the
    // target. The direction flips at each contact: 1, -1, 1.
    const GearTrainResult result = TraverseGearTrain(gears, 0, 40, 1);
    ASSERT_TRUE(result.IsSolved());
    EXPECT_EQ(result.gears[1].direction, -1);
    EXPECT_FLOAT_EQ(result.gears[1].speed, 80);
    EXPECT_EQ(result.gears[2].direction, 1);
    EXPECT_FLOAT_EQ(result.gears[2].speed, 40);
}

TEST(WheelsGearTrain, AWheelThatDoesNotMeshStaysStill) {
    struct Case {
        float distance;
        bool meshes;
    };
    // Radii 20 and 10: they mesh within one unit of 30; closer, they would overlap.
    for (const Case& c : {Case{30, true}, Case{29.1f, true}, Case{30.9f, true}, Case{31.5f, false}, Case{28, false}}) {
        const std::vector<Gear> gears{At("Start", {0, 0}, 20), At("Target", {c.distance, 0}, 10, true)};
        const GearTrainResult result = TraverseGearTrain(gears, 0, 40, 1);
        EXPECT_EQ(result.gears[1].rotating, c.meshes) << c.distance;
        EXPECT_EQ(result.IsSolved(), c.meshes) << c.distance;
    }
}

TEST(WheelsGearTrain, ATriangleJamsAndEverythingStops) {
    // Three wheels of radius 10 whose centres are 20 apart all mesh with each other.
    const float h = 20 * std::sqrt(3.f) / 2;
    // With h about 17.3, the target is 20 from both others. Start would turn both of them to -1,
    // but they also touch each other and would need opposite directions.
    const std::vector<Gear> gears{At("Start", {0, 0}, 10), At("B", {20, 0}, 10), At("Target", {10, h}, 10, true)};
    const GearTrainResult result = TraverseGearTrain(gears, 0, 20, 1);
    EXPECT_TRUE(result.stuck);
    EXPECT_FALSE(result.targetSpinning);
    EXPECT_FALSE(result.IsSolved());
    for (const GearMotion& motion : result.gears) EXPECT_FALSE(motion.rotating);
}

TEST(WheelsGearTrain, AWheelBeingDraggedTakesNoPart) {
    std::vector<Gear> gears{At("Start", {0, 0}, 20), At("B", {30, 0}, 10), At("Target", {60, 0}, 20, true)};
    // Without B, the start and the target are 60 apart, while their radii reach 40.
    gears[1].takesPart = false;
    const GearTrainResult result = TraverseGearTrain(gears, 0, 40, 1);
    EXPECT_FALSE(result.gears[1].rotating);
    EXPECT_FALSE(result.gears[2].rotating);
    EXPECT_FALSE(result.IsSolved());
}

TEST(WheelsGearTrain, DotsWithinReachComeNearestFirst) {
    const std::vector<host::Vec2> dots{{0, 0}, {39, 0}, {10, 0}, {0, 39.2f}, {-20, 0}};
    // The distances are 0, 39, 10, 39.2 and 20, so index 3 falls just outside the reach and the
    // rest are sorted.
    EXPECT_EQ(DotsWithinReach(dots, {0, 0}), (std::vector<int>{0, 2, 4, 1}));
    EXPECT_TRUE(DotsWithinReach(dots, {200, 200}).empty());
}

}  // namespace
}  // namespace Puzzle_Games::Wheels_Puzzle::Scripts
