/*
 * Checks menus in two ways: through action lists that turn on, lock, edit and query them, and
 * through direct calls to their interaction icons and crafting slots. Each of the three fixtures
 * describes its menus, and where needed its items and cursor icons, as JSON in its constructor; a
 * test then starts the game and looks menus and elements up by title. Lists are given frames to
 * run before the results are read. In several tests `Adds(1)` raises `Value(1)` by one, which
 * shows how far a list got.
 */
#include "actionlists/action_list.h"
#include "core/cursor_manager.h"
#include "core/event_manager.h"
#include "core/inventory_manager.h"
#include "core/kick_starter.h"
#include "core/state_handler.h"
#include "host/render/screen.h"
#include "interaction/hotspot.h"
#include "interaction/input_states.h"
#include "interaction/player_cursor.h"
#include "inventory/recipe.h"
#include "inventory/runtime_inventory.h"
#include "menu_fixture.h"
#include "menus/menu_crafting.h"
#include "menus/menu_interaction.h"
#include "menus/menu_journal.h"

namespace menus_tests {
namespace {

/// A manual menu "Book" with a journal of three pages, a DuringGameplay menu "Bar" and a fading menu "Slow".
class MenuActionsTest : public MenuTest {
protected:
    MenuActionsTest() {
        Menus(R"({ "menus": [
            { "id": 0, "title": "Book", "elements": [{ "type": "MenuJournal", "title": "Diary",
                "pages": [{ "lineID": 1, "text": "One" }, { "lineID": 2, "text": "Two" }, { "lineID": 3, "text": "Three" }] },
                { "type": "MenuButton", "title": "Close" }] },
            { "id": 1, "title": "Bar", "appearType": "DuringGameplay" },
            { "id": 2, "title": "Slow", "transitionType": "Fade", "fadeSpeed": 0.5 }] })");
    }
    static std::shared_ptr<PW::MenuJournal> Diary() { return ElementOf<PW::MenuJournal>("Book", "Diary"); }
};

TEST_F(MenuActionsTest, OnlyManualMenusAreTurnedOnByAList) {
    StartGame();
    // The second action locks "Bar", a menu that would otherwise show by itself during gameplay.
    // That it is still off at the end shows that the third action was refused.
    RunActions(R"({ "type": "ActionMenuState", "changeType": "TurnOnMenu", "menuToChange": "Book" },
                   { "type": "ActionMenuState", "changeType": "LockMenu", "menuToChange": "Bar" },
                   { "type": "ActionMenuState", "changeType": "TurnOnMenu", "menuToChange": "Bar" })");
    Step(3);
    EXPECT_TRUE(Menu("Book")->IsOn());
    EXPECT_TRUE(Menu("Bar")->IsOff());
    EXPECT_EQ(TakeLog("did you mean 'Unlock Menu'?"), 1);
}

TEST_F(MenuActionsTest, LockingWithAFadeWaitsForItWhenAsked) {
    StartGame();
    // Turned on without a fade, so that the lock has a fully shown menu to fade out.
    Menu("Slow")->TurnOn(false);
    RunActions(R"({ "type": "ActionMenuState", "changeType": "LockMenu", "menuToChange": "Slow", "doFade": true,
                     "willWait": true }, )" +
               Adds(1));
    // The fade takes 0.5 seconds. At 0.3 the list is still waiting and has not reached `Adds`; at
    // 0.3 + 0.4 = 0.7 the fade is over and it has.
    StepSeconds(0.3f);
    EXPECT_EQ(Value(1), 0);
    StepSeconds(0.4f);
    EXPECT_EQ(Value(1), 1);
    EXPECT_TRUE(Menu("Slow")->isLocked);
    EXPECT_TRUE(Menu("Slow")->IsOff());
}

TEST_F(MenuActionsTest, JournalPagesAreSetWithinThePages) {
    StartGame();
    // The rows run in order on the same journal, whose pages count from one: 9 is brought down to
    // the last page, 3, while 0 and -4 are brought up to 1. The first row spells out `std::tuple`
    // because the type of the list cannot be deduced from bare braces.
    for (const auto [method, page, shown] : {std::tuple("LastPage", 0, 3),
                                             {"FirstPage", 0, 1},
                                             {"SetHere", 9, 3},
                                             {"SetHere", 0, 1},
                                             {"SetHere", -4, 1},
                                             {"SetHere", 2, 2}}) {
        RunActions(fmt::format(R"({{ "type": "ActionMenuJournal", "menuToChange": "Book", "elementToChange": "Diary",
                                     "setJournalPage": "{}", "pageNumber": {} }})",
                               method, page));
        Step(2);
        EXPECT_EQ(Diary()->showPage, shown) << method << " " << page;
    }
}

