/*
 * Checks PlayerMenus as the coordinator of several menus: which one takes a click, how key and
 * interaction menus open during a pause, how pause shading moves, and how menu state is written to
 * and read from save strings. Menus are configured before StartGame, and the tests then turn them
 * on by hand, by input or by loading. Effects of buttons and lists are read from the counters in
 * variables 1 and 2, and messages are checked through TakeLog.
 */
#include "core/inventory_manager.h"
#include "core/kick_starter.h"
#include "core/state_handler.h"
#include "inventory/runtime_inventory.h"
#include "menu_fixture.h"
#include "menus/menu_journal.h"
#include "persistence/main_data.h"

namespace menus_tests {
namespace {

// Declaring Menus() here would hide the fixture's Menus(json) by C++ name lookup; the using
// declaration makes both available as overloads.
class MenuControllerTest : public MenuTest {
protected:
    static PW::PlayerMenus& Menus() { return *PW::KickStarter::playerMenus(); }
    using MenuTest::Menus;
};

// JSON for a button whose label equals its title. The extra fields come without a leading comma,
// which is added when there are some. Doubled braces are fmt's way to print single ones.
std::string Button(std::string_view title, std::string_view extra = {}) {
    return fmt::format(R"({{ "type": "MenuButton", "title": "{}", "label": "{}", "sizeType": "Manual",
                            "slotSize": [20, 10], "buttonClickType": "RunActionList"{}{} }})",
                       title, title, extra.empty() ? "" : ", ", extra);
}

TEST_F(MenuControllerTest, TheLaterOfTwoOverlappingMenusTakesTheClick) {
    Menus(R"({ "menus": [
        { "id": 0, "title": "Under", "enabledOnStart": true, "elements": [)" +
          Button("A", R"("actionList": )" + ListThatAdds(2)) + R"(] },
        { "id": 1, "title": "Over", "enabledOnStart": true, "elements": [)" +
          Button("B", R"("actionList": )" + ListThatAdds(1)) + "] }] }");
    StartGame();
    // Both buttons have the same size and default place, so this point should lie on "A" as well;
    // variable 2 staying 0 shows that the lower menu got nothing.
    Click(PointerAt(*Menu("Over"), *Element("Over", "B")));
    StepSeconds(0.3f);
    EXPECT_EQ(Value(1), 1);
    EXPECT_EQ(Value(2), 0);
}

TEST_F(MenuControllerTest, OnePressOfTheToggleKeyTogglesOnceEvenInATouchFrame) {
    Settings().inputMethod = PW::InputMethod::TouchScreen;
    Menus(R"({ "menus": [{ "id": 0, "title": "Pause", "appearType": "OnInputKey", "toggleKey": "Menu" }] })");
    StartGame();
    // The key is pressed between a finger's press and release, so touch and key input are both in
    // play. A toggle handled twice would open the menu and close it again, leaving it off here.
    FingerDown({20, 20});
    Press(host::Control::Escape);
    FingerUp({20, 20});
    Step(2);
    EXPECT_TRUE(Menu("Pause")->IsOn());
    Press(host::Control::Escape);
    Step(2);
    EXPECT_TRUE(Menu("Pause")->IsOff());
}

TEST_F(MenuControllerTest, AKeyMenuOpenedInAPauseWaitsForTheOthersToFade) {
    Menus(R"({ "menus": [
        { "id": 0, "title": "Pause", "pauseWhenEnabled": true, "transitionType": "Fade", "fadeSpeed": 0.5 },
        { "id": 1, "title": "Plain", "pauseWhenEnabled": true },
        { "id": 2, "title": "Keys", "appearType": "OnInputKey", "toggleKey": "Menu", "pauseWhenEnabled": true }] })");
    StartGame();
    Menu("Pause")->TurnOn(false);
    Menu("Plain")->TurnOn(false);
    Step();
    // The press shuts the two pausing menus first. "Plain" goes at once, but "Pause" needs 0.5
    // seconds to fade, and "Keys" stays off for that long.
    Press(host::Control::Escape);
    EXPECT_TRUE(Menu("Plain")->IsOff()) << "without a transition, at once";
    EXPECT_TRUE(Menu("Pause")->IsFadingOut());
    EXPECT_TRUE(Menu("Keys")->IsOff());
    // 0.6 seconds outlast the 0.5 second fade; "Keys" then opens without a second press.
    StepSeconds(0.6f);
    EXPECT_TRUE(Menu("Pause")->IsOff());
    EXPECT_TRUE(Menu("Keys")->IsOn());
}

TEST_F(MenuControllerTest, AnAlternativeButtonClicksOncePerPress) {
    Settings().inputMethod = PW::InputMethod::TouchScreen;
    Settings().touchUpWhenPaused = true;
    Menus(R"({ "menus": [{ "id": 0, "title": "Bar", "enabledOnStart": true, "elements": [)" +
          Button("Bell", R"("alternativeInputButton": "Ring", "actionList": )" + ListThatAdds(1)) + "] }] }");
    StartGame();
    // With touch-up on, the finger's press and release and the key press are three chances to fire
    // the button; the list may run once.
    FingerDown({20, 20});
    Press(host::Control::R);
    FingerUp({20, 20});
    StepSeconds(0.3f);
    EXPECT_EQ(Value(1), 1);
}

