/*
 * Checks the video player by stepping a world and comparing its flags, times and pixels with a
 * short film of known colours. The constructor copies the film into the game folder, a scene or a
 * full-screen call then starts it, and the tests step until it plays, since opening takes frames.
 * The colour tells which half of the film is showing, both in the decoded picture and in a capture
 * of the screen.
 */
#include "host/video/video_player.h"

#include <filesystem>

#include "host/audio/audio_source.h"
#include "host/render/screen.h"
#include "support/world_test.h"

namespace host {
namespace {

/// The fixture is a second of 32 by 32 pixels at ten frames a second: red for half of it, then
/// blue, with a steady tone.
class VideoTest : public support::WorldTest {
protected:
    VideoTest() {
        // Makes 32, 32, the pixel that Seen reads, the middle of the screen.
        Screen::Resize(64, 64);
        std::filesystem::create_directories(GameFolder() / "video");
        std::filesystem::copy_file(SourceFolder() / "tests/fixtures/video/red_then_blue.mp4",
                                   GameFolder() / "video/film.mp4");
    }

    // The fields are pasted as raw JSON after the clip, so they must be whole members without a
    // comma at either end. The default fills the screen, which checks through Seen depend on.
    Ref<VideoPlayer> LoadPlayer(std::string_view fields = R"("renderMode": "FullScreen")") {
        LoadScene(fmt::format(R"({{ "name": "Screen", "components": [{{ "type": "VideoPlayer",
                                    "clip": "video/film.mp4", {} }}] }})",
                              fields));
        return Find<VideoPlayer>("Screen");
    }

    /// The middle of the film's picture, as decoded.
    static Color Picture(const VideoPlayer& player) {
        // Needs a player that has a picture: after Stop the texture is null.
        const Bitmap& pixels = player.GetTexture()->Pixels();
        return pixels.At(pixels.width / 2, pixels.height / 2);
    }

    static Color Seen() {
        // Draws the current state before the capture, and so also moves a playing film on by a
        // frame.
        Step();
        return Screen::Capture().At(32, 32);
    }

    static void ExpectColor(Color seen, Color expected) {
        // Compression does not keep colours exact, hence the wide tolerance. Alpha is not
        // compared.
        EXPECT_NEAR(seen.r, expected.r, 0.1f);
        EXPECT_NEAR(seen.g, expected.g, 0.1f);
        EXPECT_NEAR(seen.b, expected.b, 0.1f);
    }
};

constexpr Color red{1, 0, 0, 1};
constexpr Color blue{0, 0, 1, 1};

TEST_F(VideoTest, ADecodedFrameHasTheFilmsColourOnTheScreen) {
    const auto player = LoadPlayer();
    EXPECT_FALSE(player->IsPrepared());
    ASSERT_TRUE(StepUntil([&] { return player->IsPlaying(); }, 1));
    ExpectColor(Picture(*player), red);
    ExpectColor(Seen(), red);

    // Crosses the change of colour at 0.5; at ten frames a second, 0.6 is frame 6.
    StepSeconds(0.6f);
    ExpectColor(Picture(*player), blue);
    ExpectColor(Seen(), blue);
    EXPECT_GE(player->Frame(), 6);
}

TEST_F(VideoTest, PreparingTakesAFrameAndReportsOnce) {
    const auto player = LoadPlayer(R"("playOnWake": false)");
    int prepared = 0;
    // Subscribed before Prepare, so that no report can be missed.
    player->prepareCompleted.Subscribe([&] { ++prepared; });
    player->Prepare();
    EXPECT_TRUE(player->IsPreparing());
    EXPECT_FALSE(player->IsPrepared()) << "never at once";
    Step(3);
    EXPECT_TRUE(player->IsPrepared());
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(player->Time(), 0);
}

