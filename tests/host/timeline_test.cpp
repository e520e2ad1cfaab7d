/*
 * Steps a Director through frames and checks what its timeline does to the objects bound to it. A
 * custom track type turns the weighted clips of a frame into a height on the bound object, and its
 * mixer and clip behaviours record what they are told in a per-run Story that the tests read back.
 * The fixture registers the custom types first, because the JSON it then writes and loads names
 * them. Bindings go by position: Crate takes the first track, Cart the second.
 */
#include "host/timeline/director.h"

#include "host/content/content.h"
#include "host/text/strings.h"
#include "support/world_test.h"

namespace host {
namespace {

/// Writes down what its track's mixer and clips are told.
struct Story {
    std::vector<std::string> lines;
    // Counts frames mixed, with or without a binding, so that a paused director can be told from
    // one that keeps writing the same height.
    int mixes = 0;
};

// Declared early because the mixer needs a clip's height before HeightClip is defined.
float HeightOf(const TimelineClip& clip);

class HeightMixer : public TrackMixer {
public:
    void ProcessFrame(std::span<const ClipInput> inputs, Object* binding) override {
        ++PerRun<Story>().mixes;
        if (!binding) return;
        // A plain weighted sum that relies on the weights adding up to one. Half-way through the
        // overlap it is 0.5 * 1 + 0.5 * 2 = 1.5; with no playing clip it is 0.
        float height = 0;
        for (const ClipInput& input : inputs) {
            if (input.isPlaying) height += input.weight * HeightOf(*input.clip);
        }
        // Writes the whole position, so x and z go back to 0 in each mixed frame. A track that
        // slides the same object along x would compete with this one.
        binding->SetLocalPosition({0, height, 0});
    }
    void OnStop() override { PerRun<Story>().lines.push_back("stop"); }
};

class HeightBehaviour : public ClipBehaviour {
public:
    // The height as text serves as the clip's name in the story, so a clip of height 1 notes "play
    // 1".
    explicit HeightBehaviour(float height) : name_(ToText(height)) {}
    void OnPlay(Object* binding) override { Note("play", binding); }
    void OnPause(Object* binding) override { Note("pause", binding); }

private:
    void Note(const std::string& what, Object* binding) const {
        // Without a binding the line ends after the name.
        PerRun<Story>().lines.push_back(what + " " + name_ + (binding ? " on " + binding->Name() : ""));
    }
    std::string name_;
};

/// A height that a track lays on its object, blended by weight.
class HeightClip : public TimelineClip {
public:
    static void Describe(Type<HeightClip>& type) { type.Base<TimelineClip>().Field("height", &HeightClip::height); }

    std::unique_ptr<ClipBehaviour> CreateBehaviour(Director& /*director*/, const TimelineTrack& /*track*/) override {
        return std::make_unique<HeightBehaviour>(height);
    }

    // A clip whose JSON gives no height lays 0 on its object.
    float height = 0;
};

class HeightTrack : public TimelineTrack {
public:
    std::unique_ptr<TrackMixer> CreateMixer(Director& /*director*/) override { return std::make_unique<HeightMixer>(); }
};

// The cast to a reference throws std::bad_cast for any other clip type, so a HeightTrack may hold
// only HeightClips.
float HeightOf(const TimelineClip& clip) { return dynamic_cast<const HeightClip&>(clip).height; }

class TimelineTest : public support::WorldTest {
protected:
    /// Two clips on a track of heights, overlapping for a second, then one that slides the object.
    TimelineTest() {
        Types().Add<HeightClip>("Tests.HeightClip").Add<HeightTrack>("Tests.HeightTrack");
        WriteFile("resources/slide.json", R"({ "type": "AnimationClip",
            "tracks": [{ "property": "position.x", "keys": [[0, 0], [1, 5]] }] })");
        // The clips are listed out of order of their starts: height 1 runs from 0 to 2 and height
        // 2 from 1 to 3, which makes the overlap last from 1 to 2.
        WriteFile("resources/lift.json", R"({ "type": "Timeline", "tracks": [
            { "type": "Tests.HeightTrack", "clips": [
                { "type": "Tests.HeightClip", "start": 1, "duration": 2, "height": 2 },
                { "type": "Tests.HeightClip", "start": 0, "duration": 2, "height": 1 } ] },
            { "type": "AnimationTrack", "clips": [{ "type": "AnimationShot", "start": 0, "duration": 1,
                                                     "clip": "resources/slide.json" }] } ] })");
        LoadScene(R"({ "name": "Crate" }, { "name": "Cart" },
            { "name": "Stage", "components": [{ "type": "Director", "timeline": "resources/lift.json",
                                                 "bindings": ["@Crate", "@Cart"] }] })");
        director = Find<Director>("Stage");
    }

    static std::vector<std::string>& Lines() { return PerRun<Story>().lines; }

    Ref<Director> director;
};

