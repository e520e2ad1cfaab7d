// What the window draws while the sample's pause menu is open over the quay.
#include "host/objects/scene.h"
#include "host/render/screen.h"
#include "menus/menu.h"
#include "menus/player_menus.h"
#include "support/world_test.h"

namespace menus_tests {
namespace {

class SamplePauseDrawing : public support::WorldTest {
protected:
    SamplePauseDrawing() {
        Restart(SourceFolder() / "sample");
        host::Scenes::Load("quay");
        host::Scenes::ApplyRequests();
        StepSeconds(2);
    }

    static bool IsPaused() {
        const auto menu = PW::PlayerMenus::GetMenuWithName("Pause");
        return menu && menu->IsOn();
    }

    /// Frames of the window's own kind, each drawn only where it differs from the one drawn before.
    static int FramesDrawn(int frames) {
        int drawn = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            drawn += host::Screen::DrawChanges() ? 1 : 0;
        }
        return drawn;
    }
};

TEST_F(SamplePauseDrawing, AStillPauseMenuIsDrawnOnceAndAChangeAtOnce) {
    Press(host::Control::Escape);
    ASSERT_TRUE(StepUntil(IsPaused, 2));
    StepSeconds(1);
    EXPECT_EQ(FramesDrawn(1), 1) << "the first frame is drawn";
    EXPECT_EQ(FramesDrawn(120), 0) << "the menu holds still";
    const host::Bitmap still = host::Screen::Capture();

    host::Screen::RedrawWhole();
    EXPECT_EQ(FramesDrawn(1), 1) << "a window whose pixels were lost draws again";
    EXPECT_EQ(host::Screen::Capture().bytes, still.bytes) << "and draws the same";

    Press(host::Control::Escape);
    ASSERT_TRUE(StepUntil([] { return !IsPaused(); }, 2));
    EXPECT_GT(FramesDrawn(10), 0) << "the menu's closing shows";
}

}  // namespace
}  // namespace menus_tests
