/*
 * Checks sound objects through the volume and the playing state of their audio sources: fades,
 * ducking, pauses, scene changes, and the actions that drive them. Scenes are built from the JSON
 * that SoundObject returns, and Sound finds the object again by name. With the volume options at
 * 1, a source that neither fades nor is ducked has exactly its relative volume, which is what the
 * expected numbers rest on. Time is stepped by hand, and most waits are chosen to end clearly
 * before or after the moment under test.
 */
#include <string>

#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/state_handler.h"
#include "host/audio/audio_clip.h"
#include "host/audio/audio_mixer.h"
#include "host/audio/audio_source.h"
#include "host/content/content.h"
#include "host/objects/time.h"
#include "persistence/scene_changer.h"
#include "speech_sound/dialog.h"
#include "speech_sound/sound.h"
#include "speech_sound/speech_manager.h"
#include "support/game_test.h"

namespace speech_sound_tests {
namespace {

/// Sound objects over a five-second tone, with every volume option at 1.
class SoundTest : public support::GameTest {
protected:
    SoundTest() {
        WriteTone("audio/tone.wav", 5);
        WriteTone("audio/shot.wav", 0.5f);
        Configure(Settings(), R"({ "defaultSfxVolume": 1, "defaultMusicVolume": 1 })");
    }

