// The sample's first room as a player meets it: a tap on the floor walks Wren there, and a tap on the
// ferry timetable selects and labels it, walks to its marker, turns to it and reads it; by finger, by
// the desktop's pointer standing in for a finger, and by controller.
#include <fmt/format.h>

#include "actionlists/g_var.h"
#include "actionlists/global_variables.h"
#include "characters/player.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "host/objects/scene.h"
#include "host/render/screen.h"
#include "host/render/texture.h"
#include "interaction/hotspot.h"
#include "interaction/input_system_integration.h"
#include "interaction/player_input.h"
#include "interaction/player_interaction.h"
#include "menus/menu.h"
#include "menus/menu_element.h"
#include "menus/player_menus.h"
#include "speech_sound/dialog.h"
#include "speech_sound/speech.h"
#include "support/world_test.h"

namespace interaction_tests {
namespace {

enum class Device { Finger, Pointer, Controller };

std::string_view NameOf(Device device) {
    switch (device) {
        case Device::Finger: return "Finger";
        case Device::Pointer: return "Pointer";
        case Device::Controller: return "Controller";
    }
    return "";
}

/// Opens the sample on a data folder of the test's own, and plays from the title into the quay.
class SampleQuayTest : public support::WorldTest {
protected:
    /// A point of the quay's walkable floor, right of where Wren starts.
    static constexpr host::Vec3 floor{-2.5f, -2.9f, 0};

    void OpenQuay(Device device, bool doubleTapHotspots) {
        Restart(SourceFolder() / "sample");
        host::Scenes::Load(0);
        host::Scenes::ApplyRequests();
        Settings().doubleTapHotspots = doubleTapHotspots;
        // As the desktop program does: the held left button is a finger.
        if (device == Device::Pointer) host::Input::SetTouchSimulation(true);
        EXPECT_EQ(Settings().inputMethod, PW::InputMethod::TouchScreen);
        StepSeconds(1);
        Tap({640, 375});  // "New game"
        ASSERT_TRUE(StepUntil([] { return host::Scenes::Active()->Name() == "quay"; })) << "the title opens the quay";
        StepSeconds(0.5f);
        Tap({1160, 60});  // the skip button, over the opening
        ASSERT_TRUE(StepUntil([] { return IsTrue("SeenOpening"); }, 5));
        ASSERT_TRUE(StepUntil([] { return PW::KickStarter::stateHandler()->IsInGameplay(); }, 5));
        StepSeconds(0.5f);
        if (device == Device::Controller) {
            // The story pins touch through the input bridge; a controller plays the room without it.
            for (const auto& bridge : host::FindAll<::InputSystemIntegration>()) bridge->DestroyNow();
            Settings().inputMethod = PW::InputMethod::KeyboardOrController;
        }
    }

    static PW::SettingsManager& Settings() { return *PW::KickStarter::settingsManager(); }
    static PW::PlayerInteraction& Interactions() { return *PW::KickStarter::playerInteraction(); }
    static PW::Player& Wren() { return *PW::KickStarter::player(); }
    static host::Vec2 WrenAt() { return host::Vec2(Wren().GetObject().Position()); }

    static bool IsTrue(std::string_view label) {
        const auto variable = PW::GlobalVariables::GetVariable(label);
        return variable && variable->BooleanValue();
    }

    /// Taps, clicks or presses at a point of the screen, as a device does.
    static void Touch(Device device, host::Vec2 point) {
        switch (device) {
            case Device::Finger: return Tap(point);
            case Device::Pointer: Click(point); return Step();
            case Device::Controller:
                AimCursor(point);
                Press(host::Control::PadSouth);
                return Step();
        }
    }

    /// Pushes the right stick until the framework's cursor is over a point.
    static void AimCursor(host::Vec2 point) {
        const bool arrived = StepUntil(
            [&] {
                const host::Vec2 way = point - PW::KickStarter::playerInput()->GetMousePosition();
                // Pushed less as it nears, so that it settles rather than overshooting.
                const float distance = glm::length(way);
                const host::Vec2 push = distance > 4 ? way / std::max(distance, 100.f) : host::Vec2(0);
                SetControl(host::Control::PadRightX, push.x);
                SetControl(host::Control::PadRightY, push.y);
                return push == host::Vec2(0);
            },
            10);
        ASSERT_TRUE(arrived) << "the stick brings the cursor to " << point.x << "," << point.y;
    }

