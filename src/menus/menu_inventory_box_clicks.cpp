/*
 * Decides what a click on a slot does. ProcessClick() records the click, lets Dispatch() act by
 * box type, then plays the sound and raises the event. Item clicks go through the runtime
 * inventory, while HandleDefaultClick() and ClickContainer() hold the rules for using, combining,
 * selecting and moving items. These rules turn on the selected instance, which the runtime
 * inventory holds and which may change during a click. The bool passed back says whether the click
 * was handled, and an empty optional leaves the decision to the next step.
 */
#include "actionlists/action_list_asset.h"
#include "core/cursor_manager.h"
#include "interaction/player_cursor.h"
#include "interaction/player_interaction.h"
#include "inventory/container.h"
#include "inventory/document.h"
#include "inventory/objective.h"
#include "inventory/runtime_documents.h"
#include "inventory/runtime_inventory.h"
#include "inventory/runtime_objectives.h"
#include "menus/menu_inventory_box.h"
#include "menus/menu_support.h"
#include "menus/menu_system.h"

namespace PW {
namespace {

using BoxType = PW_InventoryBoxType;
using menu_support::CurrentGameState;
using menu_support::SelectedInstance;

InvCollection& PlayerItems() { return *KickStarter::runtimeInventory()->PlayerInvCollection(); }

// Nothing selected does not count as elsewhere, but an instance without a source collection does,
// since null differs from the player's collection.
bool IsFromElsewhere(const InvInstance* instance) { return instance && instance->GetSource().get() != &PlayerItems(); }

bool RightClickCyclesModes() {
    return KickStarter::cursorManager()->lookUseCursorAction == LookUseCursorAction::RightClickCyclesModes;
}

}  // namespace

void MenuInventoryBox::ProcessClickUI(Menu& menu, int slot, MouseState mouseState) {
    // The press has selected the item for a drag; its release is no second click.
    const bool isPicking = KickStarter::playerInput()->GetDragState() == DragState::PreInventory;
    if (!isPicking || uiPointerState != UIPointerState::PointerClick)
        MenuElement::ProcessClickUI(menu, slot, mouseState);
}

bool MenuInventoryBox::ProcessClick(Menu& menu, int slot, MouseState mouseState) {
    if (CurrentGameState() == GameState::Cutscene) return false;
    if (mouseState == MouseState::SingleClick) {
        // Stored before Dispatch(), so that whatever the click sets off can already read which
        // entry was clicked.
        KickStarter::runtimeInventory()->SetLastClickedInstance(GetInstance(slot).get());
    }

    const bool handled = Dispatch(menu, slot, mouseState);
    // Read after Dispatch(), because the click itself may have selected an item for a drag. Such a
    // press makes no click sound, but the event below is still raised, as it is for unhandled
    // clicks.
    const bool isPicking = KickStarter::playerInput()->GetDragState() == DragState::PreInventory && SelectedInstance();
    if (handled && !isPicking) PlayClickSound();
    EventManager::Call_OnMenuElementClick(&menu, this, slot, static_cast<int>(mouseState));
    return handled;
}

bool MenuInventoryBox::Dispatch(Menu& menu, int slot, MouseState mouseState) {
    if (inventoryBoxType == BoxType::CustomScript) {
        MenuSystem::OnElementClick(menu, *this, slot, static_cast<int>(mouseState));
        return true;
    }
    if (!ListsItems()) {
        // A document is tried first and an objective only when there is none. The action list runs
        // in either case, even if the slot gives neither.
        if (const auto document = autoOpenDocument ? GetDocument(slot) : nullptr) {
            KickStarter::runtimeDocuments()->OpenDocument(document.get());
        } else if (const auto objective = autoOpenDocument ? GetObjective(slot) : nullptr) {
            KickStarter::runtimeObjectives()->SetSelectedObjective(objective.get());
        }
        if (actionListOnClick) actionListOnClick->Interact();
        return true;
    }

    const bool handled = KickStarter::runtimeInventory()->ProcessInventoryBoxClick(&menu, this, slot, mouseState);
    // Only a handled click closes the interaction menus here, and only in a HotspotBased box
    // during gameplay with the setting on.
    if (handled && inventoryBoxType == BoxType::HotspotBased && Menu::IsInGameplay(CurrentGameState()) &&
        KickStarter::settingsManager()->alwaysCloseInteractionMenus) {
        KickStarter::playerMenus()->CloseInteractionMenus();
    }
    return handled;
}

// The order of the tests matters. Open interaction menus and cursor cycling get the first say,
// then the conversation settings may refuse the click. After that comes placing the selected item,
// and last the interaction method.
bool MenuInventoryBox::HandleDefaultClick(MouseState mouseState, int slot) {
    const auto settings = KickStarter::settingsManager();
    const bool hasManyInteractions = settings->GetInventoryInteractions() == InventoryInteractions::Multiple;
    if (const auto handled = hasManyInteractions ? ClickWithManyInteractions(mouseState, slot) : std::nullopt) {
        return *handled;
    }
    // Either setting is enough to let the click through during a conversation; it is refused only
    // when both are off.
    if (CurrentGameState() == GameState::DialogOptions && !settings->allowInventoryInteractionsDuringConversations &&
        !settings->allowGameplayDuringConversations) {
        return false;
    }
    KickStarter::playerMenus()->CloseInteractionMenus();
    KickStarter::runtimeInventory()->HighlightItemOffInstant();

    // The slot is counted within the page and the index within the list: with an offset of 10,
    // slot 3 is index 13.
    const int index = offset + slot;
    if (const auto handled = inventoryBoxType == BoxType::Default ? PlaceSelected(index) : std::nullopt)
        return *handled;
    if (!AcceptsSelected()) return false;

    // Without multiple interactions the game is handled as context sensitive, whatever
    // interactionMethod holds.
    switch (hasManyInteractions ? settings->interactionMethod : PW_InteractionMethod::ContextSensitive) {
        case PW_InteractionMethod::ChooseHotspotThenInteraction: return ClickHotspotThenInteraction(mouseState, index);
        case PW_InteractionMethod::ChooseInteractionThenHotspot: return ClickInteractionThenHotspot(mouseState, index);
        case PW_InteractionMethod::CustomScript: return true;
        case PW_InteractionMethod::ContextSensitive: break;
    }
    if (mouseState == MouseState::RightClick) return RightClickInContext(index);
    return mouseState == MouseState::SingleClick && ClickInContext(index);
}

// With an interaction menu open, any click goes straight to the interaction below. With none open,
// only the cycling method is dealt with here, and other methods get an empty result.
std::optional<bool> MenuInventoryBox::ClickWithManyInteractions(MouseState mouseState, int slot) const {
    const auto settings = KickStarter::settingsManager();
    if (!KickStarter::playerMenus()->IsInteractionMenuOn()) {
        if (settings->SelectInteractionMethod() != SelectInteractions::CyclingCursorAndClickingHotspot)
            return std::nullopt;
        if (mouseState == MouseState::RightClick) return false;

        const bool autoCycles = mouseState == MouseState::SingleClick && settings->autoCycleWhenInteract;
        // An item is held and the cursors do not cycle through items. An auto-cycling click then
        // only restores the hovered instance's interaction, and counts as handled if there is one;
        // other clicks go on to the usual rules.
        if (SelectedInstance() && !settings->cycleInventoryCursors) {
            if (!autoCycles) return std::nullopt;
            const auto hovered = menu_support::HoverInstance();
            if (hovered) hovered->RestoreInteraction();
            return hovered != nullptr;
        }
        if (autoCycles) KickStarter::playerInteraction()->PreAutoCycle();
    }
    const auto entry = GetInstance(slot);
    // The menus close before the interaction runs, so this call cannot shut a menu that the
    // interaction opens.
    KickStarter::playerMenus()->CloseInteractionMenus();
    ClickInvItemToInteract(entry.get());
    return true;
}

void MenuInventoryBox::ClickInvItemToInteract(InvInstance* instance) {
    if (!InvInstance::IsValid(instance)) return;
    // -1 means no item is chosen as the interaction, so the active icon is used. With an ID such
    // as 7, the entry is combined with an instance of item 7 made for this call, which lives only
    // until the statement ends.
    if (const int itemID = instance->GetActiveInvButtonID(); itemID != -1) {
        instance->Combine(std::make_shared<InvInstance>(itemID).get());
    } else {
        instance->Use(KickStarter::playerInteraction()->GetActiveUseButtonIconID());
    }
}

// Leaves the click undecided when the slot is occupied and the selected item, if any, is the
// player's own, as that may be an interaction. An item from elsewhere is placed even on an
// occupied slot. The player's own item on an empty slot is moved only if reordering is on, and
// otherwise just deselected.
std::optional<bool> MenuInventoryBox::PlaceSelected(int index) const {
    const auto inventory = KickStarter::runtimeInventory();
    const auto selected = SelectedInstance();
    const auto container = selected ? selected->GetSourceContainer() : nullptr;
    // Tested before anything is deselected, so a refused item stays selected.
    if (container && !inventory->CanTransferContainerItemsToInventory(container, selected.get())) return false;

    const bool isFromElsewhere = IsFromElsewhere(selected.get());
    if (EntryAt(index) && !isFromElsewhere) return std::nullopt;
    if (!selected) return false;

    // Deselected first, while it is still valid: once it has moved or joined a stack, no deselection would
    // be announced, and the menus and hotspots that hide while an item is held would stay so.
    const int chosenUnits = selected->TransferCount();
    inventory->SetNull();
    if (isFromElsewhere || KickStarter::settingsManager()->canReorderItems) {
        // The number chosen was read before the deselection and is set again here, so the insert
        // does not depend on what deselecting does to it.
        selected->SetTransferCount(chosenUnits);
        // The index counts in the filtered list but the collection is whole, so the entries
        // filtered out before it are added: index 2 with 3 taken out inserts at 5.
        PlayerItems().Insert(selected.get(), index + LimitByCategory(GetItemList(false), index).Offset);
    }
    return true;
}

// Interactions stay within one owner: a container box takes only items from its active container,
// other boxes only the player's. In ClickContainer() this refusal is what turns a player's item
// dropped on an occupied slot into a transfer.
bool MenuInventoryBox::AcceptsSelected() const {
    const auto selected = SelectedInstance();
    if (!selected) return true;
    if (inventoryBoxType != BoxType::Container) return !IsFromElsewhere(selected.get());
    return selected->GetSourceContainer() == ActiveContainer().Get();
}

// The result says whether selection is allowed, not what SelectItem() did with the entry.
bool MenuInventoryBox::TrySelect(InvInstance* entry) const {
    if (AllowSelection()) KickStarter::runtimeInventory()->SelectItem(entry);
    return AllowSelection();
}

bool MenuInventoryBox::TryDeselect() const {
    if (AllowSelection()) KickStarter::runtimeInventory()->SetNull();
    return AllowSelection();
}

bool MenuInventoryBox::ClickHotspotThenInteraction(MouseState mouseState, int index) const {
    const auto entry = EntryAt(index);
    if (const auto selected = SelectedInstance()) {
        if (mouseState == MouseState::RightClick) return TryDeselect();
        if (mouseState != MouseState::SingleClick || !IsInList(index)) return false;
        // With interactions off, a click on the selected item puts it down and a click on another
        // entry is not handled.
        if (!AllowInteractions()) return entry == selected && TryDeselect();
        selected->Combine(entry.get());
        return true;
    }

    if (!entry) return false;
    const auto settings = KickStarter::settingsManager();
    // All these settings are needed, and a threshold of 0 rules dragging out. The entry is then
    // selected, so that a drag can start, instead of its interactions being shown.
    const bool mayBeDragged =
        settings->dragDropThreshold > 0 && settings->InventoryDragDrop() && settings->inventoryDropLookNoDrag;
    if (!AllowInteractions() || (mayBeDragged && AllowSelection())) return TrySelect(entry.get());
    KickStarter::runtimeInventory()->ShowInteractions(entry.get());
    return true;
}

bool MenuInventoryBox::ClickInteractionThenHotspot(MouseState mouseState, int index) const {
    const auto entry = EntryAt(index);
    if (mouseState != MouseState::SingleClick || !entry) return false;

    const auto cursor = KickStarter::playerCursor();
    const auto selected = SelectedInstance();
    if (cursor->GetSelectedCursor() == PlayerCursor::noCursor &&
        !KickStarter::settingsManager()->selectInvWithUnhandled) {
        return TrySelect(entry.get());
    }
    if (cursor->GetSelectedCursor() == PlayerCursor::itemCursor && selected) {
        // Selecting the selected entry again puts it down, so this is a toggle.
        if (entry == selected) return TrySelect(entry.get());
        if (AllowInteractions()) selected->Combine(entry.get());
        return AllowInteractions();
    }

    if (!AllowInteractions()) return TrySelect(entry.get());
    const int iconID = cursor->GetSelectedCursorID();
    // A negative ID means the cursor has no icon to use, and the click counts as unhandled.
    if (iconID >= 0) entry->Use(iconID);
    return iconID >= 0;
}

bool MenuInventoryBox::RightClickInContext(int index) const {
    const auto entry = EntryAt(index);
    if (SelectedInstance()) {
        if (AllowSelection()) ReleaseSelected(entry.get());
        return AllowSelection();
    }
    // When right-clicks cycle the modes they must not examine as well; ClickInContext() examines
    // instead, once the cursor is in that mode.
    if (!entry || RightClickCyclesModes() || !AllowInteractions()) return false;
    entry->Examine();
    return true;
}

bool MenuInventoryBox::ClickInContext(int index) const {
    const auto entry = EntryAt(index);
    const auto selected = SelectedInstance();
    if (!entry) return false;

    if (!selected) {
        if (!AllowInteractions()) return TrySelect(entry.get());
        if (RightClickCyclesModes() && KickStarter::playerCursor()->ContextCycleExamine()) {
            entry->Examine();
        } else {
            entry->Use(true);
        }
        return true;
    }
    if (AllowInteractions()) {
        selected->Combine(entry.get());
        return true;
    }

    // Two cases share this call: the selected entry is put down, and with selection off
    // TrySelect() does nothing and returns false.
    if (entry == selected || !AllowSelection()) return TrySelect(entry.get());
    if (!KickStarter::settingsManager()->canReorderItems || entry->ItemID() != selected->ItemID()) return false;
    if (const auto collection = entry->GetSource()) {
        // The position is looked up in the entry's own collection, so neither the offset nor the
        // category filter has to be worked back.
        collection->Insert(selected.get(), collection->IndexOf(entry.get()), OccupiedSlotBehaviour::FailTransfer);
    }
    return TryDeselect();
}

bool MenuInventoryBox::ClickContainer(MouseState mouseState, int slot) {
    const auto container = ActiveContainer();
    if (!container || !KickStarter::runtimeInventory()) return false;
    const auto selected = SelectedInstance();
    auto entry = container->GetInvCollection()->GetInstanceAtIndex(offset + slot);
    // From here on an invalid entry counts as an empty slot.
    if (!InvInstance::IsValid(entry)) entry = nullptr;

    if (mouseState == MouseState::RightClick) {
        if (entry && AllowInteractions()) return HandleDefaultClick(mouseState, slot);
        if (selected) ReleaseSelected(entry.get());
        return selected != nullptr;
    }
    if (mouseState != MouseState::SingleClick) return false;

    if (selected) {
        if (entry == selected && selected->CanStack()) {
            selected->AddStack();
        } else if (!entry || !AllowInteractions() || !HandleDefaultClick(mouseState, slot)) {
            // Reached for an empty slot, with interactions off, or when HandleDefaultClick() did
            // not handle the click.
            PutIntoContainer(*container, offset + slot);
        }
        return true;
    }

    if (!entry) return false;
    // SelectItemOnly leaves the item in the container. CustomScript moves nothing, yet the click
    // still counts as handled.
    if (containerSelectMode == ContainerSelectMode::SelectItemOnly) {
        if (AllowInteractions()) return HandleDefaultClick(mouseState, slot);
        KickStarter::runtimeInventory()->SelectItem(entry.get());
    } else if (containerSelectMode != ContainerSelectMode::CustomScript) {
        TakeFromContainer(*entry);
    }
    return true;
}

void MenuInventoryBox::PutIntoContainer(Container& container, int index) {
    // Read again instead of being passed in, since HandleDefaultClick() may have run in between
    // and left nothing selected.
    const auto selected = SelectedInstance();
    if (!selected) return;
    const int chosenUnits = selected->TransferCount();
    KickStarter::runtimeInventory()->SetNull();

    const bool isLimited = container.maxSlots > 0;
    // A box can show more slots than the container has: with maxSlots at 5, index 7 is no real
    // position and becomes -1. A maxSlots of 0 or less means no limit.
    if (isLimited && index >= container.maxSlots) index = -1;
    selected->SetTransferCount(chosenUnits);
    container.GetInvCollection()->Insert(
        selected.get(), index,
        isLimited && container.swapIfFull ? OccupiedSlotBehaviour::SwapItems : OccupiedSlotBehaviour::ShiftItems);
    // Cleared so that units left behind do not carry this choice into a later transfer.
    selected->SetTransferCount(0);
}

void MenuInventoryBox::TakeFromContainer(InvInstance& entry) const {
    // Read before the loop, because the entry may no longer be valid once its units have moved.
    const bool takesOne = !entry.GetInvItem()->canCarryMultiple;
    std::shared_ptr<InvInstance> receiver;
    PrepareTransfer(entry);
    // One Add() may take only part of the stack, so it is repeated: if each takes 4 of 10, the
    // count goes 10, 6, 2 and the loop ends when the entry is no longer valid.
    while (InvInstance::IsValid(&entry)) {
        const int before = entry.Count();
        if (auto added = PlayerItems().Add(&entry)) receiver = std::move(added);
        entry.SetTransferCount(0);
        // A count that has not dropped means the player can take no more; without this test the
        // loop would never end.
        if (takesOne || entry.Count() >= before) break;
    }
    // Once, because selecting the selected stack again would put it down.
    SelectReceiver(receiver.get());
}

}  // namespace PW
