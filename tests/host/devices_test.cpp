/*
 * Feeds made-up devices into the input and listens to what the audio puts out. The input tests
 * post events or set controls, let frames pass and look at what a game would see in each of them.
 * The audio tests load a source that plays a generated tone and measure its loudness and position
 * after a counted number of frames. The last one opens a real device with a dummy driver, so the
 * mixing runs by the clock in a thread of its own, and there the test waits for a result instead
 * of counting frames.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "host/audio/audio_source.h"
#include "host/content/content.h"
#include "host/input/input_action.h"
#include "host/objects/time.h"
#include "support/world_test.h"

namespace host {
namespace {

using InputDevices = support::WorldTest;

TEST_F(InputDevices, ATapWithinOneFrameIsStillSeenToBeginAndEnd) {
    // The second tap comes from a mouse, which counts as a touch only under simulation.
    Input::SetTouchSimulation(true);
    const std::vector<std::vector<DeviceEvent>> taps{
        {TouchEvent{4, TouchPhase::Began, {5, 6}}, TouchEvent{4, TouchPhase::Ended, {5, 6}}},
        {PointerMoveEvent{{5, 6}}, ControlEvent{Control::MouseLeft, 1}, ControlEvent{Control::MouseLeft, 0}}};
    for (const auto& events : taps) {
        // Press and release are both posted before a frame passes, so neither has been seen yet.
        std::ranges::for_each(events, Input::Post);
        Step();
        // The end is held back for a frame, so a game that looks once a frame sees the touch
        // begin, then end, then disappear. The 0 is a place in the list, not the finger's number,
        // which is 4.
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
        EXPECT_EQ(Input::GetTouch(0).position, Vec2(5, 6));
        EXPECT_TRUE(Input::WasPressed(Control::MouseLeft));
        Step();
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
        Step();
        EXPECT_EQ(Input::TouchCount(), 0);
    }
}

TEST_F(InputDevices, NamedAxesSmoothKeysAndActionsReportChanges) {
    // Two entries share one name, so the axis has to join keys and a stick.
    WriteFile("game.json", R"({ "input": [{ "name": "Across", "positive": ["D"], "negative": ["A"] },
                                          { "name": "Across", "positive": ["PadLeftX"] }] })");
    Restart();
    const auto action = std::make_shared<InputAction>();
    int performed = 0;
    action->controls = {Control::A};
    action->performed.Subscribe([&] { ++performed; });
    action->Enable();

    SetControl(Control::A, 1);
    // The key is on the negative side, yet it counts as the named button being pressed.
    EXPECT_TRUE(Input::ButtonDown("Across"));
    EXPECT_EQ(Input::AxisRaw("Across"), -1);
    // The raw axis jumps to -1, while the smoothed one moves by 3 a second and has had one frame
    // to do so.
    EXPECT_NEAR(Input::Axis("Across"), -3 * frameTime, 1e-5f);
    SetControl(Control::PadLeftX, 0.4f);
    // The key is still held, but the stick's value is the larger by now and is taken as it is,
    // without smoothing.
    EXPECT_EQ(Input::Axis("Across"), 0.4f);
    // The key stayed down, so the frames after the press do not perform the action again.
    EXPECT_EQ(performed, 1);
    EXPECT_FALSE(Input::HasBinding("Up"));
}

TEST_F(InputDevices, UnderTouchSimulationAVirtualPointersPressIsAFinger) {
    for (const bool simulated : {true, false}) {
        Input::SetTouchSimulation(simulated);
        const auto pointer = std::make_shared<VirtualPointer>(VirtualPointer{"Pad", {9, 9}});
        Input::AddVirtualPointer(pointer);
        pointer->leftButton = true;
        Step();
        // Without simulation the same press makes no touch, and the rest of the round has nothing
        // to look at.
        ASSERT_EQ(Input::TouchCount(), simulated ? 1 : 0);
        if (!simulated) continue;
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
        EXPECT_EQ(Input::GetTouch(0).position, Vec2(9, 9));
        EXPECT_TRUE(Input::GetTouch(0).isSimulated);
        pointer->position = {20, 9};
        Step();
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
        // The delta is the way since the last frame, from 9 to 20.
        EXPECT_EQ(Input::GetTouch(0).delta, Vec2(11, 0));
        pointer->leftButton = false;
        Step();
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
        Step();
        EXPECT_EQ(Input::TouchCount(), 0);
    }
}

TEST_F(InputDevices, AVirtualPointerIsCurrentUntilTheRealOneMoves) {
    // The pointer starts with its left button down, and the mouse button is held with no event
    // from a mouse.
    const auto pointer = std::make_shared<VirtualPointer>(VirtualPointer{"Pad", {9, 9}, {}, true});
    Input::AddVirtualPointer(pointer);
    Step();
    EXPECT_EQ(Input::PointerName(), "Pad");
    EXPECT_TRUE(Input::IsHeld(Control::MouseLeft));
    // The real pointer takes over by moving, although the virtual one is still there.
    MovePointer({1, 2});
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 2));
}

class Audio : public support::WorldTest {
protected:
    // The fields follow a comma in the JSON, so they must not be empty. A later call replaces the
    // source that the tests use.
    void Load(float seconds, const std::string& fields) {
        WriteTone("tone.wav", seconds);
        LoadScene(R"({ "name": "S", "components": [{ "type": "AudioSource", "clip": "tone.wav", )" + fields + "}] }");
        source = Find<AudioSource>("S");
    }

    // Lets two frames pass first, which the tests count in their timing. It must not be used while
    // a device is open: the last frame is empty then, and an empty range has no maximum.
    static float Peak() {
        Step(2);
        return std::ranges::max(AudioOutput::LastFrame());
    }

    Ref<AudioSource> source;
};

TEST_F(Audio, PlaybackFollowsRealTimeAndRewindsAtTheEnd) {
    // The long clip is streamed from its file.
    for (const float seconds : {1.f, 20.f}) {
        Restart();
        Load(seconds, R"("playOnWake": false)");
        // Starting 4000 samples before the end brings the end within reach of a few frames, even
        // for the long clip.
        const int start = source->clip->Samples() - 4000;
        // The game's time stands still, so any progress below follows real time.
        Time::SetScale(0);
        source->SetTimeSamples(start);
        source->Play();
        EXPECT_TRUE(source->IsPlaying());
        Step(13);
        EXPECT_NEAR(Peak(), 0.5f, 0.02f);
        // 13 frames and the two in Peak make 15, which play 2000 samples. The 16 that follow make
        // 31, or about 4133, just past the 4000 that were left.
        EXPECT_NEAR(source->TimeSamples(), start + 2000, 2);
        Step(16);
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_EQ(source->TimeSamples(), 0);
    }
}

TEST_F(Audio, TheListenersPauseFreezesALoopAndTheMixerAttenuatesIt) {
    WriteFile("mixer.json", R"({ "type": "AudioMixer", "parameters": ["music"] })");
    WriteFile("hush.json", R"({ "type": "AudioMixerSnapshot", "audioMixer": "mixer.json",
                                "parameters": [{ "name": "music", "value": -20 }] })");
    Load(0.1f, R"("loop": true, "outputGroup": { "audioMixer": "mixer.json", "volumeParameter": "music" })");
    Step(20);
    // The pause silences the source and holds its position, so the loop can go on from there.
    AudioListener::SetPaused(true);
    const int position = source->TimeSamples();
    EXPECT_EQ(Peak(), 0);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->TimeSamples(), position);

    AudioListener::SetPaused(false);
    Content::Load<AudioMixerSnapshot>("hush.json")->TransitionTo(1);
    Step(28);
    // 28 frames and two more are half of the one-second change. The fade runs evenly in decibels,
    // so it stands at -10, a factor of 0.316.
    EXPECT_NEAR(Peak(), 0.5f * 0.316f, 0.02f);
    Step(40);
    // The change is over by now: -20 decibels are a tenth of the tone's 0.5.
    EXPECT_NEAR(Peak(), 0.05f, 0.005f);
}

// In a window the sound card's own thread mixes, while the game starts, seeks, changes and stops what
// plays. SDL's dummy driver is such a card, with no hardware behind it.
TEST_F(Audio, TheSoundCardsThreadMixesWhileTheGameChangesWhatPlays) {
    // A driver chosen from outside is kept. Otherwise the variable is set just for the opening and
    // removed before the assertion, so that a failure does not leave it behind.
    const bool hadDriver = std::getenv("SDL_AUDIODRIVER") != nullptr;
    if (!hadDriver) setenv("SDL_AUDIODRIVER", "dummy", 1);
    const bool opened = AudioOutput::OpenDevice();
    if (!hadDriver) unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(opened);
    Load(0.25f, R"("loop": true, "playOnWake": false)");
    source->Play();
    // The card takes a stretch every 23 ms, whatever the frames do.
    const auto inRealTime = [&](const std::function<bool()>& done) {
        // Waits by the clock, since frames say nothing about how far the card has come, and gives
        // up after ten seconds. The condition is asked once more after the loop, so it must still
        // hold a moment after it first did.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    };
    const auto loudest = [&] { return std::ranges::max(source->OutputData()); };

    int furthest = 0;
    // Keeping the furthest position, not the last one, lets the condition still hold when it is
    // asked again just after the loop went round.
    EXPECT_TRUE(inRealTime([&] {
        const int now = source->TimeSamples();
        const bool wrapped = now < furthest;
        furthest = std::max(furthest, now);
        return wrapped;
    })) << "a loop goes round by the card's clock alone";
    EXPECT_TRUE(inRealTime([&] { return loudest() > 0.3f; })) << "what the card mixed comes back to the source";
    // With a device open the frames do not mix, so there is no frame's sound to look at.
    EXPECT_TRUE(AudioOutput::LastFrame().empty());

    const auto shot = source->clip;
    // Eight rounds of five kinds of change, each made while the card may be mixing. The volume
    // falls to 0.075 at change 37, and the pitch is left at 2 by change 38, so both are set again
    // below.
    for (int change = 0; change < 40; ++change) {
        switch (change % 5) {
            case 0: source->SetTimeSamples(change * 40); break;
            case 1: source->PlayOneShot(shot, 0.5f); break;
            case 2: source->volume = 1 - static_cast<float>(change) / 40; break;
            case 3: source->pitch = change % 2 == 0 ? 2.f : 0.5f; break;
            case 4:
                source->Stop();
                source->Play();
                break;
        }
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    source->volume = 0;
    EXPECT_TRUE(inRealTime([&] { return loudest() == 0; })) << "the card hears the new volume";

    // The end of the clip stops the source and rewinds it, as it does when frames do the mixing.
    source->loop = false;
    source->pitch = 1;
    EXPECT_TRUE(inRealTime([&] { return !source->IsPlaying(); })) << "a clip that does not loop ends";
    EXPECT_EQ(source->TimeSamples(), 0);
}

}  // namespace
}  // namespace host
