/*
 * Keeps the active player's collection and a crafting collection, plus shared pointers to single
 * instances that menus, cursor and drawing code refer to. The short queries go straight to the
 * player's collection; calls that take a player identifier can concern somebody else's items.
 * Highlighting is a small state machine: the highlight functions set its target and direction, and
 * drawing moves it on. Both collection pointers are dereferenced without a check, so they have to
 * stay non-null throughout.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/objects/object.h"
#include "interaction/input_states.h"
#include "inventory/inv_collection.h"

namespace PW {

// Forward declarations are enough because these types appear here only as pointers and references.
// Code that looks inside them has to include their headers, as the menu functions do.
class Menu;
class MenuCrafting;
class MenuInventoryBox;
struct MainData;

/// The active player's items, the crafting area, and which item is selected, hovered over or highlighted.
/// A player identifier of -1 means the active player.
class RuntimeInventory : public host::Component {
public:
    using Instance = std::shared_ptr<InvInstance>;

    static void Describe(host::Type<RuntimeInventory>& type);

    /// Whether there are several players who do not share one inventory.
    static bool PlayersHaveOwnItems();

    void OnInitPersistentEngine();

    /// Neither is ever null.
    const std::shared_ptr<InvCollection>& PlayerInvCollection() const { return playerInvCollection; }
    // The reference is to the member itself, so it follows a later reassignment. Copy the pointer
    // to hold on to one particular collection.
    const std::shared_ptr<InvCollection>& CraftingInvCollection() const { return craftingInvCollection; }
    // The vector is a fresh one, so adding to it or erasing from it leaves the inventory alone,
    // but its elements are shared pointers to items.
    std::vector<std::shared_ptr<InvItem>> localItems() const { return playerInvCollection->InvItems(); }
    void AssignPlayerInventory(std::shared_ptr<InvCollection> collection);
    std::shared_ptr<InvCollection> GetItemsOnStart(int playerID = -1) const;

    // Selection. An instance here may have been emptied since; the matching item is then null.

    Instance SelectedInstance() const { return selectedInstance; }
    std::shared_ptr<InvItem> SelectedItem() const;
    // Asks IsValid instead of comparing with null, because the pointer can outlast its contents.
    // GetInventoryCountText depends on this test before it dereferences the selection.
    bool HasSelection() const { return InvInstance::IsValid(selectedInstance); }
    Instance LastSelectedInstance() const { return lastSelectedInstance; }
    std::shared_ptr<InvItem> LastSelectedItem() const;
    Instance LastClickedInstance() const { return lastClickedInstance; }
    void SetLastClickedInstance(InvInstance* instance) { lastClickedInstance = host::Share(instance); }
    std::shared_ptr<InvItem> LastClickedItem() const;

    void SelectItem(InvInstance* instance, SelectItemMode mode = SelectItemMode::Use);
    void SelectItemByID(int itemID, SelectItemMode mode = SelectItemMode::Use, bool ignoreInventory = false);
    void ReselectLastItem();
    /// Deselects.
    void SetNull();

    // Adding and removing

    void Add(int itemID, int amount = 1, bool selectAfter = false, int playerID = -1, bool addToFront = false);
    // There is no amount here: the second argument is selectAfter. A number in that place silently
    // turns into a bool, so Add(instance, 3) means "select afterwards", not "add three".
    void Add(InvInstance* instance, bool selectAfter = false, int playerID = -1, bool addToFront = false);
    void AddToOtherPlayer(InvInstance* instance, int playerID, bool addToFront = false);
    void Replace(int addID, int removeID, int addAmount = 1);
    void Remove(int itemID);
    void Remove(int itemID, int amount);
    void Remove(std::string_view label, int amount = 1);
    void Remove(InvInstance* instance);
    void RemoveAll();
    // The second argument is a player here but an amount in Remove: Remove(5, 2) concerns two of
    // item 5, RemoveFromOtherPlayer(5, 2) concerns item 5 of player 2.
    void RemoveFromOtherPlayer(int itemID, int playerID);
    void RemoveFromOtherPlayer(int itemID, int amount, int playerID);
    void RemoveFromOtherPlayer(int itemID, int amount, bool setAmount, int playerID);
    virtual bool CanTransferContainerItemsToInventory(const Container* container, const InvInstance* instance) const;

    // Counting and finding

    int GetCount(int itemID, int playerID = -1) const;
    int GetCountFromAllPlayers(int itemID) const;
    // To name a player, give both arguments. GetNumberOfItemsCarried(2) converts 2 to true for the
    // first parameter and still counts for the active player.
    int GetNumberOfItemsCarried(bool includeMultipleInSameSlot = false, int playerID = -1) const;
    int GetNumberOfItemsCarriedByAllPlayers(bool includeMultipleInSameSlot = false) const;
    int GetNumberOfItemsCarriedInCategory(int categoryID, bool includeMultipleInSameSlot = false,
                                          int playerID = -1) const;
    int GetNumberOfItemsCarriedInCategoryByAllPlayers(int categoryID, bool includeMultipleInSameSlot = false) const;
    // Gives the first match only; an item spread over several slots needs GetInstances.
    Instance GetInstance(int itemID) const { return playerInvCollection->GetFirstInstance(itemID); }
    Instance GetInstance(std::string_view label) const { return playerInvCollection->GetFirstInstance(label); }
    InvCollection::Slots GetInstances(int itemID) const { return playerInvCollection->GetAllInstances(itemID); }
    InvCollection::Slots GetInstances(std::string_view label) const {
        return playerInvCollection->GetAllInstances(label);
    }
    std::shared_ptr<InvItem> GetItem(int itemID) const;
    std::shared_ptr<InvItem> GetItem(std::string_view label) const;
    bool IsCarryingItem(int itemID) const { return playerInvCollection->Contains(itemID); }
    // A null item counts as not carried. Only the identifier is compared, so a different InvItem
    // object with the same id gives the same answer.
    bool IsCarryingItem(const InvItem* item) const { return item && IsCarryingItem(item->id); }
    bool IsCarryingItem(const InvInstance* instance) const { return playerInvCollection->Contains(instance); }

    // Crafting

    std::shared_ptr<Recipe> CalculateRecipe() const;
    // The raw pointer does not keep the recipe alive, so hold the shared pointer from
    // CalculateRecipe until this returns.
    void PerformCrafting(const Recipe* recipe, bool selectAfter);
    /// Moves what lies in the crafting area back to the player.
    void RemoveRecipes();
    /// Without its gaps; when items can be reordered, only without those at its end.
    static InvCollection::Slots RemoveEmptySlots(InvCollection::Slots slots);
    /// Without its gaps, unless items can be reordered.
    static InvCollection::Slots ReorderItems(InvCollection::Slots slots);

    // Menus

    Instance HoverInstance() const { return hoverInstance; }
    std::shared_ptr<InvItem> hoverItem() const;
    bool ShowHoverLabel() const { return showHoverLabel; }
    void SetHoverItem(InvInstance* instance, const MenuInventoryBox* inventoryBox);
    // A bare nullptr as second argument is ambiguous between the two overloads and does not
    // compile; a typed null pointer does, and leaves the label shown.
    void SetHoverItem(InvInstance* instance, const MenuCrafting* craftingElement);
    // Leaves showHoverLabel as it was; the next SetHoverItem works it out again.
    void ClearHoverItem() { hoverInstance = nullptr; }
    void ShowInteractions(InvInstance* instance);
    /// Whether the click was handled.
    bool ProcessInventoryBoxClick(Menu* menu, MenuInventoryBox* box, int slot, MouseState mouseState);

    // Highlighting and drawing

    Instance HighlightInstance() const { return highlightInstance; }
    void HighlightItem(int itemID, HighlightType type);
    void HighlightItem(InvInstance* instance, HighlightType type);
    void HighlightItemOnInstant(int itemID);
    void HighlightItemOffInstant();
    /// Advances the highlight too, so call it once a frame.
    void DrawHighlighted(host::Rect area);
    virtual void DrawSelectedInventoryCount();
    // DrawSelectedInventoryCount draws whatever this returns, so overriding it is enough to change
    // the text, and an empty string draws nothing.
    virtual std::string GetInventoryCountText() const;

    void SaveMainData(MainData& mainData) const;
    void LoadMainData(const MainData& mainData);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnAppQuit() override;

private:
    void AssignStartingItems();
    static Instance InsertWhole(InvCollection& collection, InvInstance& instance, bool atFront);
    /// A copy, unless it is the active player's.
    std::shared_ptr<InvCollection> CollectionOf(int playerID) const;
    // Use this for changes: what CollectionOf returns for another player is a copy, and edits to a
    // copy do not reach the original.
    void EditCollectionOf(int playerID, const std::function<void(InvCollection&)>& edit);
    int SumOverPlayers(const std::function<int(const InvCollection&)>& count) const;
    static void ClickHotspotBasedBox(Menu& menu, MenuInventoryBox& box, int slot);
    void AdvanceHighlight();
    void OnInitialiseScene();
    void OnInventoryInteract(InvItem* item, int cursorID);

    // Created with the component, so the getters work before an inventory has been assigned.
    std::shared_ptr<InvCollection> playerInvCollection = std::make_shared<InvCollection>();
    std::shared_ptr<InvCollection> craftingInvCollection = std::make_shared<InvCollection>();
    Instance selectedInstance;
    Instance lastSelectedInstance;
    Instance lastClickedInstance;
    Instance hoverInstance;
    Instance highlightInstance;
    bool showHoverLabel = true;
    // None means a steady picture: DrawHighlighted then neither advances the pulse nor applies it.
    HighlightState highlightState = HighlightState::None;
    // Opacity factor of the highlight, kept between 0 and 1 by AdvanceHighlight.
    float pulse = 0;
    // 1 while brightening, -1 while fading. The initial 0 makes AdvanceHighlight start from dark.
    int pulseDirection = 0;
};

}  // namespace PW