    /// A sound object with the tone on its source.
    static std::string SoundObject(std::string_view name, std::string_view fields = {}, int constantID = 0) {
        // The extra fields are raw JSON put in after the type, with the comma added only when
        // there are some. A constantID of 0 leaves that component out. The result is one object
        // without a trailing comma, so callers join several with a comma.
        return std::string(R"({ "name": ")") + std::string(name) +
               R"(", "components": [{ "type": "AudioSource", "clip": "audio/tone.wav", "playOnWake": false },
                   { "type": "Sound")" +
               (fields.empty() ? "" : ", ") + std::string(fields) + " }" +
               (constantID ? R"(, { "type": "ConstantID", "constantID": )" + std::to_string(constantID) + " }" : "") +
               "] }";
    }

    host::Ref<PW::Sound> Sound(std::string_view name = "Hum") const { return Find<PW::Sound>(name); }
    static float Volume(PW::Sound& sound) { return sound.audioSource()->volume; }
    /// How many sounds there are on objects of that name.
    static int Named(std::string_view name) {
        int count = 0;
        // Each match adds 1, as a bool converts to an int. Counting is needed where a duplicate
        // may exist, which a lookup by name would not show.
        for (const auto& sound : host::FindAll<PW::Sound>()) count += sound->Name() == name;
        return count;
    }
    static void Pause(bool on) { PW::KickStarter::stateHandler()->SetEnforcePauseMode(on); }
};

TEST_F(SoundTest, AFadeOutHalvesTheVolumeHalfWayAndThenStops) {
    StartGame(SoundObject("Hum"));
    const auto hum = Sound();
    float announced = -1;
    // Notes the fade time sent with each stop: FadeOut announces its 2 seconds at once, and the
    // real stop at the end announces 0.
    PW::EventManager::OnStopSound().Subscribe(
        [&](PW::Sound*, host::AudioSource*, const std::shared_ptr<host::AudioClip>&, float fade) { announced = fade; });
    hum->Play(true);
    Step();
    EXPECT_FLOAT_EQ(Volume(*hum), 1);
    hum->FadeOut(2);
    EXPECT_EQ(announced, 2);
    StepSeconds(1);
    EXPECT_NEAR(Volume(*hum), 0.5f, 0.02f);
    EXPECT_TRUE(hum->IsPlaying());
    // With the second before it this makes 2.05 s, just past the end of the fade.
    StepSeconds(1.05f);
    EXPECT_FALSE(hum->IsPlaying());
    EXPECT_EQ(announced, 0);
}

TEST_F(SoundTest, AFadeThatRunsOutExactlyOnAFrameStillEnds) {
    StartGame(SoundObject("Hum"));
    const auto hum = Sound();
    hum->Play(true);
    Step();
    // A whole number of frames, so the fade's end falls on a frame and not between two. The 31st
    // frame is the one that must see it as over.
    hum->FadeOut(30 * frameTime);
    Step(31);
    EXPECT_FALSE(hum->IsPlaying());
    // A finished fade that was not cleared could start the sound again or restore its volume, so
    // another 30 frames are watched.
    Step(30);
    EXPECT_FALSE(hum->IsPlaying()) << "not back at full volume";

    hum->FadeIn(30 * frameTime, true);
    Step(31);
    EXPECT_FALSE(hum->IsFading());
    EXPECT_FLOAT_EQ(Volume(*hum), 1);
}

TEST_F(SoundTest, AVoiceDucksTheMusicAndTheMusicComesBackSmoothly) {
    // Music drops to half while a voice plays, so the relative volume of 0.8 becomes 0.4.
    Configure(*Managers().speechManager, R"({ "musicDucking": 0.5, "scrollNarration": false })");
    StartGame(SoundObject("Hum", R"("soundType": "Music", "relativeVolume": 0.8)"));
    const auto hum = Sound();
    hum->Play(true);
    Step();
    EXPECT_NEAR(Volume(*hum), 0.8f, 0.001f);

    const auto voice = host::Content::Load<host::AudioClip>("audio/shot.wav");
    PW::KickStarter::dialog()->StartDialog(nullptr, "Hush", false, -1, false, false, voice);
    // The target drops as soon as the line starts, while the source's own volume moves towards it
    // over the next frames.
    EXPECT_NEAR(hum->MaxVolume(), 0.4f, 0.001f);
    Step();
    EXPECT_GT(Volume(*hum), 0.6f) << "smoothly, at speed 20";
    StepSeconds(0.3f);
    EXPECT_NEAR(Volume(*hum), 0.4f, 0.01f);
    // Waits at most 3 seconds for the voice to end; the volume then needs the 0.3 s below to climb
    // back.
    ASSERT_TRUE(StepUntil([] { return !PW::KickStarter::dialog()->IsAnySpeechPlaying(); }, 3));
    StepSeconds(0.3f);
    EXPECT_NEAR(Volume(*hum), 0.8f, 0.01f);
}

TEST_F(SoundTest, APauseFreezesFadesUnlessTheSoundPlaysWhilePaused) {
    StartGame(SoundObject("Hum") + "," + SoundObject("Bell", R"("playWhilePaused": true)"));
    const auto hum = Sound(), bell = Sound("Bell");
    // Both sounds get the same one-second fade, so what differs after the pause comes from
    // playWhilePaused alone.
    for (const auto& sound : {hum, bell}) {
        sound->Play(true);
        sound->FadeOut(1);
    }
    StepSeconds(0.5f);
    Pause(true);
    Step(2);
    const float frozen = Volume(*hum);
    // Longer than the half second that was left of the fade, so the bell finishes during the
    // pause.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Volume(*hum), frozen);
    EXPECT_TRUE(hum->IsPlaying()) << "frozen";
    EXPECT_FALSE(bell->IsPlaying()) << "faded on real time";
    Pause(false);
    // The hum still has its own half second to go, and 0.7 s covers it.
    StepSeconds(0.7f);
    EXPECT_FALSE(hum->IsPlaying());
}

TEST_F(SoundTest, InteractingCancelsAFade) {
    StartGame(SoundObject("Hum"));
    const auto hum = Sound();
    hum->Play(true);
    StepSeconds(1);
    // Half a second into these 2 seconds the volume is below 1, so the full volume after Interact
    // shows that the fade was dropped and not just halted.
    hum->FadeOut(2);
    StepSeconds(0.5f);
    hum->Interact();
    Step();
    EXPECT_FALSE(hum->IsFading());
    EXPECT_FLOAT_EQ(Volume(*hum), 1);
    EXPECT_TRUE(hum->audioSource()->loop) << "with its own looping";
}

TEST_F(SoundTest, AFadeInCalledByNameTakesItsTimeAndKeepsTheSourcesLooping) {
    StartGame(SoundObject("Hum", "", 4));
    const auto hum = Sound();
    hum->audioSource()->loop = true;
    // As a message from a list, with a whole number of seconds; a button or an animation event calls it alike.
    RunActions(R"({ "type": "ActionSendMessage", "constantID": 4, "messageToSend": "Custom",
                    "customMessage": "FadeIn", "sendValue": true, "customValue": 2 })");
    Step();
    EXPECT_TRUE(hum->IsPlaying());
    EXPECT_TRUE(hum->IsFading());
    StepSeconds(1);
    EXPECT_NEAR(Volume(*hum), 0.5f, 0.03f);
    StepSeconds(1.1f);
    EXPECT_FALSE(hum->IsFading());
    EXPECT_FLOAT_EQ(Volume(*hum), 1);
    EXPECT_TRUE(hum->audioSource()->loop);

