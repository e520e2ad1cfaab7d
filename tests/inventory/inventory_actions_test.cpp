/*
 * Runs inventory and container actions from JSON, as a game's action lists would, and checks what
 * the player and a chest hold afterwards. A test sets the scene through actions or direct calls,
 * runs more actions, then compares slot counts, the selection, global variables or logged
 * messages. Within a test the steps build on each other, so the expected numbers depend on
 * everything done before them. The chest and the carried key are there from the start.
 */
#include "actionlists/action_list.h"
#include "actionlists/action_list_manager.h"
#include "actionlists/global_variables.h"
#include "core/kick_starter.h"
#include "interaction/player_input.h"
#include "inventory/container.h"
#include "inventory_fixture.h"

namespace inventory_tests {
namespace {

using PW::InvInstance;

/// A chest, of constant identifier 7, that starts with three coins and a gem.
constexpr std::string_view chest = R"({ "name": "Chest", "components": [{ "type": "ConstantID", "constantID": 7 },
    { "type": "Container", "items": [{ "linkedID": 2, "count": 3 }, { "linkedID": 6, "count": 1 }] }] })";

class InventoryActionsTest : public InventoryTest {
protected:
    InventoryActionsTest() { StartGame(chest); }

    PW::Container& Chest() const { return *Find<PW::Container>("Chest"); }
    // The step after starting the actions lets them take effect before the test looks at the
    // result.
    static void Run(std::string_view actions) {
        RunActions(actions);
        Step();
    }
};

TEST_F(InventoryActionsTest, AddingMoreThanAStackMakesFullStacksAndTopsUpFirst) {
    // The key fills the first slot. Twelve coins then split by the limit of five into 5, 5 and 2.
    Run(R"({ "type": "ActionInventorySet", "invID": 2, "setAmount": true, "amount": 12 })");
    EXPECT_EQ(Counts(Carried()), "1 5 5 2");

    // Three of the four coins fill the last stack from 2 to 5 and one starts a new stack, so the
    // total must be 12 + 4 = 16.
    Run(R"({ "type": "ActionInventorySet", "invID": 2, "setAmount": true, "amount": 4 })");
    EXPECT_EQ(Inventory().GetCount(Coin), 16) << "topping up the last stack loses none";

    // The second action names an item that does not exist. It must leave the hook in the front
    // slot.
    Run(R"({ "type": "ActionInventorySet", "invID": 4, "addToFront": true },
           { "type": "ActionInventorySet", "invID": 99 })");
    EXPECT_EQ(Carried().GetInstanceAtIndex(0)->ItemID(), Hook);
}

TEST_F(InventoryActionsTest, RemovingDeselectsTheItemFirst) {
    // Seven coins lie in stacks of 5 and 2, so removing six has to reach across both and leave
    // one.
    Run(R"({ "type": "ActionInventorySet", "invID": 2, "setAmount": true, "amount": 7 })");
    Inventory().SelectItemByID(Coin);
    Run(R"({ "type": "ActionInventorySet", "invAction": "Remove", "invID": 2, "setAmount": true, "amount": 6 })");
    EXPECT_FALSE(Inventory().HasSelection());
    EXPECT_EQ(Inventory().GetCount(Coin), 1);

    // Selecting the key and clearing the selection leaves it as the last selected item. The
    // removal below gives no item identifier and relies on that memory.
    Inventory().SelectItemByID(Key);
    Inventory().SetNull();
    Run(R"({ "type": "ActionInventorySet", "invAction": "Remove", "removeLast": true })");
    EXPECT_FALSE(Inventory().IsCarryingItem(Key)) << "the last selected";

    // The new item is invID and the one given up is invIDReplace. The key is gone by now and one
    // coin is left, so the single "1" is the grapple.
    Run(R"({ "type": "ActionInventorySet", "invAction": "Replace", "invID": 5, "invIDReplace": 2 })");
    EXPECT_EQ(Counts(Carried()), "1");
    EXPECT_TRUE(Inventory().IsCarryingItem(Grapple));
}

