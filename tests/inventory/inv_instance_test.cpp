/*
 * Checks item stacks by combining, using, labelling and totalling them, and checks how new or old
 * records get identifiers and current fields. The fixture writes the action lists and sets up the
 * hook first; a test then calls StartGame and acts on stacks, some carried by the player and some
 * made on the spot. Where a list should run, the gain in the global variable "Runs" tells which
 * one it was.
 */
#include "core/event_manager.h"
#include "inventory/container.h"
#include "inventory/document.h"
#include "inventory/inv_item.h"
#include "inventory/inv_var.h"
#include "inventory/objective.h"
#include "inventory/recipe.h"
#include "inventory_fixture.h"

namespace inventory_tests {
namespace {

using PW::InvInstance;

/// Lists that count into "Runs" in steps that tell them apart: the hook's own combination with the
/// rope adds 10, the general unhandled combination 100, the hook's use 1000.
class InstanceTest : public InventoryTest {
protected:
    InstanceTest() {
        WriteFile("resources/hook_rope.json", AddsList(10));
        WriteFile("resources/unhandled.json", AddsList(100));
        WriteFile("resources/use_hook.json", AddsList(1000));
        Configure(*Managers().inventoryManager, R"({ "unhandledCombine": "resources/unhandled.json" })");
        // The base constructor has already filled the inventory manager, so the hook can be found
        // here and given further fields. StartGame is left to the tests, so all this is in place
        // before a game begins.
        Configure(*PW::InvItem::Find(Hook), R"({ "useActionList": "resources/use_hook.json",
            "combineInteractions": [{ "combineID": 3, "actionList": "resources/hook_rope.json" }],
            "interactions": [{ "icon": { "id": 2 }, "actionList": "resources/use_hook.json", "disabledOnStart": true }],
            "overrideUseSyntax": true, "hotspotPrefix1": { "label": "Swing" }, "hotspotPrefix2": { "label": "at" } })");
    }

    static std::string AddsList(int amount) {
        return R"({ "type": "ActionListAsset", "actions": [{ "type": "ActionVarSet", "variableID": 1,
            "setVarMethod": "IncreaseByValue", "intValue": )" +
               std::to_string(amount) + "}] }";
    }
    /// What "Runs" gained, once the lists have run.
    static int Gained(const std::function<void()>& act) {
        // The gain is measured because "Runs" keeps growing within a test. Lists that ran together
        // would show as a sum: 110 would be the hook's combination plus the unhandled one. A gain
        // of 1 is the rope's list from the base fixture.
        const int before = Runs();
        act();
        Step(2);
        return Runs() - before;
    }
};

TEST_F(InstanceTest, CombiningRunsTheOtherItemsCombinationFirst) {
    StartGame();
    const auto rope = Stack(Rope), hook = Stack(Hook), coin = Stack(Coin);
    int announced = 0;
    PW::EventManager::OnInventoryCombine().Subscribe([&](PW::InvItem*, PW::InvItem*) { ++announced; });
    EXPECT_EQ(Gained([&] { rope->Combine(hook.get()); }), 10) << "the hook's combination with the rope";
    EXPECT_EQ(Gained([&] { hook->Combine(rope.get()); }), 1) << "the rope's with the hook";
    EXPECT_EQ(Gained([&] { coin->Combine(rope.get()); }), 100);
    EXPECT_EQ(announced, 3);

    // The combination is picked by the other item's identifier, 3 for the rope, while the saved
    // text for it is "0". The next gain is 100 and not 1, so the rope's own combination with the
    // hook does not step in for the disabled one.
    hook->SetCombineInteractionState(3, false, true);
    EXPECT_EQ(hook->GetDisabledCombineData(), "0");
    EXPECT_EQ(Gained([&] { rope->Combine(hook.get()); }), 100) << "a disabled combination counts as missing";
    EXPECT_EQ(Gained([&] { coin->Combine(Stack(Coin).get()); }), 0) << "an item with itself does nothing";
}

TEST_F(InstanceTest, UsingRunsTheUseListOrSelects) {
    StartGame();
    Inventory().Add(Hook);
    Inventory().Add(Coin, 2);
    EXPECT_EQ(Gained([] { Carried().GetFirstInstance(Hook)->Use(true); }), 1000);
    Carried().GetFirstInstance(Coin)->Use(true);
    EXPECT_EQ(Inventory().SelectedItem()->id, Coin) << "an item without a use list is selected";
    Carried().GetFirstInstance(Hook)->Use(false);
    EXPECT_FALSE(Inventory().HasSelection()) << "the use list deselects first";
}

