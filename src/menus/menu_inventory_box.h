/*
 * Holds the settings and state of an inventory menu element whose content depends on
 * inventoryBoxType. The slots are a window on a longer list, so a slot becomes a list index by
 * adding the inherited offset. Clicks enter through ProcessClickUI() and ProcessClick(), and
 * Dispatch() sends them on according to the type. Item boxes take their length from invInstances
 * and the others from numDocuments, which Total() hides from its callers.
 */
#pragma once

#include "menus/item_slots_element.h"

namespace PW {

class Container;
class Document;
class Objective;
class ObjectiveInstance;
enum class LoadingGame;
enum class ObjectiveDisplayType;

enum class PW_InventoryBoxType {
    Default = 0,
    HotspotBased = 1,
    CustomScript = 2,
    DisplaySelected = 3,
    DisplayLastSelected = 4,
    Container = 5,
    CollectedDocuments = 6,
    Objectives = 7,
};

/// A list after its category filter, and how many entries that took out before a given position.
struct LimitedItemList {
    InstanceList LimitedInvInstances;
    // Added to a position in the filtered list, this gives the position in the whole one: with 3
    // entries taken out before it, position 2 becomes 5.
    int Offset = 0;
};

/// Shows the player's or a container's items, the collected documents or the objectives, page by page.
class MenuInventoryBox : public ItemSlotsElement {
public:
    static void Describe(host::Type<MenuInventoryBox>& type);

    PW_InventoryBoxType inventoryBoxType = PW_InventoryBoxType::Default;
    int maxSlots = 10;
    // Has no effect through FiltersByCategory() until categoryIDs has an entry, so an empty choice
    // means no filter, not a filter that lets nothing through.
    bool limitToCategory = false;
    std::vector<int> categoryIDs;
    int categoryID = -1;  ///< An older form of `categoryIDs`.
    bool limitToDefinedInteractions = true;
    bool preventInteractions = false;
    bool preventSelection = false;
    bool limitMaxScroll = true;  ///< Off pads the last page with empty slots.
    bool highlightEmptySlots = false;
    bool hoverSoundOverEmptySlots = true;
    bool updateHotspotLabelWhenHover = false;
    // Gates the selecting of objectives as well as the opening of documents. With this off, a
    // click still runs actionListOnClick.
    bool autoOpenDocument = true;
    ObjectiveDisplayType objectiveDisplayType{};
    std::shared_ptr<ActionListAsset> actionListOnClick;
    std::shared_ptr<host::Texture> emptySlotTexture;
    UIPointerState uiPointerState = UIPointerState::PointerClick;

    const InstanceList& InvInstances() const { return invInstances; }
    /// Shown in place of the active container.
    host::Ref<Container> OverrideContainer() const { return overrideContainer; }
    void SetOverrideContainer(Container* container);

    InstanceList GetItemList(bool doLimit = true) const;
    LimitedItemList LimitByCategory(InstanceList list, int reverseItemIndex) const;
    InstanceList AddExtraNulls(InstanceList list) const;
    bool CanBeLimitedByCategory() const;
    static bool ForceLimitByReference();
    // The prevent flags count only while IsRestricted() holds. Outside that, interactions and
    // selection are allowed whatever the flags say.
    bool AllowInteractions() const { return !IsRestricted() || !preventInteractions; }
    bool AllowSelection() const { return !IsRestricted() || !preventSelection; }
    void ResetOffset() { offset = 0; }
    void Upgrade();

    bool HandleDefaultClick(MouseState mouseState, int slot);
    // Moves units between the container and the player itself, and calls HandleDefaultClick() for
    // the clicks that may interact with an item.
    bool ClickContainer(MouseState mouseState, int slot);
    static void ClickInvItemToInteract(InvInstance* instance);

