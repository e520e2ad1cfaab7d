/*
 * Runs the player's inventory: what is carried, what lies in the crafting area and which instance
 * is selected. Calls that take a player id go through CollectionOf or EditCollectionOf, which use
 * the live collection for the active player and the save system's for another. SelectItem and
 * SetNull change the selection, raise the inventory event and refresh the menus. Since picking the
 * selected instance again can deselect it, callers compare with selectedInstance first or clear
 * it. Crafting looks for a matching recipe, then swaps its ingredients for the result.
 */
#include "inventory/runtime_inventory.h"

#include <fmt/format.h>

#include "core/event_manager.h"
#include "core/hub.h"
#include "core/inventory_manager.h"
#include "core/pw_debug.h"
#include "interaction/player_cursor.h"
#include "interaction/player_input.h"
#include "inventory/recipe.h"
#include "menus/player_menus.h"
#include "persistence/main_data.h"
#include "persistence/save_system.h"

namespace PW {

namespace {

std::shared_ptr<InvItem> ItemOf(const std::shared_ptr<InvInstance>& instance) {
    // A null or invalid instance becomes a null item, so the getters below need no checks of their
    // own.
    return InvInstance::IsValid(instance) ? instance->GetInvItem() : nullptr;
}

bool IsOtherPlayer(int playerID) {
    // A negative id stands for the active player. With a shared inventory or without player
    // switching, each id leads to the one live collection, and the save system is not asked.
    return playerID >= 0 && RuntimeInventory::PlayersHaveOwnItems() &&
           playerID != KickStarter::saveSystem()->CurrentPlayerID();
}

bool StartsWith(int playerID, const InvItem& item) {
    if (!item.carryOnStart || (item.canCarryMultiple && item.count < 1)) return false;
    // A player listed in carryOnStartIDs gets the item first of all. Otherwise it goes to the
    // default player, or to a negative id, unless carryOnStartNotDefault is set. With ids {2},
    // default player 0 and that flag off, players 0 and 2 get it and player 1 does not.
    if (playerID >= 0 && std::ranges::count(item.carryOnStartIDs, playerID) > 0) return true;
    return !item.carryOnStartNotDefault && (playerID < 0 || playerID == Hub::Settings().GetDefaultPlayerID());
}

}  // namespace

void RuntimeInventory::Describe(host::Type<RuntimeInventory>& type) {
    type.About("The active player's items, the crafting area, and which item is selected.");
    // Methods passed by address have a single form here; the lambdas choose one overload by id and
    // leave its other arguments at their defaults.
    type.Operation("SetNull", &RuntimeInventory::SetNull)
        .Operation("SelectItemByID", [](RuntimeInventory& self, int itemID) { self.SelectItemByID(itemID); })
        .Operation("ReselectLastItem", &RuntimeInventory::ReselectLastItem)
        .Operation("Add", [](RuntimeInventory& self, int itemID) { self.Add(itemID); })
        .Operation("Remove", [](RuntimeInventory& self, int itemID) { self.Remove(itemID); })
        .Operation("RemoveAll", &RuntimeInventory::RemoveAll)
        .Operation("RemoveRecipes", &RuntimeInventory::RemoveRecipes);
}

bool RuntimeInventory::PlayersHaveOwnItems() {
    return Hub::Settings().playerSwitching == PlayerSwitching::Allow && !Hub::Settings().shareInventory;
}

void RuntimeInventory::OnEnable() {
    EventManager::OnInitialiseScene().Subscribe(this, &RuntimeInventory::OnInitialiseScene);
    EventManager::OnInventoryInteract().Subscribe(this, &RuntimeInventory::OnInventoryInteract);
}

void RuntimeInventory::OnDisable() {
    EventManager::OnInitialiseScene().UnsubscribeAll(this);
    EventManager::OnInventoryInteract().UnsubscribeAll(this);
}

void RuntimeInventory::OnAppQuit() {
    const auto manager = KickStarter::inventoryManager();
    if (!manager) return;
    for (const auto& item : manager->items) {
        if (item) item->cursorIcon.ClearCache();
    }
}

void RuntimeInventory::OnInitPersistentEngine() {
    // Deselecting comes before the collections are replaced, so listeners to the event still find
    // the old ones.
    SetNull();
    ClearHoverItem();
    craftingInvCollection = std::make_shared<InvCollection>();
    AssignStartingItems();
}

void RuntimeInventory::OnInitialiseScene() {
    if (Hub::Settings().IsInLoadingScene() || !KickStarter::sceneSettings()) return;
    SetNull();
    // SetNull keeps the last selection for ReselectLastItem, so it is cleared separately here to
    // stop an item from the previous scene being selected again.
    lastSelectedInstance = nullptr;
}

void RuntimeInventory::OnInventoryInteract(InvItem* /*item*/, int /*cursorID*/) {
    const auto& settings = Hub::Settings();
    // The cursor is reset just when the interaction left nothing selected, so that an item still
    // in hand keeps its cursor.
    if (settings.autoCycleWhenInteract &&
        settings.interactionMethod == PW_InteractionMethod::ChooseInteractionThenHotspot &&
        settings.GetInventoryInteractions() == InventoryInteractions::Multiple && !HasSelection()) {
        Hub::Cursor().ResetSelectedCursor();
    }
}

void RuntimeInventory::AssignStartingItems() {
    if (!KickStarter::inventoryManager()) {
        PWDebug::LogError("No Inventory Manager found - please use the Plotwright window to create one.");
        return;
    }
    playerInvCollection = GetItemsOnStart();
    if (!PlayersHaveOwnItems()) return;
    // Each player in the settings gets a starting collection of its own in the save system,
    // besides the live one set above.
    for (const int playerID : Hub::Settings().GetPlayerIDArray()) {
        KickStarter::saveSystem()->AssignItemsToPlayer(*GetItemsOnStart(playerID), playerID);
    }
}

std::shared_ptr<InvCollection> RuntimeInventory::GetItemsOnStart(int playerID) const {
    std::vector<std::shared_ptr<InvItem>> items;
    const auto manager = KickStarter::inventoryManager();
    if (!manager) return std::make_shared<InvCollection>();
    for (const auto& item : manager->items) {
        if (!item) continue;
        // Upgrade runs before StartsWith reads the item's starting fields.
        item->Upgrade();
        if (StartsWith(playerID, *item)) items.push_back(item);
    }
    return std::make_shared<InvCollection>(items);
}

void RuntimeInventory::AssignPlayerInventory(std::shared_ptr<InvCollection> collection) {
    // A null collection is replaced by an empty one, because other methods use playerInvCollection
    // without testing it.
    playerInvCollection = collection ? std::move(collection) : std::make_shared<InvCollection>();
    PlayerMenus::ResetInventoryBoxes();
}

std::shared_ptr<InvItem> RuntimeInventory::SelectedItem() const { return ItemOf(selectedInstance); }
std::shared_ptr<InvItem> RuntimeInventory::LastSelectedItem() const { return ItemOf(lastSelectedInstance); }
std::shared_ptr<InvItem> RuntimeInventory::LastClickedItem() const { return ItemOf(lastClickedInstance); }
std::shared_ptr<InvItem> RuntimeInventory::hoverItem() const { return ItemOf(hoverInstance); }
std::shared_ptr<InvItem> RuntimeInventory::GetItem(int itemID) const { return ItemOf(GetInstance(itemID)); }
std::shared_ptr<InvItem> RuntimeInventory::GetItem(std::string_view label) const { return ItemOf(GetInstance(label)); }

void RuntimeInventory::SelectItem(InvInstance* instance, SelectItemMode mode) {
    if (!InvInstance::IsValid(instance)) return SetNull();
    if (instance == selectedInstance.get()) {
        // Picking the selected instance again takes more units while it can stack, and otherwise
        // puts it away.
        if (instance->CanStack()) return instance->AddStack();
        SetNull();
        Hub::Cursor().ResetSelectedCursor();
        return;
    }

    // This share keeps the instance alive until the end, even if a listener to the event below
    // drops the selection.
    const auto held = host::Share(instance);
    // A request for Give falls back to Use when the settings do not allow giving.
    instance->SetSelectItemMode(Hub::Settings().CanGiveItems() ? mode : SelectItemMode::Use);
    selectedInstance = lastSelectedInstance = held;
    // Modes other than All start with a single unit, and picking the same instance again adds to
    // it through AddStack above.
    instance->SetTransferCount(instance->GetItemStackingMode() == ItemStackingMode::All ? 0 : 1);
    EventManager::Call_OnChangeInventory(nullptr, instance, InventoryEventType::Select);
    PlayerMenus::ResetInventoryBoxes();
    if (const auto input = KickStarter::playerInput()) {
        input->OnItemSelected();
        input->EnforcePreInventoryDragState();
    }
}

void RuntimeInventory::SelectItemByID(int itemID, SelectItemMode mode, bool ignoreInventory) {
    if (itemID == -1) return SetNull();
    // With ignoreInventory a new instance is made that lies in no collection, so an item that is
    // not carried can be selected.
    const auto instance = ignoreInventory ? std::make_shared<InvInstance>(itemID) : GetInstance(itemID);
    if (InvInstance::IsValid(instance)) return SelectItem(instance.get(), mode);

    // A failed request also clears the earlier selection. The warning shows the item's label, or
    // the bare id when no such item exists.
    SetNull();
    const auto item = InvItem::Find(itemID);
    PWDebug::LogWarning(fmt::format("Want to select inventory item {} but player is not carrying it.",
                                    item ? item->label : std::to_string(itemID)));
}

void RuntimeInventory::ReselectLastItem() {
    // The copy is needed because SelectItem assigns lastSelectedInstance while it works. An
    // instance that is still selected is skipped, since selecting it again would add to its stack
    // or deselect it, and one no longer carried is not brought back.
    const auto last = lastSelectedInstance;
    if (last == selectedInstance || !InvInstance::IsValid(last) || !IsCarryingItem(last.get())) return;
    SelectItem(last.get(), last->GetSelectItemMode());
}

void RuntimeInventory::SetNull() {
    // The member is emptied before the event, so a listener that calls SetNull again finds nothing
    // to do instead of looping. An instance that has become invalid raises no event, but the menus
    // are still refreshed.
    const auto instance = std::exchange(selectedInstance, nullptr);
    if (!instance) return;
    if (InvInstance::IsValid(instance)) {
        EventManager::Call_OnChangeInventory(nullptr, instance.get(), InventoryEventType::Deselect);
    }
    highlightInstance = nullptr;
    PlayerMenus::ResetInventoryBoxes();
}

void RuntimeInventory::Add(int itemID, int amount, bool selectAfter, int playerID, bool addToFront) {
    // More than a stack holds takes several.
    do {
        const auto stack = std::make_shared<InvInstance>(itemID, amount);
        if (!InvInstance::IsValid(stack)) return;
        // The rest is worked out before adding, which may move units out of the stack. With 25
        // units and stacks of 10, the rounds add 10, 10 and 5, and just the last can be selected.
        // An item that does not stack is added once, whatever the amount.
        amount = stack->GetInvItem()->canCarryMultiple ? amount - stack->Count() : 0;
        Add(stack.get(), selectAfter && amount == 0, playerID, addToFront);
    } while (amount > 0);
}

void RuntimeInventory::Add(InvInstance* instance, bool selectAfter, int playerID, bool addToFront) {
    if (!InvInstance::IsValid(instance)) return;
    // Items for another player are never selected, as the selection belongs to the active one.
    if (IsOtherPlayer(playerID)) return AddToOtherPlayer(instance, playerID, addToFront);
    const auto holder = InsertWhole(*playerInvCollection, *instance, addToFront);
    // The holder can be an existing stack that took the units in. If that stack is already
    // selected, it is left alone, because SelectItem would treat it as a second pick.
    if (selectAfter && holder && holder != selectedInstance) SelectItem(holder.get());
}

RuntimeInventory::Instance RuntimeInventory::InsertWhole(InvCollection& collection, InvInstance& instance,
                                                         bool atFront) {
    if (!atFront) return collection.AddToEnd(&instance);
    // A stack of the same item at the front takes only what it has room for.
    const auto held = instance.Hold();
    // Units beyond the transfer count must stay behind. Moving 3 of 5 gives toLeave 2; if the
    // front stack has room for 2, the count falls to 3, and the second insert is asked for the
    // remaining 1.
    const int toLeave = instance.Count() - instance.TransferCount();
    auto holder = collection.Insert(&instance, 0);
    // Nothing more is needed if the insert failed, if the instance itself went into the collection
    // or if all the units meant to move have gone.
    if (!holder || holder.get() == &instance || instance.Count() <= toLeave) return holder;
    instance.SetTransferCount(instance.Count() - toLeave);
    return collection.Insert(&instance, 0);
}

void RuntimeInventory::AddToOtherPlayer(InvInstance* instance, int playerID, bool addToFront) {
    if (!InvInstance::IsValid(instance)) return;
    EditCollectionOf(playerID, [&](InvCollection& items) { InsertWhole(items, *instance, addToFront); });
}

void RuntimeInventory::Replace(int addID, int removeID, int addAmount) {
    // If the new item is already carried, nothing happens: the old one stays and no units are
    // added.
    if (IsCarryingItem(addID)) return;
    const auto instance = std::make_shared<InvInstance>(addID, addAmount);
    // The slot is looked up before the insert, so that the new item takes the place of the old
    // one.
    const int index = playerInvCollection->IndexOf(GetInstance(removeID).get());
    playerInvCollection->Insert(instance.get(), index, OccupiedSlotBehaviour::Overwrite);
}

// Without an amount the whole item goes, from each stack; the overload below takes away a number
// of units.
void RuntimeInventory::Remove(int itemID) { playerInvCollection->DeleteAllOfType(itemID); }

void RuntimeInventory::Remove(int itemID, int amount) { playerInvCollection->Delete(itemID, amount); }

void RuntimeInventory::Remove(std::string_view label, int amount) {
    if (const auto item = InvItem::Find(label)) Remove(item->id, amount);
}

void RuntimeInventory::Remove(InvInstance* instance) { playerInvCollection->Delete(instance); }

void RuntimeInventory::RemoveAll() { playerInvCollection->DeleteAll(); }

void RuntimeInventory::RemoveFromOtherPlayer(int itemID, int playerID) {
    // The 0 is not read, as false selects the branch that deletes the item entirely.
    RemoveFromOtherPlayer(itemID, 0, false, playerID);
}

void RuntimeInventory::RemoveFromOtherPlayer(int itemID, int amount, int playerID) {
    RemoveFromOtherPlayer(itemID, amount, true, playerID);
}

void RuntimeInventory::RemoveFromOtherPlayer(int itemID, int amount, bool setAmount, int playerID) {
    EditCollectionOf(playerID, [&](InvCollection& items) {
        if (setAmount) {
            items.Delete(itemID, amount);
        } else {
            items.DeleteAllOfType(itemID);
        }
    });
}

bool RuntimeInventory::CanTransferContainerItemsToInventory(const Container* /*container*/,
                                                            const InvInstance* instance) const {
    return InvInstance::IsValid(instance);
}

std::shared_ptr<InvCollection> RuntimeInventory::CollectionOf(int playerID) const {
    if (!IsOtherPlayer(playerID)) return playerInvCollection;
    const auto stored = KickStarter::saveSystem()->GetItemsFromPlayer(playerID);
    // A player with nothing stored gets a new empty collection, so callers can use the result
    // without a null test.
    return stored ? stored : std::make_shared<InvCollection>();
}

void RuntimeInventory::EditCollectionOf(int playerID, const std::function<void(InvCollection&)>& edit) {
    const auto items = CollectionOf(playerID);
    edit(*items);
    // The live collection is edited in place. Another player's must be handed back, not least
    // because CollectionOf may have just created it.
    if (IsOtherPlayer(playerID)) KickStarter::saveSystem()->AssignItemsToPlayer(*items, playerID);
}

int RuntimeInventory::SumOverPlayers(const std::function<int(const InvCollection&)>& count) const {
    int total = count(*playerInvCollection);
    for (const int playerID : Hub::Settings().GetPlayerIDArray()) {
        // The active player is already in the total and is skipped. With a shared inventory, no id
        // counts as another player, so 3 coins shared by two players give 3 and not 6.
        if (IsOtherPlayer(playerID)) total += count(*CollectionOf(playerID));
    }
    return total;
}

int RuntimeInventory::GetCount(int itemID, int playerID) const { return CollectionOf(playerID)->GetCount(itemID); }

int RuntimeInventory::GetCountFromAllPlayers(int itemID) const {
    return SumOverPlayers([&](const InvCollection& items) { return items.GetCount(itemID); });
}

int RuntimeInventory::GetNumberOfItemsCarried(bool includeMultipleInSameSlot, int playerID) const {
    return CollectionOf(playerID)->GetCount(includeMultipleInSameSlot);
}

int RuntimeInventory::GetNumberOfItemsCarriedByAllPlayers(bool includeMultipleInSameSlot) const {
    return SumOverPlayers([&](const InvCollection& items) { return items.GetCount(includeMultipleInSameSlot); });
}

int RuntimeInventory::GetNumberOfItemsCarriedInCategory(int categoryID, bool includeMultipleInSameSlot,
                                                        int playerID) const {
    return CollectionOf(playerID)->GetCountInCategory(categoryID, includeMultipleInSameSlot);
}

int RuntimeInventory::GetNumberOfItemsCarriedInCategoryByAllPlayers(int categoryID,
                                                                    bool includeMultipleInSameSlot) const {
    return SumOverPlayers(
        [&](const InvCollection& items) { return items.GetCountInCategory(categoryID, includeMultipleInSameSlot); });
}

std::shared_ptr<Recipe> RuntimeInventory::CalculateRecipe() const {
    const auto manager = KickStarter::inventoryManager();
    if (!manager) return nullptr;
    for (const auto& recipe : manager->recipes) {
        // The first match in the manager's order wins, so where two recipes fit the same contents,
        // the earlier one is made.
        if (recipe && recipe->CanBeCrafted(*craftingInvCollection)) return recipe;
    }
    return nullptr;
}

void RuntimeInventory::PerformCrafting(const Recipe* recipe, bool selectAfter) {
    if (!recipe) return;
    const auto result = std::make_shared<InvInstance>(recipe->resultID);
    // Room for the result is checked before the ingredients are deleted, so a full inventory
    // leaves the crafting area as it was.
    if (!playerInvCollection->CanAccept(result.get())) return;
    craftingInvCollection->DeleteRecipeIngredients(*recipe);
    const auto holder = playerInvCollection->Add(result.get());
    // The result may have joined a stack that is already selected, and selecting that again could
    // deselect it.
    if (selectAfter && holder != selectedInstance) SelectItem(holder.get());
}

void RuntimeInventory::RemoveRecipes() { playerInvCollection->TransferAll(*craftingInvCollection); }

InvCollection::Slots RuntimeInventory::RemoveEmptySlots(InvCollection::Slots slots) {
    while (!slots.empty() && !InvInstance::IsValid(slots.back())) slots.pop_back();
    // Empty slots at the end always go, while gaps go just when items cannot be reordered: [A,
    // empty, B, empty] becomes [A, empty, B] with reordering and [A, B] without.
    return ReorderItems(std::move(slots));
}

InvCollection::Slots RuntimeInventory::ReorderItems(InvCollection::Slots slots) {
    if (!Hub::Settings().canReorderItems) {
        std::erase_if(slots, [](const auto& instance) { return !InvInstance::IsValid(instance); });
    }
    return slots;
}

void RuntimeInventory::SaveMainData(MainData& mainData) const {
    // No selection is saved as -1, which LoadMainData reads as nothing to select.
    mainData.selectedInventoryID = HasSelection() ? selectedInstance->ItemID() : -1;
    mainData.isGivingItem = HasSelection() && selectedInstance->GetSelectItemMode() == SelectItemMode::Give;
}

void RuntimeInventory::LoadMainData(const MainData& mainData) {
    // Selecting what is selected already would deselect it.
    SetNull();
    if (mainData.selectedInventoryID >= 0) {
        // SelectItemByID looks among the carried items, so the player's collection must be
        // restored before this runs; otherwise it warns and selects nothing.
        SelectItemByID(mainData.selectedInventoryID,
                       mainData.isGivingItem ? SelectItemMode::Give : SelectItemMode::Use);
    }
    RemoveRecipes();
}

}  // namespace PW
