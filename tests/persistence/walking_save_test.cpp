/*
 * Saves a game while the player is walking, relaunches, loads it and checks that the walk and the
 * music carry on. The same setup runs before the save and again after the relaunch, so the loaded
 * game has the same floor, player and track to fit its data to. Event handlers record finished
 * saves and loads in a shared record, which the test waits on between its steps.
 */
#include "characters/characters_fixture.h"
#include "characters/paths.h"
#include "characters/player.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "persistence/save_system.h"
#include "speech_sound/music.h"

namespace {

using PW::KickStarter;

// The floor spans -8 to 8 by -4 to 4, so the start at x -6 and the target at x 6 both lie on it
// with a clear straight way between them.
constexpr std::string_view floor = R"(
    { "name": "Floor", "layer": "NavMesh", "components": [
        { "type": "PolygonShape2D", "isTrigger": true, "paths": [[[-8, -4], [8, -4], [8, 4], [-8, 4]]] },
        { "type": "NavigationMesh", "characterEvasion": "None" } ] })";

/// A player who walks across a floor to music.
class WalkingSave : public characters_tests::CharactersTest {
protected:
    void Begin() {
        Settings().movementMethod = PW::MovementMethod::PointAndClick;
        Settings().inputMethod = PW::InputMethod::TouchScreen;
        WriteTone("audio/theme.wav", 30);
        Configure(Settings(), R"({ "musicStorages": [{ "ID": 2, "audioClip": "audio/theme.wav" }] })");
        StartGame(std::string(floor) + ",\n" + Character("Player", "Player", -6, 0), Navigation("Floor"));
        StepSeconds(0.5f);
        // The handlers capture this local share instead of the fixture, so the record lives as
        // long as they do.
        const auto outcomes = outcomes_;
        PW::EventManager::OnFinishSaving().Subscribe([outcomes](const PW::SaveFile*) { ++outcomes->saved; });
        PW::EventManager::OnFinishLoading().Subscribe([outcomes] {
            ++outcomes->loaded;
            // Taken inside the event, because the player walks on after loading and a later
            // reading would no longer match the saved place.
            outcomes->positionOnLoad = KickStarter::player()->GetObject().Position();
        });
    }

    struct Outcomes {
        int saved = 0;
        int loaded = 0;
        host::Vec3 positionOnLoad{0};
    };
    const std::shared_ptr<Outcomes> outcomes_ = std::make_shared<Outcomes>();
};

TEST_F(WalkingSave, AGameSavedMidWalkWalksOnWhereItWasLeft) {
    Begin();
    KickStarter::music()->Play(2, true, false, 0);
    const host::Vec3 target(6, 0, 0);
    Tap(ScreenPoint(target));
    StepSeconds(0.5f);
    const auto player = KickStarter::player();
    ASSERT_TRUE(player->GetPath());
    ASSERT_EQ(player->charState, PW::CharState::Move);
    const host::Vec3 saved = player->GetObject().Position();
    // The player has left x -6, so the saved position differs from the starting one.
    ASSERT_GT(saved.x, -6);
    ASSERT_TRUE(PW::SaveSystem::SaveGame(1));
    ASSERT_TRUE(StepUntil([&] { return outcomes_->saved == 1; }, 2));

    Relaunch();
    Begin();
    // The new game puts the player back at the start, so the position found on loading can only
    // come from the save.
    ASSERT_NEAR(KickStarter::player()->GetObject().Position().x, -6, 1e-3f);
    ASSERT_TRUE(PW::SaveSystem::LoadGame(1));
    ASSERT_TRUE(StepUntil([&] { return outcomes_->loaded == 1; }, 2));
    EXPECT_NEAR(outcomes_->positionOnLoad.x, saved.x, 1e-3f);
    EXPECT_NEAR(outcomes_->positionOnLoad.y, saved.y, 1e-3f);
    EXPECT_TRUE(KickStarter::music()->IsPlayingTrack(2));

    // The walk itself is given back: the same way to the same place.
    const auto loadedPlayer = KickStarter::player();
    ASSERT_TRUE(loadedPlayer);
    ASSERT_TRUE(loadedPlayer->GetPath());
    EXPECT_LT(glm::distance(loadedPlayer->GetPath()->Destination(), target), 0.2f);
    EXPECT_EQ(loadedPlayer->GetTargetNode(), 1);
    EXPECT_TRUE(StepUntil([&] { return glm::distance(loadedPlayer->GetObject().Position(), target) < 0.2f; }, 8));
    // Waited for separately, since the player can be within 0.2 of the target before the walk
    // ends. The path is dropped by the time the player is idle.
    EXPECT_TRUE(StepUntil([&] { return loadedPlayer->charState == PW::CharState::Idle; }, 2));
    EXPECT_FALSE(loadedPlayer->GetPath());
}

}  // namespace