TEST_F(InventoryActionsTest, SelectingAnAmountTakesAStackThatHoldsIt) {
    Run(R"({ "type": "ActionInventorySet", "invID": 2, "setAmount": true, "amount": 7 })");
    // The text stops inside the open quotes of carryCondition, so that each use can append its own
    // condition and close the action.
    const std::string selectThree = R"({ "type": "ActionInventorySelect", "invID": 2, "setAmount": true,
                                         "amount": 3, "carryCondition": ")";
    Run(selectThree + R"(OnlyIfCarrying" })");
    ASSERT_TRUE(Inventory().HasSelection());
    // Selecting three does not split the stack: it still counts 5, and the chosen amount is kept
    // apart as the transfer count.
    EXPECT_EQ(Inventory().SelectedInstance()->Count(), 5);
    EXPECT_EQ(Inventory().SelectedInstance()->TransferCount(), 3);

    // Four coins leave the stack of five, which gives stacks of 1 and 2. The player has three
    // coins in all, but an amount has to come from a single stack, so the selection fails and the
    // coins stay as they are.
    Inventory().Remove(Coin, 4);
    ASSERT_EQ(Counts(Carried()), "1 1 2");
    Run(selectThree + R"(OnlyIfCarrying" })");
    EXPECT_FALSE(Inventory().HasSelection()) << "no stack holds three";
    EXPECT_EQ(TakeLog("Want to select inventory item Coin but player is not carrying it."), 1);
    EXPECT_EQ(Inventory().GetCount(Coin), 3);

    // This condition selects three coins without looking at what is carried. The selected stack is
    // therefore not one of the player's slots.
    Run(selectThree + R"(IgnoreCurrentInventory" })");
    EXPECT_FALSE(Carried().Contains(Inventory().SelectedInstance().get()));
    EXPECT_EQ(Inventory().SelectedInstance()->TransferCount(), 3);

    Run(R"({ "type": "ActionInventorySelect", "invID": 4, "carryCondition": "AddIfNotCarrying" })");
    EXPECT_EQ(Inventory().SelectedItem()->id, Hook);
    EXPECT_TRUE(Inventory().IsCarryingItem(Hook));

    Run(R"({ "type": "ActionInventorySelect", "selectType": "DeselectActive" })");
    EXPECT_FALSE(Inventory().HasSelection());
}

TEST_F(InventoryActionsTest, ChecksCountTheInventoryAndTheSelection) {
    Run(R"({ "type": "ActionInventorySet", "invID": 6, "setAmount": true, "amount": 9 })");
    Inventory().SelectItemByID(Key);
    // The two endings are for a true and a false check. Each check goes on only with the expected
    // result and is followed by one count, so "Runs" shows how far the chain came: 2 would mean
    // that the third check failed. The last two checks expect false, so their endings are swapped.
    // The category check wants 9, which counts the gems and not their one slot.
    Run(R"({ "type": "ActionInventoryCheck", "invID": 1, "endings": ["Continue", "Stop"] }, )" + std::string(countRun) +
        R"(, { "type": "ActionInventoryCheck", "invID": 6, "doCount": true, "intValue": 9,
              "endings": ["Continue", "Stop"] }, )" +
        std::string(countRun) +
        R"(, { "type": "ActionInventoryCheck", "invCheckType": "NumberOfItemsCarrying", "checkNumberInCategory": true,
              "categoryIDToCheck": 1, "intValue": 9, "intCondition": "EqualTo", "endings": ["Continue", "Stop"] }, )" +
        std::string(countRun) +
        R"(, { "type": "ActionInventoryCheckSelected", "invID": 1, "endings": ["Continue", "Stop"] }, )" +
        std::string(countRun) +
        R"(, { "type": "ActionInventoryCheckSelected", "selectedCheckMethod": "InSpecificCategory", "binID": 1,
              "endings": ["Stop", "Continue"] }, )" +
        std::string(countRun) +
        R"(, { "type": "ActionInventoryCheck", "invID": 3, "endings": ["Stop", "Continue"] }, )" +
        std::string(countRun));
    EXPECT_EQ(Runs(), 6);
}

