/*
 * Checks how the active player's inventory behaves while a game runs: stack sizes, selection,
 * replacing, crafting, restoring a saved selection, highlighting and clicks on a box. The fixture
 * starts the game in its constructor, so each test begins with one key carried and nothing
 * selected. Results are mostly read back with `Counts`, which lists the stack sizes in slot order,
 * or with `TakeLog`, which counts matching warnings and removes them, so that a later call sees
 * new ones only.
 */
#include "core/event_manager.h"
#include "inventory/recipe.h"
#include "inventory_fixture.h"
#include "menus/menu.h"
#include "menus/menu_inventory_box.h"
#include "persistence/main_data.h"

namespace inventory_tests {
namespace {

using PW::InvInstance;

class RuntimeInventoryTest : public InventoryTest {
protected:
    RuntimeInventoryTest() { StartGame(); }

    static PW::InvCollection& Crafting() { return *Inventory().CraftingInvCollection(); }
    // This is the manager's own recipe and not a copy, so a test that edits it changes what the
    // inventory crafts with.
    static std::shared_ptr<PW::Recipe> GrappleRecipe() { return Managers().inventoryManager->recipes.at(0); }
};

TEST_F(RuntimeInventoryTest, TheStartingItemsAreCarried) {
    EXPECT_EQ(Counts(Carried()), "1");
    EXPECT_TRUE(Inventory().IsCarryingItem(Key));
    EXPECT_FALSE(Inventory().HasSelection());
}

TEST_F(RuntimeInventoryTest, UnitsAndStackingOfAnInstance) {
    const auto coins = Stack(Coin, 9);
    EXPECT_EQ(coins->Count(), 5) << "a stack holds five at most";
    // A key is created as a single unit whatever count is asked for, but `SetCount` afterwards
    // takes 9 as it is.
    const auto key = Stack(Key, 9);
    EXPECT_EQ(key->Count(), 1);
    key->SetCount(9);
    EXPECT_EQ(key->Count(), 9) << "only a stacking item is clamped";

    // With nothing chosen, the transfer count is the whole stack, here 4; the capacity is what
    // still fits, 5 - 4 = 1.
    const auto four = Stack(Coin, 4);
    EXPECT_EQ(four->TransferCount(), 4);
    EXPECT_EQ(four->Capacity(), 1);
    EXPECT_EQ(four->GetItemStackingMode(), PW::ItemStackingMode::Stack);
    // The same item reports `All` when one unit is left, as there is nothing to split.
    EXPECT_EQ(Stack(Coin, 1)->GetItemStackingMode(), PW::ItemStackingMode::All);

    // `Clear(1)` splits the stack: one unit moves to the returned instance and 4 - 1 = 3 stay.
    const auto one = four->Clear(1);
    EXPECT_EQ(four->Count(), 3);
    EXPECT_EQ(one->Count(), 1);

    // More than the stack holds takes the stack, and never leaves a negative count.
    four->SetTransferCount(8);
    // Eight were chosen but three are there, so three move and the source is left empty, which
    // makes it invalid.
    const auto rest = four->CreateTransferInstance();
    EXPECT_EQ(rest->Count(), 3);
    EXPECT_EQ(four->Count(), 0);
    EXPECT_EQ(rest->TransferCount(), 3) << "the copy has nothing chosen";
    EXPECT_FALSE(InvInstance::IsValid(four));
    EXPECT_EQ(four->Clear(2), nullptr);
}

TEST_F(RuntimeInventoryTest, SelectingAStackChoosesOneMoreUnitEachTimeUntilItDeselects) {
    Inventory().Add(Coin, 5);
    const auto coins = Carried().GetFirstInstance(Coin);
    for (int chosen = 1; chosen <= 5; ++chosen) {
        // The first call selects the stack with one unit chosen and later calls add one. At the
        // third, 3 are chosen and 5 - 3 = 2 are displayed; the sixth, after the loop, finds none
        // left to add and deselects.
        Inventory().SelectItem(coins.get());
        ASSERT_EQ(Inventory().SelectedInstance(), coins);
        EXPECT_EQ(coins->TransferCount(), chosen);
        EXPECT_EQ(coins->GetInventoryDisplayCount(), 5 - chosen);
    }
    Inventory().SelectItem(coins.get());
    EXPECT_FALSE(Inventory().HasSelection());

    Inventory().SelectItem(coins.get());
    // Fixes the choice at one unit, so that a single `RemoveStack` brings it to zero.
    coins->SetTransferCount(1);
    coins->RemoveStack();
    EXPECT_FALSE(Inventory().HasSelection()) << "no unit left chosen";
}

TEST_F(RuntimeInventoryTest, GivingFallsBackToUsingWhenTheSettingsDoNotAllowIt) {
    const auto key = Carried().GetFirstInstance(Key);
    Inventory().SelectItem(key.get(), PW::SelectItemMode::Give);
    EXPECT_EQ(key->GetSelectItemMode(), PW::SelectItemMode::Use);
}

TEST_F(RuntimeInventoryTest, SelectingByIdentifierWarnsOfWhatIsNotCarried) {
    Inventory().SelectItemByID(Key);
    EXPECT_TRUE(Inventory().HasSelection());
    for (const int itemID : {int(Rope), 99}) {
        Inventory().SelectItemByID(itemID);
        // The key was selected before the loop, so a failed selection also clears the one that was
        // there.
        EXPECT_FALSE(Inventory().HasSelection());
        EXPECT_EQ(TakeLog("but player is not carrying it."), 1) << itemID;
    }
    EXPECT_EQ(TakeLog("Want to select inventory item Rope"), 0);
    // The last argument skips the test for being carried, so a grapple that the player lacks can
    // be selected.
    Inventory().SelectItemByID(Grapple, PW::SelectItemMode::Use, true);
    EXPECT_EQ(Inventory().SelectedItem()->id, Grapple) << "a new one when the inventory is ignored";
}

TEST_F(RuntimeInventoryTest, AddingSelectsWhatReceivedTheUnitsAndReplacingTakesTheSlot) {
    Inventory().Add(Coin, 3, true);
    ASSERT_TRUE(Inventory().HasSelection());
    EXPECT_EQ(Inventory().SelectedInstance(), Carried().GetFirstInstance(Coin));
    Inventory().SetNull();

    // The new item comes first and the one it replaces second. The coins hold slot 1, so the
    // grapple takes the key's slot 0.
    Inventory().Replace(Grapple, Key);
    EXPECT_EQ(Carried().GetInstanceAtIndex(0)->ItemID(), Grapple) << "in the key's slot";
    EXPECT_FALSE(Inventory().IsCarryingItem(Key));
    // No rope is carried, so the hook goes after the grapple and the coins, to index 2.
    Inventory().Replace(Hook, Rope);
    EXPECT_EQ(Carried().GetInstanceAtIndex(2)->ItemID(), Hook) << "at the end when nothing is replaced";
    Inventory().Replace(Hook, Grapple);
    EXPECT_TRUE(Inventory().IsCarryingItem(Grapple)) << "nothing when the new item is carried already";
}

TEST_F(RuntimeInventoryTest, CraftingUsesUpTheIngredientsOnlyWhenTheResultFits) {
    Crafting().Insert(Stack(Rope).get(), 0);
    Crafting().Insert(Stack(Hook).get(), 1);
    ASSERT_EQ(Inventory().CalculateRecipe(), GrappleRecipe());

    // Carrying a grapple already is what keeps the crafted one from fitting.
    Inventory().Add(Grapple);
    Inventory().PerformCrafting(GrappleRecipe().get(), true);
    EXPECT_EQ(Counts(Crafting()), "1 1") << "a second grapple cannot be carried, so nothing changes";

    Inventory().Remove(Grapple);
    // With `true` the crafted item ends up selected, as the last check of this test shows.
    Inventory().PerformCrafting(GrappleRecipe().get(), true);
    EXPECT_EQ(Counts(Crafting()), "");
    EXPECT_EQ(Inventory().SelectedItem()->id, Grapple);
}

TEST_F(RuntimeInventoryTest, ARecipeNeedsExactlyItsIngredients) {
    const auto recipe = GrappleRecipe();
    EXPECT_FALSE(PW::Recipe().CanBeCrafted(*Holding("3:1|4:1"))) << "no ingredients";
    // Without specific slots the order of the ingredients does not matter.
    EXPECT_TRUE(recipe->CanBeCrafted(*Holding("4:1|3:1")));
    EXPECT_FALSE(recipe->CanBeCrafted(*Holding("3:1|4:1|2:1"))) << "anything else spoils it";

    recipe->useSpecificSlots = true;
    // Asks for two coins in the second slot. The recipe counts slots from one, so its slot 2 is
    // index 1 of the collection.
    recipe->ingredients = {{Coin, 2, 2}};
    // The coin has to stay at index 1 with index 0 empty, because it is read back from there
    // below.
    Settings().canReorderItems = true;
    const auto slots = std::make_shared<PW::InvCollection>();
    slots->Insert(Stack(Coin, 1).get(), 1);
    EXPECT_FALSE(recipe->CanBeCrafted(*slots)) << "too few";
    slots->GetInstanceAtIndex(1)->SetCount(2);
    EXPECT_TRUE(recipe->CanBeCrafted(*slots));
    slots->Insert(Stack(Coin, 1).get(), 0);
    ASSERT_EQ(Counts(*slots), "1 2");
    EXPECT_FALSE(recipe->CanBeCrafted(*slots)) << "the first slot must be empty";
}

TEST_F(RuntimeInventoryTest, GivingBackTheCraftingAreaMovesWholeStacks) {
    Crafting().Insert(Stack(Coin, 4).get(), 0);
    // One coin of the four is chosen, which would show as a count of 1 if the choice were obeyed
    // when the area is emptied.
    Crafting().GetInstanceAtIndex(0)->SetTransferCount(1);
    Inventory().RemoveRecipes();
    EXPECT_EQ(Counts(Crafting()), "");
    EXPECT_EQ(Inventory().GetCount(Coin), 4);
}

TEST_F(RuntimeInventoryTest, LoadingRestoresTheSelectionOrWarnsOfWhatIsGone) {
    Inventory().SelectItemByID(Key);
    PW::MainData record;
    Inventory().SaveMainData(record);
    EXPECT_EQ(record.selectedInventoryID, Key);

    // Clears the selection first, so that finding the key selected again can come from the record
    // alone.
    Inventory().SetNull();
    Inventory().LoadMainData(record);
    EXPECT_EQ(Inventory().SelectedItem()->id, Key);

    // The key is still selected here, so loading an item that is not carried must drop the old
    // selection as well as warn.
    record.selectedInventoryID = Rope;
    Inventory().LoadMainData(record);
    EXPECT_FALSE(Inventory().HasSelection());
    EXPECT_EQ(TakeLog("but player is not carrying it."), 1);
}

TEST_F(RuntimeInventoryTest, APulseOnceHighlightRisesFallsAndEnds) {
    std::vector<PW::HighlightType> announced;
    PW::EventManager::OnInventoryHighlight_Alt().Subscribe(
        [&](InvInstance*, PW::HighlightType type) { announced.push_back(type); });
    Inventory().HighlightItem(Key, PW::HighlightType::PulseOnce);
    EXPECT_EQ(announced, std::vector{PW::HighlightType::PulseOnce});
    ASSERT_TRUE(Inventory().HighlightInstance());
    // At one unit a second, up and down again takes two seconds of frames.
    bool ended = false;
    // The highlight is stepped and drawn frame by frame until it ends; the cap of 200 keeps one
    // that does not end from looping forever.
    for (int frame = 0; frame < 200 && !ended; ++frame) {
        Step();
        Inventory().DrawHighlighted({0, 0, 10, 10});
        ended = !Inventory().HighlightInstance();
    }
    EXPECT_TRUE(ended);

    Inventory().HighlightItem(Key, PW::HighlightType::Enable);
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        Inventory().DrawHighlighted({0, 0, 10, 10});
    }
    EXPECT_TRUE(Inventory().HighlightInstance()) << "an enabled highlight stays on";
}

TEST_F(RuntimeInventoryTest, AHotspotBasedBoxWithoutATargetWarnsAndTakesTheClick) {
    const auto menu = std::make_shared<PW::Menu>();
    const auto box = std::make_shared<PW::MenuInventoryBox>();
    box->inventoryBoxType = PW::PW_InventoryBoxType::HotspotBased;
    // Returning true means that the click was taken, even though there was no hotspot to act on.
    EXPECT_TRUE(Inventory().ProcessInventoryBoxClick(menu.get(), box.get(), 0, PW::MouseState::SingleClick));
    EXPECT_EQ(TakeLog("Cannot handle inventory click since there is no active Hotspot."), 1);
    EXPECT_TRUE(Inventory().ProcessInventoryBoxClick(menu.get(), box.get(), 0, PW::MouseState::LetGo));
    EXPECT_EQ(TakeLog("Cannot handle inventory click"), 0) << "a let-go does nothing";
}

}  // namespace
}  // namespace inventory_tests
