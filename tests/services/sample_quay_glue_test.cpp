// The sample's quay as the player meets it: the sea by the jetty grows quieter as Wren walks away from
// it and louder as she comes back, and while she stands free she breathes and, now and then, idles.
#include "actionlists/g_var.h"
#include "actionlists/global_variables.h"
#include "characters/player.h"
#include "core/kick_starter.h"
#include "host/animation/animator.h"
#include "services/glue/player_animator_controller.h"
#include "services/glue/sound_volume_controller.h"
#include "speech_sound/sound.h"
#include "support/world_test.h"

namespace {

constexpr int idle = 47;
constexpr int facing = 48;

/// Opens the sample on a data folder of the test's own, and plays from the title into the quay.
class SampleQuayGlueTest : public support::WorldTest {
protected:
    void SetUp() override {
        OpenSampleTitle();
        PlaySampleIntoQuay();
    }

    static PW::Player& Wren() { return *PW::KickStarter::player(); }
    static host::Vec2 WrenAt() { return host::Vec2(Wren().GetObject().Position()); }

    /// Taps the floor at a point of the world, and lets Wren walk until she stops near it.
    static void WalkTo(host::Vec3 point) {
        Tap(ScreenPoint(point));
        host::Vec2 last = WrenAt();
        int still = 0;
        ASSERT_TRUE(StepUntil(
            [&] {
                still = WrenAt() == last ? still + 1 : 0;
                last = WrenAt();
                return still > 10;
            },
            15));
        ASSERT_LT(glm::distance(WrenAt(), host::Vec2(point)), 0.7f)
            << "Wren stops at " << WrenAt().x << "," << WrenAt().y << " on her way to " << point.x << "," << point.y;
    }

    static bool Flag(std::string_view label) {
        const auto variable = PW::GlobalVariables::GetVariable(label);
        return variable && variable->BooleanValue();
    }
};

TEST_F(SampleQuayGlueTest, TheSeaByTheJettyFadesAsWrenWalksAwayAndBack) {
    const auto sea = Find<SoundVolumeController>("SeaByTheJetty");
    const auto sound = Find<PW::Sound>("SeaByTheJetty");
    ASSERT_TRUE(sea && sound);

    WalkTo({-0.4f, -2.1f, 0});  // the jetty's walk-to point, below the sea's centre
    const float near = sea->volume;
    EXPECT_GT(near, 0.8f);
    WalkTo({3.f, -3.2f, 0});
    const float further = sea->volume;
    WalkTo({7.f, -3.f, 0});  // with the camera following her, the far end is now on the screen
    const float furthest = sea->volume;
    EXPECT_LT(further, near);
    EXPECT_LT(furthest, further);
    EXPECT_GT(furthest, 0.f) << "still within the sea's reach";
    EXPECT_NEAR(sound->MaxVolume(), sound->relativeVolume * furthest, 1e-4f) << "what the sound plays at";

    WalkTo({3.f, -3.2f, 0});  // the far end is off the screen from the jetty, and the jetty from here
    WalkTo({-0.4f, -2.1f, 0});
    EXPECT_NEAR(sea->volume, near, 0.05f);
    EXPECT_NEAR(sound->audioSource()->volume, sound->relativeVolume * sea->volume, 0.05f) << "heard as loud again";
}

TEST_F(SampleQuayGlueTest, StandingFreeWrenBreathesAndNowAndThenIdles) {
    WalkTo({-2.5f, -2.9f, 0});
    EXPECT_EQ(PW::GlobalVariables::GetIntegerValue(idle), 0);
    // Her idle states write their facing: down 0, right 2, up 3.
    const auto animator = Wren().GetComponentInChildren<host::Animator>();
    ASSERT_TRUE(animator);
    const auto state = animator->CurrentState(0);
    const int idleFacing = state.IsName("Idle_D") ? 0 : state.IsName("Idle_R") ? 2 : state.IsName("Idle_U") ? 3 : -1;
    ASSERT_GE(idleFacing, 0) << "she stands in an idle state";
    EXPECT_EQ(PW::GlobalVariables::GetIntegerValue(facing), idleFacing);

    StepSeconds(0.6f);
    EXPECT_TRUE(Flag(PlayerAnimatorControllerInfo::IsStartBreathGVarName)) << "half a second on, she breathes";
    EXPECT_FALSE(Flag(PlayerAnimatorControllerInfo::IsBreathWasStartedGVarName));
    EXPECT_EQ(PW::GlobalVariables::GetIntegerValue(idle), 0) << "too soon for an idle";

    ASSERT_TRUE(StepUntil([] { return PW::GlobalVariables::GetIntegerValue(idle) != 0; }, 10.5f));
    EXPECT_GE(PW::GlobalVariables::GetIntegerValue(idle), 1);
    EXPECT_LE(PW::GlobalVariables::GetIntegerValue(idle), 2) << "Wren has two idles";
    EXPECT_LT(PlayerAnimatorController::timer(), 0.1f) << "the idle timer starts again";

    // Walking leaves the idle state, which puts the idle away.
    Tap(ScreenPoint(host::Vec3{-5.f, -2.6f, 0}));
    ASSERT_TRUE(StepUntil([] { return PW::GlobalVariables::GetIntegerValue(idle) == 0; }, 2));
}

}  // namespace
