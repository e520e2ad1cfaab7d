/*
 * Plays generated tones through the game's music player and checks which track is current, what
 * fades, what is queued and what a save holds. The fixture writes the clips and registers them as
 * tracks before a test starts the game, and tests with settings of their own also apply them
 * before that start. Times are stepped so that checks sit a little before or after the moment of a
 * change. Saves pass through a MainData object, which shows the queue as text.
 */
#include <string>

#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "host/audio/audio_source.h"
#include "host/objects/time.h"
#include "persistence/main_data.h"
#include "speech_sound/music.h"
#include "support/game_test.h"

namespace speech_sound_tests {
namespace {

/// Music tracks 0 (four seconds), 1 (two seconds), 3 and 7 (one second each).
class SoundtrackTest : public support::GameTest {
protected:
    SoundtrackTest() {
        WriteTone("audio/long.wav", 4);
        WriteTone("audio/short.wav", 2);
        WriteTone("audio/blip.wav", 1);
        Configure(Settings(), R"({ "musicStorages": [
            { "ID": 0, "audioClip": "audio/long.wav" }, { "ID": 1, "audioClip": "audio/short.wav" },
            { "ID": 3, "audioClip": "audio/blip.wav" }, { "ID": 7, "audioClip": "audio/blip.wav" }] })");
    }

    static PW::Music& Music() { return *PW::KickStarter::music(); }
    static host::AudioSource& Source() { return *Music().audioSource(); }
    static PW::MainData Saved() {
        PW::MainData data;
        Music().SaveMainData(data);
        return data;
    }
};

TEST_F(SoundtrackTest, PlayingTheCurrentTrackAgainChangesNothing) {
    StartGame();
    Music().Play(0, true, false, 0);
    StepSeconds(1);
    const int position = Source().TimeSamples();
    // The track is already current, so the two-second fade asked for here is ignored: the call
    // returns 0, the position does not jump back and no fade begins.
    EXPECT_EQ(Music().Play(0, true, false, 2), 0);
    Step();
    EXPECT_GE(Source().TimeSamples(), position);
    EXPECT_FALSE(Music().IsFading());
}

