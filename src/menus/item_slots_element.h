#pragma once

#include "menus/slot_list_element.h"

namespace PW {

class InvInstance;
class InvItem;

enum class ContainerSelectMode {
    MoveToInventory = 0,
    MoveToInventoryAndSelect = 1,
    SelectItemOnly = 2,
    CustomScript = 3
};
enum class InventoryItemCountDisplay { OnlyIfMultiple = 0, Always = 1, Never = 2, OnlyIfStackable = 3 };

/// An empty slot is a null entry.
using InstanceList = std::vector<std::shared_ptr<InvInstance>>;

/// What inventory boxes and crafting elements share: slots that show stacks of items.
class ItemSlotsElement : public SlotListElement {
public:
    static void Describe(host::Type<ItemSlotsElement>& type);

    ItemSlotsElement() { slotSize = {6, 10}; }

    ConversationDisplayType displayType = ConversationDisplayType::IconOnly;
    InventoryItemCountDisplay inventoryItemCountDisplay = InventoryItemCountDisplay::OnlyIfMultiple;
    ContainerSelectMode containerSelectMode = ContainerSelectMode::MoveToInventoryAndSelect;

    /// None for an empty slot.
    std::shared_ptr<InvInstance> GetInstance(int slot) const { return EntryAt(offset + slot); }
    std::shared_ptr<InvItem> GetItem(int slot) const;
    /// 0 when it is not in the list.
    int GetItemSlot(int itemID) const;
    int GetItemSlot(const InvInstance* instance) const;
    /// The number to show in the slot, or an empty text.
    std::string GetCount(int slot) const;
    /// `index` counts in the whole list.
    bool ItemIsSelected(int index) const;

protected:
    bool IsInList(int index) const { return index >= 0 && index < static_cast<int>(invInstances.size()); }
    std::shared_ptr<InvInstance> EntryAt(int index) const;
    std::optional<int> IndexOfItem(int itemID) const;
    /// The label and count, as the display type asks.
    std::string SlotText(int slot, int language) const;
    bool IsHiddenAsSelected(int index) const;
    /// Fits the largest content of those slots.
    void AutoSizeTo(int firstSlot, int lastSlot);

    /// Gives one chosen unit back when `entry` is the selected stack, else deselects.
    static void ReleaseSelected(const InvInstance* entry);
    /// Chooses the units that a click moves: one, unless the item only moves as a whole stack.
    static void PrepareTransfer(InvInstance& entry);
    /// Selects the stack that took the moved units, if the mode asks for that.
    void SelectReceiver(InvInstance* receiver) const;

    InstanceList invInstances;
};

}  // namespace PW
