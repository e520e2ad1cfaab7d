// The least screen that a game's menus need, on the sample's own menus: on it every menu sized in pixels
// lies whole on the part of the screen that the game may use (between the bars of its aspect ratio), its
// buttons within reach, and on anything narrower or lower one does not.
#include <fmt/format.h>

#include "cameras/main_camera.h"
#include "core/kick_starter.h"
#include "core/settings_manager.h"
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

// The sample's panels are its paper picture stretched over the menu: an inner frame line 19 of its 192
// units in from each edge, and corner ornaments that reach 38 units along each edge, curving in to
// about 44 units along the diagonal.
constexpr float paperUnits = 192;
constexpr float innerFrame = 19.75f;
constexpr float ornamentReach = 44;

/// An element's rectangle in the paper's units, from the panel's upper left corner.
host::Rect InPaperUnits(const PW::Menu& panel, host::Rect relative) {
    const host::Vec2 scale = paperUnits / panel.GetRect().Size();
    return host::Rect::FromMinMax(relative.Min() * scale, relative.Max() * scale);
}

std::shared_ptr<PW::MenuElement> ElementOf(std::string_view menu, std::string_view element) {
    const auto found = PW::PlayerMenus::GetMenuWithName(menu);
    return found ? found->GetElementWithName(element) : nullptr;
}

TEST_F(SampleMenusFit, ButtonsAndTextKeepInsideTheirPanelsFrame) {
    for (const auto [menu, element] : {std::pair{"Profiles", "NewPlayer"},
                                       {"Profiles", "Delete"},
                                       {"Profiles", "Players"},
                                       {"DeletePlayer", "Question"},
                                       {"DeletePlayer", "Confirm"},
                                       {"DeletePlayer", "Keep"}}) {
        const auto panel = PW::PlayerMenus::GetMenuWithName(menu);
        const auto found = ElementOf(menu, element);
        ASSERT_TRUE(panel && found) << menu << "/" << element;
        for (int slot = 0; slot < found->numSlots; ++slot) {
            const host::Rect area = InPaperUnits(*panel, found->GetSlotRectRelative(slot));
            EXPECT_GE(area.x, innerFrame) << menu << "/" << element << "/" << slot;
            EXPECT_LE(area.XMax(), paperUnits - innerFrame) << menu << "/" << element << "/" << slot;
        }
    }
}

TEST_F(SampleMenusFit, SaveThumbnailsHaveTheViewsShapeAndClearTheCorners) {
    const float viewShape = PW::KickStarter::settingsManager()->wantedAspectRatio;
    for (const char* menu : {"Save", "Load"}) {
        const auto panel = PW::PlayerMenus::GetMenuWithName(menu);
        const auto slots = ElementOf(menu, "Slots");
        ASSERT_TRUE(panel && slots) << menu;
        for (int slot = 0; slot < slots->numSlots; ++slot) {
            const host::Rect relative = slots->GetSlotRectRelative(slot);
            // A screenshot is of the view, so a thumbnail of another shape is drawn stretched.
            EXPECT_NEAR(relative.width / relative.height, viewShape, viewShape * 0.01f) << menu << "/" << slot;
            const host::Rect area = InPaperUnits(*panel, relative);
            const host::Vec2 nearest = glm::min(area.Min(), host::Vec2(paperUnits) - area.Max());
            EXPECT_GT(nearest.x + nearest.y, ornamentReach) << menu << "/" << slot << " lies under a corner";
        }
    }
}

TEST_F(SampleMenusFit, PanelsLeaveTheButtonsAboveThemUncovered) {
    // The panels are short enough for the least screen, where the fewest pixels lie between them and the
    // buttons, and for the 16:9 screen just short of the one that the menus are drawn for.
    const std::vector<glm::ivec2> sizes = {PW::PlayerMenus::LeastScreenSize(), glm::ivec2(1279, 719),
                                           glm::ivec2(1366, 766), glm::ivec2(2560, 1080)};
    for (const char* panel : {"Pause", "Save", "Load"}) {
        for (const glm::ivec2 size : sizes) {
            ShowOn(size);
            const auto shown = PW::PlayerMenus::GetMenuWithName(panel);
            const auto buttons = PW::PlayerMenus::GetMenuWithName("InGame");
            ASSERT_TRUE(shown && buttons);
            for (const auto& button : buttons->elements) {
                const host::Rect area = buttons->GetRectAbsolute(button->relativeRect);
                EXPECT_FALSE(area.Overlaps(shown->GetRect()))
                    << panel << " covers " << button->title << " at " << size.x << "x" << size.y;
            }
        }
    }
}

}  // namespace
}  // namespace menus_tests
