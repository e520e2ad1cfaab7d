/*
 * Checks how an inventory box chooses, pages, labels and hands out its entries, and what clicks
 * and drags on it do to the selection and to a container. The fixture gives the player twelve
 * items; StartWithBox builds and opens a menu around one box, and ContainerBoxTest puts the box on
 * a chest instead. After a change to the inventory or to the box's type, the tests call
 * Recalculate or step a frame, since the entries are a list prepared earlier. Some tests ask the
 * box directly, others go through the pointer, where the box and the player's input both have a
 * say.
 */
#include "menus/menu_inventory_box.h"
#include "core/event_manager.h"
#include "core/inventory_manager.h"
#include "core/kick_starter.h"
#include "core/state_handler.h"
#include "interaction/input_states.h"
#include "interaction/player_input.h"
#include "inventory/container.h"
#include "inventory/runtime_inventory.h"
#include "menu_fixture.h"

namespace menus_tests {
namespace {

/// Twelve items, carried from the start, with categories 1 and 2 in turn; item 20 stacks and is not carried.
class InventoryBoxTest : public MenuTest {
protected:
    // The remainder of id by 2, plus 1, gives even ids category 1 and odd ids category 2. The coin
    // comes last without a trailing comma, which closes the JSON array properly.
    InventoryBoxTest() {
        std::string items;
        for (int id = 0; id < 12; ++id)
            items += fmt::format(R"({{ "id": {}, "label": "Item{}", "carryOnStart": true, "binID": {} }},)", id, id,
                                 id % 2 + 1);
        items += R"({ "id": 20, "label": "Coin", "canCarryMultiple": true, "count": 3, "itemStackingMode": "Stack" })";
        Configure(*Managers().inventoryManager, R"({ "items": [)" + items + "] }");
    }

    // The extra fields need no leading comma. Box settings given here are in force when the menu
    // is first laid out.
    void StartWithBox(std::string_view fields) {
        Menus(fmt::format(R"({{ "menus": [{{ "id": 0, "title": "Bag", "elements": [
            {{ "type": "MenuInventoryBox", "title": "Items", "sizeType": "AbsolutePixels", "slotSize": [40, 40] {}{} }}] }}] }})",
                          fields.empty() ? "" : ", ", fields));
        StartGame();
        Menu("Bag")->TurnOn(false);
        Step();
    }
    static std::shared_ptr<PW::MenuInventoryBox> Box() { return ElementOf<PW::MenuInventoryBox>("Bag", "Items"); }
    static PW::RuntimeInventory& Inventory() { return *PW::KickStarter::runtimeInventory(); }
};

// Twelve items on pages of ten. Without the limit the list is padded to two full pages, 20
// entries, and one shift goes to 10. With it the list stays at 12 and the shift stops at 12 - 10 =
// 2, which keeps the last page full.
TEST_F(InventoryBoxTest, APageOfTenOverTwelveItems) {
    StartWithBox(R"("maxSlots": 10)");
    int shifted = 0;
    PW::EventManager::OnMenuElementShift().Subscribe([&](PW::MenuElement*, PW::PW_ShiftInventory) { ++shifted; });
    const struct {
        bool limitMaxScroll;
        std::size_t entries;
        int offsetAfterShift;
    } cases[] = {{false, 20, 10}, {true, 12, 2}};
    for (const auto& c : cases) {
        Box()->limitMaxScroll = c.limitMaxScroll;
        Box()->ResetOffset();
        // Padding depends on limitMaxScroll, so the entries must be worked out again before they
        // are counted.
        Menu("Bag")->Recalculate();
        shifted = 0;
        EXPECT_EQ(Box()->InvInstances().size(), c.entries);
        EXPECT_TRUE(Box()->CanBeShifted(PW::PW_ShiftInventory::ShiftNext));
        Box()->Shift(PW::PW_ShiftInventory::ShiftNext, 10);
        EXPECT_EQ(Box()->GetOffset(), c.offsetAfterShift);
        Box()->Shift(PW::PW_ShiftInventory::ShiftNext, 10);
        EXPECT_EQ(Box()->GetOffset(), c.offsetAfterShift) << "the last page";
        EXPECT_FALSE(Box()->CanBeShifted(PW::PW_ShiftInventory::ShiftNext));
        Box()->Shift(PW::PW_ShiftInventory::ShiftPrevious, 10);
        Box()->Shift(PW::PW_ShiftInventory::ShiftPrevious, 10);
        EXPECT_EQ(Box()->GetOffset(), 0);
        // Four shifts were asked for, but the second in each direction had nowhere to go, and a
        // refused shift raises no event.
        EXPECT_EQ(shifted, 2);
    }
}