TEST_F(TimelineTest, ACustomTrackMixesItsWeightedClips) {
    // The end of the latest clip: 1 + 2.
    EXPECT_DOUBLE_EQ(director->Duration(), 3);
    director->Play();
    StepSeconds(0.5f);
    EXPECT_NEAR(Find("Crate")->LocalPosition().y, 1, 1e-5f);
    // The slide covers 5 units in a second, so the tolerance of 0.2 allows for 0.04 seconds of
    // stepping.
    EXPECT_NEAR(Find("Cart")->LocalPosition().x, 2.5f, 0.2f) << "the host's own track animates the second binding";

    StepSeconds(1);
    // Half-way through the overlap, each clip counts for half.
    EXPECT_NEAR(director->Time(), 1.5, 0.02);
    EXPECT_NEAR(Find("Crate")->LocalPosition().y, 1.5f, 0.05f);

    // At about 2.5 only the clip of height 2 is left, at full weight.
    StepSeconds(1);
    EXPECT_NEAR(Find("Crate")->LocalPosition().y, 2, 1e-5f);
    // This would reach 3.5, past the end at 3, so the director stops and its time returns to 0.
    StepSeconds(1);
    EXPECT_FALSE(director->IsPlaying()) << "without wrapping it stops at the end";
    EXPECT_EQ(director->Time(), 0);
    EXPECT_EQ(Find("Cart")->LocalPosition().x, 5) << "an animation stays where its shot left it";
    EXPECT_EQ(Lines().back(), "stop");
}

TEST_F(TimelineTest, PausingHoldsTheTimeAndLoopingBeginsAgain) {
    director->wrapMode = DirectorWrapMode::Loop;
    director->Play();
    StepSeconds(0.5f);
    director->Pause();
    const double paused = director->Time();
    const int mixes = PerRun<Story>().mixes;
    StepSeconds(1);
    EXPECT_EQ(director->Time(), paused);
    EXPECT_EQ(PerRun<Story>().mixes, mixes) << "a paused director costs nothing";

    director->Resume();
    // Three seconds are the timeline's whole length, so about 0.5 becomes 3.5 and wraps to 0.5.
    StepSeconds(3);
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_NEAR(director->Time(), paused, 0.05) << "a whole pass later it is where it was";
}

TEST_F(TimelineTest, ClipsHearTheyStartAndEndAndTracksAreBoundByPosition) {
    director->SetBinding(0, Find("Cart"));
    director->Play();
    // Just past the end at 3, so that the last pause and the mixer's stop are in the story as
    // well.
    StepSeconds(3.1f);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"play 1 on Cart", "play 2 on Cart", "pause 1 on Cart",
                                                 "pause 2 on Cart", "stop"}));
    // Crate lost its place to Cart before playing began, so nothing moves it.
    EXPECT_EQ(Find("Crate")->LocalPosition().y, 0);
}

TEST_F(TimelineTest, SettingTheTimeAppliesItAtOnceWhenEvaluated) {
    // 2.5 lies past the first height clip, which ends at 2, and past the slide, which ends at 1.
    director->SetTime(2.5);
    director->Evaluate();
    EXPECT_NEAR(Find("Crate")->LocalPosition().y, 2, 1e-5f);
    EXPECT_FALSE(director->IsPlaying());

    EXPECT_EQ(Find("Cart")->LocalPosition().x, 5) << "a shot that the time jumped past leaves its end";

    director->GetObject().SetActive(false);
    director->GetObject().SetActive(true);
    EXPECT_EQ(director->Time(), 0) << "disabling stops it";
}

TEST_F(TimelineTest, AJumpPastShotsLeavesTheObjectAsTheLastOfThemEnds) {
    WriteFile("resources/back.json", R"({ "type": "AnimationClip",
        "tracks": [{ "property": "position.x", "keys": [[0, 5], [1, -3]] }] })");
    // The later shot is listed first, so applying the shots in list order would leave x at 5
    // instead of -3. The height clip only stretches the timeline to 4 seconds, past the last
    // shot's end at 3.
    WriteFile("resources/there_and_back.json", R"({ "type": "Timeline", "tracks": [
        { "type": "AnimationTrack", "clips": [
            { "type": "AnimationShot", "start": 2, "duration": 1, "clip": "resources/back.json" },
            { "type": "AnimationShot", "start": 0, "duration": 1, "clip": "resources/slide.json" } ] },
        { "type": "Tests.HeightTrack", "clips": [{ "type": "Tests.HeightClip", "start": 0, "duration": 4 }] } ] })");
    director->timeline = Content::Load<Timeline>("resources/there_and_back.json");
    // In this timeline the animation is the first track, so the two bindings change places.
    director->SetBinding(0, Find("Cart"));
    director->SetBinding(1, Find("Crate"));
    // One time after both shots but inside the timeline, and one exactly at its end.
    for (const double time : {3.5, 4.0}) {
        director->Stop();
        director->SetTime(time);
        director->Evaluate();
        EXPECT_EQ(Find("Cart")->LocalPosition().x, -3) << time;
    }

    // Played through, a frame that crosses from one shot into the next shows the next.
    director->Stop();
    // Clears the -3 left by the jumps, which would otherwise let the last check pass by itself.
    Find("Cart")->SetLocalPosition({0, 0, 0});
    director->SetTime(1.5);
    director->Play();
    // Reaches about 2.05, which is 0.05 into the second shot: 5 - 8 * 0.05 = 4.6.
    StepSeconds(0.55f);
    EXPECT_NEAR(Find("Cart")->LocalPosition().x, 5, 0.5f);
    StepSeconds(1);
    EXPECT_EQ(Find("Cart")->LocalPosition().x, -3);
}

}  // namespace
}  // namespace host