TEST_F(InventoryActionsTest, ChangingAnInteractionNeedsACarriedItemAndMultipleInteractions) {
    Run(R"({ "type": "ActionInventoryInteraction", "invID": 1, "interactionID": 0 })");
    EXPECT_EQ(TakeLog("unless 'Inventory interactions' is set to 'Multiple'."), 1);

    // Combinations can be changed without the 'Multiple' setting, so this action gets past the
    // first message and stops because no hook is carried.
    Run(R"({ "type": "ActionInventoryInteraction", "invID": 4, "invInteractionType": "Combine",
             "interactionID": 0, "changeType": "Disable" })");
    EXPECT_EQ(TakeLog("Cannot change the Interaction state of the Inventory Item 4 because no instances"), 1);

    Inventory().Add(Rope);
    // The instance is fetched before the action runs, so the test sees the change on the very
    // stack the player carries.
    const auto rope = Inventory().GetInstance(Rope);
    ASSERT_EQ(rope->CombineInteractions().size(), 1U);
    Run(R"({ "type": "ActionInventoryInteraction", "invID": 3, "invInteractionType": "Combine",
             "interactionID": 0, "changeType": "Disable" })");
    EXPECT_TRUE(rope->CombineInteractions().empty());
    EXPECT_EQ(rope->GetDisabledCombineData(), "0");
}

TEST_F(InventoryActionsTest, APropertyIsCopiedByTypeAndAsTextIntoAString) {
    Run(R"({ "type": "ActionInventorySet", "invID": 2, "setAmount": true, "amount": 4 })");
    // The first action reads the carried coins and multiplies: 2 * 4 = 8. The second takes the
    // item's plain value, and the string variable receives it as the text "2".
    Run(R"({ "type": "ActionInvProperty", "variableID": 3, "invID": 2, "propertyID": 0,
             "useLiveValues": true, "multiplyByItemCount": true },
           { "type": "ActionInvProperty", "variableID": 2, "invID": 2, "propertyID": 0 })");
    EXPECT_EQ(PW::GlobalVariables::GetIntegerValue(3), 8) << "two for each of the four coins";
    EXPECT_EQ(PW::GlobalVariables::GetStringValue(2), "2");

    // Only the string target converts. The text property "Note" is refused by the integer
    // variable, which keeps its 8.
    Run(R"({ "type": "ActionInvProperty", "variableID": 3, "invID": 2, "propertyID": 1 })");
    EXPECT_EQ(TakeLog("Cannot assign Global Variable Number's value from 'Note' property because their types do "
                      "not match."),
              1);
    // Four ways to fail: an unknown property, a live value of an item that is not carried, no
    // selected item, which is reported as item -1, and an unknown variable. None of them may touch
    // the 8 in "Number".
    Run(R"({ "type": "ActionInvProperty", "variableID": 3, "invID": 2, "propertyID": 7 },
           { "type": "ActionInvProperty", "variableID": 3, "invID": 4, "propertyID": 0, "useLiveValues": true },
           { "type": "ActionInvProperty", "variableID": 3, "setVarAsPropertyMethod": "SelectedItem" },
           { "type": "ActionInvProperty", "variableID": 77, "invID": 2, "propertyID": 0 })");
    EXPECT_EQ(TakeLog("Cannot find property with ID 7 on Inventory item ID 2"), 1);
    EXPECT_EQ(TakeLog("Cannot find Inventory item with ID 4 in the Player's inventory"), 1);
    EXPECT_EQ(TakeLog("Cannot find property with ID 0 on Inventory item ID -1"), 1);
    TakeLog("77");
    EXPECT_EQ(PW::GlobalVariables::GetIntegerValue(3), 8);
}