    // The same call with looping off, which shows that a fade by name neither sets nor clears it.
    hum->Stop();
    hum->audioSource()->loop = false;
    EXPECT_TRUE(hum->GetObject().SendMessage("FadeIn", 0.5f));
    EXPECT_TRUE(hum->IsPlaying());
    EXPECT_FALSE(hum->audioSource()->loop);
}

TEST_F(SoundTest, EndOldFadesOtherSoundsOfTheTypeOnce) {
    StartGame(SoundObject("Hum") + "," + SoundObject("Other"));
    const auto hum = Sound(), other = Sound("Other");
    hum->Play(true);
    other->Play(true);
    hum->FadeOut(1);
    StepSeconds(0.5f);
    // Each sound is told to end the others of its type, so each is also a target of the other. The
    // hum is already fading and keeps that fade; the other sound is given a new, short one.
    for (const auto& sound : {hum, other}) sound->EndOld(PW::SoundType::SFX, nullptr);
    EXPECT_TRUE(hum->IsFading()) << "still its own fade";
    // 0.7 s of the hum's own second has now passed. With the short fade it would already be
    // silent.
    StepSeconds(0.2f);
    EXPECT_TRUE(hum->IsPlaying());
    EXPECT_FALSE(other->IsPlaying()) << "gone in 0.1 s";
}

TEST_F(SoundTest, OfTwoSoundsWithOneIdentifierExactlyOneStays) {
    StartGame(SoundObject("First", "", 9) + "," + SoundObject("Second", "", 9));
    Step(2);
    // The sum is checked because either of the two may be the one that stays.
    EXPECT_EQ(Named("First") + Named("Second"), 1);
}

TEST_F(SoundTest, ASurvivingSoundIsReplacedByTheNextScenesCopyOrRemovedWhenSilent) {
    // The copy has the same ID as the first scene's sound but another relative volume, by which
    // the two can be told apart. The marker exists in this scene alone and shows that it has
    // loaded.
    WriteGameScene("second", SoundObject("Hum", R"("surviveSceneChange": true, "relativeVolume": 0.5)", 9) +
                                 R"(, { "name": "Marker" })");
    StartGame(SoundObject("Hum", R"("surviveSceneChange": true)", 9) + "," +
              SoundObject("Quiet", R"("surviveSceneChange": true)"));
    // Only this one plays; the other survivor is silent and so is removed at the scene change.
    Sound()->Play(true);
    PW::KickStarter::sceneChanger()->ChangeScene("second", false);
    ASSERT_TRUE(StepUntil([] { return FindObject("Marker") != nullptr; }));
    Step(3);
    EXPECT_EQ(TakeLog("Deleting Sound object 'Quiet' as it is not currently playing any sound."), 1);
    EXPECT_EQ(Named("Hum"), 1);
    EXPECT_FLOAT_EQ(Sound()->relativeVolume, 0.5f) << "the new scene's copy";
}

TEST_F(SoundTest, AOneShotWaitsExactlyItsLength) {
    StartGame();
    float started = -1;
    PW::EventManager::OnStartSpeech().Subscribe(
        [&](PW::Char*, const std::string&, int) { started = host::Time::Now(); });
    const float before = host::Time::Now();
    // The speech action comes after a shot that waits, so the moment its line starts is the moment
    // the wait ended.
    RunActions(R"({ "type": "ActionSoundShot", "audioClip": "audio/shot.wav", "willWait": true },
                  { "type": "ActionSpeech", "messageText": "Done" })");
    ASSERT_TRUE(StepUntil([&] { return started >= 0; }, 2));
    // The shot lasts 0.5 s, and two frames are allowed for stepping from one action to the next.
    EXPECT_NEAR(started - before, 0.5f, 2 * frameTime);
}

TEST_F(SoundTest, TheSoundActionsPlayFadeStopAndChangeTheVolume) {
    StartGame(SoundObject("Hum", "", 4));
    const auto hum = Sound();
    float finished = -1;
    PW::EventManager::OnStartSpeech().Subscribe(
        [&](PW::Char*, const std::string&, int) { finished = host::Time::Now(); });
    const float start = host::Time::Now();
    // The fade-in does not wait, so the volume change starts beside it, and the list takes 1 + 0.5
    // = 1.5 s. Without willWait on the last fade, the line would start while the sound still
    // plays.
    RunActions(R"({ "type": "ActionSound", "constantID": 4, "soundAction": "FadeIn", "fadeTime": 0.5, "loop": true },
                  { "type": "ActionVolume", "constantID": 4, "newRelativeVolume": 0.5, "changeTime": 1, "willWait": true },
                  { "type": "ActionSound", "constantID": 4, "soundAction": "FadeOut", "fadeTime": 0.5, "willWait": true },
                  { "type": "ActionSpeech", "messageText": "Done" })");
    Step(2);
    EXPECT_TRUE(hum->IsPlaying());
    EXPECT_TRUE(hum->IsFading());
    // With the two frames before it this is about half of the one-second change from 1 to 0.5,
    // hence 0.75.
    StepSeconds(0.45f);
    EXPECT_NEAR(hum->relativeVolume, 0.75f, 0.03f) << "half way to the new volume";
    ASSERT_TRUE(StepUntil([&] { return finished >= 0; }, 3));
    EXPECT_NEAR(finished - start, 1.5f, 0.1f) << "the volume's change, then the fade";
    EXPECT_FALSE(hum->IsPlaying());
    EXPECT_FLOAT_EQ(hum->relativeVolume, 0.5f);
}

TEST_F(SoundTest, APlayThatIsAlreadyPlayingIsIgnoredAndAStopReachesTheChildren) {
    StartGame(
        R"({ "name": "Hum", "components": [{ "type": "AudioSource", "clip": "audio/tone.wav", "playOnWake": false },
                     { "type": "Sound" }, { "type": "ConstantID", "constantID": 4 }],
                   "children": [)" +
        SoundObject("Child") + "] }");
    const auto hum = Sound(), child = Sound("Child");
    hum->Play(true);
    child->Play(true);
    StepSeconds(1);
    // A restart would put the position back to the start, a second behind this one.
    const int position = hum->audioSource()->TimeSamples();
    RunActions(R"({ "type": "ActionSound", "constantID": 4, "ignoreIfPlaying": true })");
    Step();
    EXPECT_GE(hum->audioSource()->TimeSamples(), position) << "not restarted";
    // The child is a separate sound on an object below, so the stop has to be passed down to it.
    RunActions(R"({ "type": "ActionSound", "constantID": 4, "soundAction": "Stop", "affectChildren": true })");
    Step();
    EXPECT_FALSE(hum->IsPlaying());
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(SoundTest, TheSnapshotActionMovesTheMixer) {
    WriteFile("audio/mixer.json", R"({ "type": "AudioMixer", "parameters": ["effects"] })");
    WriteFile("audio/hush.json", R"({ "type": "AudioMixerSnapshot", "audioMixer": "audio/mixer.json",
                                      "parameters": [{ "name": "effects", "value": -20 }] })");
    StartGame();
    const auto mixer = host::Content::Load<host::AudioMixer>("audio/mixer.json");
    // The snapshot's value is -20, reached over 0.5 s, so at 0.25 s the parameter stands near -10.
    // The second action names no snapshot and must not disturb that change.
    RunActions(R"({ "type": "ActionMixerSnapshot", "snapshot": "audio/hush.json", "changeTime": 0.5 },
                  { "type": "ActionMixerSnapshot", "numSnapshots": 2 })");
    StepSeconds(0.25f);
    EXPECT_NEAR(*mixer->GetFloat("effects"), -10, 1);
    StepSeconds(0.35f);
    EXPECT_NEAR(*mixer->GetFloat("effects"), -20, 0.01f);

    // Without a snapshot the action logs a message.
    RunActions(R"({ "type": "ActionMixerSnapshot" })");
    Step();
    EXPECT_EQ(TakeLog("No Audio Mixer Snapshot assigned."), 1);
}

}  // namespace
}  // namespace speech_sound_tests
