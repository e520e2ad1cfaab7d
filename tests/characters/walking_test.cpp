/*
 * Walks a sprite player across a floor with a bay and a hole, checking the route, its facing and
 * its size and drawing order by depth. StartWalkingScene opens the floor with its sorting map, and
 * a tap then starts the walk, which is checked on every poll until the player is idle. A second
 * test stretches the floor far off screen, and a third reads scale and order at two fixed depths.
 */
#include <cmath>

#include "characters/follow_sorting_map.h"
#include "characters/player.h"
#include "characters/sorting_map.h"
#include "characters_fixture.h"
#include "core/kick_starter.h"

namespace characters_tests {
namespace {

// A floor with a bay cut into its top edge and a hole in its middle; both lie between the player and
// the far side.
constexpr std::string_view floorAndHole = R"(
    { "name": "Floor", "layer": "NavMesh", "components": [
        { "type": "PolygonShape2D", "isTrigger": true,
          "paths": [[[-8, -4], [8, -4], [8, 4], [1, 4], [1, 1], [-1, 1], [-1, 4], [-8, 4]]] },
        { "type": "NavigationMesh", "polygonColliderHoles": ["@Hole"], "characterEvasion": "None" } ] },
    { "name": "Hole", "components": [
        { "type": "PolygonShape2D", "paths": [[[-1, -2.5], [1, -2.5], [1, -0.5], [-1, -0.5]]] } ] },
    { "name": "Depth", "position": [0, -4, 0], "rotation": [-90, 0, 0], "components": [
        { "type": "SortingMap", "affectScale": true, "sortingAreas": [
            { "z": 2, "order": 2, "scale": 75 }, { "z": 4, "order": 1, "scale": 50 } ] } ] })";

class WalkingTest : public CharactersTest {
protected:
    // The extra text given to Navigation becomes part of the scene settings and makes Depth the
    // sorting map in use.
    void StartWalkingScene() {
        StartGame(std::string(floorAndHole) + ",\n" + Character("Player", "Player", -5, -1.5f),
                  Navigation("Floor", R"(, "sortingMap": "@Depth")"));
        // Input takes no click in the first moments of a scene.
        StepSeconds(0.5f);
    }

    /// Well inside it: a walker takes the next node a little before it reaches a corner.
    static bool IsInsideHole(host::Vec3 position) {
        return std::abs(position.x) < 0.75f && position.y > -2.25f && position.y < -0.75f;
    }
};

TEST_F(WalkingTest, ATapBeyondAHoleWalksThePlayerRoundItFacingItsWay) {
    StartWalkingScene();
    const auto player = PW::KickStarter::player();
    ASSERT_TRUE(player);
    const auto map = Find<PW::SortingMap>("Depth");
    ASSERT_NEAR(map->GetObject().Forward().y, 1, 1e-4f) << "the map's depth runs up the screen";

    Tap(ScreenPoint({5, -1.5f, 0}));
    ASSERT_TRUE(player->GetPath()) << "the tap started a walk";
    EXPECT_GT(player->GetPath()->NodeCount(), 2) << "the straight way is blocked, so the route turns";

    int walkingFrames = 0;
    const bool arrived = StepUntil([&] {
        const host::Vec3 position = player->GetObject().Position();
        EXPECT_FALSE(IsInsideHole(position)) << position.x << ", " << position.y;
        // Frames spent turning are left out, since the facing is still changing then. The counter
        // proves later that the direction check really ran.
        if (player->charState == PW::CharState::Move && !player->IsTurning()) {
            ++walkingFrames;
            EXPECT_EQ(player->GetSpriteDirectionSuffix(true), "R") << position.x << ", " << position.y;
        }
        // The nearer the bottom of the screen, the larger, and the depth band gives the order.
        EXPECT_NEAR(player->GetObject().LocalScale().x, map->GetScale(position) / 100, 0.02f);
        return !player->GetPath() && player->charState == PW::CharState::Idle;
    });
    ASSERT_TRUE(arrived);
    EXPECT_GT(walkingFrames, 30);
    EXPECT_NEAR(player->GetObject().Position().x, 5, 0.35f);
    EXPECT_NEAR(player->GetObject().Position().y, -1.5f, 0.35f);
    EXPECT_EQ(player->GetSpriteDirectionSuffix(true), "R");
}

TEST_F(WalkingTest, AFloorReachingFarOffScreenOpensAndIsWalkedAcross) {
    for (const std::string_view far : {"-1360000", "-9000000"}) {
        std::string floor(floorAndHole);
        // Only the first match is replaced, the floor's lower left corner. The 8 is the length of
        // "[-8, -4]", so the corner becomes "[-1360000, -4]" and the rest of the outline stays as
        // it was.
        floor.replace(floor.find("[-8, -4]"), 8, "[" + std::string(far) + ", -4]");
        StartGame(floor + ",\n" + Character("Player", "Player", -5, -1.5f), Navigation("Floor"));
        StepSeconds(0.5f);
        const auto player = PW::KickStarter::player();
        ASSERT_TRUE(player);
        Tap(ScreenPoint({5, -1.5f, 0}));
        ASSERT_TRUE(StepUntil([&] { return !player->GetPath() && player->charState == PW::CharState::Idle; }, 20))
            << far;
        EXPECT_NEAR(player->GetObject().Position().x, 5, 0.35f) << far;
    }
}

TEST_F(WalkingTest, TheSortingMapOrdersAndScalesByDepth) {
    StartWalkingScene();
    const auto player = PW::KickStarter::player();
    const auto follower = Find<PW::FollowSortingMap>("Player/Sprite");
    Step(2);
    // The map starts at y = -4, so y = -1.5 is a depth of 2.5. That is a quarter of the way from
    // 75 at depth 2 to 50 at depth 4: 68.75 percent, in the band with order 1.
    EXPECT_NEAR(player->GetObject().LocalScale().x, 0.6875f, 1e-3f);
    EXPECT_EQ(follower->SortingOrder(), 1);

    player->Teleport({-5, -3, 0});
    Step(2);
    // At y = -3 the depth is 1, halfway from full size at the map's origin to 75 at depth 2. That
    // gives 87.5 percent, and the first band's order of 2.
    EXPECT_NEAR(player->GetObject().LocalScale().x, 0.875f, 1e-3f);
    EXPECT_EQ(follower->SortingOrder(), 2);
}

}  // namespace
}  // namespace characters_tests