TEST_F(MenuControllerTest, AnItemsInteractionMenuReopensOverAPausingMenu) {
    Configure(*Managers().inventoryManager, R"({ "items": [
        { "id": 0, "label": "Key", "carryOnStart": true }, { "id": 1, "label": "Rope", "carryOnStart": true }] })");
    Menus(R"({ "menus": [
        { "id": 0, "title": "Inventory", "pauseWhenEnabled": true },
        { "id": 1, "title": "Interaction", "appearType": "OnInteraction", "ignoreMouseClicks": true,
          "transitionType": "Fade", "fadeSpeed": 0.2 }] })");
    StartGame();
    Menu("Inventory")->TurnOn(false);
    Step();
    ASSERT_EQ(PW::KickStarter::stateHandler()->gameState(), PW::GameState::Paused);
    const auto inventory = PW::KickStarter::runtimeInventory();

    // The inventory owns the instances; the menu is handed a plain pointer to one of them.
    Menus().EnableInteractionMenus(inventory->GetInstance(0).get());
    StepSeconds(0.5f);
    EXPECT_TRUE(Menu("Interaction")->IsOn());
    // The menu is already open for item 0, so asking for item 1 has to close and reopen it while
    // the game stays paused. One second leaves room for both 0.2 second fades.
    Menus().EnableInteractionMenus(inventory->GetInstance(1).get());
    StepSeconds(1);
    EXPECT_TRUE(Menu("Interaction")->IsOn());
    EXPECT_EQ(Menu("Interaction")->TargetInvInstance(), inventory->GetInstance(1));
}

TEST_F(MenuControllerTest, APressOnATouchScreenWaitsForTheRelease) {
    Settings().inputMethod = PW::InputMethod::TouchScreen;
    Settings().touchUpWhenPaused = true;
    Menus(R"({ "menus": [{ "id": 0, "title": "Bar", "enabledOnStart": true, "elements": [)" +
          Button("Bell", R"("actionList": )" + ListThatAdds(1)) + "] }] }");
    StartGame();
    // Touch-up would normally hold the click back until a finger lifts. No finger is involved
    // here, so waiting would mean that the list never runs.
    PW::PlayerMenus::SimulateClick("Bar", "Bell");
    StepSeconds(0.3f);
    EXPECT_EQ(Value(1), 1) << "a click from no pointer has no release to wait for";
}

// The shading moves by 0.1 a frame: 0.1 after one step, 0.2 after two. Twenty steps are twice what
// the full way needs, so they also show that it stops at 1 and at 0.
TEST_F(MenuControllerTest, PauseShadingRisesAndFallsByTenths) {
    Menus(R"({ "menus": [{ "id": 0, "title": "Pause", "pauseWhenEnabled": true }] })");
    StartGame();
    EXPECT_FLOAT_EQ(Menus().PauseTextureAlpha(), 0);
    Menu("Pause")->TurnOn(false);
    Step();
    EXPECT_NEAR(Menus().PauseTextureAlpha(), 0.1f, 1e-5f);
    Step();
    EXPECT_NEAR(Menus().PauseTextureAlpha(), 0.2f, 1e-5f);
    Step(20);
    EXPECT_FLOAT_EQ(Menus().PauseTextureAlpha(), 1);
    Menu("Pause")->TurnOff(false);
    Step(20);
    EXPECT_FLOAT_EQ(Menus().PauseTextureAlpha(), 0);
}

TEST_F(MenuControllerTest, MenusAreFoundByNamesWithTokens) {
    Menus(R"({ "menus": [{ "id": 0, "title": "Page 3" }] })");
    StartGame();
    // The token is replaced by the variable's value before the search, so "Page [var:1]" is looked
    // up as "Page 3".
    PW::GlobalVariables::SetIntegerValue(1, 3);
    EXPECT_EQ(Menu("Page [var:1]"), Menu("Page 3"));
    EXPECT_EQ(Menu("Page 4"), nullptr);
    EXPECT_EQ(TakeLog("Couldn't find menu with the name 'Page 4'"), 1);
}

TEST_F(MenuControllerTest, ACustomMenuIsRegisteredOnce) {
    StartGame();
    const auto menu = std::make_shared<PW::Menu>();
    menu->title = "Extra";
    // The second call must log and leave the list at one entry. Likewise, unregistering a menu
    // that is no longer listed logs instead of failing.
    Menus().RegisterCustomMenu(menu);
    Menus().RegisterCustomMenu(menu);
    EXPECT_EQ(Menus().GetRegisteredCustomMenus().size(), 1);
    EXPECT_EQ(TakeLog("Already registed custom menu 'Extra'"), 1);
    Menus().UnregisterCustomMenu(*menu);
    Menus().UnregisterCustomMenu(*menu);
    EXPECT_EQ(TakeLog("Custom menu 'Extra' is not registered."), 1);
}