TEST_F(MenuActionsTest, PagesAreAddedAndRemovedByAList) {
    StartGame();
    // An index of -1 appends, and the index to remove counts from zero. One, Two, Three becomes
    // One, Two, Three, Four and then Two, Three, Four, so the total is 3 again. The last action
    // names a button, which has no pages to add to.
    RunActions(R"({ "type": "ActionMenuState", "changeType": "AddJournalPage", "menuToChange": "Book",
                     "elementToChange": "Diary", "journalText": "Four", "lineID": 4, "journalPageIndex": -1 },
                   { "type": "ActionMenuState", "changeType": "RemoveJournalPage", "menuToChange": "Book",
                     "elementToChange": "Diary", "journalPageIndex": 0 },
                   { "type": "ActionMenuState", "changeType": "AddJournalPage", "menuToChange": "Book",
                     "elementToChange": "Close", "journalText": "Lost" })");
    Step(3);
    // An assertion and not an expectation, because `back()` and `front()` below need pages to be
    // there.
    ASSERT_EQ(Diary()->GetTotalNumberOfPages(), 3);
    EXPECT_EQ(Diary()->pages.back().text, "Four");
    EXPECT_EQ(Diary()->pages.front().text, "Two");
    EXPECT_EQ(TakeLog("Close is not a journal!"), 1);
}

TEST_F(MenuActionsTest, ASkippedListTurnsMenusOnAtOnce) {
    StartGame();
    const auto list = Spawn<PW::ActionList>("Cutscene");
    Configure(*list, R"({ "actionListType": "PauseGameplay", "isSkippable": true, "actions": [
        { "type": "ActionPause", "timeToPause": 5 },
        { "type": "ActionMenuState", "changeType": "TurnOnMenu", "menuToChange": "Slow", "doFade": true },
        { "type": "ActionMenuState", "changeType": "HideMenuElement", "menuToChange": "Book", "elementToChange": "Close" },
        { "type": "ActionMenuState", "changeType": "TurnOnMenu", "menuToChange": "Nowhere" }] })");
    // Has to follow `Configure`, which fills the actions, and precede `Interact`, which runs them.
    PW::LinkActions(list->actions);
    list->Interact();
    Step();
    // The list is held in its five-second pause here, so the menu actions behind it are run by the
    // skip and not by waiting.
    list->Skip();
    Step();
    // Just one step has passed since the skip, and the half-second fade that the action asks for
    // is not waited for.
    EXPECT_TRUE(Menu("Slow")->IsOn()) << "without its fade";
    EXPECT_FALSE(Element("Book", "Close")->IsVisible());
    EXPECT_EQ(TakeLog("Could not find menu of name 'Nowhere'"), 1);
}

TEST_F(MenuActionsTest, ChecksAskMenusAndElements) {
    StartGame();
    Menu("Book")->TurnOn(false);
    // Both checks stop the list when they fail, so `Value(1)` reaches 2 only if both hold. The
    // second one counts the slots of the journal, which is one although it has three pages.
    RunActions(R"({ "type": "ActionMenuCheck", "checkType": "MenuIsVisible", "menuToCheck": "Book",
                     "endings": [{ "resultAction": "Continue" }, { "resultAction": "Stop" }] }, )" +
               Adds(1) + R"(, { "type": "ActionMenuSlotCheck", "menuToCheck": "Book", "elementToCheck": "Diary",
                     "numToCheck": 1, "intCondition": "EqualTo",
                     "endings": [{ "resultAction": "Continue" }, { "resultAction": "Stop" }] }, )" +
               Adds(1) + R"(, { "type": "ActionMenuSelect", "menuName": "Bar", "selectFirstVisible": true })");
    Step(4);
    EXPECT_EQ(Value(1), 2);
}

/// Three icons, a hotspot with three use buttons (the second disabled), and an interaction menu of a list
/// element and a fixed element for icon 2.
class InteractionIconsTest : public MenuTest {
protected:
    // The key has an interaction for icon 0 alone, so matching the menu against it leaves icon 2
    // without a use. The "List" element has room for one icon, which is why a test must shift it
    // to see the next.
    InteractionIconsTest() {
        Settings().interactionMethod = PW::PW_InteractionMethod::ChooseInteractionThenHotspot;
        Settings().autoHideInteractionIcons = true;
        Configure(*Managers().cursorManager, R"({ "cursorIcons": [
            { "id": 0, "label": "Use" }, { "id": 1, "label": "Look" }, { "id": 2, "label": "Talk" }] })");
        Configure(*Managers().inventoryManager, R"({ "items": [{ "id": 0, "label": "Key", "carryOnStart": true,
            "interactions": [{ "icon": { "id": 0 } }] }] })");
        Menus(R"({ "menus": [{ "id": 0, "title": "Verbs", "appearType": "OnInteraction", "elements": [
            { "type": "MenuInteraction", "title": "List", "fixedIcon": false, "maxSlots": 1 },
            { "type": "MenuInteraction", "title": "Talk", "iconID": 2 }] }] })");
    }
    // Kept out of the constructor because one test replaces the menus before it starts the game,
    // and needs no hotspot.
    void StartWithHotspot() {
        StartGame(R"({ "name": "Door", "components": [{ "type": "BoxShape2D" }, { "type": "Hotspot", "useButtons": [
            { "iconID": 0 }, { "iconID": 1, "isDisabled": true }, { "iconID": 2 }] }] })");
    }
    static std::shared_ptr<PW::MenuInteraction> Icons(std::string_view name) {
        return ElementOf<PW::MenuInteraction>("Verbs", name);
    }
};

