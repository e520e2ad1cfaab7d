// The sample's workshop as a player meets it: a tap on a hotspot walks the keeper to its marker over
// the room's navigation mesh before its list runs, from wherever she stands.
#include "actionlists/action_list.h"
#include "actionlists/g_var.h"
#include "actionlists/global_variables.h"
#include "characters/player.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "host/objects/scene.h"
#include "scene_objects/drag_track.h"
#include "scene_objects/moveable_drag.h"
#include "support/world_test.h"

namespace interaction_tests {
namespace {

struct Case {
    const char* name;
    const char* hotspot;
    const char* walkFirstTo = nullptr;  ///< Where she walks first: into view of the hotspot, or across the room.
    bool drawerOut = false;             ///< The bench's drawer is pulled out first, into the way along the bench.
};

void PrintTo(const Case& test, std::ostream* out) { *out << test.name; }

class SampleWorkshop : public support::WorldTest, public testing::WithParamInterface<Case> {
protected:
    /// Plays from the title into the workshop, where the keeper is in control.
    void OpenWorkshop() {
        OpenSampleTitle();
        Tap(ScreenPoint(*Find("Hotspots/Workshop")));
        ASSERT_TRUE(StepUntil([] { return host::Scenes::Active()->Name() == "workshop"; })) << "the title opens it";
        StepSeconds(1.5f);
    }

    /// How far the keeper is from a point, along the floor.
    static float KeeperFrom(host::Vec3 point) {
        const host::Vec3 way = PW::KickStarter::player()->GetObject().Position() - point;
        return glm::length(host::Vec2(way.x, way.z));
    }
};

TEST_P(SampleWorkshop, AHotspotWalksTheKeeperToItsMarkerBeforeItsListRuns) {
    const auto [name, hotspotName, walkFirstTo, drawerOut] = GetParam();
    OpenWorkshop();
    if (HasFatalFailure()) return;
    if (drawerOut) {
        Drag(ScreenPoint(*Find("Draggables/Drawer/Knob")), ScreenPoint(Find("Targets/KnobOut")->Position()));
        StepSeconds(2);
        ASSERT_EQ(PW::GlobalVariables::GetVariable("WorkshopDrawerOpen")->GetValue(), "True") << "the drawer is out";
    }
    if (walkFirstTo) {
        Tap(ScreenPoint(*Find(walkFirstTo)));
        StepSeconds(4);
    }
    const std::string hotspot = std::string("Hotspots/") + hotspotName;
    const host::Vec3 marker = Find(hotspot + "/Marker")->Position();
    const auto list = Find<PW::ActionList>(hotspot + "/Use");
    ASSERT_GT(KeeperFrom(marker), 0.6f) << "she starts away from it";

    // Where she is as it begins: a list may hand control to another player, or move her on.
    const auto distanceAtStart = std::make_shared<std::optional<float>>();
    PW::EventManager::OnBeginActionList().Subscribe(
        [list = list.Get(), distanceAtStart, marker](PW::ActionList* begun, PW::ActionListAsset*, int, bool) {
            if (begun == list && !*distanceAtStart) *distanceAtStart = KeeperFrom(marker);
        });
    Tap(ScreenPoint(*Find(hotspot)));
    ASSERT_TRUE(StepUntil([&] { return distanceAtStart->has_value(); }, 20)) << "its list runs";
    EXPECT_LT(**distanceAtStart, 0.3f) << "at its marker";
}

INSTANTIATE_TEST_SUITE_P(
    EachHotspot, SampleWorkshop,
    testing::Values(Case{"Mug", "Mug"}, Case{"ChalkMark", "ChalkMark"}, Case{"FollowPlate", "FollowPlate"},
                    Case{"OrbitPlate", "OrbitPlate"}, Case{"EyesPlate", "EyesPlate"},
                    Case{"Bell", "Bell", "Targets/BellFloor"}, Case{"Screen", "Screen"}, Case{"Door", "Door"},
                    Case{"OrbitPlatePastTheOpenDrawer", "OrbitPlate", "Hotspots/Screen/Marker", true}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

using SampleWorkshopBead = SampleWorkshop;

// The bead pushed along its rail, up the bend and over its top stays at the stop at the bend's far
// end: it arrives there once, and does not fall back to be pulled up again, over and over.
TEST_F(SampleWorkshopBead, StaysAtTheStopOnTheBend) {
    OpenWorkshop();
    if (HasFatalFailure()) return;
    const auto bead = Find<PW::Moveable_Drag>("Draggables/Bead");
    const auto arrived = Find<PW::ActionList>("Lists/BeadArrived");
    const auto arrivals = std::make_shared<int>(0);
    PW::EventManager::OnBeginActionList().Subscribe(
        [list = arrived.Get(), arrivals](PW::ActionList* begun, PW::ActionListAsset*, int, bool) {
            if (begun == list) ++*arrivals;
        });

    host::Vec2 finger = ScreenPoint(bead->GetObject());
    FingerDown(finger);
    for (const char* target : {"Targets/BeadPast", "Targets/BeadUp", "Targets/BeadOver", "Targets/BeadBeyond"}) {
        const host::Vec2 from = finger, to = ScreenPoint(Find(target)->Position());
        for (int frame = 1; frame <= 30; ++frame) {
            finger = host::Lerp(from, to, static_cast<float>(frame) / 30.f);
            FingerMove(finger);
        }
    }
    FingerUp(finger);
    ASSERT_TRUE(StepUntil([&] { return *arrivals > 0; }, 3)) << "it reaches the stop";
    ASSERT_EQ(bead->track->GetObject().Name(), "BeadBend");
    StepSeconds(0.5f);
    const host::Vec3 stop = bead->GetObject().Position();
    float farthest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        farthest = std::max(farthest, glm::length(bead->GetObject().Position() - stop));
    }
    EXPECT_EQ(*arrivals, 1) << "it arrives once";
    EXPECT_LT(farthest, 0.01f) << "it stays where it stopped";
    EXPECT_GT(bead->trackValue, 0.99f);
}

}  // namespace
}  // namespace interaction_tests