    static std::shared_ptr<PW::Menu> HotspotLabel() { return PW::PlayerMenus::GetMenuWithName("Hotspot"); }

    static std::string LatestSpeech() {
        const auto speech = PW::KickStarter::dialog()->GetLatestSpeech();
        return speech ? speech->FullText() : "";
    }
};

struct Way {
    Device device;
    bool doubleTapHotspots;
};

class SampleQuayWays : public SampleQuayTest, public testing::WithParamInterface<Way> {};

std::string WayName(const testing::TestParamInfo<Way>& info) {
    return fmt::format("{}{}", NameOf(info.param.device), info.param.doubleTapHotspots ? "DoubleTap" : "SingleTap");
}

TEST_P(SampleQuayWays, ATapOnTheFloorWalksWrenThere) {
    const auto [device, doubleTapHotspots] = GetParam();
    OpenQuay(device, doubleTapHotspots);
    if (HasFatalFailure()) return;
    const host::Vec2 start = WrenAt();
    Touch(device, ScreenPoint(floor));
    ASSERT_TRUE(StepUntil([] { return glm::distance(WrenAt(), host::Vec2(floor)) < 0.2f; }, 8))
        << "Wren went from " << start.x << "," << start.y << " to " << WrenAt().x << "," << WrenAt().y;
    EXPECT_FALSE(Interactions().GetActiveHotspot()) << "the floor selects nothing";
}

TEST_P(SampleQuayWays, ATapOnTheTimetableLabelsItWalksTurnsAndReadsIt) {
    const auto [device, doubleTapHotspots] = GetParam();
    OpenQuay(device, doubleTapHotspots);
    if (HasFatalFailure()) return;
    const auto timetable = Find<PW::Hotspot>("Hotspots/Timetable");
    const auto selected = std::make_shared<std::vector<PW::Hotspot*>>();
    PW::EventManager::OnHotspotSelect().Subscribe([selected](PW::Hotspot* hotspot) { selected->push_back(hotspot); });
    // She starts facing the wall; a walk along the quay first turns her away, so that the turn shows.
    Touch(device, ScreenPoint(floor));
    ASSERT_TRUE(StepUntil([] { return glm::distance(WrenAt(), host::Vec2(floor)) < 0.2f; }, 8));
    ASSERT_NE(Wren().GetSpriteDirection(), "_U");
    StepSeconds(2);  // while the camera settles
    selected->clear();
    const auto point = [this] { return ScreenPoint(*Find("Hotspots/Timetable")); };

    Touch(device, point());
    Step(2);
    EXPECT_EQ(Interactions().GetActiveHotspot().Get(), timetable.Get()) << "the tap selects it";
    // On its way the controller's cursor may pass over the noticeboard beside it.
    ASSERT_FALSE(selected->empty()) << "its selection is raised, for its highlight";
    EXPECT_EQ(selected->back(), timetable.Get());
    ASSERT_TRUE(HotspotLabel());
    EXPECT_TRUE(HotspotLabel()->IsOn()) << "its label shows";
    const auto name = HotspotLabel()->GetElementWithName("Name");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->GetLabel(0, 0), "Ferry timetable");

    // Only a touch waits for a second tap; a controller's press is a click.
    if (doubleTapHotspots && device != Device::Controller) {
        StepSeconds(1);
        EXPECT_EQ(LatestSpeech(), "") << "the first tap only selects";
        EXPECT_GT(glm::distance(WrenAt(), host::Vec2(Find("Markers/Timetable")->Position())), 0.3f) << "nor walks";
        Touch(device, point());
    }

