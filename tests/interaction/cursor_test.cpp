/*
 * Checks the ID a new cursor icon takes, a controller button that acts as the mouse button or as a
 * finger, and the platform cursor under hardware rendering. The gamepad tests set raw controls and
 * read back what host::Input reports, while the hardware test reads host::Cursor after a few
 * frames. Settings, images and icons are put in place before StartGame loads the scene.
 */
#include "actionlists/action_list.h"
#include "core/cursor_manager.h"
#include "host/input/input.h"
#include "interaction/cursor_icon.h"
#include "interaction/gamepad_cursor.h"
#include "interaction/input_states.h"
#include "interaction/player_input.h"
#include "interaction_fixture.h"

namespace interaction_tests {
namespace {

// Icon IDs start at 0, unlike those of a ButtonDialog: {2, 1} gives 0, {1, 0} gives 2, and {0, 2}
// gives 1.
TEST(CursorIcon, ANewIconTakesTheSmallestFreeID) {
    for (const auto& [used, expected] :
         std::vector<std::pair<std::vector<int>, int>>{{{}, 0}, {{2, 1}, 0}, {{1, 0}, 2}, {{0, 2}, 1}}) {
        EXPECT_EQ(PW::CursorIcon(used).id, expected);
    }
}

class GamepadCursorTest : public InteractionTest {};

TEST_F(GamepadCursorTest, TheControllersSouthButtonPressesTheVirtualPointer) {
    StartGame(R"({ "name": "Pad", "components": [{ "type": "Gamepad_Cursor" }] })");
    host::Input::SetHasController(true);
    auto& pad = *Find<Gamepad_Cursor>("Pad");
    // If enabling added a pointer that disabling did not take away, these rounds would leave
    // several behind, and one of them could hold the button down or outlive DestroyNow below.
    for (int i = 0; i < 3; ++i) {
        pad.SetEnabled(false);
        pad.SetEnabled(true);
    }
    SetControl(host::Control::PadSouth, 1);
    Step();
    EXPECT_TRUE(host::Input::IsHeld(host::Control::MouseLeft));
    SetControl(host::Control::PadSouth, 0);
    Step();
    EXPECT_FALSE(host::Input::IsHeld(host::Control::MouseLeft));

    pad.DestroyNow();
    SetControl(host::Control::PadSouth, 1);
    Step();
    EXPECT_FALSE(host::Input::IsHeld(host::Control::MouseLeft)) << "the pointer left with the component";
}

TEST_F(GamepadCursorTest, InATouchGameTheSouthButtonTaps) {
    Settings().inputMethod = PW::InputMethod::TouchScreen;
    host::Input::SetTouchSimulation(true);
    StartGame(R"({ "name": "Pad", "components": [{ "type": "Gamepad_Cursor" }] })");
    host::Input::SetHasController(true);
    // Clicks are locked out for a moment after a scene starts, and a press in that time would not
    // count as a click.
    StepSeconds(0.5f);
    SetControl(host::Control::PadSouth, 1);
    // Read before another frame is stepped, as a touch is in its Began phase only in the frame
    // that starts it.
    ASSERT_EQ(host::Input::TouchCount(), 1);
    EXPECT_EQ(host::Input::GetTouch(0).phase, host::TouchPhase::Began);
    EXPECT_EQ(PW::KickStarter::playerInput()->GetMouseState(), PW::MouseState::SingleClick);
    SetControl(host::Control::PadSouth, 0);
    Step();
    EXPECT_EQ(host::Input::TouchCount(), 0) << "its own finger holds the button down no longer";
    EXPECT_FALSE(host::Input::IsHeld(host::Control::MouseLeft));
}

}  // namespace
}  // namespace interaction_tests

namespace interaction_tests {
namespace {

class HardwareCursorTest : public InteractionTest {};

TEST_F(HardwareCursorTest, ThePlatformCursorShowsThePointerAndTheWaitIcons) {
    WriteImage("art/arrow.svg", 16, 16);
    WriteImage("art/wait.svg", 16, 16, "#000000");
    Configure(*Managers().cursorManager, R"({ "cursorRendering": "Hardware", "allowMainCursor": true,
        "pointerIcon": { "texture": "art/arrow.svg", "clickOffset": [2, 3] }, "waitIcon": { "texture": "art/wait.svg" } })");
    StartGame(R"({ "name": "Scene", "components": [{ "type": "Cutscene",
        "actions": [{ "type": "ActionPause", "timeToPause": 1 }] }] })");
    Step(2);
    const auto& cursors = *Managers().cursorManager;
    EXPECT_EQ(host::Cursor::Get().image, cursors.pointerIcon->texture);
    // The hot spot is the pointer icon's clickOffset, [2, 3] in the configuration above.
    EXPECT_EQ(host::Cursor::Get().hotSpot, host::Vec2(2, 3));
    EXPECT_TRUE(host::Cursor::Get().visible);

    // The cutscene's one action pauses for a second, so it is still running two frames later, when
    // the cursor is read.
    Find<PW::Cutscene>("Scene")->Interact();
    Step(2);
    EXPECT_EQ(host::Cursor::Get().image, cursors.waitIcon->texture) << "waiting in a cutscene";
}

}  // namespace
}  // namespace interaction_tests