TEST_F(InstanceTest, InteractionsDisabledOnStartOnlyWithMultipleInteractions) {
    StartGame();
    EXPECT_EQ(Stack(Hook)->Interactions().size(), 1U) << "single interactions ignore disabledOnStart";

    Settings().interactionMethod = PW::PW_InteractionMethod::ChooseInteractionThenHotspot;
    Settings().inventoryInteractions = PW::InventoryInteractions::Multiple;
    // This stack is made after the settings change, so its interaction with icon 2 starts
    // disabled. Use(2) then finds nothing to run until the state is switched on.
    const auto hook = Stack(Hook);
    EXPECT_TRUE(hook->Interactions().empty());
    EXPECT_EQ(hook->GetDisabledInteractionData(), "0");
    EXPECT_EQ(Gained([&] { hook->Use(2); }), 0);
    hook->SetInteractionState(2, true, true);
    EXPECT_EQ(hook->GetDisabledInteractionData(), "_");
    EXPECT_EQ(Gained([&] { hook->Use(2); }), 1000);

    const auto reloaded = std::make_shared<InvInstance>(Hook, 1, "_", "_", "_");
    EXPECT_EQ(reloaded->Interactions().size(), 1U) << "the saved set replaces the defaults";
}

TEST_F(InstanceTest, LabelsUseTheItemsOwnWording) {
    StartGame();
    EXPECT_EQ(Stack(Hook)->GetHotspotPrefixLabel(0), "Swing Hook at");
    EXPECT_EQ(Stack(Rope)->GetHotspotPrefixLabel(0), "Use Rope on");
    const auto rope = Stack(Rope);
    rope->SetSelectItemMode(PW::SelectItemMode::Give);
    EXPECT_EQ(rope->GetHotspotPrefixLabel(0, true), "Give Rope to");
    EXPECT_EQ(Stack(Coin)->GetFullLabel(), "Coin");
}

TEST_F(InstanceTest, PropertiesStartFromTheItemAndStayTheInstancesOwn) {
    StartGame();
    const auto first = Stack(Coin, 2), second = Stack(Coin, 3);
    // Only this stack's value changes: the second stack and the item definition keep the 2 they
    // started with.
    first->GetProperty("Value")->val = 5;
    EXPECT_EQ(second->GetProperty(0)->val, 2);
    EXPECT_EQ(PW::InvItem::Find(Coin)->GetProperty(0)->val, 2);
    EXPECT_EQ(Stack(Key)->GetPropertySaveData(), "_");

    const auto held = std::make_shared<PW::InvCollection>();
    held->Insert(first.get(), -1);
    held->Insert(second.get(), -1);
    // Totals add one value per stack, not per coin: 5 + 2 = 7, where weighting by count would give
    // 2 * 5 + 3 * 2 = 16. The stacks would fit together in one of five, but both values must
    // survive for this sum.
    EXPECT_EQ(held->GetTotalIntProperty(0), 7);
    EXPECT_EQ(held->GetPropertyTotals(0)->val, 7);
    EXPECT_EQ(held->GetTotalIntProperty(1), 0) << "a string has no total";
}

TEST_F(InstanceTest, NewEntriesTakeTheSmallestFreeIdentifier) {
    StartGame();
    // With 0, 1 and 3 taken, the gap at 2 is used rather than 4. The default label counts from
    // one, hence "Recipe 3". The lists below show that order does not matter and that 0 is used
    // when free.
    const PW::Recipe recipe({0, 1, 3});
    EXPECT_EQ(recipe.id, 2);
    EXPECT_EQ(recipe.label, "Recipe 3");
    EXPECT_EQ(PW::ContainerItem(Coin, 2, {1, 0}).id, 2);
    EXPECT_EQ(PW::Document(std::vector{1, 2}).ID, 0);
    EXPECT_EQ(PW::ObjectiveState(std::vector{0}).ID, 1);
    const PW::Objective objective;
    ASSERT_EQ(objective.states.size(), 2U);
    EXPECT_EQ(objective.states[1]->Label(), "Completed");

    PW::InvItem item;
    // A stored 0 means no identifier yet, and 1 means identifier 0. The middle entry therefore
    // keeps 0, and the others get 1 and 2.
    for (const int idPlusOne : {0, 1, 0}) {
        item.interactions.push_back(std::make_shared<PW::InvInteraction>());
        item.interactions.back()->idPlusOne = idPlusOne;
    }
    item.Upgrade();
    EXPECT_EQ(item.interactions[0]->ID(), 1);
    EXPECT_EQ(item.interactions[2]->ID(), 2);
}

TEST_F(InstanceTest, OldItemDataMovesIntoTheCurrentFields) {
    StartGame();
    PW::InvItem item;
    item.combineID = {4};
    item.combineActionList = {nullptr};
    item.carryOnStartID = 2;
    item.useSeparateSlots = true;
    item.canCarryMultiple = true;
    item.selectSingle = true;
    item.Upgrade();
    // The second call must change nothing, or the combination and the carrier identifier would be
    // there twice.
    item.Upgrade();
    ASSERT_EQ(item.combineInteractions.size(), 1U) << "once";
    EXPECT_EQ(item.combineInteractions[0]->combineID, 4);
    EXPECT_EQ(item.carryOnStartIDs, std::vector{2});
    EXPECT_EQ(item.StackLimit(), 1);
    EXPECT_EQ(item.itemStackingMode, PW::ItemStackingMode::Single);
}

}  // namespace
}  // namespace inventory_tests