TEST_F(InventoryActionsTest, AContainerGivesWholeStacksToThePlayerAndAnotherContainer) {
    ASSERT_EQ(Counts(*Chest().GetInvCollection()), "3 1");
    // A transfer count of 1 is left on the stack on purpose. Removing all instances must still
    // move the three coins, not just one.
    Chest().GetInvCollection()->GetInstanceAtIndex(0)->SetTransferCount(1);
    Run(R"({ "type": "ActionContainerSet", "constantID": 7, "containerAction": "Remove", "invID": 2,
             "containerTransfer": "TransferToPlayer", "removeAllInstances": true },
           { "type": "ActionContainerCheck", "constantID": 7, "invID": 2, "endings": ["Stop", "Continue"] },
           )" +
        std::string(countRun));
    EXPECT_EQ(Inventory().GetCount(Coin), 3);
    EXPECT_EQ(Runs(), 1);

    // The emptied chest gets seven coins and gives up six. The check for exactly one coin then
    // raises "Runs" from 1 to 2.
    Run(R"({ "type": "ActionContainerSet", "constantID": 7, "invID": 2, "setAmount": true, "amount": 7 },
           { "type": "ActionContainerSet", "constantID": 7, "containerAction": "Remove", "invID": 2,
             "setAmount": true, "amount": 6 },
           { "type": "ActionContainerCheck", "constantID": 7, "invID": 2, "doCount": true, "intValue": 1,
             "endings": ["Continue", "Stop"] }, )" +
        std::string(countRun));
    EXPECT_EQ(Runs(), 2);

    // Here the plain transferToPlayer flag sends the contents over, without containerTransfer. The
    // last coin joins the three already carried, 3 + 1 = 4, and the gem goes along. The empty text
    // for the chest means that no slots remain, not even empty ones.
    Run(R"({ "type": "ActionContainerSet", "constantID": 7, "containerAction": "RemoveAll",
             "transferToPlayer": true })");
    EXPECT_EQ(Counts(*Chest().GetInvCollection()), "");
    EXPECT_EQ(Inventory().GetCount(Coin), 4);
    EXPECT_EQ(Inventory().GetCount(Gem), 1);

    Run(R"({ "type": "ActionContainerSet", "constantID": 7, "containerAction": "RemoveAll",
             "containerTransfer": "TransferToOtherContainer" })");
    EXPECT_EQ(Inventory().GetCount(Coin), 4) << "a missing container takes nothing";
}

TEST_F(InventoryActionsTest, OpeningAContainerMakesItTheActiveOne) {
    Run(R"({ "type": "ActionContainerOpen", "constantID": 7 })");
    EXPECT_EQ(PW::KickStarter::playerInput()->activeContainer.Get(), &Chest());

    // The menu does not exist, so asking for one of its elements ends in a message that names
    // both.
    Run(R"({ "type": "ActionContainerOpen", "constantID": 7, "setElement": true, "menuName": "Nowhere",
             "containerElementName": "Box" })");
    EXPECT_EQ(TakeLog("Could not find an InventoryBox element 'Box' in Menu 'Nowhere'"), 1);

    Find("Chest")->SetActive(false);
    Chest().Interact();
    EXPECT_EQ(TakeLog("Cannot open the Container Chest because its GameObject is disabled"), 1);
}

TEST_F(InventoryActionsTest, SkippingACutsceneGivesAndTakesOnlyOnce) {
    const auto cutscene = Spawn<PW::Cutscene>("Scene");
    Configure(*cutscene, R"({ "actions": [
        { "type": "ActionInventorySet", "invID": 2, "setAmount": true, "amount": 3 },
        { "type": "ActionContainerSet", "constantID": 7, "containerAction": "Remove", "invID": 2, "setAmount": true,
          "amount": 2 },
        { "type": "ActionPause", "timeToPause": 5 },
        { "type": "ActionInventorySet", "invID": 6 } ] })");
    // The actions come from the configuration just above, so they are linked only after it and
    // before the cutscene starts.
    PW::LinkActions(cutscene->actions);
    cutscene->Interact();
    // These steps bring the list to its pause: the coins are given and two have left the chest,
    // but the gem is still to come.
    Step(2);
    ASSERT_EQ(Inventory().GetCount(Coin), 3);
    PW::KickStarter::actionListManager()->EndCutscene();
    Step(2);
    // Skipping must not repeat the actions before the pause. A second run would give 3 + 3 = 6
    // coins, and the chest would no longer hold the one left from 3 - 2.
    EXPECT_EQ(Inventory().GetCount(Coin), 3);
    EXPECT_EQ(Chest().GetCount(Coin), 1);
    EXPECT_EQ(Inventory().GetCount(Gem), 1) << "what was still to come is done";
}

}  // namespace
}  // namespace inventory_tests
