/*
 * Tests two small helpers that puzzles share and that do not depend on each other. The circle
 * checks are plain functions tried on numbers with no scene, while the sound base class runs in a
 * small scene through a subclass whose poll plays or stops the loop from a flag the test sets.
 */
#include "host/audio/audio_source.h"
#include "puzzles/common/geometry_utils.h"
#include "puzzles/common/single_sound_controller_base.h"
#include "speech_sound/sound.h"
#include "support/game_test.h"

namespace {

using Puzzle_Games::GeometryUtils;

TEST(GeometryUtils, CirclesMeetWithinOneUnit) {
    // The offset is 3 across and 4 up, so the distance is exactly 5, the radius.
    EXPECT_TRUE(GeometryUtils::IsCircleContainPoint({1, 1}, 5, {4, 5}));  // on the edge
    EXPECT_FALSE(GeometryUtils::IsCircleContainPoint({1, 1}, 5, {4, 5.01f}));
    struct Case {
        float radius1, radius2, distance;
        bool intersect, tangent;
    };
    // The radii add up to 30. Circles count as tangent from 29 to 31 and as intersecting up to 29,
    // so at 29 both hold and at 29.5 only tangency does.
    for (const auto& [radius1, radius2, distance, intersect, tangent] : {
             Case{10, 20, 29, true, true},
             Case{10, 20, 29.5f, false, true},
             Case{10, 20, 31, false, true},
             Case{10, 20, 31.5f, false, false},
             Case{10, 20, 20, true, false},
         }) {
        EXPECT_EQ(GeometryUtils::IsCircleIntersectCircle(radius1, radius2, distance), intersect) << distance;
        EXPECT_EQ(GeometryUtils::IsCircleTangentToCircle(radius1, radius2, distance), tangent) << distance;
    }
}

/// Plays while `moving`.
struct MoveSound : Puzzle_Games::SingleSoundControllerBase {
    bool moving = false;
    void PollSoundState() override {
        if (moving) {
            Play();
        } else {
            Stop();
        }
    }
};

class SingleSoundTest : public support::GameTest {
protected:
    SingleSoundTest() {
        // The type must be registered and the tone written before the scene starts, since the
        // scene refers to both by name.
        host::Types().Add<MoveSound>("Tests.MoveSound");
        WriteTone("move.wav", 0.5f);
        StartGame(R"({ "name": "Cart", "components": [{ "type": "AudioSource" }, { "type": "Sound" },
                       { "type": "Tests.MoveSound", "_moveClip": "move.wav" }] })");
        mover = Find<MoveSound>("Cart");
        sound = Find<PW::Sound>("Cart");
        mover->Initialize();
    }

    host::Ref<MoveSound> mover;
    host::Ref<PW::Sound> sound;
};

TEST_F(SingleSoundTest, TheLoopPlaysWhileThePollSaysSoUntilDisabled) {
    mover->moving = true;
    Step(2);
    EXPECT_FALSE(sound->IsPlaying());  // not checked, so stopped

    mover->ShouldCheckSoundState = true;
    Step(2);
    ASSERT_TRUE(sound->IsPlaying());
    EXPECT_TRUE(sound->audioSource()->loop);
    EXPECT_EQ(sound->audioSource()->clip, mover->GetAudioClip());
    // Twice the length of the half-second tone, so only a looping sound is still playing.
    StepSeconds(1);
    EXPECT_TRUE(sound->IsPlaying());

    mover->moving = false;
    Step(2);
    EXPECT_FALSE(sound->IsPlaying());

    mover->moving = true;
    Step(2);
    // Disabling silences the sound at once, without a step, and though the flag is still set, the
    // later steps must not start it again.
    mover->Disable();
    EXPECT_FALSE(sound->IsPlaying());
    Step(2);
    EXPECT_FALSE(sound->IsPlaying());
}

}  // namespace
