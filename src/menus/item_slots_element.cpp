/*
 * Works out what a slot holds, how its label and count read, and which stack a click releases or
 * selects. The slots are a window on invInstances: a slot number plus offset gives the list index.
 * Methods that take a slot go through EntryAt, while ItemIsSelected and IsHiddenAsSelected take
 * the list index itself, so callers must add offset before calling them.
 */
#include "menus/item_slots_element.h"

#include "core/identifiers.h"
#include "host/objects/fields.h"
#include "host/text/strings.h"
#include "inventory/inv_item.h"
#include "inventory/runtime_inventory.h"
#include "menus/menu_support.h"

namespace PW {

void ItemSlotsElement::Describe(host::Type<ItemSlotsElement>& type) {
    type.About("What inventory boxes and crafting elements share: slots that show stacks of items.");
    PW_FIELDS(type.Base<SlotListElement>(), displayType, inventoryItemCountDisplay, containerSelectMode);
    type.About("displayType", "whether slots show the items' pictures, names, or both")
        .About("inventoryItemCountDisplay",
               "when a slot shows how many it holds: only for several, always, never, or only for stackable items")
        .About("containerSelectMode",
               "what a tap on a container's item does: move it to the inventory, move it and select it, or select it");
}

// An index outside the list and an entry that is no longer valid both read as an empty slot.
std::shared_ptr<InvInstance> ItemSlotsElement::EntryAt(int index) const {
    return IsInList(index) && InvInstance::IsValid(invInstances[index]) ? invInstances[index] : nullptr;
}

std::shared_ptr<InvItem> ItemSlotsElement::GetItem(int slot) const {
    const auto instance = GetInstance(slot);
    return instance ? instance->GetInvItem() : nullptr;
}

// The first valid stack of the item wins when several stacks share its identifier.
std::optional<int> ItemSlotsElement::IndexOfItem(int itemID) const {
    for (int index = 0; IsInList(index); ++index) {
        if (InvInstance::IsValid(invInstances[index]) && invInstances[index]->ItemID() == itemID) return index;
    }
    return std::nullopt;
}

// The result can lie outside the slots on show: with an offset of 4, an item at index 6 gives 2
// and one at index 1 gives -3. A missing item gives offset minus offset, which is 0.
int ItemSlotsElement::GetItemSlot(int itemID) const { return IndexOfItem(itemID).value_or(offset) - offset; }

int ItemSlotsElement::GetItemSlot(const InvInstance* instance) const {
    const int index = IndexOfRecord(invInstances, instance);
    // A result of 0 stands both for a stack in the first slot and for one not found, so callers
    // cannot tell the two apart.
    return index < 0 ? 0 : index - offset;
}

std::string ItemSlotsElement::GetCount(int slot) const {
    const auto instance = GetInstance(slot);
    if (!instance || inventoryItemCountDisplay == InventoryItemCountDisplay::Never) return {};
    if (inventoryItemCountDisplay == InventoryItemCountDisplay::OnlyIfMultiple && instance->Count() <= 1) return {};

    const InvItem& item = *instance->GetInvItem();
    // This asks what the item allows, not how many are held, so a single unit of a stackable item
    // still shows 1 with OnlyIfStackable.
    const bool stacks = item.canCarryMultiple && item.maxCount > 1;
    if (inventoryItemCountDisplay == InventoryItemCountDisplay::OnlyIfStackable && !stacks) return {};
    return host::ToText(ItemIsSelected(offset + slot) ? instance->GetInventoryDisplayCount() : instance->Count());
}

bool ItemSlotsElement::ItemIsSelected(int index) const {
    const auto selected = menu_support::SelectedInstance();
    if (!selected || !IsInList(index) || invInstances[index] != selected) return false;
    // With drag and drop, the selected stack counts as selected only while an inventory drag is
    // under way.
    return !KickStarter::settingsManager()->InventoryDragDrop() ||
           KickStarter::playerInput()->GetDragState() == DragState::Inventory;
}

bool ItemSlotsElement::IsHiddenAsSelected(int index) const {
    // ItemIsSelected has to come before the last test, as it proves that the index is in the list
    // and the entry is not null.
    return KickStarter::settingsManager()->selectInventoryDisplay == SelectInventoryDisplay::HideFromMenu &&
           ItemIsSelected(index) && !invInstances[index]->IsPartialTransform();
}

std::string ItemSlotsElement::SlotText(int slot, int language) const {
    std::string count = GetCount(slot);
    // With icons only, the item is left out on purpose and the count is the whole text. Otherwise
    // a label Coin with a count of 3 reads "Coin (3)", and just "Coin" when the count is empty.
    const auto item = displayType == ConversationDisplayType::IconOnly ? nullptr : GetItem(slot);
    if (!item) return count;
    return count.empty() ? item->GetLabel(language) : fmt::format("{} ({})", item->GetLabel(language), count);
}

// Each AutoSize call leaves its result in slotSize, which is why the maximum is gathered
// separately and written back at the end. It is taken per axis, so contents of 10 by 4 and 6 by 8
// give 10 by 8. An empty range of slots gives a size of zero.
void ItemSlotsElement::AutoSizeTo(int firstSlot, int lastSlot) {
    host::Vec2 largest{0};
    for (int slot = firstSlot; slot <= lastSlot; ++slot) {
        const auto item = GetItem(slot);
        if (item && displayType == ConversationDisplayType::IconOnly) {
            AutoSizeTexture(item->tex.get());
        } else {
            AutoSizeText(SlotText(slot, menu_support::CurrentLanguage()));
        }
        largest = glm::max(largest, slotSize);
    }
    slotSize = largest;
}

void ItemSlotsElement::ReleaseSelected(const InvInstance* entry) {
    const auto selected = menu_support::SelectedInstance();
    if (selected && selected.get() == entry && selected->GetItemStackingMode() == ItemStackingMode::Stack) {
        selected->RemoveStack();
    } else {
        // This is also reached when a different stack is selected, and then that selection is
        // dropped.
        KickStarter::runtimeInventory()->SetNull();
    }
}

void ItemSlotsElement::PrepareTransfer(InvInstance& entry) {
    if (entry.GetItemStackingMode() != ItemStackingMode::All) entry.SetTransferCount(1);
}

void ItemSlotsElement::SelectReceiver(InvInstance* receiver) const {
    // A null or invalid receiver leaves the selection as it is.
    if (containerSelectMode == ContainerSelectMode::MoveToInventoryAndSelect && InvInstance::IsValid(receiver)) {
        KickStarter::runtimeInventory()->SelectItem(receiver);
    }
}

}  // namespace PW
