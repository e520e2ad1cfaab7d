// The least screen that a game's menus need, on the sample's own menus: on it every menu sized in pixels
// lies whole on the part of the screen that the game may use (between the bars of its aspect ratio), its
// buttons within reach, and on anything narrower or lower one does not.
#include <fmt/format.h>

#include "cameras/main_camera.h"
#include "core/kick_starter.h"
#include "host/objects/scene.h"
#include "host/render/screen.h"
#include "menus/menu.h"
#include "menus/menu_element.h"
#include "menus/player_menus.h"
#include "support/world_test.h"

namespace menus_tests {
namespace {

class SampleMenusFit : public support::WorldTest {
protected:
    SampleMenusFit() {
        Restart(SourceFolder() / "sample");
        host::Scenes::Load(0);
        host::Scenes::ApplyRequests();
        Step();
    }

    /// Lays the menus out again on a screen of this size.
    static void ShowOn(glm::ivec2 size) {
        host::Screen::Resize(size.x, size.y);
        Step(2);
    }

    static bool IsOnScreen(host::Rect rect) {
        constexpr float rounding = 0.01f;
        const host::Rect playable = PW::KickStarter::mainCamera()->GetPlayableScreenArea(false, true);
        return rect.x >= playable.x - rounding && rect.y >= playable.y - rounding &&
               rect.XMax() <= playable.XMax() + rounding && rect.YMax() <= playable.YMax() + rounding;
    }

    /// The elements of the pixel-sized menus that lie partly off the screen, and the menus themselves.
    static std::vector<std::string> OffScreen() {
        std::vector<std::string> off;
        for (const auto& menu : PW::PlayerMenus::GetMenus()) {
            if (menu->IsEngineUI() || menu->sizeType != PW::PW_SizeType::AbsolutePixels) continue;
            // Placed beside a hotspot when one is under the finger, and left at the corner till then.
            if (menu->positionType == PW::PW_PositionType::OnHotspot) continue;
            if (!IsOnScreen(menu->GetRect())) off.push_back(menu->title);
            for (const auto& element : menu->elements) {
                if (!IsOnScreen(menu->GetRectAbsolute(element->relativeRect))) {
                    off.push_back(menu->title + "/" + element->title);
                }
            }
        }
        return off;
    }
};

TEST_F(SampleMenusFit, EveryMenuFitsTheLeastScreenAndNoSmallerOne) {
    const glm::ivec2 least = PW::PlayerMenus::LeastScreenSize();
    for (const glm::ivec2 size : {least, least + glm::ivec2(1, 0), least + glm::ivec2(0, 1), glm::ivec2(1366, 766)}) {
        ShowOn(size);
        EXPECT_EQ(OffScreen(), std::vector<std::string>()) << size.x << "x" << size.y;
    }
    // The buttons that fell off first.
    ShowOn(least);
    for (const auto [menu, element] : {std::pair{"Save", "Back"}, {"Load", "Back"}, {"Conversation", "Options"}}) {
        const auto found = PW::PlayerMenus::GetMenuWithName(menu);
        ASSERT_TRUE(found);
        const auto button = found->GetElementWithName(element);
        ASSERT_TRUE(button);
        EXPECT_TRUE(IsOnScreen(found->GetRectAbsolute(button->relativeRect))) << menu << "/" << element;
    }
    for (const glm::ivec2 size : {least - glm::ivec2(1, 0), least - glm::ivec2(0, 1)}) {
        ShowOn(size);
        EXPECT_NE(OffScreen(), std::vector<std::string>()) << "a menu is cut off at " << size.x << "x" << size.y;
    }
}

}  // namespace
}  // namespace menus_tests
