/*
 * Checks the scene settings of a running game: when their perspective override counts, when the
 * default interface sound is reported as missing, and what a lookup of an unknown attribute gives.
 * Each test starts its own game with one "Mute" object and changes the settings that KickStarter
 * hands out.
 */
#include "core/scene_settings.h"
#include "core/kick_starter.h"
#include "core/settings_manager.h"
#include "speech_sound/sound.h"
#include "support/game_test.h"

namespace {

using PW::CameraPerspective;
using PW::MovingTurning;
using PW::SceneSettings;

class SceneSettingsTest : public support::GameTest {
protected:
    SceneSettingsTest() { StartGame(R"({ "name": "Mute", "components": [{ "type": "Sound" }] })"); }

    static SceneSettings& Scene() { return *PW::KickStarter::sceneSettings(); }
};

TEST_F(SceneSettingsTest, OverridesThePerspectiveOnlyWhenItDiffers) {
    // These global values are the baseline the rows are compared with. An override counts if
    // either the perspective or the plane departs from them, so TwoD with ScreenSpace still gives
    // true.
    Settings().cameraPerspective = CameraPerspective::TwoD;
    Settings().movingTurning = MovingTurning::Engine2D;
    const struct {
        bool overrides;
        CameraPerspective perspective;
        MovingTurning plane;
        bool expected;
    } cases[] = {
        {false, CameraPerspective::ThreeD, MovingTurning::Engine2D, false},
        {true, CameraPerspective::ThreeD, MovingTurning::Engine2D, true},
        {true, CameraPerspective::TwoD, MovingTurning::Engine2D, false},
        {true, CameraPerspective::TwoD, MovingTurning::ScreenSpace, true},
    };
    for (const auto& [overrides, perspective, plane, expected] : cases) {
        Scene().overrideCameraPerspective = overrides;
        Scene().cameraPerspective = perspective;
        Scene().movingTurning = plane;
        EXPECT_EQ(Scene().OverridesCameraPerspective(), expected) << static_cast<int>(perspective);
    }
    // The static queries see what the last row left in force, the ScreenSpace override, so this
    // pair depends on the order of the rows.
    EXPECT_FALSE(SceneSettings::IsEngine2D());
    EXPECT_TRUE(SceneSettings::ActInScreenSpace());
}

TEST_F(SceneSettingsTest, AnInterfaceSoundNeedsSomewhereToPlay) {
    const auto clip = std::make_shared<host::AudioClip>();
    clip->name = "Click";
    Scene().PlayDefaultSound(clip, false, false);
    EXPECT_EQ(TakeLog("Cannot play audio 'Click' since no Default Sound is defined"), 1);

    // A sound without an audio source plays nothing.
    Scene().defaultSound = Find<PW::Sound>("Mute");
    Scene().PlayDefaultSound(clip, false, false);
    Scene().PlayDefaultSound(clip, true, false);
    Scene().PlayDefaultSound(nullptr, false, false);
}

TEST_F(SceneSettingsTest, AttributesAreFoundByIdentifier) {
    EXPECT_FALSE(Scene().GetAttribute(-1));
    EXPECT_FALSE(Scene().GetAttribute(0));
}

}  // namespace