/// Manual menus 0 (shown) and 5 (hidden), a subtitle menu 1, and a journal 2 of three pages in menu 5.
class MenuSaveStringsTest : public MenuControllerTest {
protected:
    // Neither button is given an ID, yet the strings below address them as 0 and 1, in their order
    // in the menu.
    MenuSaveStringsTest() {
        Menus(R"({ "menus": [
            { "id": 0, "title": "Shown", "enabledOnStart": true, "elements": [)" +
              Button("A") + "," + Button("B", R"("isVisible": false)") + R"(] },
            { "id": 1, "title": "Subtitles", "appearType": "WhenSpeechPlays" },
            { "id": 5, "title": "Book", "actionListOnTurnOff": )" +
              ListThatAdds(1) + R"(, "elements": [
                { "type": "MenuJournal", "ID": 2, "title": "Diary",
                  "pages": [{ "lineID": 101, "text": "One" }, { "lineID": 102, "text": "Two" }, { "lineID": 107, "text": "Seven" }] }] }] })");
    }
    static std::shared_ptr<PW::MenuJournal> Diary() { return ElementOf<PW::MenuJournal>("Book", "Diary"); }
};

TEST_F(MenuSaveStringsTest, TheFourStringsListWhatTheyShould) {
    StartGame();
    // Locks the one menu that is not manual, to show that the lock string covers it while the
    // visibility string leaves it out.
    Menu("Subtitles")->isLocked = true;
    Diary()->SetPage(2);
    EXPECT_EQ(Menus().CreateMenuLockData(), "0:False|1:True|5:False");
    EXPECT_EQ(Menus().CreateMenuVisibilityData(), "0:True|5:False");
    // Menus are parted by "|", elements by "+". The subtitle menu has no elements and so gets no
    // entry.
    EXPECT_EQ(Menus().CreateMenuElementVisibilityData(), "0:0=True+1=False|5:2=True");
    // Reads as menu 5, element 2, the line IDs of the pages, then the page shown. The page texts
    // are not written.
    EXPECT_EQ(Menus().CreateMenuJournalData(), "5:2:101~102~107:2");
}

TEST_F(MenuSaveStringsTest, LockingOnLoadTakesAShownMenuOffWithoutItsList) {
    StartGame();
    Menu("Book")->TurnOn(false);
    PW::MainData data;
    // "Book" is on when this arrives, so loading has to shut it as well as lock it.
    data.menuLockData = "5:True";
    Menus().LoadMainData(data);
    Step();
    EXPECT_TRUE(Menu("Book")->IsOff());
    EXPECT_FALSE(Menu("Book")->IsFading());
    // TurnOff reports false because there is nothing left to turn off.
    EXPECT_FALSE(Menu("Book")->TurnOff(false));
    Menu("Book")->isLocked = false;
    EXPECT_FALSE(Menu("Book")->IsEnabled()) << "it stays off once unlocked";
    StepSeconds(0.3f);
    // The menu's actionListOnTurnOff would have added one here had the load gone through the usual
    // closing.
    EXPECT_EQ(Value(1), 0);
}

// An entry is menu, element, pages and shown page. In the first case the page marked -1 goes,
// leaving 101 and 107, and the shown page 9 comes down to 2, the number of pages left. A shown
// page that is not a number, or is absent, ends as 1.
TEST_F(MenuSaveStringsTest, JournalsReadBackTheirPages) {
    StartGame();
    const struct {
        const char* data;
        std::vector<int> lines;
        int showPage;
    } cases[] = {
        {"5:2:101*One~-1~107*Seven:9", {101, 107}, 2},  // a page without a line is dropped
        {"5:2:101*One~102*Two:x", {101, 102}, 1},      {"5:2:101*One", {101}, 1}, {"5:2::0", {}, 0},  // saved empty
        {"7:2:101*One:1", {101, 102, 107}, 1},                                                        // no such menu
    };
    for (const auto& c : cases) {
        // Loading changes the journal in place, so the pages and the shown page are set afresh for
        // each case.
        Diary()->pages = {{101, "One"}, {102, "Two"}, {107, "Seven"}};
        Diary()->showPage = 1;
        Menus().AssignMenuJournals(c.data);
        std::vector<int> lines;
        for (const auto& page : Diary()->pages) lines.push_back(page.lineID);
        EXPECT_EQ(lines, c.lines) << c.data;
        EXPECT_EQ(Diary()->showPage, c.showPage) << c.data;
    }
}

TEST_F(MenuSaveStringsTest, ElementVisibilityAndMenuVisibilityComeBack) {
    StartGame();
    // Menu 9 does not exist; its entry is passed over and the others still apply.
    Menus().AssignMenuElementVisibility("0:0=False+1=True|9:0=False");
    EXPECT_FALSE(Element("Shown", "A")->IsVisible());
    EXPECT_TRUE(Element("Shown", "B")->IsVisible());
    Menus().AssignMenuVisibility("0:False|5:True|1:True");
    EXPECT_TRUE(Menu("Shown")->IsOff());
    EXPECT_TRUE(Menu("Book")->IsOn());
    EXPECT_TRUE(Menu("Subtitles")->IsOff()) << "not of the manual class";
}

}  // namespace
}  // namespace menus_tests
