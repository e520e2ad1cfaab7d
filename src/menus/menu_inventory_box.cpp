/*
 * Lists items, documents or objectives in menu slots, as `inventoryBoxType` decides.
 * MaxSlotsForOffset reads the source anew: items go from SourceList through padding and the
 * category filter into `invInstances`, while documents and objectives are counted. RecalculateSize
 * then sets the slots and the offset, and caches document and objective titles and pictures for
 * PreDisplay and Display. In a menu that appears on a container, event handlers remember the
 * container in `pendingCloseContainer`, so that its contents can still be listed while the menu
 * closes.
 */
#include "menus/menu_inventory_box.h"

#include "actionlists/action_list_asset.h"
#include "core/cursor_manager.h"
#include "core/inventory_manager.h"
#include "host/objects/fields.h"
#include "interaction/hotspot.h"
#include "interaction/player_cursor.h"
#include "inventory/container.h"
#include "inventory/document.h"
#include "inventory/matching_inv_interaction_data.h"
#include "inventory/objective.h"
#include "inventory/runtime_documents.h"
#include "inventory/runtime_inventory.h"
#include "inventory/runtime_objectives.h"
#include "menus/menu_support.h"

namespace PW {
namespace {

using BoxType = PW_InventoryBoxType;

bool HasManyInteractions() {
    return KickStarter::settingsManager()->GetInventoryInteractions() == InventoryInteractions::Multiple;
}

// Returns a reference; ItemsForTarget copies the list before it erases entries, which leaves the
// player's own list untouched.
const InstanceList& PlayerItems() { return KickStarter::runtimeInventory()->PlayerInvCollection()->InvInstances(); }

InstanceList ListOf(const Container* container) {
    return container ? container->GetInvCollection()->InvInstances() : InstanceList();
}

// An invalid instance gives an empty list, not a list with one unusable entry.
InstanceList ListOf(std::shared_ptr<InvInstance> instance) {
    return InvInstance::IsValid(instance) ? InstanceList{std::move(instance)} : InstanceList();
}

}  // namespace

// categoryID is still among the fields so that older files can be read; Upgrade then moves its
// value into categoryIDs.
void MenuInventoryBox::Describe(host::Type<MenuInventoryBox>& type) {
    type.About("The items the player carries, one to a slot: a tap selects one.");
    PW_FIELDS(type.Base<ItemSlotsElement>(), inventoryBoxType, maxSlots, limitToCategory, categoryIDs, categoryID,
              limitToDefinedInteractions, preventInteractions, preventSelection, limitMaxScroll, highlightEmptySlots,
              hoverSoundOverEmptySlots, updateHotspotLabelWhenHover, autoOpenDocument, objectiveDisplayType,
              actionListOnClick, emptySlotTexture, uiPointerState);
    type.About("inventoryBoxType",
               "what it lists: the player's items, those usable on a hotspot, documents, objectives, the crafting area "
               "and more")
        .About("maxSlots", "how many slots it shows")
        .About("limitToCategory", "it lists only the items of categoryIDs")
        .About("categoryIDs", "the categories that it lists, by identifier")
        .About("categoryID", "the one category of older files; categoryIDs takes it")
        .About("limitToDefinedInteractions",
               "in an interaction menu, it lists only the items that the target has a use for")
        .About("preventInteractions", "with the types Default and Container, its items cannot be used")
        .About("preventSelection", "with the types Default and Container, its items cannot be selected")
        .About("limitMaxScroll", "scrolling stops at the last item; off pads the last page with empty slots")
        .About("highlightEmptySlots", "empty slots show the highlight picture too")
        .About("hoverSoundOverEmptySlots", "the hover sound plays over empty slots too")
        .About("updateHotspotLabelWhenHover", "the item under the pointer is named in the hotspot label")
        .About("autoOpenDocument", "a tap on a document or objective opens it")
        .About("objectiveDisplayType", "which objectives it lists: all, active, completed or failed")
        .About("actionListOnClick", "the list file run when a slot is tapped")
        .About("emptySlotTexture", "the picture of an empty slot")
        .About("uiPointerState", "on a canvas, whether a slot acts on a click, a press, or the pointer coming over it");
}

// The exchange leaves -1 behind, so a second call returns at once and does not add the same
// category twice. A box without limitToCategory keeps its old value.
void MenuInventoryBox::Upgrade() {
    if (!limitToCategory || categoryID < 0) return;
    categoryIDs.push_back(std::exchange(categoryID, -1));
    PWDebug::Log(fmt::format(
        "The inventory box element '{}' has been upgraded - please view it in the Menu Manager and Save.", title));
}

// Passing null ends the override: a CustomScript box goes back to the player's items, and
// ActiveContainer to the container of the player's input.
void MenuInventoryBox::SetOverrideContainer(Container* container) { overrideContainer = container; }

// These are the two types to which preventInteractions and preventSelection apply.
bool MenuInventoryBox::IsRestricted() const {
    return inventoryBoxType == BoxType::Default || inventoryBoxType == BoxType::Container;
}

// Divides the class in two: items live in invInstances, the rest in numDocuments, labels and
// textures. The test names the exceptions, so a new box type counts as an item list until it is
// added here.
bool MenuInventoryBox::ListsItems() const {
    return inventoryBoxType != BoxType::CollectedDocuments && inventoryBoxType != BoxType::Objectives;
}

// These types list one instance at most, so they are not padded, not blanked while their item is
// selected, and show its plain picture.
bool MenuInventoryBox::ShowsSelection() const {
    return inventoryBoxType == BoxType::DisplaySelected || inventoryBoxType == BoxType::DisplayLastSelected;
}

// What is listed

InstanceList MenuInventoryBox::GetItemList(bool doLimit) const {
    // Padding comes first because LimitByCategory returns the list as it is when no filter
    // applies; when one does, it pads again.
    InstanceList list = AddExtraNulls(SourceList());
    return doLimit && CanBeLimitedByCategory() ? LimitByCategory(std::move(list), 0).LimitedInvInstances : list;
}

InstanceList MenuInventoryBox::SourceList() const {
    switch (inventoryBoxType) {
        case BoxType::Default: return PlayerItems();
        case BoxType::HotspotBased: return ItemsForTarget();
        // An override with nothing in it still counts, and the box is then empty instead of
        // showing the player's items.
        case BoxType::CustomScript: return overrideContainer ? ListOf(overrideContainer) : PlayerItems();
        case BoxType::DisplaySelected: return ListOf(menu_support::SelectedInstance());
        // While the menu closes there may be no active container any more, so the one that
        // OnMenuTurnOff remembered is listed.
        case BoxType::Container: return ListOf(ActiveContainer() ? ActiveContainer() : pendingCloseContainer);
        case BoxType::DisplayLastSelected: {
            const auto inventory = KickStarter::runtimeInventory();
            const auto last = inventory->LastSelectedInstance();
            // The last selected item is dropped from the box once the player no longer carries it.
            return inventory->IsCarryingItem(last.get()) ? ListOf(last) : InstanceList();
        }
        // Types without a case, documents and objectives among them, have no item list.
        default: return {};
    }
}

host::Ref<Container> MenuInventoryBox::ActiveContainer() const {
    const auto input = KickStarter::playerInput();
    // One expression covers two cases: an override wins, and without player input the override,
    // then null, is returned.
    return overrideContainer || !input ? overrideContainer : input->activeContainer;
}

// Without a limit this is a copy of the player's items, less the empty slots. With one, it is what
// matches the target item, or the target hotspot if there is no such item.
InstanceList MenuInventoryBox::ItemsForTarget() const {
    // Stays null unless items have several interactions; the hotspot then decides.
    const auto target = HasManyInteractions() ? menu_support::TargetInstanceOf(parentMenu) : nullptr;
    if (!limitToDefinedInteractions && !ForceLimitByReference()) {
        InstanceList list = PlayerItems();
        std::erase_if(list, [&](const auto& entry) {
            if (!InvInstance::IsValid(entry)) return true;
            // The target is not offered for use on itself, unless it defines an interaction with
            // itself.
            return entry == target && !entry->GetInvItem()->DoesHaveInventoryInteraction(entry->GetInvItem().get());
        });
        return list;
    }
    if (target) return target->GetMatchingInvInteractionData(true).InvInstances();
    const auto hotspot = parentMenu ? parentMenu->TargetHotspot() : nullptr;
    return hotspot ? hotspot->GetMatchingInvInteractionData(true).InvInstances() : InstanceList();
}

// While this holds, ItemsForTarget lists only what the target has a use for, whatever
// limitToDefinedInteractions says, and a HotspotBased box is not filtered by category.
bool MenuInventoryBox::ForceLimitByReference() {
    const auto settings = KickStarter::settingsManager();
    return settings->interactionMethod == PW_InteractionMethod::ChooseHotspotThenInteraction &&
           settings->cycleInventoryCursors && settings->selectInteractions != SelectInteractions::ClickingMenu;
}

// A container is listed whole, even with limitToCategory set.
bool MenuInventoryBox::CanBeLimitedByCategory() const {
    if (inventoryBoxType == BoxType::HotspotBased) return !ForceLimitByReference();
    return inventoryBoxType != BoxType::Container && inventoryBoxType != BoxType::Objectives;
}

// `Offset` counts the entries dropped before the wanted position, to lead back to the full list.
// With category 1 allowed, entries of categories 2, 1, 2, 1 and reverseItemIndex 1, both entries
// of category 2 are counted; filtered index 1 plus 2 gives 3, its place in the full list.
LimitedItemList MenuInventoryBox::LimitByCategory(InstanceList list, int reverseItemIndex) const {
    if (!FiltersByCategory()) return {std::move(list), 0};

    LimitedItemList limited;
    for (auto& entry : list) {
        // Empty entries have no item to read a category from, so they are tested first and pass
        // for now; RemoveEmptySlots deals with them after the loop.
        if (!InvInstance::IsValid(entry) || std::ranges::count(categoryIDs, entry->GetInvItem()->binID) > 0) {
            limited.LimitedInvInstances.push_back(std::move(entry));
        } else if (std::ssize(limited.LimitedInvInstances) <= reverseItemIndex) {
            ++limited.Offset;
        }
    }
    // Filtering changes the length, so the list is padded to whole pages once more.
    limited.LimitedInvInstances =
        AddExtraNulls(RuntimeInventory::RemoveEmptySlots(std::move(limited.LimitedInvInstances)));
    return limited;
}

// Rounds the length up to a multiple of the page: seven items and a page of five give (7 + 4) / 5
// * 5 = 10, so three null entries are added. Ten stay ten, and an empty list stays empty. The page
// size is a divisor and must not be 0.
InstanceList MenuInventoryBox::AddExtraNulls(InstanceList list) const {
    const std::size_t page = PageSize();
    if (!limitMaxScroll && !ShowsSelection()) list.resize((list.size() + page - 1) / page * page);
    return list;
}

std::vector<int> MenuInventoryBox::DocumentIDs() const {
    return KickStarter::runtimeDocuments()->GetCollectedDocumentIDs(limitToCategory ? categoryIDs : std::vector<int>());
}

// The IDs are fetched on each call, so the range check also covers a collection that has shrunk
// since it was counted. Other box types get null, which lets ListDocuments try an objective next.
std::shared_ptr<Document> MenuInventoryBox::GetDocument(int slot) const {
    if (inventoryBoxType != BoxType::CollectedDocuments) return nullptr;
    const auto ids = DocumentIDs();
    const int index = offset + slot;
    return index >= 0 && index < std::ssize(ids) ? KickStarter::inventoryManager()->GetDocument(ids[index]) : nullptr;
}

std::shared_ptr<ObjectiveInstance> MenuInventoryBox::GetObjective(int slot) const {
    if (inventoryBoxType != BoxType::Objectives) return nullptr;
    const auto objectives = KickStarter::runtimeObjectives()->GetObjectives(objectiveDisplayType);
    const int index = offset + slot;
    return index >= 0 && index < std::ssize(objectives) ? objectives[index] : nullptr;
}

host::Ref<host::ui::Button> MenuInventoryBox::GetUIButtonWithItem(int itemID) const {
    const auto index = IndexOfItem(itemID);
    // The index counts from the start of the list, a slot from the start of the page: index 7 at
    // offset 5 is slot 2.
    const UISlot* uiSlot = index ? GetUISlot(*index - offset) : nullptr;
    return uiSlot ? uiSlot->uiButton : nullptr;
}

// Size and paging

int MenuInventoryBox::MaxSlotsForOffset() {
    // More than a query: it reloads invInstances or numDocuments before the total is taken, which
    // is why RecalculateSize calls it first.
    if (ListsItems()) {
        invInstances = GetItemList(true);
    } else if (inventoryBoxType == BoxType::CollectedDocuments) {
        numDocuments = static_cast<int>(DocumentIDs().size());
    } else {
        numDocuments = static_cast<int>(KickStarter::runtimeObjectives()->GetObjectives(objectiveDisplayType).size());
    }
    return Total();
}

void MenuInventoryBox::RecalculateSize(MenuSource source) {
    const int total = MaxSlotsForOffset();
    // With ClearContent, slots without an item stay on screen, so an item list fills a whole page:
    // three items and a page of five give five slots, not three.
    const bool keepsEmptySlots =
        ListsItems() && inventoryBoxType != BoxType::HotspotBased && uiHideStyle == UIHideStyle::ClearContent;
    numSlots = keepsEmptySlots ? PageSize() : std::min(total, PageSize());
    LimitOffset();
    labels.resize(numSlots);
    // Must follow LimitOffset, because the entries are looked up by offset plus slot; an outdated
    // offset would cache the wrong titles.
    if (!ListsItems()) ListDocuments();
    SlotListElement::RecalculateSize(source);
}

// Both caches are blanked first, so a slot with neither a document nor an objective keeps an empty
// label and no picture.
void MenuInventoryBox::ListDocuments() {
    const int language = menu_support::CurrentLanguage();
    labels.assign(numSlots, {});
    textures.assign(numSlots, nullptr);
    for (int slot = 0; slot < numSlots; ++slot) {
        if (const auto document = GetDocument(slot)) {
            labels[slot] = document->GetTitleText(language);
            textures[slot] = document->texture;
        } else if (const auto instance = GetObjective(slot); instance && instance->GetObjective()) {
            labels[slot] = instance->GetObjective()->GetTitle(language);
            textures[slot] = instance->GetObjective()->texture;
        }
    }
}

void MenuInventoryBox::AutoSize() {
    if (ListsItems()) {
        // The range is relative to the page but spans the whole list: with a total of 8 and offset
        // 5 it runs from -5 to 2, which is entries 0 to 7. Scrolling thus does not change what is
        // measured.
        AutoSizeTo(-offset, std::max(Total() - 1, 0) - offset);
    } else if (displayType == ConversationDisplayType::IconOnly && !textures.empty()) {
        AutoSizeTexture(textures.front().get());
    } else {
        // For documents and objectives the first slot alone sets the size.
        AutoSizeText(LabelAt(0));
    }
}

void MenuInventoryBox::Shift(PW_ShiftInventory shiftType, int amount) {
    // With fewer slots than a page, the whole list is on show and there is nothing to scroll.
    if (numSlots >= PageSize()) ShiftOffset(shiftType, PageSize(), Total(), amount);
}

bool MenuInventoryBox::CanBeShifted(PW_ShiftInventory shiftType) const {
    if (Total() == 0) return false;
    // With a total of 10 and a page of five, next is allowed up to offset 4 and refused at 5.
    return shiftType == PW_ShiftInventory::ShiftNext ? offset + PageSize() < Total() : offset > 0;
}

// Showing

void MenuInventoryBox::LoadEngineUI(Menu& menu, host::ui::Canvas& canvas, bool addEventListeners) {
    const bool listsOwnItems = inventoryBoxType == BoxType::Default || inventoryBoxType == BoxType::CustomScript;
    // This overwrites the authored value, and does so before the base call, because GetSlotLink
    // hands uiPointerState on.
    if (listsOwnItems && !HasManyInteractions()) uiPointerState = UIPointerState::PointerClick;
    SlotListElement::LoadEngineUI(menu, canvas, addEventListeners);
}

SlotListElement::SlotLink MenuInventoryBox::GetSlotLink() const {
    return {uiPointerState, false, true, ListsItems() ? emptySlotTexture : nullptr};
}

// Null for an empty slot. A selected item returns before `isActive` is looked at, so hovering does
// not change its picture. Where the wanted active or selected picture is not set, the plain one is
// used.
std::shared_ptr<host::Texture> MenuInventoryBox::GetTexture(int index, bool isActive) const {
    const auto entry = EntryAt(index);
    if (!entry) return nullptr;
    const InvItem& item = *entry->GetInvItem();
    if (ShowsSelection()) return item.tex;

    const auto settings = KickStarter::settingsManager();
    if (ItemIsSelected(index)) {
        const SelectInventoryDisplay display = settings->selectInventoryDisplay;
        if (display == SelectInventoryDisplay::ShowHoverGraphic && item.activeTex) return item.activeTex;
        if (display == SelectInventoryDisplay::ShowSelectedGraphic && item.selectedTex) return item.selectedTex;
        return item.tex;
    }
    return isActive && settings->activeWhenHover && item.activeTex ? item.activeTex : item.tex;
}

void MenuInventoryBox::PreDisplay(int slot, int language, bool isActive) {
    const int index = offset + slot;
    // A box that shows the selection is exempt, as hiding the selected item would leave it blank.
    const bool isHidden = ListsItems() && !ShowsSelection() && IsHiddenAsSelected(index);
    // Titles of documents and objectives are already cached by ListDocuments, so only item labels
    // are renewed here.
    if (ListsItems()) SetLabelAt(slot, isHidden ? std::string() : SlotText(slot, language));

    UISlot* uiSlot = PrepareUISlot(slot, numSlots);
    if (!uiSlot) return;
    if (ListsItems() || displayType != ConversationDisplayType::IconOnly) uiSlot->SetText(LabelAt(slot));
    if (displayType != ConversationDisplayType::TextOnly) {
        const auto texture = ListsItems() ? GetTexture(index, isActive) : DocumentTexture(slot);
        // A null image blanks the slot of an item that is hidden while selected; its text was
        // emptied above.
        uiSlot->SetImage(isHidden ? nullptr : texture);
    }
    if (inventoryBoxType == BoxType::HotspotBased && !isHidden) FocusCycledItem(*uiSlot, slot);
}

std::shared_ptr<host::Texture> MenuInventoryBox::DocumentTexture(int slot) const {
    // ListDocuments sets the size of `textures`; a slot beyond it has no picture. The slot must
    // not be negative, as that is not checked.
    return slot < std::ssize(textures) ? textures[slot] : nullptr;
}

// In cycling mode the current item is chosen without pointing at its slot, so its button is
// selected to mark it. The hotspot or, with several interactions per item, the hovered item says
// which one is current.
void MenuInventoryBox::FocusCycledItem(const UISlot& uiSlot, int slot) const {
    const auto entry = GetInstance(slot);
    if (!entry || !uiSlot.uiButton || !parentMenu) return;
    if (KickStarter::settingsManager()->SelectInteractionMethod() !=
        SelectInteractions::CyclingMenuAndClickingHotspot) {
        return;
    }
    const auto hotspot = parentMenu->TargetHotspot();
    const auto hovered = HasManyInteractions() ? menu_support::HoverInstance() : nullptr;
    if ((hotspot && hotspot->GetActiveInvButtonID() == entry->ItemID()) ||
        (hovered && hovered->GetActiveInvButtonID() == entry->ItemID())) {
        uiSlot.uiButton->Select();
    }
}

void MenuInventoryBox::Display(const host::TextStyle& style, int slot, float zoom, bool isActive) {
    MenuElement::Display(style, slot, zoom, isActive);
    const host::Rect rect = GetSlotRectRelative(slot);
    const int index = offset + slot;
    // Documents and objectives do not count as empty, even with a blank title or no picture.
    const bool isEmpty = ListsItems() && !EntryAt(index);
    if (ListsItems() && !ShowsSelection() && IsHiddenAsSelected(index)) return;

    if (displayType == ConversationDisplayType::TextOnly) {
        if (!isEmpty) DrawText(style, rect, LabelAt(slot), zoom);
    } else if (!ListsItems()) {
        DrawTexture(rect, DocumentTexture(slot), zoom);
    } else if (displayType == ConversationDisplayType::IconOnly) {
        // An empty slot gets the background only if items can be reordered as well;
        // emptySlotTexture is drawn either way.
        const bool showsBox = !isEmpty || (highlightEmptySlots && KickStarter::settingsManager()->canReorderItems);
        if (showsBox) DrawTexture(rect, style.background, zoom);
        if (isEmpty) {
            DrawTexture(rect, emptySlotTexture, zoom);
        } else {
            DrawItem(rect, index, zoom, isActive);
            DrawBareText(style, rect, LabelAt(slot), zoom);
        }
    }
}

// The index must belong to a filled slot, since the entry is used unchecked; Display calls this
// after ruling out empty ones.
void MenuInventoryBox::DrawItem(host::Rect rect, int index, float zoom, bool isActive) const {
    const auto inventory = KickStarter::runtimeInventory();
    const auto& entry = invInstances[index];
    if (entry == inventory->HighlightInstance() && entry->GetInvItem()->activeTex &&
        inventoryBoxType != BoxType::DisplaySelected) {
        inventory->DrawHighlighted(ZoomRect(rect, zoom));
    } else {
        DrawTexture(rect, GetTexture(index, isActive), zoom);
    }
}

std::shared_ptr<host::AudioClip> MenuInventoryBox::GetHoverSound(int slot) const {
    // The sound is withheld in one case: an empty slot of an item list, with
    // hoverSoundOverEmptySlots off.
    return hoverSoundOverEmptySlots || !ListsItems() || GetInstance(slot) ? hoverSound : nullptr;
}

// Labels

std::string MenuInventoryBox::GetLabel(int slot, int language) const {
    // Cached titles keep the language of the last ListDocuments call; `language` affects items
    // only.
    if (!ListsItems()) return LabelAt(slot);
    const auto item = GetItem(slot);
    return item ? item->GetLabel(language) : std::string();
}

std::string MenuInventoryBox::GetHotspotLabelOverride(int slot, int language) const {
    if (!SlotCanOverrideLabel(slot)) return {};
    if (!ListsItems()) {
        // With IconOnly the slot shows no title, so the hotspot label names the entry even if
        // updateHotspotLabelWhenHover is off.
        return displayType == ConversationDisplayType::IconOnly || updateHotspotLabelWhenHover ? LabelAt(slot) : "";
    }
    const auto entry = GetInstance(slot);
    if (!entry) return {};
    return inventoryBoxType == BoxType::HotspotBased ? LabelOnTarget(*entry, language) : LabelOfItem(*entry, language);
}

// With prefixes on, the item's prefix label is joined to the target. With them off, the target
// item is named alone, and a target that is not an item gives an empty string.
std::string MenuInventoryBox::LabelOnTarget(InvInstance& entry, int language) const {
    if (KickStarter::settingsManager()->SelectInteractionMethod() != SelectInteractions::ClickingMenu) return {};
    if (KickStarter::cursorManager()->addHotspotPrefix) {
        return menu_support::LabelOfTarget(parentMenu, entry.GetHotspotPrefixLabel(language, true), language);
    }
    const auto target = menu_support::TargetInstanceOf(parentMenu);
    return target ? target->GetInvItem()->GetLabel(language) : std::string();
}

// Works down the cases: a selected item is handled completely in the first block, so the lines
// after it deal with a free cursor.
std::string MenuInventoryBox::LabelOfItem(InvInstance& entry, int language) {
    const auto settings = KickStarter::settingsManager();
    const auto cursors = KickStarter::cursorManager();
    const PW_InteractionMethod method = settings->interactionMethod;
    if (method == PW_InteractionMethod::CustomScript) return {};

    std::string name = entry.GetInvItem()->GetLabel(language);
    const bool mayBeLowerCase = entry.GetInvItem()->canBeLowerCase;
    if (const auto selected = menu_support::SelectedInstance()) {
        const bool combines = cursors->inventoryHandling == InventoryHandling::ChangeHotspotLabel ||
                              cursors->inventoryHandling == InventoryHandling::ChangeCursorAndHotspotLabel;
        // Compares instances, not item types: another instance of the same item is labelled as a
        // combination with the selected one.
        if (selected.get() == &entry) {
            return combines || settings->selectInventoryDisplay != SelectInventoryDisplay::HideFromMenu ? name : "";
        }
        if (!combines) return name;
        return Hotspot::JoinLabel(selected->GetHotspotPrefixLabel(language, false), name, mayBeLowerCase, language);
    }

    if (method == PW_InteractionMethod::ContextSensitive || !cursors->addHotspotPrefix) return name;
    // With several interactions and no clickable icon menu, the prefix comes from the item itself,
    // not from the cursor.
    if (settings->SelectInteractionMethod() != SelectInteractions::ClickingMenu && HasManyInteractions()) {
        return Hotspot::JoinLabel(entry.GetLabelPrefix(language, -1), name, false, language);
    }
    const auto cursor = KickStarter::playerCursor();
    // Only a cursor number of 0 or more supplies a verb; otherwise the name stands alone.
    if (cursor->GetSelectedCursor() < 0) return name;
    const std::string verb = cursors->GetLabelFromID(cursor->GetSelectedCursorID(), language);
    return Hotspot::JoinLabel(verb, name, mayBeLowerCase, language);
}

// The container of a menu that is closing

void MenuInventoryBox::OnMenuTurnOn(Menu& menu) {
    MenuElement::OnMenuTurnOn(menu);
    if (inventoryBoxType != BoxType::Container || menu.appearType != AppearType::OnContainer) return;
    // OnMenuTurnOff ends just its own subscription, so the other two may still be active when the
    // menu opens again; clearing first prevents doubles.
    ClearEvents();
    EventManager::OnMenuTurnOff().Subscribe(this, &MenuInventoryBox::OnMenuTurnOff);
    EventManager::OnAfterChangeScene().Subscribe(this, &MenuInventoryBox::OnAfterChangeScene);
    EventManager::OnFinishLoading().Subscribe(this, &MenuInventoryBox::OnFinishLoading);
}

void MenuInventoryBox::ClearEvents() {
    EventManager::OnMenuTurnOff().UnsubscribeAll(this);
    EventManager::OnAfterChangeScene().UnsubscribeAll(this);
    EventManager::OnFinishLoading().UnsubscribeAll(this);
}

void MenuInventoryBox::OnMenuTurnOff(Menu* menu, bool /*isInstant*/) {
    // The event also comes for other menus; those are ignored and the subscription stays.
    if (!menu || !menu->Holds(this)) return;
    // Taken from the player's input at the moment of closing, for SourceList to fall back on.
    pendingCloseContainer = KickStarter::playerInput()->activeContainer;
    // The scene and loading events stay subscribed, so that OnFinishLoading can still release the
    // container remembered here.
    EventManager::OnMenuTurnOff().UnsubscribeAll(this);
}

// After loading, the remembered container is no longer listed, and nothing is subscribed until the
// menu is next turned on.
void MenuInventoryBox::OnFinishLoading() {
    pendingCloseContainer = nullptr;
    ClearEvents();
}

}  // namespace PW
