/*
 * Checks the music by the sound that comes out, not by the volumes that were set. Each test starts
 * track 0, changes something, and reads the loudest sample after a wait. As the tone peaks at 0.5
 * and the other track is silent, a reading is 0.5 times the level of the tone, so a half-faded
 * tone reads 0.25.
 */
#include <algorithm>
#include <cmath>

#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/state_handler.h"
#include "host/audio/audio_source.h"
#include "persistence/options.h"
#include "persistence/save_system.h"
#include "speech_sound/music.h"
#include "support/game_test.h"

namespace speech_sound_tests {
namespace {

/// Listens to the deviceless output while the music plays. Track 0 is a tone at half the full
/// level, track 1 is silence, and the music option starts at 1.
class MixTest : public support::GameTest {
protected:
    // Starts the game as well, so a test that needs another setting changes it while the game
    // runs.
    MixTest() {
        WriteTone("audio/tone.wav", 4, 0.5f);
        WriteTone("audio/hush.wav", 4, 0);
        Configure(Settings(), R"({ "defaultMusicVolume": 1, "musicStorages": [
            { "ID": 0, "audioClip": "audio/tone.wav" }, { "ID": 1, "audioClip": "audio/hush.wav" }] })");
        StartGame();
    }

    static PW::Music& Music() { return *PW::KickStarter::music(); }
    static int Position() { return Music().audioSource()->TimeSamples(); }

    /// The loudest sample of the last frame.
    static float Peak() {
        const auto frame = host::AudioOutput::LastFrame();
        float peak = 0;
        // The absolute value makes the negative half of the wave count as much as the positive
        // one.
        for (const float sample : frame) peak = std::max(peak, std::abs(sample));
        return peak;
    }
    /// Runs a frame and gives its loudest sample.
    static float PeakAfter(float seconds) {
        // All the time is stepped but just the last frame is measured, so the result is the level
        // at the end of the wait and not the loudest moment in it.
        StepSeconds(seconds);
        return Peak();
    }
};

TEST_F(MixTest, ACrossfadeMovesTheMixFromOneTrackToTheOther) {
    EXPECT_EQ(Music().Play(0, true, false, 0), 0.001f) << "a start without a fade still fades, briefly";
    EXPECT_NEAR(PeakAfter(0.2f), 0.5f, 0.02f);

    // Returns the length of the fade. Track 1 adds nothing to the peak, so whatever is heard
    // during the fade is the old tone.
    EXPECT_EQ(Music().Crossfade(1, true, false, 1), 1);
    EXPECT_TRUE(Music().IsCrossfading());
    EXPECT_NEAR(PeakAfter(0.5f), 0.25f, 0.03f) << "the old track is half way out";
    EXPECT_NEAR(PeakAfter(0.6f), 0, 0.01f);
    EXPECT_FALSE(Music().IsCrossfading()) << "the copy has gone";

    Music().Crossfade(0, true, false, 1);
    EXPECT_NEAR(PeakAfter(0.5f), 0.25f, 0.03f) << "the new track is half way in";
    EXPECT_NEAR(PeakAfter(0.6f), 0.5f, 0.02f);
    EXPECT_EQ(Music().GetCurrentTrackID(), 0);
}

TEST_F(MixTest, TheMusicOptionScalesTheMix) {
    Music().Play(0, true, false, 0);
    EXPECT_NEAR(PeakAfter(0.2f), 0.5f, 0.02f);
    PW::Options::SetMusicVolume(0.4f);
    // 0.5 times the option of 0.4 gives 0.2.
    EXPECT_NEAR(PeakAfter(0.5f), 0.2f, 0.02f) << "reached smoothly";
    PW::Options::SetMusicVolume(0);
    EXPECT_NEAR(PeakAfter(0.5f), 0, 0.005f);
}

TEST_F(MixTest, TheActiveProfilesMusicOptionIsHeard) {
    Settings().useProfiles = true;
    Music().Play(0, true, false, 0);
    // The new profile gets ID 1 and is active at once, so the volume set next belongs to it and
    // leaves profile 0 at 1.
    ASSERT_EQ(PW::Options::CreateProfile("Quiet"), 1);
    PW::Options::SetMusicVolume(0.2f);
    EXPECT_NEAR(PeakAfter(0.5f), 0.1f, 0.02f);

    ASSERT_TRUE(PW::Options::SwitchProfileID(0));
    EXPECT_NEAR(PeakAfter(0.5f), 0.5f, 0.02f) << "the first profile's level";
    ASSERT_TRUE(PW::Options::SwitchProfileID(1));
    EXPECT_NEAR(PeakAfter(0.5f), 0.1f, 0.02f);
    // The deleted profile is the active one, so profile 0 has to take over, and its level has to
    // reach the music without a call to SetMusicVolume.
    PW::KickStarter::saveSystem()->DeleteProfileID(1);
    EXPECT_EQ(PW::Options::GetActiveProfileID(), 0);
    EXPECT_NEAR(PeakAfter(0.5f), 0.5f, 0.02f) << "the level of the profile that took over";
}

TEST_F(MixTest, APauseFreezesTheMixAndItsFades) {
    Music().Play(0, true, false, 0);
    StepSeconds(0.2f);
    Music().StopAll(1);
    EXPECT_NEAR(PeakAfter(0.5f), 0.25f, 0.03f);

    PW::KickStarter::stateHandler()->SetEnforcePauseMode(true);
    // Gives the pause time to take hold before the position is read.
    Step(2);
    const int position = Position();
    EXPECT_EQ(PeakAfter(1), 0);
    EXPECT_EQ(Position(), position);
    EXPECT_TRUE(Music().IsPlaying()) << "frozen, not stopped";

    PW::KickStarter::stateHandler()->SetEnforcePauseMode(false);
    // 0.5 s of the fade ran before the pause and 0.1 s after it, which leaves 0.4 of the level:
    // 0.5 * 0.4 = 0.2.
    EXPECT_NEAR(PeakAfter(0.1f), 0.2f, 0.04f) << "the fade goes on where it was";
    EXPECT_GT(Position(), position);
    EXPECT_NEAR(PeakAfter(0.5f), 0, 0.01f);
    EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(MixTest, ASavedTrackResumesAtItsSample) {
    Music().Play(0, true, false, 0);
    StepSeconds(1.5f);
    int saved = -1;
    // Notes the position when the save begins, since the music plays on while the frames of the
    // save run.
    PW::EventManager::OnBeforeSaving().Subscribe([&](int) { saved = Position(); });
    ASSERT_TRUE(PW::SaveSystem::SaveGame(1));
    ASSERT_TRUE(StepUntil([] { return !PW::KickStarter::saveSystem()->IsSaving(); }));
    ASSERT_GT(saved, 0);

    // Puts another track in place, or the check of the track ID after loading would prove nothing.
    Music().Play(1, true, false, 0);
    StepSeconds(1.5f);
    bool loaded = false;
    int resumed = -1;
    // The position is read inside the handler, so that frames stepped afterwards do not add to it.
    PW::EventManager::OnFinishLoading().Subscribe([&] {
        loaded = true;
        resumed = Position();
    });
    ASSERT_TRUE(PW::SaveSystem::LoadGame(1));
    ASSERT_TRUE(StepUntil([&] { return loaded; }));
    EXPECT_EQ(Music().GetCurrentTrackID(), 0);
    // The clip's rate is 8000 a second; the save is written a frame or two after it was asked for.
    EXPECT_NEAR(resumed, saved, 8000 * 0.1f);
    EXPECT_NEAR(PeakAfter(0.2f), 0.5f, 0.02f);
}

}  // namespace
}  // namespace speech_sound_tests