TEST_F(InteractionIconsTest, AListShowsTheEnabledIconsAndNamesEachByItsIcon) {
    StartWithHotspot();
    Menu("Verbs")->MatchInteractions(*Find<PW::Hotspot>("Door"), false);
    Menu("Verbs")->TurnOn(false);
    const auto list = Icons("List");
    // Icon 1 is disabled on the door, so icons 0 and 2 are left.
    EXPECT_EQ(list->MaxSlotsForOffset(), 2);
    EXPECT_EQ(list->GetLabel(0, 0), "Use");
    // Moves the single slot on by one, from icon 0 to icon 2. Taking the label by position among
    // all icons would give "Look" instead of "Talk".
    list->Shift(PW::PW_ShiftInventory::ShiftNext, 1);
    EXPECT_EQ(list->GetIconIDAtSlot(0), 2);
    EXPECT_EQ(list->GetLabel(0, 0), "Talk") << "the label of the icon that the slot shows";
}

TEST_F(InteractionIconsTest, AFixedIconIsHiddenOnlyByAnItemWithoutIt) {
    StartWithHotspot();
    const auto key = PW::KickStarter::runtimeInventory()->GetInstance(0);
    // The key offers icon 0 and not icon 2, so the fixed "Talk" element is hidden.
    Menu("Verbs")->MatchInteractions(*key, false);
    EXPECT_FALSE(Icons("Talk")->IsVisible());
    Icons("Talk")->MatchInteraction(0);
    EXPECT_FALSE(Icons("Talk")->IsVisible()) << "another icon does not show it";
    Icons("Talk")->MatchInteraction(2);
    EXPECT_TRUE(Icons("Talk")->IsVisible());
}

TEST_F(InteractionIconsTest, IconsRefuseClicksInACutscene) {
    StartWithHotspot();
    Menu("Verbs")->TurnOn(false);
    PW::KickStarter::stateHandler()->SetEnforceCutsceneMode(true);
    // The enforced cutscene takes a frame to become the game's state, so the click is tried after
    // this step.
    Step();
    EXPECT_FALSE(Icons("Talk")->ProcessClick(*Menu("Verbs"), 0, PW::MouseState::SingleClick));
}

TEST_F(InteractionIconsTest, AnOverridingPictureIsAllThatIsDrawnAndOnlyWhileItsIconIsChosen) {
    WriteImage("art/red.svg", 8, 8, "#ff0000");
    // Green on the left, nothing on the right, to show what lies beneath.
    WriteFile("art/half.svg", R"(<svg width="8" height="8"><rect width="4" height="8" fill="#00ff00"/></svg>)");
    // Replaces the fixture's menu with one of the same title, so that `Icons` still finds its
    // element. Background and highlight are both red, so red in the slot betrays a picture drawn
    // beneath.
    Menus(R"({ "menus": [{ "id": 0, "title": "Verbs", "enabledOnStart": true, "elements": [
        { "type": "MenuInteraction", "title": "Talk", "iconID": 2, "displayType": "IconAndText",
          "sizeType": "AbsolutePixels", "slotSize": [80, 80], "backgroundTexture": "art/red.svg",
          "highlightTexture": "art/red.svg", "overrideTexture": true, "activeTexture": "art/half.svg" }] }] })");
    StartGame();
    const auto talk = Icons("Talk");
    const host::Vec2 centre = Menu("Verbs")->GetSlotCentre(*talk, 0);
    // Draws anew at each call, so the pixel shows the state after the latest step.
    const auto pixelAt = [](host::Vec2 point) {
        host::Screen::Draw();
        return host::Screen::Capture().At(host::ToInt(point.x), host::ToInt(point.y));
    };
    // The slot is 80 pixels wide and the picture is green on its left half, so 20 pixels either
    // side of the centre falls in the middle of each half.
    const host::Vec2 left = centre - host::Vec2(20, 0), right = centre + host::Vec2(20, 0);

    // -1 chooses no icon, and 1 is an icon other than the element's own, 2.
    for (const int chosen : {-1, 1}) {
        PW::KickStarter::playerCursor()->SetCursorFromID(chosen);
        Step();
        EXPECT_LT(pixelAt(left).r, 0.5f) << "nothing at all without its icon, " << chosen;
        EXPECT_LT(pixelAt(right).r, 0.5f) << chosen;
    }
    PW::KickStarter::playerCursor()->SetCursorFromID(2);
    Step();
    EXPECT_GT(pixelAt(left).g, 0.9f);
    // The right half of the picture is transparent, so red from the background or the highlight
    // would come through here.
    EXPECT_LT(pixelAt(right).r, 0.5f) << "no background, highlight or label beneath";
}

