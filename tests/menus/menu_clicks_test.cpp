/*
 * Checks who gets a pointer press when a menu lies over a scene hotspot, and when that press
 * counts. A press on the button raises variable 1 and a use of the door raises variable 2, so
 * reading both after a click tells which side took it and how often. Input settings are changed
 * before the game starts.
 */
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/settings_manager.h"
#include "menu_fixture.h"
#include "menus/menu_button.h"

namespace menus_tests {
namespace {

/// A menu "Bar" in the middle of the screen, over the door, with a button "Ring" that adds one to "Clicks".
class MenuClicksTest : public MenuTest {
protected:
    MenuClicksTest() {
        Menus(R"({ "menus": [{ "id": 0, "title": "Bar", "enabledOnStart": true, "elements": [
            { "type": "MenuButton", "ID": 0, "title": "Ring", "label": "Ring the bell", "sizeType": "Manual",
              "slotSize": [20, 10], "buttonClickType": "RunActionList", "actionList": )" +
              ListThatAdds(1) + " }] }] }");
    }

    // Looks the menu and its element up by name on each call, so it still finds the button after
    // the menus have been rebuilt.
    host::Vec2 Ring() const { return PointerAt(*Menu("Bar"), *Element("Bar", "Ring")); }
};

TEST_F(MenuClicksTest, AMenuTakesAClickBeforeTheSceneDoes) {
    StartWithDoor();
    ASSERT_TRUE(Menu("Bar")->IsOn());

    Click(Ring());
    StepSeconds(0.5f);
    EXPECT_EQ(Value(1), 1);
    EXPECT_EQ(Value(2), 0) << "the door lies under the menu";

    // Pointer y grows upwards, so this is 150 above the button: clear of it, yet still over the
    // door.
    Click(Ring() + host::Vec2(0, 150));
    StepSeconds(0.5f);
    EXPECT_EQ(Value(1), 1);
    EXPECT_EQ(Value(2), 1) << "beside the menu, the door takes it";
}

TEST_F(MenuClicksTest, AClickMayRebuildTheMenusThatItRuns) {
    StartWithDoor();
    int rebuilt = 0;
    // The handler replaces the menus while the click on one of them is still being processed, so
    // the click must not depend on the old copy staying in place. ShowEnabledOnStartMenus is
    // needed to bring "Bar" back for the second click.
    PW::EventManager::OnMenuElementClick().Subscribe([&](PW::Menu*, PW::MenuElement*, int, int) {
        ++rebuilt;
        PW::KickStarter::playerMenus()->RebuildMenus(nullptr);
        PW::KickStarter::playerMenus()->ShowEnabledOnStartMenus();
    });

    Click(Ring());
    StepSeconds(0.5f);
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(Value(1), 1);
    EXPECT_EQ(Value(2), 0);

    Click(Ring());
    StepSeconds(0.5f);
    EXPECT_EQ(rebuilt, 2) << "the new copy takes clicks";
    EXPECT_EQ(Value(1), 2);
}

TEST_F(MenuClicksTest, WithTouchUpATapActsOnReleaseOnce) {
    Settings().inputMethod = PW::InputMethod::TouchScreen;
    Settings().touchUpWhenPaused = true;
    StartWithDoor();

    FingerDown(Ring());
    // The finger rests for three frames, so a click taken on the press or while holding would
    // already show in the count.
    Step(3);
    EXPECT_EQ(Value(1), 0) << "not on the press";
    FingerUp(Ring());
    StepSeconds(0.5f);
    EXPECT_EQ(Value(1), 1);
    EXPECT_EQ(Value(2), 0);
}

// Built on MenuTest directly, as it needs its own menu. The pointer goes off, onto and off the
// door again, which covers both changes of state.
TEST_F(MenuTest, AHotspotLabelShowsWhileThePointerIsOverTheHotspot) {
    Menus(R"({ "menus": [{ "id": 0, "title": "Hotspot", "appearType": "OnHotspot", "positionType": "OnHotspot",
                           "ignoreMouseClicks": true, "elements": [{ "type": "MenuLabel", "title": "Name", "labelType": "Hotspot" }] }] })");
    StartWithDoor();
    MovePointer({20, 20});
    Step(3);
    EXPECT_TRUE(Menu("Hotspot")->IsOff());
    MovePointer({640, 360});
    Step(3);
    EXPECT_TRUE(Menu("Hotspot")->IsOn());
    EXPECT_EQ(Element("Hotspot", "Name")->GetLabel(0, 0), "Door");
    MovePointer({20, 20});
    Step(3);
    EXPECT_TRUE(Menu("Hotspot")->IsOff());
}

}  // namespace
}  // namespace menus_tests