TEST_F(InventoryBoxTest, AShortListThatClearsItsSlotsDoesNotShift) {
    StartWithBox(R"("maxSlots": 20, "uiHideStyle": "ClearContent")");
    int shifted = 0;
    PW::EventManager::OnMenuElementShift().Subscribe([&](PW::MenuElement*, PW::PW_ShiftInventory) { ++shifted; });
    // Twelve items fit into twenty slots, so there is no further page to show.
    Box()->Shift(PW::PW_ShiftInventory::ShiftNext, 1);
    EXPECT_EQ(Box()->GetOffset(), 0);
    EXPECT_EQ(shifted, 0);
}

TEST_F(InventoryBoxTest, NoPageSizeReadsAsOne) {
    // A page size of 0 cannot divide the list into pages. Taken as 1, the twelve items already
    // fill whole pages, so nothing is padded and the list moves on by one.
    StartWithBox(R"("maxSlots": 0, "limitMaxScroll": false)");
    EXPECT_EQ(Box()->InvInstances().size(), 12);
    Box()->Shift(PW::PW_ShiftInventory::ShiftNext, 1);
    EXPECT_EQ(Box()->GetOffset(), 1);
}

TEST_F(InventoryBoxTest, PositionsPastTheListGiveNothing) {
    StartWithBox(R"("maxSlots": 20)");
    EXPECT_EQ(Box()->GetInstance(40), nullptr);
    EXPECT_EQ(Box()->GetInstance(-1), nullptr);
    // An item that is not listed gives slot 0, the same answer as for the first entry. Callers
    // that need to tell the two apart must check what the slot holds.
    EXPECT_EQ(Box()->GetItemSlot(99), 0);
    EXPECT_EQ(Box()->GetUIButtonWithItem(3), nullptr) << "it has no canvas";
    EXPECT_EQ(Box()->GetLabel(40, 0), "");
    EXPECT_EQ(Box()->GetHotspotLabelOverride(40, 0), "");
    // The box changes its kind while open; Recalculate rebuilds its list for the new kind before
    // the positions are tried.
    Box()->inventoryBoxType = PW::PW_InventoryBoxType::CollectedDocuments;
    Menu("Bag")->Recalculate();
    EXPECT_EQ(Box()->GetDocument(0), nullptr);
    EXPECT_EQ(Box()->GetDocument(-3), nullptr);
    Box()->inventoryBoxType = PW::PW_InventoryBoxType::Objectives;
    Menu("Bag")->Recalculate();
    EXPECT_EQ(Box()->GetObjective(2), nullptr);
    // A click on a slot without an objective still counts as handled.
    EXPECT_TRUE(Box()->ProcessClick(*Menu("Bag"), 2, PW::MouseState::SingleClick));
}

// Category 2 holds the odd ids, so the shown slots 0 and 1 are items 1 and 3.
TEST_F(InventoryBoxTest, ACategoryFilterMapsShownSlotsBack) {
    StartWithBox(R"("maxSlots": 10, "limitToCategory": true, "categoryIDs": [2])");
    ASSERT_GE(Box()->InvInstances().size(), 2);
    EXPECT_EQ(Box()->GetItem(0)->id, 1);
    EXPECT_EQ(Box()->GetItem(1)->id, 3);
    const auto limited = Box()->LimitByCategory(Box()->GetItemList(false), 1);
    // Shown slot 1 is item 3, which stands at 3 in the unfiltered list, so two hidden items, 0 and
    // 2, have to be added.
    EXPECT_EQ(limited.Offset, 2) << "the second shown entry stands at 1 + 2";
}

