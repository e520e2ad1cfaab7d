/*
 * Places the player at two PlayerStarts in one running scene and checks its position, its facing
 * and the camera that ends up attached. The second placement follows the first without a restart,
 * so it begins with the camera that Door attached.
 */
#include "characters/player_start.h"
#include "cameras/camera.h"
#include "cameras/main_camera.h"
#include "characters/player.h"
#include "characters_fixture.h"
#include "core/kick_starter.h"

namespace characters_tests {
namespace {

class PlayerStartTest : public CharactersTest {};

TEST_F(PlayerStartTest, APlayerStartPlacesAndTurnsThePlayerAndTakesItsCamera) {
    // Character supplies the first object's JSON, so the raw string opens with a comma to continue
    // the same list.
    StartGame(Character("Player", "Player", 0, 0) + R"(,
        { "name": "Door", "position": [3, -2, 0], "rotation": [0, 0, -90], "components": [
            { "type": "PlayerStart", "cameraOnStart": "@Close" }] },
        { "name": "Gate", "position": [-3, 0, 0], "components": [{ "type": "PlayerStart" }] },
        { "name": "Close", "components": [{ "type": "GameCamera2D" }] })",
              R"({ "type": "SceneSettings", "defaultPlayerStart": "@Door" })");
    const auto player = PW::KickStarter::player();
    Find<PW::PlayerStart>("Door")->PlacePlayerAt();
    Step();
    EXPECT_TRUE(host::Approximately(player->GetObject().Position(), {3, -2, 0}));
    // Turned -90 about z, its up axis points right: so does the player.
    EXPECT_EQ(player->GetSpriteDirectionSuffix(true), "R");
    EXPECT_EQ(PW::KickStarter::mainCamera()->attachedCamera().Get(), Find<PW::_Camera>("Close").Get());

    // Gate has no cameraOnStart, so one message is logged and the camera is looked up through
    // defaultPlayerStart, which is Door and names Close.
    Find<PW::PlayerStart>("Gate")->PlacePlayerAt();
    EXPECT_EQ(TakeLog("PlayerStart 'Gate' has no Camera On Start"), 1);
    EXPECT_EQ(PW::KickStarter::mainCamera()->attachedCamera().Get(), Find<PW::_Camera>("Close").Get())
        << "the scene's default start lends its camera";
}

}  // namespace
}  // namespace characters_tests
