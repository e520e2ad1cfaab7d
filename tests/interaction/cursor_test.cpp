#include "host/input/input.h"
#include "interaction/cursor_icon.h"
#include "interaction/gamepad_cursor.h"
#include "interaction_fixture.h"

namespace interaction_tests {
namespace {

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

}  // namespace
}  // namespace interaction_tests