TEST_F(InventoryBoxTest, CountsFollowTheDisplayRule) {
    StartWithBox(R"("maxSlots": 20)");
    Inventory().Add(20, 3);
    Menu("Bag")->Recalculate();
    const int coins = Box()->GetItemSlot(20);
    // GetItemSlot also gives 0 for an item that is not found, so the slot is checked before the
    // counts rely on it.
    ASSERT_EQ(Box()->GetItem(coins)->id, 20);
    const struct {
        PW::InventoryItemCountDisplay display;
        std::string single, stack;
    } cases[] = {{PW::InventoryItemCountDisplay::OnlyIfMultiple, "", "3"},
                 {PW::InventoryItemCountDisplay::Always, "1", "3"},
                 {PW::InventoryItemCountDisplay::Never, "", ""},
                 {PW::InventoryItemCountDisplay::OnlyIfStackable, "", "3"}};
    // Slot 0 is a single item that cannot be stacked; the other slot holds three coins. Between
    // them they separate the four rules.
    for (const auto& c : cases) {
        Box()->inventoryItemCountDisplay = c.display;
        EXPECT_EQ(Box()->GetCount(0), c.single) << static_cast<int>(c.display);
        EXPECT_EQ(Box()->GetCount(coins), c.stack) << static_cast<int>(c.display);
    }
    Box()->inventoryItemCountDisplay = PW::InventoryItemCountDisplay::OnlyIfMultiple;
    Inventory().SelectItem(Inventory().GetInstance(20).get());
    // The chosen coin is taken off the number shown: 3 - 1 = 2.
    Inventory().GetInstance(20)->SetTransferCount(1);
    EXPECT_EQ(Box()->GetCount(coins), "2") << "one of three chosen";
}

TEST_F(InventoryBoxTest, ATapSelectsAnItemAndARightClickPutsItBack) {
    StartWithBox(R"("maxSlots": 6, "orientation": "Horizontal", "displayType": "IconOnly")");
    const auto box = Box();
    // Slots follow the order of the items from 0, so slot 2 holds item 2.
    Click(PointerAt(*Menu("Bag"), *box, 2));
    Step();
    ASSERT_TRUE(Inventory().HasSelection());
    EXPECT_EQ(Inventory().SelectedItem()->id, 2);
    EXPECT_EQ(Inventory().LastClickedInstance(), Inventory().GetInstance(2));

    Click(PointerAt(*Menu("Bag"), *box, 2), host::Control::MouseRight);
    Step();
    EXPECT_FALSE(Inventory().HasSelection());
}

