// The sample's Save menu on a disk without room: the save fails, the slot keeps what it held, and the
// player is told so.
#include "core/kick_starter.h"
#include "core/state_handler.h"
#include "host/render/screen.h"
#include "menus/menu.h"
#include "menus/menu_saves_list.h"
#include "menus/player_menus.h"
#include "persistence/save_system.h"
#include "support/full_disk.h"
#include "support/world_test.h"

namespace {

using PW::PlayerMenus;

class SampleSaveFailedTest : public support::WorldTest {
protected:
    void SetUp() override {
        OpenSampleTitle();
        PlaySampleIntoQuay();
    }

    static bool IsOn(std::string_view menu) { return PlayerMenus::GetMenuWithName(menu)->IsOn(); }

    /// Taps the middle of a slot of a menu's element; the menus lay out with y down.
    static void TapSlot(std::string_view menuName, std::string_view elementName, int slot = 0) {
        const auto menu = PlayerMenus::GetMenuWithName(menuName);
        const auto element = menu->GetElementWithName(elementName);
        const host::Vec2 middle = menu->GetSlotCentre(*element, slot);
        Tap({middle.x, static_cast<float>(host::Screen::Height()) - middle.y});
    }
};

TEST_F(SampleSaveFailedTest, ASaveThatFailsIsToldAndTheSlotKeepsWhatItHeld) {
    // The quay saves itself as it is entered.
    ASSERT_TRUE(StepUntilInRealTime([] { return !PW::KickStarter::saveSystem()->IsSaving(); }));
    Press(host::Control::Escape);
    ASSERT_TRUE(StepUntil([] { return IsOn("Pause"); }, 2));
    StepSeconds(0.5f);
    TapSlot("Pause", "SaveButton");
    ASSERT_TRUE(StepUntil([] { return IsOn("Save"); }, 2));
    StepSeconds(0.5f);
    const auto slots =
        std::dynamic_pointer_cast<PW::MenuSavesList>(PlayerMenus::GetMenuWithName("Save")->GetElementWithName("Slots"));
    ASSERT_TRUE(slots);
    const int saves = PW::KickStarter::saveSystem()->GetNumSaves();
    ASSERT_EQ(slots->GetLabel(slots->numSlots - 1, 0), "New save");

    {
        const support::FullDisk full;
        TapSlot("Save", "Slots", slots->numSlots - 1);
        // The sample writes its saves on a thread of their own.
        ASSERT_TRUE(StepUntilInRealTime([] { return IsOn("SaveFailed"); }));
        StepSeconds(0.5f);
    }
    EXPECT_EQ(TakeLog("Could not save data to file"), 1);
    EXPECT_TRUE(IsOn("Save")) << "the player may choose another slot";
    PW::KickStarter::saveSystem()->GatherSaveFiles();
    EXPECT_EQ(PW::KickStarter::saveSystem()->GetNumSaves(), saves);
    if (const char* folder = std::getenv("SHOTS")) Screenshot(std::filesystem::path(folder) / "save_failed.png");

    TapSlot("SaveFailed", "Back");
    ASSERT_TRUE(StepUntil([] { return !IsOn("SaveFailed"); }, 2));
    EXPECT_TRUE(IsOn("Save"));
}

}  // namespace
