/*
 * Checks how a hotspot's own state and its camera limit combine, which hotspot a detector selects
 * among those in its trigger, and how a highlight behaves without a fade. Changes to cameras,
 * positions and highlights are followed by at least one frame before the result is read.
 */
#include <fmt/format.h>

#include "cameras/game_camera.h"
#include "cameras/main_camera.h"
#include "core/kick_starter.h"
#include "interaction/detect_hotspots.h"
#include "interaction/highlight.h"
#include "interaction/hotspot.h"
#include "interaction_fixture.h"
#include "persistence/remember.h"

namespace interaction_tests {
namespace {

class HotspotTest : public InteractionTest {};

TEST_F(HotspotTest, ACameraLimitedHotspotSavedUnderAnotherCameraComesBack) {
    StartGame(R"({ "name": "Here", "components": [{ "type": "GameCamera2D" }] },
        { "name": "There", "components": [{ "type": "GameCamera2D" }] },
        { "name": "Sign", "components": [{ "type": "BoxShape2D" },
            { "type": "Hotspot", "limitToCamera": "@There" }, { "type": "RememberHotspot" }] },
        { "name": "Keeper", "components": [{ "type": "BoxShape2D" },
            { "type": "Hotspot", "limitToCamera": "@There" }, { "type": "RememberNPC" }] })");
    auto& camera = *PW::KickStarter::mainCamera();
    // A character's record keeps its hotspot as the hotspot's own record does.
    for (const char* name : {"Sign", "Keeper"}) {
        camera.SetGameCamera(Find<PW::_Camera>("Here").Get());
        Step();
        PW::Hotspot& hotspot = *Find<PW::Hotspot>(name);
        // The hotspot's own state becomes on, yet IsOn stays false while the camera Here is
        // active: it needs both the state and the camera.
        hotspot.TurnOn();
        ASSERT_FALSE(hotspot.IsOn()) << name << " is off under another camera";

        // Looked up by the common type, so the loop serves both the RememberHotspot on Sign and
        // the RememberNPC on Keeper.
        auto& remember = *Find<PW::Remember>(name);
        // Saves while the limit holds the hotspot off. A record of what IsOn says now would load
        // as off, and the hotspot would stay off under There.
        remember.LoadData(remember.SaveData());
        camera.SetGameCamera(Find<PW::_Camera>("There").Get());
        Step();
        EXPECT_TRUE(hotspot.IsOn()) << name << ": its own state was saved, not the camera's";

        // The opposite case: the return of the right camera may bring back only what the limit
        // took away, not a hotspot that was itself turned off.
        hotspot.TurnOff();
        camera.SetGameCamera(Find<PW::_Camera>("Here").Get());
        camera.SetGameCamera(Find<PW::_Camera>("There").Get());
        Step();
        EXPECT_FALSE(hotspot.IsOn()) << name << ": turned off by hand, it stays off";
    }
}

class DetectorTest : public InteractionTest {
protected:
    DetectorTest() {
        // The trigger has a radius of 3: Far, at 2.5, starts inside it, and Near, at 20, starts
        // outside. Moved to 1, Near is the closer of the two although Far was detected first.
        StartGame(R"({ "name": "Detector", "components": [{ "type": "Body3D", "isKinematic": true },
                { "type": "SphereShape3D", "radius": 3, "isTrigger": true }, { "type": "DetectHotspots" }] },
            { "name": "Far", "position": [2.5, 0, 0], "components": [{ "type": "BoxShape3D" }, { "type": "Hotspot" }] },
            { "name": "Near", "position": [20, 0, 0], "components": [{ "type": "BoxShape3D" }, { "type": "Hotspot" }] })");
    }
    PW::DetectHotspots& Detector() const { return *Find<PW::DetectHotspots>("Detector"); }
    static void Settle() { StepSeconds(0.1f); }
};

TEST_F(DetectorTest, TheNearestDetectedHotspotIsSelectedUntilItLeaves) {
    Settle();
    ASSERT_EQ(Detector().GetSelected().Get(), Find<PW::Hotspot>("Far").Get());
    Find("Near")->SetPosition({1, 0, 0});
    Settle();
    EXPECT_EQ(Detector().GetSelected().Get(), Find<PW::Hotspot>("Near").Get()) << "not the first detected";
    EXPECT_EQ(Detector().GetAllDetectedHotspots().size(), 2U);

    Find("Near")->SetPosition({20, 0, 0});
    Settle();
    EXPECT_EQ(Detector().GetSelected().Get(), Find<PW::Hotspot>("Far").Get()) << "the one that left is forgotten";
}

TEST_F(DetectorTest, CyclingWrapsAround) {
    // The constructor has already started the game, so this takes effect while it runs, before
    // Near comes into range.
    Settings().hotspotsInVicinity = PW::HotspotsInVicinity::CycleMultiple;
    Find("Near")->SetPosition({1, 0, 0});
    Settle();
    // The test does not assume which hotspot comes first. With two of them, two steps in either
    // direction make a full round and must end where they began.
    const auto first = Detector().GetSelected();
    Detector().CycleHotspots(true);
    const auto second = Detector().GetSelected();
    EXPECT_NE(first, second);
    Detector().CycleHotspots(true);
    EXPECT_EQ(Detector().GetSelected(), first) << "from the last to the first";
    Detector().CycleHotspots(false);
    Detector().CycleHotspots(false);
    EXPECT_EQ(Detector().GetSelected(), first) << "and back";
}

TEST_F(HotspotTest, AHighlightWithoutFadeTimeIsAtOnceOn) {
    // A fade time of 0 leaves nothing to divide by when the progress of the fade is worked out, so
    // the intensity has to reach exactly 1, and then exactly 0, after one frame.
    StartGame(R"({ "name": "Lamp", "components": [{ "type": "Highlight", "fadeTime": 0 }] })");
    PW::Highlight& highlight = *Find<PW::Highlight>("Lamp");
    highlight.HighlightOn();
    Step();
    EXPECT_FLOAT_EQ(highlight.GetHighlightIntensity(), 1);
    highlight.HighlightOff();
    Step();
    EXPECT_FLOAT_EQ(highlight.GetHighlightIntensity(), 0);
}

}  // namespace
}  // namespace interaction_tests