TEST_F(SoundtrackTest, AQueueStartsAtOnceWhenEmptyAndOtherwiseWaitsItsTurn) {
    StartGame();
    // The tiny non-zero result belongs to a queued track that starts at once; one that has to wait
    // gives 0.
    EXPECT_EQ(Music().Play(1, false, true, 0), 0.001f);
    EXPECT_EQ(Music().Play(3, false, true, 0), 0);
    Step();
    EXPECT_EQ(Music().GetCurrentTrackID(), 1);
    // Track 1 lasts two seconds and does not loop: at 1.8 it is still current, at 2.2 track 3 has
    // taken over, and at 3.4 that one-second track has ended as well, leaving -1.
    StepSeconds(1.8f);
    EXPECT_EQ(Music().GetCurrentTrackID(), 1);
    StepSeconds(0.4f);
    EXPECT_EQ(Music().GetCurrentTrackID(), 3);
    EXPECT_TRUE(Music().IsPlaying());
    StepSeconds(1.2f);
    EXPECT_EQ(Music().GetCurrentTrackID(), -1);
    EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(SoundtrackTest, AFadeOutThenInTakesTwiceItsTimeAndAnotherTrackCancelsIt) {
    StartGame();
    Music().Play(0, true, false, 0);
    Step();
    // A fade time of 1 puts the start of track 1 one second away and the end of its fade-in at
    // two, which is the value returned. The checks fall at about 0.55 and 1.05 seconds, on either
    // side of silence and start.
    EXPECT_EQ(Music().Play(1, true, false, 1), 2);
    StepSeconds(0.55f);  // the old track fades in half the time, then silence
    EXPECT_FALSE(Music().IsPlaying());
    StepSeconds(0.5f);
    EXPECT_TRUE(Music().IsPlayingTrack(1));
    EXPECT_EQ(Source().clip, Music().GetSoundtrack(1)->audioClip);

    // This leaves track 0 waiting for a start one second away. The next call replaces it, and the
    // 1.5 seconds stepped afterwards reach past the moment when track 0 would have begun.
    Music().Play(0, true, false, 1);
    Music().Play(3, true, false, 0) /* during the silence */;
    StepSeconds(1.5f);
    EXPECT_EQ(Music().GetCurrentTrackID(), 3);
    EXPECT_EQ(Source().clip, Music().GetSoundtrack(3)->audioClip) << "the delayed track must not come in";
}

TEST_F(SoundtrackTest, WaitingForATrackCountsTheSilenceBeforeItFadesIn) {
    StartGame();
    Music().Play(0, true, false, 0);
    float done = -1;
    PW::EventManager::OnStartSpeech().Subscribe([&](PW::Char*, const std::string&, int) { done = host::Time::Now(); });
    const float start = host::Time::Now();
    RunActions(R"({ "type": "ActionMusic", "trackID": 1, "fadeTime": 0.5, "willWaitComplete": true },
                  { "type": "ActionSpeech", "messageText": "Done" })");
    ASSERT_TRUE(StepUntil([&] { return done >= 0; }, 5));
    // Half a second out, half a second of silence and in, then the rest of the two-second track.
    EXPECT_NEAR(done - start, 2.5f, 0.2f);
}

TEST_F(SoundtrackTest, TheQueueIsSavedAsTextAndReadBack) {
    StartGame();
    // A bar separates entries and a colon their fields: track, loop, fade time, crossfade, loop
    // overlap. This call gives 3:1:0.5:0:1.5 and the queued crossfade below gives 7:0:2:1:0.
    Music().Play(3, true, false, 0.5f, false, 0, 1.5f);
    Music().Crossfade(7, false, true, 2);
    const auto saved = Saved();
    EXPECT_EQ(saved.musicQueueData, "3:1:0.5:0:1.5|7:0:2:1:0");

    Music().StopAll(0);
    EXPECT_EQ(Saved().lastMusicQueueData, saved.musicQueueData);
    Music().LoadMainData(saved);
    EXPECT_EQ(Saved().musicQueueData, saved.musicQueueData);
    EXPECT_EQ(Music().GetCurrentTrackID(), 3);
}

TEST_F(SoundtrackTest, DamagedSavedEntriesAreSkipped) {
    StartGame();
    PW::MainData data;
    // The first entry has too few fields and the second is not a number, so just track 1 is left.
    // Its absent fifth field reads as 0, and its crossfade flag of 1 is dropped because its fade
    // time is 0.
    data.musicQueueData = "0:1|x|1:0:0:1";
    data.oldMusicTimeSamples = "5|1:300|3:x";
    Music().LoadMainData(data);
    EXPECT_EQ(Music().GetCurrentTrackID(), 1);
    EXPECT_EQ(Music().GetSoundtrackSample(1), 300);
    EXPECT_EQ(Music().GetSoundtrackSample(3), 0);
    EXPECT_EQ(Saved().musicQueueData, "1:0:0:0:0") << "no crossfade without a fade time";
}

TEST_F(SoundtrackTest, LoadingASilentGameSilencesTheMusicEvenWithACrossfade) {
    Configure(Settings(), R"({ "crossfadeMusicWhenLoading": true, "loadMusicFadeTime": 0.5 })");
    StartGame();
    Music().Play(0, true, false, 0);
    Music().Play(1, true, true, 0);
    Music().StopAll(0);
    Music().Play(3, true, false, 0);
    StepSeconds(0.5f);

    Music().LoadMainData(PW::MainData());
    StepSeconds(0.6f);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_EQ(Music().GetCurrentTrackID(), -1);
    EXPECT_EQ(Music().GetSoundtrackSample(0), 0);
    EXPECT_EQ(Music().ResumeLastQueue(0, false), 0) << "the abandoned game's last queue is gone";
    EXPECT_EQ(TakeLog("Can't resume track - nothing in the queue!"), 1);
}

TEST_F(SoundtrackTest, LoadingCanCrossfadeIntoTheSavedTrack) {
    Configure(Settings(), R"({ "crossfadeMusicWhenLoading": true, "loadMusicFadeTime": 1 })");
    StartGame();
    Music().Play(1, true, false, 0);
    StepSeconds(0.5f);
    const auto saved = Saved();
    Music().Play(0, true, false, 0);
    StepSeconds(0.5f);

    Music().LoadMainData(saved);
    EXPECT_TRUE(Music().IsCrossfading()) << "the abandoned track fades out under the saved one";
    EXPECT_EQ(Music().GetCurrentTrackID(), 1);
    EXPECT_TRUE(Music().IsFading());
    EXPECT_NEAR(Source().TimeSamples(), saved.musicTimeSamples, 200);
    StepSeconds(1.1f);
    EXPECT_FALSE(Music().IsCrossfading());
    EXPECT_FALSE(Music().IsFading());
}

TEST_F(SoundtrackTest, ALoopOverlapsItselfAndARestartLeavesNoCopyBehind) {
    StartGame();
    // With a loop overlap of 1 on a four-second clip, the next pass starts at second 3. The checks
    // at about 2.8 and 3.2 seconds lie on either side of it, and the low sample position shows
    // that the main source already plays the new pass.
    Music().Play(0, true, false, 1, false, 0, 1);
    StepSeconds(2.8f);
    EXPECT_FALSE(Music().IsCrossfading());
    StepSeconds(0.4f);
    EXPECT_TRUE(Music().IsCrossfading()) << "the next loop began a second before the end";
    EXPECT_LT(Source().TimeSamples(), 8000);

    PW::KickStarter::RestartGame(false, "main");
    Step();
    EXPECT_FALSE(Music().IsCrossfading());
    // An empty list would let the loop below pass without checking anything.
    EXPECT_TRUE(host::FindAll<host::AudioSource>().size() > 0);
    for (const auto& source : host::FindAll<host::AudioSource>())
        EXPECT_NE(source->Name(), "Music crossfade") << "a copy would loop for ever";
}

TEST_F(SoundtrackTest, StoppingAndResumingNeedSomethingToStopOrResume) {
    StartGame();
    int stops = 0;
    PW::EventManager::OnStopMusic().Subscribe([&](float) { ++stops; });
    EXPECT_EQ(Music().StopAll(1), 0);
    EXPECT_EQ(stops, 0);

    Music().Play(0, true, false, 0);
    StepSeconds(1);
    EXPECT_EQ(Music().StopAll(0), 0);
    EXPECT_EQ(stops, 1);
    const int stoppedAt = Saved().lastMusicTimeSamples;
    EXPECT_GT(stoppedAt, 7000);
    // Resuming returns its fade time and goes on from the sample at which the track stopped. A
    // second attempt finds a track playing, so it returns 0 and logs the reason.
    EXPECT_EQ(Music().ResumeLastQueue(0.5f, false), 0.5f);
    EXPECT_EQ(Music().GetCurrentTrackID(), 0);
    EXPECT_NEAR(Source().TimeSamples(), stoppedAt, 10);
    EXPECT_EQ(Music().ResumeLastQueue(1, false), 0);
    EXPECT_EQ(TakeLog("Can't resume last stopped track, as a track is already playing."), 1);

    EXPECT_EQ(Music().Play(42, true, false, 0), 0);
    EXPECT_EQ(TakeLog("no AudioClip assigned to track 42!"), 1);
}

}  // namespace
}  // namespace speech_sound_tests
