/*
 * Simulates taps on a flat floor and checks whether the player walks, runs or stays, where the
 * path ends and how many click markers appear. StartFloor opens the scene and waits until input is
 * accepted; settings that a test changes must be in place before that call. The last test builds
 * its own scene to cover tapping when no navigation engine exists.
 */
#include "characters/navigation_manager.h"
#include "characters/navigation_mesh.h"
#include "characters/player.h"
#include "characters/player_movement.h"
#include "characters_fixture.h"
#include "core/kick_starter.h"
#include "host/content/content.h"

namespace characters_tests {
namespace {

constexpr std::string_view plainFloor = R"(
    { "name": "Floor", "layer": "NavMesh", "components": [
        { "type": "PolygonShape2D", "isTrigger": true, "paths": [[[-8, -4], [8, -4], [8, 0], [-8, 0]]] },
        { "type": "NavigationMesh", "characterEvasion": "None" } ] })";

class TappingTest : public CharactersTest {
protected:
    // The marker template is written and assigned before the game starts. The half second at the
    // end is needed because a scene ignores clicks in its first moments.
    void StartFloor() {
        WriteFile("templates/click.json",
                  R"({ "name": "Click", "components": [{ "type": "ClickMarker", "lifeTime": 0.5 }] })");
        Settings().clickPrefab = host::Content::LoadTemplate("templates/click.json");
        StartGame(std::string(plainFloor) + ",\n" + Character("Player", "Player", -5, -2), Navigation("Floor"));
        player = PW::KickStarter::player();
        StepSeconds(0.5f);
    }

    static int Markers() { return static_cast<int>(host::FindAll<PW::ClickMarker>().size()); }

    host::Ref<PW::Player> player;
};

TEST_F(TappingTest, ASingleTapWalksAndMarksTheSpotADoubleTapRunsUnmarked) {
    StartFloor();
    Tap(ScreenPoint({4, -2, 0}));
    ASSERT_TRUE(player->GetPath());
    EXPECT_FALSE(player->isRunning);
    EXPECT_EQ(Markers(), 1);

    // One second outlasts the marker's 0.5 second life, and it also keeps the next tap from
    // pairing with the first as a double tap.
    StepSeconds(1);
    EXPECT_EQ(Markers(), 0) << "a marker removes itself after its life time";
    Tap(ScreenPoint({-7.5f, -2, 0}));
    Step();
    Tap(ScreenPoint({-7.5f, -2, 0}));
    EXPECT_TRUE(player->isRunning);
    EXPECT_EQ(Markers(), 1) << "only the first tap of the two is marked";
}

TEST_F(TappingTest, ATapBesideThePlayerDoesNothing) {
    StartFloor();
    // The player stands at x = -5, so this tap is only 0.1 units away, too near to start a walk or
    // leave a marker.
    Tap(ScreenPoint({-4.9f, -2, 0}));
    EXPECT_FALSE(player->GetPath());
    EXPECT_EQ(Markers(), 0);
}

TEST_F(TappingTest, ATapJustOffTheFloorWalksToItsEdge) {
    StartFloor();
    // The floor's top edge is at y = 0, so a tap at (3, 1) is brought straight down to (3, 0).
    Tap(ScreenPoint({3, 1, 0}));
    ASSERT_TRUE(player->GetPath());
    EXPECT_NEAR(player->GetPath()->Destination().y, 0, 0.05f);
    EXPECT_NEAR(player->GetPath()->Destination().x, 3, 0.05f);
}

TEST_F(TappingTest, WhenDoubleTapsAreRequiredASingleTapDoesNothing) {
    Settings().doubleClickMovement = PW::DoubleClickMovement::RequiredToWalk;
    StartFloor();
    Tap(ScreenPoint({4, -2, 0}));
    EXPECT_FALSE(player->GetPath());
    Step();
    Tap(ScreenPoint({4, -2, 0}));
    EXPECT_TRUE(player->GetPath());
}

TEST_F(TappingTest, WithoutAnEngineATapWalksStraightThere) {
    WriteFile("templates/click.json", R"({ "name": "Click", "components": [{ "type": "ClickMarker" }] })");
    StartGame(std::string(plainFloor) + ",\n" + Character("Player", "Player", -5, -2),
              R"({ "type": "SceneSettings", "navigationMethod": "Custom", "navMesh": "@Floor" })");
    EXPECT_EQ(TakeLog("Could not initialise navigation"), 1);
    EXPECT_FALSE(PW::NavigationManager::ActiveEngine());
    // Resetting the holes is also exercised while there is no active engine to do it.
    Find<PW::NavigationMesh>("Floor")->ResetHoles();
    StepSeconds(0.5f);
    const auto walker = PW::KickStarter::player();
    Tap(ScreenPoint({4, -2, 0}));
    ASSERT_TRUE(walker->GetPath());
    EXPECT_EQ(walker->GetPath()->NodeCount(), 2) << "from where it stands straight to the tap";
}

}  // namespace
}  // namespace characters_tests