TEST_F(VideoTest, SeekingPausingLoopingAndTheEnd) {
    const auto player = LoadPlayer(R"("isLooping": true)");
    // Set before the film is open, so the player has to keep the time until it can start there.
    // 0.75 is in the blue half.
    player->SetTime(0.75);
    ASSERT_TRUE(StepUntil([&] { return player->IsPlaying(); }, 1));
    ExpectColor(Picture(*player), blue);

    player->Pause();
    const double paused = player->Time();
    StepSeconds(0.5f);
    EXPECT_EQ(player->Time(), paused);

    player->Play();
    // From 0.75 this runs to 1.25, which wraps to about 0.25, in the red half.
    StepSeconds(0.5f);
    EXPECT_TRUE(player->IsPlaying()) << "it loops";
    EXPECT_LT(player->Time(), 0.5);
    ExpectColor(Picture(*player), red);

    player->isLooping = false;
    // Longer than what is left of the pass, so the film ends. Ending keeps it prepared; only Stop
    // below gives up the picture.
    StepSeconds(1.2f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(player->IsPrepared());

    player->Stop();
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_EQ(player->GetTexture(), nullptr);
}

TEST_F(VideoTest, TheSoundTrackPlaysAtThePlayersVolume) {
    const auto player = LoadPlayer(R"("volume": 0.25)");
    ASSERT_TRUE(StepUntil([&] { return player->IsPlaying(); }, 1));
    // The film's sound comes from an ordinary AudioSource on the player's object or below it.
    const auto sound = player->GetComponentInChildren<AudioSource>();
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_FLOAT_EQ(sound->volume, 0.25f);
    EXPECT_NEAR(sound->clip->Length(), 1, 0.1f);

    player->volume = 0.5f;
    // A new volume reaches the sound with the next step, while Pause silences it at once.
    Step();
    EXPECT_FLOAT_EQ(sound->volume, 0.5f);
    player->Pause();
    EXPECT_FALSE(sound->IsPlaying());
}

TEST_F(VideoTest, AFilmThatCannotBeOpenedFails) {
    WriteFile("video/broken.mp4", "not a film");
    // The second case names no clip at all, which is why LoadPlayer, with its built-in clip, is
    // not used here.
    for (const char* fields : {R"("clip": "video/broken.mp4")", R"("isLooping": false)"}) {
        LoadScene(fmt::format(R"({{ "name": "Screen", "components": [{{ "type": "VideoPlayer", {} }}] }})", fields));
        const auto player = Find<VideoPlayer>("Screen");
        player->Play();
        Step(2);
        EXPECT_TRUE(player->HasFailed()) << fields;
        EXPECT_FALSE(player->IsPlaying());
    }
    EXPECT_EQ(TakeLog("Cannot open the film video/broken.mp4"), 1);
}

TEST_F(VideoTest, AFullScreenFilmHoldsTheGameUntilItEndsOrIsSkipped) {
    LoadScene("");
    // The second argument says whether the player may skip the film.
    ASSERT_TRUE(VideoPlayer::PlayFullScreen("video/film.mp4", false));
    EXPECT_TRUE(World::Current().IsHeld());
    ExpectColor(Seen(), red);
    StepSeconds(0.5f);
    EXPECT_TRUE(World::Current().IsHeld());
    // About 1.2 seconds in all, past the film's end, so the world is released and the empty scene
    // shows black again.
    StepSeconds(0.7f);
    EXPECT_FALSE(World::Current().IsHeld());
    EXPECT_EQ(Seen(), Color::Black());

    ASSERT_TRUE(VideoPlayer::PlayFullScreen("video/film.mp4", true));
    Step();
    Press(Control::Space);
    Step();
    EXPECT_FALSE(World::Current().IsHeld());

    // A film that cannot start must not hold the world, as nothing would end the hold.
    EXPECT_FALSE(VideoPlayer::PlayFullScreen("video/missing.mp4", true));
    EXPECT_FALSE(World::Current().IsHeld());
    EXPECT_EQ(TakeLog("Cannot play the film video/missing.mp4"), 1);
    // Takes whatever else was logged about the file; how many lines that is does not matter here.
    TakeLog("missing.mp4");
}

}  // namespace
}  // namespace host