    const host::Vec2 marker(Find("Markers/Timetable")->Position());
    ASSERT_TRUE(StepUntil([&] { return !LatestSpeech().empty(); }, 8)) << "the list starts";
    EXPECT_LT(glm::distance(WrenAt(), marker), 0.2f) << "at its marker";
    EXPECT_EQ(LatestSpeech(), "The evening ferry: due at eight o'clock, without fail.");
    EXPECT_EQ(Wren().GetSpriteDirection(), "_U") << "turned to it";
    EXPECT_TRUE(StepUntil([] { return IsTrue("ReadTimetable"); }, 20)) << "its list ran to the end";
}

TEST_F(SampleQuayTest, ByControllerTheLockersReelsTurn) {
    OpenQuay(Device::Controller, false);
    if (HasFatalFailure()) return;
    Touch(Device::Controller, ScreenPoint(*Find("Hotspots/Locker")));
    ASSERT_TRUE(StepUntil([this] { return Find("Puzzles/Locker/Canvas")->IsActive(); }, 10));
    StepSeconds(0.5f);
    const auto reel = PW::GlobalVariables::GetVariable("LockerReel1");
    ASSERT_TRUE(reel);
    const int before = reel->IntegerValue();
    Touch(Device::Controller, ScreenPoint(*Find("Puzzles/Locker/Canvas/Reel1")));
    EXPECT_TRUE(StepUntil([&] { return reel->IntegerValue() != before; }, 2)) << "the framework's pointer turns it";
}

TEST_F(SampleQuayTest, ALineOfSpeechStaysOnTheScreenLongEnoughToBeRead) {
    OpenQuay(Device::Finger, false);
    if (HasFatalFailure()) return;
    const std::string clue = "On the back, in Tobias's hand: 'Locker: count what the sea gives.'";
    Touch(Device::Finger, ScreenPoint(*Find("Hotspots/Timetable")));
    ASSERT_TRUE(StepUntil([&] { return LatestSpeech() == clue; }, 20)) << "the timetable's clue is spoken";
    const auto subtitles = PW::PlayerMenus::GetMenuWithName("Subtitles");
    ASSERT_TRUE(subtitles);
    const auto line = subtitles->GetElementWithName("Line");
    ASSERT_TRUE(line);

    // Read at fifteen characters a second, from its first letter.
    StepSeconds(static_cast<float>(clue.size()) / 15);
    EXPECT_TRUE(subtitles->IsOn());
    EXPECT_EQ(line->GetLabel(0, 0), clue) << "the whole line is still shown";
}

TEST_F(SampleQuayTest, TheOpeningsNarrationStandsInTheMiddleOfItsBox) {
    Restart(SourceFolder() / "sample");
    host::Scenes::Load(0);
    host::Scenes::ApplyRequests();
    StepSeconds(1);
    Tap({640, 375});  // "New game"
    ASSERT_TRUE(StepUntil([] { return host::Scenes::Active()->Name() == "quay"; }));
    ASSERT_TRUE(StepUntil([] { return !LatestSpeech().empty(); }, 5)) << "the opening narrates";
    StepSeconds(1);

    // The narration's box is where the characters' lines show theirs; its letters are the light pixels
    // well inside its frame.
    const auto subtitles = PW::PlayerMenus::GetMenuWithName("Subtitles");
    ASSERT_TRUE(subtitles);
    const host::Rect box = subtitles->GetRect();
    const host::Bitmap screen = host::Screen::Capture();
    int left = screen.width;
    int right = -1;
    for (int y = static_cast<int>(box.y) + 30; y < static_cast<int>(box.YMax()) - 30; ++y) {
        for (int x = static_cast<int>(box.x) + 40; x < static_cast<int>(box.XMax()) - 40; ++x) {
            const host::Color colour = screen.At(x, y);
            if (colour.r < 0.85f || colour.b < 0.7f) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    ASSERT_GE(right, left) << "the narration is drawn";
    EXPECT_NEAR((left + right) / 2.f, box.Centre().x, 24)
        << "from " << left << " to " << right << " in a box from " << box.x << " to " << box.XMax();
}

INSTANTIATE_TEST_SUITE_P(EachWay, SampleQuayWays,
                         testing::Values(Way{Device::Finger, false}, Way{Device::Finger, true},
                                         Way{Device::Pointer, false}, Way{Device::Pointer, true},
                                         Way{Device::Controller, false}, Way{Device::Controller, true}),
                         WayName);

}  // namespace
}  // namespace interaction_tests