TEST_F(InventoryBoxTest, WithDragAndDropOnlyAPressAfterTheSelectionDropsIt) {
    Settings().inventoryDragDrop = true;
    StartWithBox(R"("maxSlots": 6, "orientation": "Horizontal", "displayType": "IconOnly")");
    const host::Vec2 nothing{600, 300};
    // Touch and mouse go through the same three stages. The selection is empty at the end of each
    // round, so the second starts as the first did.
    for (const auto method : {PW::InputMethod::TouchScreen, PW::InputMethod::MouseAndKeyboard}) {
        const bool byFinger = method == PW::InputMethod::TouchScreen;
        const auto name = byFinger ? "touch" : "mouse";
        Settings().inputMethod = method;
        StepSeconds(0.5f);

        RunActions(R"({ "type": "ActionInventorySelect", "invID": 3 })");
        // The item was selected by an action, with no press behind it. Drag and drop must not take
        // the idle, unpressed pointer for a release.
        StepSeconds(0.5f);
        ASSERT_TRUE(Inventory().HasSelection()) << name << ": an idle frame drops nothing";
        byFinger ? Tap(nothing) : Click(nothing);
        StepSeconds(0.5f);
        EXPECT_FALSE(Inventory().HasSelection()) << name << ": a press and release on nothing drops it";

        PW::KickStarter::stateHandler()->SetEnforceCutsceneMode(true);
        Step();
        // The selection is made while the cutscene blocks play. When play returns, the unpressed
        // pointer must not count as the end of a drag.
        Inventory().SelectItemByID(4);
        StepSeconds(0.5f);
        PW::KickStarter::stateHandler()->SetEnforceCutsceneMode(false);
        StepSeconds(0.5f);
        EXPECT_TRUE(Inventory().HasSelection()) << name << ": selected in a cutscene, kept after it";
        // The item was meant to survive the cutscene, so it is cleared by hand; the drag below has
        // to start without a selection.
        Inventory().SetNull();

        // The press that selects from the box drops the item where it is let go.
        const host::Vec2 slot = PointerAt(*Menu("Bag"), *Box(), 2);
        if (byFinger) {
            FingerDown(slot);
            // Moves in tenths of the way, so that the pointer is seen leaving the slot instead of
            // jumping from it. The press stays down throughout.
            for (int i = 1; i <= 10; ++i) FingerMove(host::Lerp(slot, nothing, static_cast<float>(i) / 10));
        } else {
            MovePointer(slot);
            SetControl(host::Control::MouseLeft, 1);
            for (int i = 1; i <= 10; ++i) MovePointer(host::Lerp(slot, nothing, static_cast<float>(i) / 10));
        }
        // One more frame with the press still held: the item must be selected by now and not yet
        // dropped.
        Step();
        EXPECT_TRUE(Inventory().HasSelection()) << name << ": taken from the box by the drag";
        if (byFinger) {
            FingerUp(nothing);
        } else {
            SetControl(host::Control::MouseLeft, 0);
        }
        StepSeconds(0.5f);
        EXPECT_FALSE(Inventory().HasSelection()) << name << ": dragged from the box onto nothing";
    }
}

TEST_F(InventoryBoxTest, AnItemsInteractionMenuListsTheOtherItems) {
    Settings().interactionMethod = PW::PW_InteractionMethod::ChooseInteractionThenHotspot;
    Settings().inventoryInteractions = PW::InventoryInteractions::Multiple;
    StartWithBox(R"("inventoryBoxType": "HotspotBased", "limitToDefinedInteractions": false, "maxSlots": 20)");
    // Item 5 is the one being interacted with, so the box offers the other eleven of the twelve.
    Menu("Bag")->MatchInteractions(*Inventory().GetInstance(5), true);
    EXPECT_EQ(Box()->InvInstances().size(), 11);
    EXPECT_EQ(Box()->GetItemSlot(5), 0) << "not listed";
    // Items 0 to 4 keep their slots and item 5 is left out, which moves item 6 up to slot 5.
    EXPECT_EQ(Box()->GetItem(5)->id, 6);
}

TEST_F(InventoryBoxTest, ADisplaySelectedBoxTakesClicksAndChangesNothing) {
    StartWithBox(R"("inventoryBoxType": "DisplaySelected")");
    Inventory().SelectItemByID(4);
    Step();
    // The box merely mirrors the selection, so the click is accepted but must not select, swap or
    // clear an item.
    EXPECT_TRUE(Box()->ProcessClick(*Menu("Bag"), 0, PW::MouseState::SingleClick));
    EXPECT_EQ(Inventory().SelectedItem()->id, 4);
}

TEST_F(InventoryBoxTest, ClicksAreRefusedInACutsceneWithoutAnEvent) {
    StartWithBox(R"("maxSlots": 20)");
    int clicks = 0;
    PW::EventManager::OnMenuElementClick().Subscribe([&](PW::Menu*, PW::MenuElement*, int, int) { ++clicks; });
    PW::KickStarter::stateHandler()->SetEnforceCutsceneMode(true);
    Step();
    // The refusal has to come before the click event is raised, or listeners would react to a
    // click that did nothing.
    EXPECT_FALSE(Box()->ProcessClick(*Menu("Bag"), 0, PW::MouseState::SingleClick));
    EXPECT_FALSE(Inventory().HasSelection());
    EXPECT_EQ(clicks, 0);

    PW::KickStarter::stateHandler()->SetEnforceCutsceneMode(false);
    Step();
    // The same click now goes through, which shows that the cutscene was what held it back.
    EXPECT_TRUE(Box()->ProcessClick(*Menu("Bag"), 0, PW::MouseState::SingleClick));
    EXPECT_EQ(Inventory().SelectedItem()->id, 0);
    EXPECT_EQ(clicks, 1);
}