    // Null is a normal result: a click on such a slot goes on to try GetObjective().
    std::shared_ptr<Document> GetDocument(int slot) const;
    std::shared_ptr<ObjectiveInstance> GetObjective(int slot) const;
    host::Ref<host::ui::Button> GetUIButtonWithItem(int itemID) const;
    /// `index` counts in the whole list.
    std::shared_ptr<host::Texture> GetTexture(int index, bool isActive) const;

    void AfterCopy() override { Upgrade(); }
    void OnMenuTurnOn(Menu& menu) override;
    void LoadEngineUI(Menu& menu, host::ui::Canvas& canvas, bool addEventListeners) override;
    void ProcessClickUI(Menu& menu, int slot, MouseState mouseState) override;
    bool ProcessClick(Menu& menu, int slot, MouseState mouseState) override;
    std::shared_ptr<host::AudioClip> GetHoverSound(int slot) const override;
    std::string GetLabel(int slot, int language) const override;
    std::string GetHotspotLabelOverride(int slot, int language) const override;
    void PreDisplay(int slot, int language, bool isActive) override;
    void Display(const host::TextStyle& style, int slot, float zoom, bool isActive) override;
    int MaxSlotsForOffset() override;
    void Shift(PW_ShiftInventory shiftType, int amount) override;
    bool CanBeShifted(PW_ShiftInventory shiftType) const override;
    void RecalculateSize(MenuSource source) override;

private:
    void AutoSize() override;
    SlotLink GetSlotLink() const override;

    bool IsRestricted() const;
    bool ListsItems() const;
    bool ShowsSelection() const;
    bool FiltersByCategory() const { return limitToCategory && !categoryIDs.empty(); }
    // At least 1 even if maxSlots is 0 or negative, so paging has a step to move by: 10 stays 10,
    // 0 becomes 1.
    int PageSize() const { return std::max(maxSlots, 1); }
    int Total() const { return ListsItems() ? static_cast<int>(invInstances.size()) : numDocuments; }
    host::Ref<Container> ActiveContainer() const;
    InstanceList SourceList() const;
    InstanceList ItemsForTarget() const;
    std::vector<int> DocumentIDs() const;
    void ListDocuments();

    std::shared_ptr<host::Texture> DocumentTexture(int slot) const;
    void FocusCycledItem(const UISlot& uiSlot, int slot) const;
    void DrawItem(host::Rect rect, int index, float zoom, bool isActive) const;
    std::string LabelOnTarget(InvInstance& entry, int language) const;
    static std::string LabelOfItem(InvInstance& entry, int language);

    // menu_inventory_box_clicks.cpp
    bool Dispatch(Menu& menu, int slot, MouseState mouseState);
    // An empty result means the click is still undecided and HandleDefaultClick() goes on. A
    // value, even false, is final and is returned as it is.
    std::optional<bool> ClickWithManyInteractions(MouseState mouseState, int slot) const;
    std::optional<bool> PlaceSelected(int index) const;
    bool AcceptsSelected() const;
    bool ClickHotspotThenInteraction(MouseState mouseState, int index) const;
    bool ClickInteractionThenHotspot(MouseState mouseState, int index) const;
    bool RightClickInContext(int index) const;
    bool ClickInContext(int index) const;
    bool TrySelect(InvInstance* entry) const;
    bool TryDeselect() const;
    static void PutIntoContainer(Container& container, int index);
    void TakeFromContainer(InvInstance& entry) const;

    void ClearEvents();
    void OnMenuTurnOff(Menu* menu, bool isInstant);
    // A scene change gets the same treatment as the end of loading, whatever kind of loading it
    // was.
    void OnAfterChangeScene(LoadingGame /*loadingGame*/) { OnFinishLoading(); }
    void OnFinishLoading();

    host::Ref<Container> overrideContainer;
    host::Ref<Container> pendingCloseContainer;  ///< Still listed while the menu fades out.
    std::vector<std::shared_ptr<host::Texture>> textures;
    // The length Total() reports when the box lists no items, so it must be kept in step with what
    // is listed.
    int numDocuments = 0;
};

}  // namespace PW
