// The sample's "Load game" panel as a player meets it from the title: with no save yet it says so, and
// with one it lists it and says nothing more.
#include <chrono>
#include <thread>

#include "core/kick_starter.h"
#include "host/render/screen.h"
#include "host/render/texture.h"
#include "menus/menu.h"
#include "menus/menu_element.h"
#include "menus/player_menus.h"
#include "persistence/save_system.h"
#include "support/world_test.h"

namespace menus_tests {
namespace {

class SampleLoadPanel : public support::WorldTest {
protected:
    SampleLoadPanel() { OpenSampleTitle(); }

    static std::shared_ptr<PW::Menu> Menu(std::string_view title) { return PW::PlayerMenus::GetMenuWithName(title); }

    /// Taps the middle of a menu's element, as a finger would.
    static void TapElement(std::string_view menuTitle, std::string_view elementTitle) {
        const auto menu = Menu(menuTitle);
        ASSERT_TRUE(menu);
        const auto element = menu->GetElementWithName(elementTitle);
        ASSERT_TRUE(element);
        const host::Vec2 middle = menu->GetSlotCentre(*element, 0);
        Tap({middle.x, static_cast<float>(host::Screen::Height()) - middle.y});
    }

    static void OpenLoadPanel() {
        TapElement("Title", "Continue");
        ASSERT_TRUE(StepUntil([] { return Menu("Load")->IsOn(); }, 5));
        StepSeconds(0.6f);
    }

    /// The pixels of the element's place that are as dark as the panel's ink.
    static int InkIn(std::string_view menuTitle, std::string_view elementTitle) {
        const auto menu = Menu(menuTitle);
        const auto element = menu->GetElementWithName(elementTitle);
        const host::Rect place = menu->GetRectAbsolute(element->relativeRect);
        const host::Bitmap screen = host::Screen::Capture();
        int ink = 0;
        for (int y = static_cast<int>(place.y); y < static_cast<int>(place.YMax()); ++y) {
            for (int x = static_cast<int>(place.x); x < static_cast<int>(place.XMax()); ++x) {
                const host::Color colour = screen.At(x, y);
                ink += colour.r < 0.4f && colour.g < 0.3f;
            }
        }
        return ink;
    }
};

TEST_F(SampleLoadPanel, WithNoSaveYetItSaysSo) {
    OpenLoadPanel();
    const auto notice = Menu("Load")->GetElementWithName("NoSaves");
    ASSERT_TRUE(notice) << "the panel has a word for an empty list";
    EXPECT_TRUE(notice->IsVisible());
    EXPECT_EQ(notice->GetLabel(0, 0), "No game has been saved yet.");
    EXPECT_GT(InkIn("Load", "NoSaves"), 200) << "and it is written on the panel";
}

TEST_F(SampleLoadPanel, WithASaveItListsItAlone) {
    OpenLoadPanel();
    TapElement("Load", "Back");
    ASSERT_TRUE(StepUntil([] { return !Menu("Load")->IsOn(); }, 5));
    ASSERT_TRUE(PW::SaveSystem::SaveNewGame());
    // The save is written on a thread of its own, in real time.
    ASSERT_TRUE(StepUntil(
        [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return !PW::KickStarter::saveSystem()->IsSaving();
        },
        30));
    StepSeconds(1);

    OpenLoadPanel();
    const auto notice = Menu("Load")->GetElementWithName("NoSaves");
    ASSERT_TRUE(notice);
    EXPECT_FALSE(notice->IsVisible());
    EXPECT_EQ(Menu("Load")->GetElementWithName("Slots")->numSlots, 1);
}

}  // namespace
}  // namespace menus_tests