/// A chest with three coins, and an OnContainer menu that lists it.
class ContainerBoxTest : public InventoryBoxTest {
protected:
    // The coins go into the chest, not to the player, so the inventory starts with its twelve
    // items and no coin.
    void StartWithChest() {
        Menus(R"({ "menus": [{ "id": 0, "title": "Chest", "appearType": "OnContainer", "transitionType": "Fade",
                               "fadeSpeed": 0.3, "elements": [
            { "type": "MenuInventoryBox", "title": "Items", "inventoryBoxType": "Container", "maxSlots": 4,
              "containerSelectMode": "MoveToInventory" }] }] })");
        StartGame();
        Spawn<PW::Container>("Chest")->Add(20, 3);
    }
    // Hides the base class's Box(), which looks in the menu "Bag"; that menu does not exist in
    // these tests.
    static std::shared_ptr<PW::MenuInventoryBox> Box() { return ElementOf<PW::MenuInventoryBox>("Chest", "Items"); }
    host::Ref<PW::Container> Chest() const { return Find<PW::Container>("Chest"); }
    void Open() const {
        // Setting the active container is what opens an OnContainer menu; the steps after it let
        // the menu notice and lay out its list.
        PW::KickStarter::playerInput()->activeContainer = Chest();
        Step(2);
    }
};

// One click moves the whole stack of three. Both sides are counted, so coins that were copied or
// lost would show.
TEST_F(ContainerBoxTest, ACoinStackMovesWholeIntoTheInventory) {
    StartWithChest();
    Open();
    ASSERT_TRUE(Menu("Chest")->IsEnabled());
    EXPECT_TRUE(Box()->ProcessClick(*Menu("Chest"), 0, PW::MouseState::SingleClick));
    EXPECT_EQ(Inventory().GetCount(20), 3);
    EXPECT_EQ(Chest()->GetInvCollection()->GetCount(20), 0);
}

TEST_F(ContainerBoxTest, AFullInventoryLeavesTheStackInTheChest) {
    StartWithChest();
    // The twelve carried items fill the twelve slots, and a coin cannot join any of their stacks.
    // The click is still handled, but the three coins must stay where they were.
    Inventory().PlayerInvCollection()->SetMaxSlots(12);
    Open();
    EXPECT_TRUE(Box()->ProcessClick(*Menu("Chest"), 0, PW::MouseState::SingleClick));
    EXPECT_EQ(Inventory().GetCount(20), 0);
    EXPECT_EQ(Chest()->GetInvCollection()->GetCount(20), 3);
}

TEST_F(ContainerBoxTest, AClosingChestIsListedUntilTheNextLoad) {
    StartWithChest();
    Open();
    // The input lets go of the chest before the menu has faded. The box has to remember it by
    // itself, or the list would go blank during the 0.3 second fade.
    PW::KickStarter::playerInput()->activeContainer = nullptr;
    Menu("Chest")->TurnOff();
    Step();
    EXPECT_EQ(Box()->InvInstances().size(), 1) << "listed while it fades out";
    StepSeconds(0.5f);
    EXPECT_TRUE(Menu("Chest")->IsOff());

    // Raised by hand in place of a real load. The remembered chest belongs to the state before the
    // load, so the box must drop it and list nothing.
    PW::EventManager::OnFinishLoading().Raise();
    Menu("Chest")->Recalculate();
    EXPECT_TRUE(Box()->InvInstances().empty()) << "forgotten once a game has loaded";
}

}  // namespace
}  // namespace menus_tests
