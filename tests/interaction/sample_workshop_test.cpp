// The sample's workshop as a desktop player meets it: reached from the title by the mouse, which stands in
// for a finger there as on the title, with its draggables, its pause menu and its bell.
#include <fmt/format.h>

#include "actionlists/g_var.h"
#include "actionlists/global_variables.h"
#include "characters/player.h"
#include "core/kick_starter.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "host/objects/scene.h"
#include "host/render/camera.h"
#include "host/render/screen.h"
#include "host/render/texture.h"
#include "interaction/hotspot.h"
#include "interaction/player_qte.h"
#include "menus/menu.h"
#include "menus/player_menus.h"
#include "support/world_test.h"

namespace interaction_tests {
namespace {

// OpenWorkshop restarts the game, and two of the tests call it several times, so the helpers look
// up the keeper, the variables and the menus afresh on each call instead of holding on to them.
class SampleWorkshopTest : public support::WorldTest {
protected:
    /// "Resume" on the pause menu, in pixels with y up.
    static constexpr host::Vec2 resume{640, 514};

    /// Opens the title as the desktop program does, and clicks its way into the workshop.
    void OpenWorkshop() {
        Restart(SourceFolder() / "sample");
        // Switched on before the title loads, so that the title finds it already on. The first
        // test checks that it is still on in the workshop.
        host::Input::SetTouchSimulation(true);
        host::Scenes::Load(0);
        // Load only asks for the scene; the request is carried out here, so the steps that follow
        // already run in the title.
        host::Scenes::ApplyRequests();
        StepSeconds(1);
        Click(ScreenPoint(*Find("Hotspots/Workshop")));
        // A failed ASSERT leaves only this helper, not the test that called it. That is why each
        // caller looks at HasFatalFailure before it goes on.
        ASSERT_TRUE(StepUntil([] { return host::Scenes::Active()->Name() == "workshop"; })) << "the title's click";
        StepSeconds(1.5f);
    }

    // Returned by value, so a position kept as a starting point does not follow the keeper when
    // she moves.
    static host::Vec3 KeeperAt() { return PW::KickStarter::player()->GetObject().Position(); }

    // A label that matches no variable reads as false, so the expectation fails instead of the
    // test crashing.
    static bool IsTrue(std::string_view label) {
        const auto variable = PW::GlobalVariables::GetVariable(label);
        return variable && variable->BooleanValue();
    }