/// A crafting area of two slots, an output, and a recipe that makes a stick into a torch.
class CraftingTest : public MenuTest {
protected:
    // The sticks start as a stack of 3 and a torch takes one. IDs are per kind, so 0 is both the
    // stick and the recipe, while 1 is the torch.
    CraftingTest() {
        Configure(*Managers().inventoryManager, R"({ "items": [
            { "id": 0, "label": "Stick", "carryOnStart": true, "canCarryMultiple": true, "count": 3, "itemStackingMode": "Stack" },
            { "id": 1, "label": "Torch" }],
            "recipes": [{ "id": 0, "label": "Torch", "resultID": 1, "ingredients": [{ "itemID": 0, "amount": 1 }] }] })");
        Menus(R"({ "menus": [{ "id": 0, "title": "Craft", "elements": [
            { "type": "MenuCrafting", "title": "Area", "numSlots": 2 },
            { "type": "MenuCrafting", "title": "Result", "craftingType": "Output", "numSlots": 1 }] }] })");
    }
    static std::shared_ptr<PW::MenuCrafting> Part(std::string_view name) {
        return ElementOf<PW::MenuCrafting>("Craft", name);
    }
    static PW::RuntimeInventory& Inventory() { return *PW::KickStarter::runtimeInventory(); }
    // Returns whether the element took the click. Declaring `Click` here hides the base class's
    // functions of that name, so the using-declaration below brings them back.
    static bool Click(std::string_view name, int slot, PW::MouseState state = PW::MouseState::SingleClick) {
        return Part(name)->ProcessClick(*Menu("Craft"), slot, state);
    }
    using MenuTest::Click;
};

TEST_F(CraftingTest, AStickMakesATorch) {
    StartGame();
    Menu("Craft")->TurnOn(false);
    const auto sticks = Inventory().GetInstance(0);
    // Selecting once chooses one unit of the three, so the click on the area places a single stick
    // and ends the selection.
    Inventory().SelectItem(sticks.get());
    EXPECT_TRUE(Click("Area", 0));
    EXPECT_EQ(Inventory().CraftingInvCollection()->GetCount(0), 1) << "one of the stack";
    EXPECT_FALSE(Inventory().HasSelection());
    EXPECT_EQ(Part("Result")->ActiveRecipe()->id, 0);

    // The last argument allows a selection that does not come from the inventory; it is there just
    // to block the output slot.
    Inventory().SelectItemByID(0, PW::SelectItemMode::Use, true);
    EXPECT_FALSE(Click("Result", 0)) << "not while an item is selected";
    Inventory().SetNull();
    EXPECT_TRUE(Click("Result", 0));
    EXPECT_EQ(Inventory().GetCount(1), 1);
}

TEST_F(CraftingTest, ClicksOnASelectedStackChooseMoreOrFewer) {
    StartGame();
    Menu("Craft")->TurnOn(false);
    Inventory().SelectItem(Inventory().GetInstance(0).get());
    // Chooses all three sticks, so that the whole stack lands in the area and there are units left
    // to add to the choice later.
    Inventory().GetInstance(0)->SetTransferCount(3);
    Click("Area", 0);
    // The argument is the item's ID and not a slot.
    const auto placed = Inventory().CraftingInvCollection()->GetFirstInstance(0);
    Inventory().SelectItem(placed.get());
    // Starts from one chosen of three: a single click makes it 2, and a right click takes it back
    // to 1.
    placed->SetTransferCount(1);
    EXPECT_TRUE(Click("Area", 0));
    EXPECT_EQ(placed->TransferCount(), 2);
    EXPECT_TRUE(Click("Area", 0, PW::MouseState::RightClick));
    EXPECT_EQ(placed->TransferCount(), 1);

    PW::KickStarter::stateHandler()->SetEnforceCutsceneMode(true);
    Step();
    EXPECT_FALSE(Click("Area", 0));
}

}  // namespace
}  // namespace menus_tests
