/*
 * Lets action lists change, select, count and craft the items that the player carries, and copy an
 * item's property into a variable. Before an action acts, `AssignValues` replaces its authored ids
 * and amounts with those of the list's parameters; `Run` or `CheckCondition` then reads the same
 * fields. They share the runtime inventory: its collection holds `InvInstance` stacks, and its
 * selection points at one of them or at a loose instance. Code that removes or replaces an item
 * therefore deselects it first. Each `Run` does its work in one call and returns `Finish()`, also
 * when there is no inventory.
 */
#include "inventory/actions/inventory_actions.h"

#include <fmt/format.h>

#include "actionlists/local_variables.h"
#include "actionlists/variables.h"
#include "core/conditions.h"
#include "core/hub.h"
#include "host/objects/enums.h"
#include "inventory/inv_instance.h"
#include "inventory/inv_var.h"
#include "inventory/runtime_inventory.h"
#include "menus/player_menus.h"
#include "persistence/options.h"
#include "persistence/save_system.h"

namespace PW {

// ActionInventorySet

ActionInventorySet::ActionInventorySet()
    : Action(ActionCategory::Inventory, "Add or remove", "Adds an item to the player's inventory, or removes one.") {}

void ActionInventorySet::Describe(host::Type<ActionInventorySet>& type) {
    PW_FIELDS(type.Base<Action>(), invAction, parameterID, invID, replaceParameterID, invIDReplace, setAmount,
              amountParameterID, amount, setPlayer, playerID, addToFront, removeLast);
    type.About("invAction", "Add, Remove or Replace")
        .About("parameterID", "the list's item parameter that sets invID instead; -1 for none")
        .About("invID", "the item, by its id in the inventory manager")
        .About("replaceParameterID", "the list's item parameter that sets invIDReplace instead; -1 for none")
        .About("invIDReplace", "with Replace, the carried item whose slot invID takes, unless invID is carried")
        .About("setAmount", "Add and Replace give amount units, not one; Remove takes amount, not all")
        .About("amountParameterID", "the list's integer parameter that sets amount instead; -1 for none")
        .About("amount", "the units, with setAmount; more than a stack is added as full stacks and the rest")
        .About("setPlayer", "it gives to or takes from playerID, when players have their own items")
        .About("playerID", "the player, with setPlayer, by its id in the settings' players")
        .About("addToFront", "Add puts the item at the front of the inventory, not the end")
        .About("removeLast", "Remove takes the item selected last, whatever invID says");
}

// A positive `amount` switches `setAmount` on; otherwise one unit is added. For example, 5 gives
// `setAmount` true and `amount` 5, while 0 gives `setAmount` false and `amount` 1.
std::shared_ptr<ActionInventorySet> ActionInventorySet::CreateNew_Add(int itemID, bool addToFront, int amount) {
    const auto action = Action::CreateNew<ActionInventorySet>();
    action->invAction = InvAction::Add;
    action->invID = itemID;
    action->addToFront = addToFront;
    action->setAmount = amount > 0;
    action->amount = std::max(amount, 1);
    return action;
}

// `removeAll` is stored as `setAmount` off, which makes `RemoveUnits` take the item without regard
// to `amount`. With `removeAll` false, `amount` is passed on as given, with no lower bound applied
// here.
std::shared_ptr<ActionInventorySet> ActionInventorySet::CreateNew_Remove(int itemID, bool removeAll, int amount) {
    const auto action = Action::CreateNew<ActionInventorySet>();
    action->invAction = InvAction::Remove;
    action->invID = itemID;
    action->setAmount = !removeAll;
    action->amount = amount;
    return action;
}

// Leaves `setAmount` at its default. `Run` asks for `amount` units only when it is on, and for one
// unit otherwise.
std::shared_ptr<ActionInventorySet> ActionInventorySet::CreateNew_Replace(int itemToAdd, int itemToRemove) {
    const auto action = Action::CreateNew<ActionInventorySet>();
    action->invAction = InvAction::Replace;
    action->invID = itemToAdd;
    action->invIDReplace = itemToRemove;
    return action;
}

// Resolves all three values whatever `invAction` is. They overwrite the authored fields, and each
// field's present value is what stays when its parameter is not used.
void ActionInventorySet::AssignValues(const ActionParameters* parameters) {
    invID = AssignInvItemID(parameters, parameterID, invID);
    invIDReplace = AssignInvItemID(parameters, replaceParameterID, invIDReplace);
    amount = AssignInteger(parameters, amountParameterID, amount);
}

// Gives -1 for "the current player", which `AddUnits` and `RemoveUnits` tell apart from a real id
// by testing for 0 or more. With player 2 active, `playerID` 2 gives -1 and `playerID` 3 gives 3.
// The current player's items are in the runtime inventory, so they must not take the route for
// other players.
int ActionInventorySet::TargetPlayer() const {
    if (!setPlayer || !RuntimeInventory::PlayersHaveOwnItems()) return -1;
    const auto saves = KickStarter::saveSystem();
    return saves && playerID == saves->CurrentPlayerID() ? -1 : playerID;
}

float ActionInventorySet::Run() {
    const auto inventory = KickStarter::runtimeInventory();
    if (!inventory) return Finish();
    switch (invAction) {
        case InvAction::Add: AddUnits(TargetPlayer()); break;
        case InvAction::Remove: RemoveUnits(TargetPlayer()); break;
        case InvAction::Replace:
            // If the item about to be replaced is the selected one, it is deselected first, so
            // that the selection does not go on pointing at an instance that has left its slot.
            if (InvInstance::IsValid(inventory->SelectedInstance()) &&
                inventory->SelectedInstance()->ItemID() == invIDReplace) {
                inventory->SetNull();
            }
            inventory->Replace(invID, invIDReplace, setAmount ? amount : 1);
            break;
    }
    return Finish();
}

// A replayed skip has made its change to the inventory already; running again would add or remove
// the units a second time.
void ActionInventorySet::Skip() {
    if (!IsReplay()) Run();
}

// Splits the wanted units into stacks and hands them over one at a time. With `setAmount`,
// `amount` 25 and a stack limit of 10, it gives stacks of 10, 10 and 5. An unknown item adds
// nothing.
void ActionInventorySet::AddUnits(int playerToGive) const {
    const auto item = InvItem::Find(invID);
    if (!item) return;
    // An item that cannot be carried in multiples gives one unit, whatever `amount` says. For one
    // that can, an `amount` of 0 or less means that the loop below never starts.
    int units = item->canCarryMultiple ? (setAmount ? amount : 1) : 1;
    // Authored amounts above a stack come as full stacks and then the rest.
    const int chunk = setAmount && item->maxCount > 0 ? item->StackLimit() : units;
    auto& inventory = Hub::Inventory();
    while (units > 0) {
        const auto stack = std::make_shared<InvInstance>(item.get(), std::min(chunk, units));
        // The loop ends only because each stack lowers `units`, so it must stop when no valid
        // stack can be made.
        if (!InvInstance::IsValid(stack)) return;
        // Subtracts what the stack really holds, not `chunk`, and does so before the stack is
        // handed to the inventory.
        units -= stack->Count();
        // `Add` takes both a player and a position, so it serves another player's items and the
        // front of the list. The ordinary case, the current player with no special position, puts
        // the units straight into the player's collection.
        if (playerToGive >= 0 || addToFront) {
            inventory.Add(stack.get(), false, playerToGive, addToFront);
        } else {
            inventory.PlayerInvCollection()->AddUnits(stack.get(), stack->Count());
        }
    }
}

// Takes units from the current player when `playerToTake` is negative, otherwise from the player
// with that id. `removeLast` is settled first and looks at neither `invID`, `amount` nor the
// player.
void ActionInventorySet::RemoveUnits(int playerToTake) const {
    auto& inventory = Hub::Inventory();
    if (removeLast) {
        // Fetched before `SetNull` changes the selection. The local pointer also keeps the
        // instance alive until `Remove` has used it.
        const auto last = inventory.LastSelectedInstance();
        inventory.SetNull();
        if (last) inventory.Remove(last.get());
        return;
    }
    // The item is deselected before its units go, even if only some of them are taken, so that the
    // selection cannot refer to a stack that has been emptied.
    if (InvInstance::IsValid(inventory.SelectedInstance()) && inventory.SelectedInstance()->ItemID() == invID) {
        inventory.SetNull();
    }
    if (playerToTake >= 0) {
        // Another player's items go through one call that receives `setAmount` as well, so the
        // choice between some units and all of them is made there and not by the branches below.
        inventory.RemoveFromOtherPlayer(invID, amount, setAmount, playerToTake);
    } else if (setAmount) {
        inventory.Remove(invID, amount);
    } else {
        // The overload without an amount takes the item altogether, which is what `setAmount` off
        // means for `Remove`.
        inventory.Remove(invID);
    }
}

// ActionInventorySelect

ActionInventorySelect::ActionInventorySelect()
    : Action(ActionCategory::Inventory, "Select", "Selects an item in the player's inventory, or deselects it.") {}

void ActionInventorySelect::Describe(host::Type<ActionInventorySelect>& type) {
    PW_FIELDS(type.Base<Action>(), selectType, selectItemMode, carryCondition, giveToPlayer, setAmount,
              amountParameterID, amount, parameterID, invID);
    type.About("selectType", "select an item, or deselect the selected one")
        .About("selectItemMode", "whether the item is selected to use or to give")
        .About("carryCondition", "select it only if carried, add it first if not, or select it without carrying it")
        .About("giveToPlayer", "the older form of carryCondition AddIfNotCarrying, read as that")
        .About("setAmount", "for an item of several units, it selects amount of them")
        .About("amountParameterID", "the list's integer parameter that sets amount instead; -1 for none")
        .About("amount", "the units selected, with setAmount; at most the item's stack size")
        .About("parameterID", "the list's item parameter that sets invID instead; -1 for none")
        .About("invID", "the item to select, by its id in the inventory manager");
}

std::shared_ptr<ActionInventorySelect> ActionInventorySelect::CreateNew_Select(int itemID, SelectItemMode mode,
                                                                               SelectItemCarryCondition condition) {
    const auto action = Action::CreateNew<ActionInventorySelect>();
    action->selectType = InventorySelectType::SelectItem;
    action->invID = itemID;
    action->selectItemMode = mode;
    action->carryCondition = condition;
    return action;
}

std::shared_ptr<ActionInventorySelect> ActionInventorySelect::CreateNew_DeselectActive() {
    const auto action = Action::CreateNew<ActionInventorySelect>();
    action->selectType = InventorySelectType::DeselectActive;
    return action;
}

// Turns the old flag into `AddIfNotCarrying` and clears it in the same step. Once cleared, it
// cannot overwrite a `carryCondition` that is chosen later, however often `Upgrade` runs.
void ActionInventorySelect::Upgrade() {
    Action::Upgrade();
    if (std::exchange(giveToPlayer, false)) carryCondition = SelectItemCarryCondition::AddIfNotCarrying;
}

void ActionInventorySelect::AssignValues(const ActionParameters* parameters) {
    invID = AssignInvItemID(parameters, parameterID, invID);
    amount = AssignInteger(parameters, amountParameterID, amount);
}

float ActionInventorySelect::Run() {
    const auto inventory = KickStarter::runtimeInventory();
    if (!inventory) return Finish();
    // Deselecting is handled before the settings are asked whether items can be selected, so it
    // works even where selecting is not allowed.
    if (selectType == InventorySelectType::DeselectActive) {
        inventory->SetNull();
        return Finish();
    }
    if (!Hub::Settings().CanSelectItems(true)) return Finish();

    const auto item = InvItem::Find(invID);
    // Units are picked only for an item that can be carried in multiples and with `setAmount` on.
    // In the other cases `amount` has no effect and the item is selected as a whole.
    if (item && item->canCarryMultiple && setAmount) {
        SelectUnits(*item);
    } else if (item) {
        SelectWhole(*item);
    } else {
        // Deselects, and says which item it could not find.
        inventory->SelectItemByID(invID, selectItemMode);
    }
    return Finish();
}

// Selects by item id, except when the item has just been added: then the very instance that
// received it is selected. `carryCondition` decides whether carrying it is required, arranged
// first or ignored.
void ActionInventorySelect::SelectWhole(const InvItem& item) const {
    auto& inventory = Hub::Inventory();
    if (carryCondition == SelectItemCarryCondition::IgnoreCurrentInventory) {
        return inventory.SelectItemByID(item.id, selectItemMode, true);
    }
    if (carryCondition == SelectItemCarryCondition::AddIfNotCarrying && !inventory.IsCarryingItem(item.id)) {
        const auto added = std::make_shared<InvInstance>(item.id);
        const auto holder = inventory.PlayerInvCollection()->AddToEnd(added.get());
        // `AddToEnd` returns the instance that now holds the unit, and that one is selected rather
        // than `added`. If it returns nothing, the ordinary selection by id below still gets its
        // turn.
        if (holder) return inventory.SelectItem(holder.get(), selectItemMode);
    }
    inventory.SelectItemByID(item.id, selectItemMode);
}

// Finds or makes one instance with enough units, selects it, and then marks how many of its units
// are meant. It works on a single stack and never joins several to reach the amount.
void ActionInventorySelect::SelectUnits(InvItem& item) const {
    auto& inventory = Hub::Inventory();
    // Keeps the number between one unit and a full stack. With a limit of 10, an `amount` of 0
    // becomes 1 and an `amount` of 12 becomes 10.
    const int units = std::clamp(amount, 1, item.StackLimit());
    std::shared_ptr<InvInstance> chosen;
    // Takes the first stack that is large enough by itself. For 3 units, stacks of 2 and 4 give
    // the second one; stacks of 2 and 2 give none, although they hold 4 together.
    for (const auto& carried : inventory.GetInstances(item.id)) {
        if (carried->Count() >= units) {
            chosen = carried;
            break;
        }
    }

    // Replaces even a stack found above with a new instance that is not put into the player's
    // collection, so the selection is independent of what is carried.
    if (carryCondition == SelectItemCarryCondition::IgnoreCurrentInventory) {
        chosen = std::make_shared<InvInstance>(&item, units);
    } else if (carryCondition == SelectItemCarryCondition::AddIfNotCarrying && !chosen) {
        // The item may be carried in too small a stack. Its count is then raised to the wanted
        // number instead of adding a second stack: with 2 carried and 5 wanted, the stack becomes
        // 5. Only an item that is not carried at all gets a new stack.
        if (const auto first = inventory.GetInstance(item.id)) {
            first->SetCount(units);
            chosen = first;
        } else {
            const auto added = std::make_shared<InvInstance>(&item, units);
            chosen = inventory.PlayerInvCollection()->AddToEnd(added.get());
        }
    }
    // Reached without an instance when the item must already be carried and no stack is large
    // enough, or when the new stack could not be added. The old selection is dropped as well, so
    // that a failed selection does not leave another item selected.
    if (!InvInstance::IsValid(chosen)) {
        inventory.SetNull();
        LogWarning(fmt::format("Want to select inventory item {} but player is not carrying it.", item.label));
        return;
    }
    // Selecting it again would choose one more unit, or deselect it.
    if (inventory.SelectedInstance() != chosen) inventory.SelectItem(chosen.get(), selectItemMode);
    // Must follow the selection, since selecting an item affects how many units are chosen. With
    // `units` 3 and a stack of 8, the whole stack stays in place and 3 of it are marked.
    chosen->SetTransferCount(units);
}

// ActionInventoryCheck

ActionInventoryCheck::ActionInventoryCheck()
    : ActionCheck(ActionCategory::Inventory, "Check", "Asks whether the player carries an item, or how many.") {}

void ActionInventoryCheck::Describe(host::Type<ActionInventoryCheck>& type) {
    PW_FIELDS(type.Base<ActionCheck>(), parameterID, invID, invCheckType, checkNumberInCategory, categoryIDToCheck,
              doCount, intValueParameterID, intValue, intCondition, setPlayer, playerID, playerToCheck);
    type.About("parameterID", "the list's item parameter that sets invID instead; -1 for none")
        .About("invID", "the item counted, with CarryingSpecificItem, by its id in the inventory manager")
        .About("invCheckType", "whether it counts one item, or all the units carried")
        .About("checkNumberInCategory", "NumberOfItemsCarrying counts only the items of categoryIDToCheck")
        .About("categoryIDToCheck", "the category counted, by id, with checkNumberInCategory")
        .About("doCount", "CarryingSpecificItem compares the count with intValue, not only whether there is one")
        .About("intValueParameterID", "the list's integer parameter that sets intValue instead; -1 for none")
        .About("intValue", "the number that the count is compared with")
        .About("intCondition", "how the count compares with intValue, the count on the left")
        .About("setPlayer", "the older form of playerToCheck Specific, read as that")
        .About("playerID", "the player whose items are counted, with Specific; by its id in the settings' players")
        .About("playerToCheck", "whose items are counted when players have their own: active, playerID's, or all");
}

// Sets only what to look for. To compare a number as well, the caller sets `doCount`, `intValue`
// and `intCondition` on the returned action.
std::shared_ptr<ActionInventoryCheck> ActionInventoryCheck::CreateNew_CarryingSpecificItem(int itemID) {
    const auto action = Action::CreateNew<ActionInventoryCheck>();
    action->invCheckType = InvCheckType::CarryingSpecificItem;
    action->invID = itemID;
    return action;
}

std::shared_ptr<ActionInventoryCheck> ActionInventoryCheck::CreateNew_NumberOfItemsCarrying(int numItems,
                                                                                            IntCondition condition) {
    const auto action = Action::CreateNew<ActionInventoryCheck>();
    action->invCheckType = InvCheckType::NumberOfItemsCarrying;
    action->intValue = numItems;
    action->intCondition = condition;
    return action;
}

// Clears the old flag while reading it, so that upgrading again leaves a later choice of
// `playerToCheck` alone.
void ActionInventoryCheck::Upgrade() {
    ActionCheck::Upgrade();
    if (std::exchange(setPlayer, false)) playerToCheck = PlayerToCheck::Specific;
}

void ActionInventoryCheck::AssignValues(const ActionParameters* parameters) {
    invID = AssignInvItemID(parameters, parameterID, invID);
    intValue = AssignInteger(parameters, intValueParameterID, intValue);
}

// Chooses among three counts, of one item, of a category or of everything, and for each of them
// between one player and all players. `CheckCondition` does the comparing.
int ActionInventoryCheck::CountCarried() const {
    const auto& inventory = Hub::Inventory();
    // When players share their items, `playerToCheck` has no effect: `ofAll` is false and `player`
    // is -1, so the shared inventory is counted once.
    const bool ownItems = RuntimeInventory::PlayersHaveOwnItems();
    const bool ofAll = ownItems && playerToCheck == PlayerToCheck::Any;
    // -1 stands for the active player. Only `Specific` passes `playerID` on, and only when players
    // have their own items.
    const int player = ownItems && playerToCheck == PlayerToCheck::Specific ? playerID : -1;
    if (invCheckType == InvCheckType::CarryingSpecificItem) {
        return ofAll ? inventory.GetCountFromAllPlayers(invID) : inventory.GetCount(invID, player);
    }
    if (checkNumberInCategory) {
        return ofAll ? inventory.GetNumberOfItemsCarriedInCategoryByAllPlayers(categoryIDToCheck, true)
                     : inventory.GetNumberOfItemsCarriedInCategory(categoryIDToCheck, true, player);
    }
    return ofAll ? inventory.GetNumberOfItemsCarriedByAllPlayers(true)
                 : inventory.GetNumberOfItemsCarried(true, player);
}

bool ActionInventoryCheck::CheckCondition() {
    // Without an inventory the check is false, even for a condition that a count of 0 would meet,
    // such as "equal to 0".
    if (!KickStarter::runtimeInventory()) return false;
    const int count = CountCarried();
    // Without `doCount`, one unit is enough, and `intValue` and `intCondition` are ignored.
    // Counting all the items carried has no such short form and is compared in every case: a count
    // of 3 with "less than 5" holds.
    if (invCheckType == InvCheckType::CarryingSpecificItem && !doCount) return count > 0;
    return Holds(count, intCondition, intValue);
}

// ActionInventoryCheckSelected

ActionInventoryCheckSelected::ActionInventoryCheckSelected()
    : ActionCheck(ActionCategory::Inventory, "Check selected",
                  "Asks whether a particular item, or one of a category, is selected.") {}

void ActionInventoryCheckSelected::Describe(host::Type<ActionInventoryCheckSelected>& type) {
    PW_FIELDS(type.Base<ActionCheck>(), parameterID, invID, binID, includeLast, selectedCheckMethod);
    type.About("parameterID", "the list's item parameter that sets invID instead; -1 for none")
        .About("invID", "the item that must be selected, with SpecificItem, by its id in the inventory manager")
        .About("binID", "the category that the selected item must be in, with InSpecificCategory")
        .About("includeLast", "the item selected last counts, even once it has been deselected")
        .About("selectedCheckMethod", "whether it asks for an item, an item of a category, or nothing selected");
}

std::shared_ptr<ActionInventoryCheckSelected> ActionInventoryCheckSelected::CreateNew_SpecificItem(int itemID,
                                                                                                   bool includeLast) {
    const auto action = Action::CreateNew<ActionInventoryCheckSelected>();
    action->selectedCheckMethod = SelectedCheckMethod::SpecificItem;
    action->invID = itemID;
    action->includeLast = includeLast;
    return action;
}

std::shared_ptr<ActionInventoryCheckSelected> ActionInventoryCheckSelected::CreateNew_InCategory(int categoryID,
                                                                                                 bool includeLast) {
    const auto action = Action::CreateNew<ActionInventoryCheckSelected>();
    action->selectedCheckMethod = SelectedCheckMethod::InSpecificCategory;
    action->binID = categoryID;
    action->includeLast = includeLast;
    return action;
}

// Needs neither an item nor a category, because `CheckCondition` answers this method before it
// reads either.
std::shared_ptr<ActionInventoryCheckSelected> ActionInventoryCheckSelected::CreateNew_NoneSelected() {
    const auto action = Action::CreateNew<ActionInventoryCheckSelected>();
    action->selectedCheckMethod = SelectedCheckMethod::NoneSelected;
    return action;
}

void ActionInventoryCheckSelected::AssignValues(const ActionParameters* parameters) {
    invID = AssignInvItemID(parameters, parameterID, invID);
}

bool ActionInventoryCheckSelected::CheckCondition() {
    const auto inventory = KickStarter::runtimeInventory();
    if (!inventory) return false;
    // Asks about the present selection only. `includeLast` plays no part here, so an item that was
    // selected earlier and then deselected does not count.
    if (selectedCheckMethod == SelectedCheckMethod::NoneSelected) return !inventory->HasSelection();
    const auto instance = includeLast ? inventory->LastSelectedInstance() : inventory->SelectedInstance();
    // With nothing selected, or nothing selected so far under `includeLast`, the check is false.
    // The two reads of `instance` below rely on this test.
    if (!InvInstance::IsValid(instance)) return false;
    if (selectedCheckMethod == SelectedCheckMethod::SpecificItem) return instance->ItemID() == invID;
    // Only `InSpecificCategory` is left at this point, so `binID` is compared and `invID` is not
    // looked at.
    return instance->GetInvItem()->binID == binID;
}

// ActionInventoryInteraction

ActionInventoryInteraction::ActionInventoryInteraction()
    : Action(ActionCategory::Inventory, "Change interaction",
             "Turns an interaction or a combination of a carried item on or off.") {}

void ActionInventoryInteraction::Describe(host::Type<ActionInventoryInteraction>& type) {
    PW_FIELDS(type.Base<Action>(), parameterID, invID, invInteractionType, interactionID, changeType);
    type.About("parameterID", "the list's item parameter that sets invID instead; -1 for none")
        .About("invID", "the item whose carried instances change, by its id in the inventory manager")
        .About("invInteractionType", "a use interaction (needs Multiple inventory interactions) or a combination")
        .About("interactionID", "the interaction, by its id: its idPlusOne less one")
        .About("changeType", "whether it is turned on or off");
}

std::shared_ptr<ActionInventoryInteraction> ActionInventoryInteraction::CreateNew(int itemID,
                                                                                  InvInteractionType interactionType,
                                                                                  int interactionID,
                                                                                  ChangeType changeType) {
    const auto action = Action::CreateNew<ActionInventoryInteraction>();
    action->invID = itemID;
    action->invInteractionType = interactionType;
    action->interactionID = interactionID;
    action->changeType = changeType;
    return action;
}

void ActionInventoryInteraction::AssignValues(const ActionParameters* parameters) {
    invID = AssignInvItemID(parameters, parameterID, invID);
}

// Changes the state on the carried instances, not on the item's definition. An instance that the
// player receives afterwards is not touched by this run.
float ActionInventoryInteraction::Run() {
    const auto inventory = KickStarter::runtimeInventory();
    if (!inventory) return Finish();
    // Single use interactions can be switched only when the settings allow several per item.
    // Combinations are not bound by that setting and go on.
    if (invInteractionType == InvInteractionType::Standard &&
        Hub::Settings().GetInventoryInteractions() != InventoryInteractions::Multiple) {
        LogWarning(
            "Cannot change the state of Standard Inventory interactions unless 'Inventory interactions' is set to "
            "'Multiple'.");
        return Finish();
    }
    // The player may carry the item in several stacks, each with its own interaction states, so
    // all of them are changed alike.
    const auto instances = inventory->GetInstances(invID);
    if (instances.empty()) {
        LogWarning(
            fmt::format("Cannot change the Interaction state of the Inventory Item {} because no instances of "
                        "the item are currently held by the Player!",
                        invID));
        return Finish();
    }
    // Any `changeType` other than `Enable` turns the interaction off.
    const bool state = changeType == ChangeType::Enable;
    for (const auto& instance : instances) {
        if (invInteractionType == InvInteractionType::Standard) {
            instance->SetInteractionState(interactionID, state);
        } else {
            instance->SetCombineInteractionState(interactionID, state);
        }
    }
    return Finish();
}

// ActionInventoryCrafting

ActionInventoryCrafting::ActionInventoryCrafting()
    : Action(ActionCategory::Inventory, "Crafting",
             "Crafts the recipe in the crafting area, or gives its ingredients back to the player.") {}

void ActionInventoryCrafting::Describe(host::Type<ActionInventoryCrafting>& type) {
    PW_FIELDS(type.Base<Action>(), craftingMethod);
    type.About("craftingMethod", "give the crafting area's items back to the inventory, or craft its recipe");
}

std::shared_ptr<ActionInventoryCrafting> ActionInventoryCrafting::CreateNew(CraftingMethod craftingMethod) {
    const auto action = Action::CreateNew<ActionInventoryCrafting>();
    action->craftingMethod = craftingMethod;
    return action;
}

// Crafting goes through the menus and needs no inventory pointer here. Giving the ingredients back
// needs the inventory, and does nothing when there is none.
float ActionInventoryCrafting::Run() {
    if (craftingMethod == CraftingMethod::CreateRecipe) {
        PlayerMenus::CreateRecipe();
    } else if (const auto inventory = KickStarter::runtimeInventory()) {
        inventory->RemoveRecipes();
    }
    return Finish();
}

// ActionInvProperty

ActionInvProperty::ActionInvProperty()
    : Action(ActionCategory::Inventory, "Property to Variable", "Copies an item's property into a variable.") {}

void ActionInvProperty::Describe(host::Type<ActionInvProperty>& type) {
    PW_FIELDS(type.Base<Action>(), varParameterID, variableID, varLocation, setVarAsPropertyMethod, useLiveValues,
              multiplyByItemCount, invID, invParameterID, propertyID, localVariables, variables, variablesConstantID);
    type.About("varParameterID", "the list's parameter that gives the variable instead; -1 for none")
        .About("variableID", "the variable that receives the property, by its id in varLocation")
        .About("varLocation", "whether that variable is global, local or a component's")
        .About("setVarAsPropertyMethod", "whether the property is read from invID's item or the selected one")
        .About("useLiveValues", "it reads the carried item's own values, not the item's defaults")
        .About("multiplyByItemCount", "with useLiveValues, a number is multiplied by the units carried")
        .About("invID", "the item, with SpecificItem, by its id in the inventory manager")
        .About("invParameterID", "the list's item parameter that sets invID instead; -1 for none")
        .About("propertyID", "the property to copy, by its id in the inventory manager")
        .About("localVariables", "not read: a Local variable is taken from the list's own scene")
        .About("variables", "the variables component that holds the variable, with Component")
        .About("variablesConstantID", "that component, by its constant id, used before variables; 0 for none");
}

// Copies the whole address of the variable, including the component and its constant id, so that
// `AssignValues` can find variables of every location from the action's own fields.
std::shared_ptr<ActionInvProperty> ActionInvProperty::CreateNew(const VariableAddress& variable, int itemID,
                                                                int propertyID, bool useLiveValues) {
    const auto action = Action::CreateNew<ActionInvProperty>();
    action->varLocation = variable.location;
    action->variableID = variable.id;
    action->variables = variable.variables;
    action->variablesConstantID = variable.variablesConstantID;
    action->invID = itemID;
    action->propertyID = propertyID;
    action->useLiveValues = useLiveValues;
    return action;
}

// Finds the item's id and the variable together before `Run`. The variable is kept in
// `runtimeVariable`, which `Run` tests and `CopyInto` uses to store the result.
void ActionInvProperty::AssignValues(const ActionParameters* parameters) {
    invID = AssignInvItemID(parameters, invParameterID, invID);
    runtimeVariable = FindVariable(*this, ParentList().Get(), {varLocation, variableID, variables, variablesConstantID},
                                   parameters, varParameterID);
}

// With `useLiveValues`, returns the instance that the player carries, which may be none. Otherwise
// it makes a temporary instance of the item, so the item's default values can be read without it
// being carried.
std::shared_ptr<InvInstance> ActionInvProperty::FindInstance(int itemID) const {
    if (useLiveValues) return Hub::Inventory().GetInstance(itemID);
    return std::make_shared<InvInstance>(itemID);
}

// Settles the item, then its instance, then the property, and stops at the first that is missing,
// with a warning. A missing variable ends the action without one. Nothing is written until all
// four are there.
float ActionInvProperty::Run() {
    const auto inventory = KickStarter::runtimeInventory();
    if (!inventory) return Finish();
    const bool ofSelected = setVarAsPropertyMethod == SetVarAsPropertyMethod::SelectedItem;
    // With `SelectedItem` and nothing selected, the id becomes -1, which the test below reports as
    // a property that cannot be found.
    const int itemID = !ofSelected ? invID : inventory->HasSelection() ? inventory->SelectedInstance()->ItemID() : -1;
    // Shared by the two places where the property is out of reach. It returns the value of
    // `Finish()`, so that the caller can warn and end `Run` in one statement.
    const auto noProperty = [&] {
        LogWarning(fmt::format("Cannot find property with ID {} on Inventory item ID {}", propertyID, itemID));
        return Finish();
    };
    if (itemID < 0) return noProperty();

    const auto instance = FindInstance(itemID);
    if (!InvInstance::IsValid(instance)) {
        LogWarning(fmt::format("Cannot find Inventory item with ID {}{}", itemID,
                               useLiveValues ? " in the Player's inventory" : ""));
        return Finish();
    }
    const auto property = instance->GetProperty(propertyID);
    if (!property) return noProperty();
    if (!runtimeVariable) return Finish();

    // Only live values are multiplied, as the defaults belong to no carried units. A property of 3
    // on an item carried 4 times gives 12; without `multiplyByItemCount` it stays 3.
    const int multiplier = useLiveValues && multiplyByItemCount ? inventory->GetCount(itemID) : 1;
    CopyInto(*runtimeVariable.variable, *property, multiplier);
    return Finish();
}

// Writes the property into the variable and then uploads it. Apart from text variables, both must
// have the same type; if they differ, the variable keeps its value.
void ActionInvProperty::CopyInto(GVar& variable, const InvVar& property, int multiplier) const {
    // A text variable accepts a property of any type, as its display text in the current language.
    // `multiplier` does not apply to it.
    if (variable.type == VariableType::String) {
        variable.SetStringValue(property.GetDisplayValue(Options::GetLanguage()));
    } else if (variable.type != property.type) {
        LogWarning(
            fmt::format("Cannot assign {} Variable {}'s value from '{}' property because their types do not "
                        "match.",
                        host::EnumName(varLocation), variable.label, property.label));
        // Leaves before the upload, because nothing has been changed.
        return;
    } else {
        switch (variable.type) {
            case VariableType::Integer: variable.SetIntegerValue(property.val * multiplier); break;
            case VariableType::Float: variable.SetFloatValue(property.floatVal * static_cast<float>(multiplier)); break;
            case VariableType::Boolean:
            // `Boolean` and `PopUp` values stand for a state or a choice, not a quantity, so they
            // are copied without the multiplier.
            case VariableType::PopUp: variable.SetIntegerValue(property.val); break;
            case VariableType::Vector3: variable.SetVector3Value(property.vector3Val); break;
            case VariableType::GameObject: variable.SetGameObjectValue(property.gameObjectVal.Get()); break;
            case VariableType::EngineObject: variable.SetEngineObjectValue(property.objectVal); break;
            // Text was dealt with above, so this case is not reached; it completes the list of
            // types.
            case VariableType::String: break;
        }
    }
    // Runs after every successful write, of text as well as of the other types, so that the new
    // value is passed on from `runtimeVariable`.
    runtimeVariable.Upload();
}

}  // namespace PW