    // A menu that does not exist counts as off. Waiting for a menu to go therefore means something
    // only after it has been seen on, which is why the tests first wait for the pause menu to
    // open.
    static bool IsMenuOn(std::string_view name) {
        const auto menu = PW::PlayerMenus::GetMenuWithName(name);
        return menu && menu->IsOn();
    }
};

TEST_F(SampleWorkshopTest, TheMouseIsAFingerAfterTheTitleToo) {
    OpenWorkshop();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(host::Input::IsTouchSimulated()) << "the title's bridge gave back what it found";

    const host::Vec3 start = KeeperAt();
    Click({300, 150});
    StepSeconds(3);
    EXPECT_GT(glm::distance(KeeperAt(), start), 1.f) << "a click on the boards walks the keeper";

    Press(host::Control::Escape);
    ASSERT_TRUE(StepUntil([] { return IsMenuOn("Pause"); }, 2));
    StepSeconds(0.5f);
    Click(resume);
    EXPECT_TRUE(StepUntil([] { return !IsMenuOn("Pause"); }, 2)) << "the pause menu's buttons take clicks";
}

TEST_F(SampleWorkshopTest, APressThatTakesTheDrawerDoesNotWalkTheKeeper) {
    // Each pass opens the workshop again, so the second drag also finds the drawer as the game
    // starts with it.
    for (const bool byMouse : {false, true}) {
        const auto way = byMouse ? "by the mouse" : "by a finger";
        OpenWorkshop();
        if (HasFatalFailure()) return;
        const host::Vec3 start = KeeperAt();
        // Both ends of the drag are worked out before the press, so the path stays the same while
        // the knob moves with the drawer.
        const host::Vec2 knob = ScreenPoint(*Find("Draggables/Drawer/Knob"));
        const host::Vec2 out = ScreenPoint(Find("Targets/KnobOut")->Position());
        if (byMouse) {
            MovePointer(knob);
            // The pointer rests on the knob for a frame before the button goes down, so the press
            // lands on something already under the pointer.
            Step();
            SetControl(host::Control::MouseLeft, 1);
            // Twenty moves of a twentieth each: i = 10 is halfway and i = 20 lands exactly on the
            // target. The step comes before the move, so the press itself gets a frame at the
            // knob.
            for (int i = 1; i <= 20; ++i) {
                Step();
                MovePointer(host::Lerp(knob, out, static_cast<float>(i) / 20));
            }
            // The loop's last move has not had a frame yet. Without this step the button would be
            // released before the game saw the pointer at the end of the path.
            Step();
            SetControl(host::Control::MouseLeft, 0);
        } else {
            Drag(knob, out);
        }
        // Long enough for a walk to show, had the press also been taken as a click on the floor.
        StepSeconds(2);
        EXPECT_TRUE(IsTrue("WorkshopDrawerOpen")) << way << ": the drawer came out";
        EXPECT_LT(glm::distance(KeeperAt(), start), 0.05f) << way << ": she stays where she stood";
    }
}

TEST_F(SampleWorkshopTest, TheFirstPressAfterThePauseMenuReachesAQuickTimeEvent) {
    OpenWorkshop();
    if (HasFatalFailure()) return;
    auto& qte = *PW::KickStarter::playerQTE();
    const host::Vec2 floor{300, 150};
    for (const bool byTap : {false, true}) {
        // The delays put the press right after the click on Resume and a little later. The wait
        // for the menu to be off comes only after the press, so the press may arrive while the
        // menu is still closing.
        for (const float after : {0.f, 0.1f, 0.3f}) {
            const auto way = fmt::format("{} {} s after Resume", byTap ? "a tap" : "a key", after);
            // An empty name is a tap on a touch screen.
            ASSERT_TRUE(qte.StartSinglePressQTE(byTap ? "" : "Jump", 5)) << way;
            // The event is already running when the game is paused, so it has to outlast the menu.
            Press(host::Control::Escape);
            ASSERT_TRUE(StepUntil([] { return IsMenuOn("Pause"); }, 2));
            StepSeconds(0.5f);
            Click(resume);
            StepSeconds(after);
            // None is the state of an event that is not decided yet; the click that closed the
            // menu must neither win nor lose it.
            EXPECT_EQ(qte.GetState(), PW::QTEState::None) << way << ": the click on Resume is not for it";
            byTap ? Click(floor) : Press(host::Control::J);
            EXPECT_EQ(qte.GetState(), PW::QTEState::Win) << way;
            ASSERT_TRUE(StepUntil([] { return !IsMenuOn("Pause"); }, 2));
            StepSeconds(0.5f);
        }
    }
}

TEST_F(SampleWorkshopTest, TheKeyThatPausesIsNoWrongKeyForAQuickTimeEvent) {
    OpenWorkshop();
    if (HasFatalFailure()) return;
    auto& qte = *PW::KickStarter::playerQTE();
    for (const bool byKey : {false, true}) {
        const auto way = byKey ? "left by Escape" : "left by Resume";
        // With the last argument true a wrong key loses the event, as K shows below. Escape is not
        // the Jump key either, so it would lose the event if the pausing press were counted.
        ASSERT_TRUE(qte.StartSinglePressQTE("Jump", 5, nullptr, true)) << way;
        Press(host::Control::Escape, 0.1f);
        ASSERT_TRUE(StepUntil([] { return IsMenuOn("Pause"); }, 2)) << way;
        StepSeconds(0.5f);
        byKey ? Press(host::Control::Escape, 0.1f) : Click(resume);
        ASSERT_TRUE(StepUntil([] { return !IsMenuOn("Pause"); }, 2)) << way;
        EXPECT_EQ(qte.GetState(), PW::QTEState::None) << way << ": the pause took nothing from it";
        Press(host::Control::J);
        EXPECT_EQ(qte.GetState(), PW::QTEState::Win) << way;
        // Another key still loses it.
        ASSERT_TRUE(qte.StartSinglePressQTE("Jump", 5, nullptr, true)) << way;
        Press(host::Control::K);
        EXPECT_EQ(qte.GetState(), PW::QTEState::Lose) << way;
        StepSeconds(0.5f);
    }
}

TEST_F(SampleWorkshopTest, JJumpsStandingWalkingAndSteered) {
    // One way for the keeper to be moving when J is pressed. Whatever start holds down, end must
    // let go, or the input would still be held while the test waits for her to land.
    struct Way {
        const char* name;
        PW::MovementMethod movement;
        PW::InputMethod input;
        std::function<void()> start;  ///< Sets the keeper going, if at all.
        std::function<void()> end;
    };
    const std::vector<Way> ways = {
        {"standing, pointing and clicking", PW::MovementMethod::PointAndClick, PW::InputMethod::TouchScreen, [] {},
         [] {}},
        {"standing, under direct movement", PW::MovementMethod::Direct, PW::InputMethod::TouchScreen, [] {}, [] {}},
        {"walking by keys", PW::MovementMethod::Direct, PW::InputMethod::MouseAndKeyboard,
         [] { SetControl(host::Control::D, 1); }, [] { SetControl(host::Control::D, 0); }},
        {"steered by a finger", PW::MovementMethod::Direct, PW::InputMethod::TouchScreen,
         [] {
             // The finger moves 10 pixels a frame from 640 to 840 and stays down, so she is still
             // being steered when the jump comes. The release names the same end point, 640 + 20 *
             // 10.
             FingerDown({640, 200});
             for (int i = 1; i <= 20; ++i) {
                 Step();
                 FingerMove({640 + 10.f * i, 200});
             }
         },
         [] {
             FingerUp({840, 200});
         }},
    };
    for (const Way& way : ways) {
        OpenWorkshop();
        if (HasFatalFailure()) return;
        // Set after OpenWorkshop, so that they apply to the game it has just started.
        PW::KickStarter::settingsManager()->movementMethod = way.movement;
        PW::KickStarter::settingsManager()->inputMethod = way.input;
        StepSeconds(0.5f);
        const float ground = KeeperAt().y;
        way.start();
        StepSeconds(0.3f);
        Press(host::Control::J);
        // Starts at ground level and is raised frame by frame, because the top of the jump falls
        // somewhere within the 30 frames and a single reading could miss it.
        float highest = ground;
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            highest = std::max(highest, KeeperAt().y);
        }
        // The input ends before the two seconds of waiting, so only the fall is left to finish
        // before her height is compared with the ground.
        way.end();
        EXPECT_GT(highest - ground, 0.5f) << way.name << ": she left the ground";
        StepSeconds(2);
        EXPECT_NEAR(KeeperAt().y, ground, 0.05f) << way.name << ": and came down again";
    }
}

TEST_F(SampleWorkshopTest, FlashingTheHotspotsShowsAnIconOverEachOnTheScreen) {
    OpenWorkshop();
    if (HasFatalFailure()) return;
    // Reads the 25 by 25 pixels around the icon, 625 in all. The icon's position has y up while
    // the bitmap's rows run down, hence the subtraction: in a bitmap 720 high, y = 500 is row 220.
    const auto iconArea = [](const PW::Hotspot& hotspot, const host::Bitmap& screen) {
        const host::Vec2 point = hotspot.GetIconScreenPosition();
        std::vector<host::Color> pixels;
        for (int dy = -12; dy <= 12; ++dy) {
            for (int dx = -12; dx <= 12; ++dx)
                pixels.push_back(
                    screen.At(static_cast<int>(point.x) + dx, screen.height - static_cast<int>(point.y) + dy));
        }
        return pixels;
    };
    std::vector<PW::Hotspot*> shown;
    for (PW::Hotspot* hotspot : PW::KickStarter::stateHandler()->Hotspots()) {
        // In front of the camera; one behind it maps onto the screen too, but is drawn nowhere.
        const host::Vec3 seen = host::Camera::Main()->WorldToScreenPoint(hotspot->GetIconPosition());
        const host::Vec2 point(seen);
        if (hotspot->IsOn() && seen.z > 0 && point.x > 12 && point.y > 12 && point.x < host::Screen::Size().x - 12 &&
            point.y < host::Screen::Size().y - 12)
            shown.push_back(hotspot);
    }
    // With no hotspot in view the loops below would check nothing and the test would pass.
    ASSERT_FALSE(shown.empty());
    // The hotspot under the pointer is not flashed: it is the one already picked out.
    MovePointer({4, 4});
    StepSeconds(2);  // while the camera settles
    std::vector<std::vector<host::Color>> before;
    // Kept in the order of shown, so before[i] belongs to shown[i].
    for (PW::Hotspot* hotspot : shown) before.push_back(iconArea(*hotspot, host::Screen::Capture()));

    Press(host::Control::Space);
    StepSeconds(0.3f);  // the highlight's rise
    const host::Bitmap flashed = host::Screen::Capture();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // The icon's position is asked for again here, so the two areas match pixel for pixel only
        // if the camera has stood still since the first capture.
        const auto after = iconArea(*shown[i], flashed);
        int changed = 0;
        // A pixel counts once, however many of its channels moved by more than 0.15.
        for (std::size_t p = 0; p < after.size(); ++p)
            changed += std::abs(after[p].r - before[i][p].r) > 0.15f || std::abs(after[p].g - before[i][p].g) > 0.15f ||
                       std::abs(after[p].b - before[i][p].b) > 0.15f;
        // More than 100 of the 625 pixels, about one in six, must differ, which leaves room for
        // small changes in the picture behind the icon.
        EXPECT_GT(changed, 100) << shown[i]->GetName(0) << " shows no icon";
    }
}

}  // namespace
}  // namespace interaction_tests
