/*
 * Lets a stack of an item be selected, examined, used and combined, builds the text shown for it,
 * and steps through its interactions. Using or combining looks for an action list among the
 * enabled interactions, falls back on an unhandled one, tells the event listeners and runs what
 * was found. The runtime inventory holds the selection, so clearing or setting it changes what the
 * label methods return next. The cycle position is kept twice, here as the last index and in the
 * player interaction as the current one, and RestoreInteraction brings the two together.
 */
#include "core/event_manager.h"
#include "core/hub.h"
#include "core/inventory_manager.h"
#include "core/pw_game.h"
#include "interaction/hotspot.h"
#include "interaction/player_cursor.h"
#include "interaction/player_input.h"
#include "interaction/player_interaction.h"
#include "inventory/inv_instance.h"
#include "inventory/runtime_inventory.h"

namespace PW {

namespace {

// Either setting alone lifts the ban. Both Use overloads ask this; selecting, examining and
// combining do not.
bool ConversationForbidsItems() {
    const auto& settings = Hub::Settings();
    return Hub::State().gameState() == GameState::DialogOptions &&
           !settings.allowInventoryInteractionsDuringConversations && !settings.allowGameplayDuringConversations;
}

bool HasManyInteractions() { return Hub::Settings().GetInventoryInteractions() == InventoryInteractions::Multiple; }

/// The mode in which an icon that the item does not handle selects it, if it does.
std::optional<SelectItemMode> SelectionModeOf(int iconID) {
    const auto& settings = Hub::Settings();
    if (!HasManyInteractions() || !settings.CanSelectItems()) return std::nullopt;
    // Use is tested before Give, so when both settings name the same icon and both are on, the
    // item is selected for use.
    if (settings.selectInvWithUnhandled && iconID == settings.selectInvWithIconID) return SelectItemMode::Use;
    if (settings.giveInvWithUnhandled && iconID == settings.giveInvWithIconID) return SelectItemMode::Give;
    return std::nullopt;
}

// A null list is skipped, so callers can pass on the result of a lookup unchecked.
void Run(const std::shared_ptr<ActionListAsset>& list) {
    if (list) PWGame::RunActionListAsset(list);
}

}  // namespace

// Compares instances, not item ids: another stack of the same item does not count as selected.
bool InvInstance::IsSelected() const { return Hub::Inventory().SelectedInstance().get() == this; }

void InvInstance::Select(SelectItemMode mode) {
    if (IsValid(this)) Hub::Inventory().SelectItem(this, mode);
}

void InvInstance::Deselect() {
    if (IsSelected()) Hub::Inventory().SetNull();
}

void InvInstance::Examine() {
    if (!IsValid(this) || !invItem->lookActionList) return;
    // Listeners may remove the stack, and invItem is still read after the event, so the instance
    // is held until the method returns.
    const auto held = Hold();
    EventManager::Call_OnUseInventory(this, Hub::Cursors().lookCursor_ID);
    Run(invItem->lookActionList);
}

void InvInstance::Use(bool selectIfUnhandled) {
    if (!IsValid(this) || ConversationForbidsItems()) return;
    const auto held = Hold();
    // The selection is cleared before the event and the list, so both start with nothing selected.
    // An item without a list raises no use event here; it is selected instead, if the settings
    // allow that.
    if (invItem->useActionList) {
        Hub::Inventory().SetNull();
        EventManager::Call_OnUseInventory(this, 0);
        Run(invItem->useActionList);
    } else if (selectIfUnhandled && Hub::Settings().CanSelectItems()) {
        Select();
    }
}

void InvInstance::Use(int iconID) {
    if (!IsValid(this) || ConversationForbidsItems()) return;
    const auto held = Hold();
    // An entry that has the icon but no list is passed over, so the icon then counts as unhandled.
    const auto handled = std::ranges::find_if(
        enabledInteractions, [&](const auto& entry) { return entry->icon.id == iconID && entry->actionList; });
    auto list = handled != enabledInteractions.end() ? (*handled)->actionList : nullptr;
    if (!list) {
        // Selecting returns before the event below, so an icon that only selects the item is not
        // reported as a use. From there on the event is raised even if no list was found.
        if (const auto mode = SelectionModeOf(iconID)) return Select(*mode);
        list = Hub::Cursors().GetUnhandledInteraction(iconID);
    }
    EventManager::Call_OnUseInventory(this, iconID);
    Run(list);
}

void InvInstance::RunDefaultInteraction() {
    // With no enabled interactions the first icon would be -1, which is no icon to use.
    if (!enabledInteractions.empty()) Use(GetFirstStandardIcon());
}

void InvInstance::Combine(InvInstance* other, bool allowSelfCombining) {
    if (!IsValid(this) || !IsValid(other)) return;
    // The lists and the listeners may remove either.
    const auto held = Hold(), heldOther = other->Hold();
    // Two stacks of one item normally take the stacking path. With allowSelfCombining they are
    // looked up like different items, so a combination that names its own item can run.
    if (itemID != other->itemID || allowSelfCombining) {
        CombineWithOther(*other);
    } else {
        CombineWithItself();
    }
}

void InvInstance::CombineWithOther(InvInstance& other) {
    EventManager::Call_OnCombineInventory(this, &other);
    // The other item's combinations come first. With item 3 combined with item 7, the entries of 7
    // are searched for 3; only if none runs, and the settings allow the reverse, are those of 3
    // searched for 7.
    if (other.RunCombination(*this)) return;

    const auto& settings = Hub::Settings();
    const bool cyclesCursor = settings.SelectInteractionMethod() == SelectInteractions::CyclingCursorAndClickingHotspot;
    if ((settings.reverseInventoryCombinations || (cyclesCursor && HasManyInteractions())) && RunCombination(other)) {
        return;
    }

    if (settings.inventoryDisableUnhandled) Hub::Inventory().SetNull();
    const auto manager = KickStarter::inventoryManager();
    // The item's own list outranks the manager's. Without a manager the own list is passed on even
    // when null, which Run ignores.
    const auto& own = invItem->unhandledCombineActionList;
    Run(own || !manager ? own : manager->unhandledCombine);
}

bool InvInstance::RunCombination(const InvInstance& with) {
    const auto found = std::ranges::find_if(enabledCombineInteractions, [&](const auto& entry) {
        return entry->combineID == with.itemID && entry->actionList;
    });
    if (found == enabledCombineInteractions.end()) return false;
    // The list is copied out of its entry first, so it stays alive whatever clearing the selection
    // sets off.
    const auto list = (*found)->actionList;
    if (Hub::Settings().inventoryDisableDefined) Hub::Inventory().SetNull();
    Run(list);
    return true;
}

void InvInstance::CombineWithItself() {
    const auto& settings = Hub::Settings();
    // With a drag threshold, a drop of the stack on itself can examine it, and a plain click can
    // open its interactions. Neither ends the method, so a selected stack may still gain a unit
    // below.
    if (settings.InventoryDragDrop() && settings.dragDropThreshold > 0) {
        const bool wasDragged = Hub::Input().GetDragState() == DragState::Inventory;
        if (wasDragged && settings.inventoryDropLook) Examine();
        if (!wasDragged && settings.inventoryDropLookNoDrag) Hub::Inventory().ShowInteractions(this);
    }
    if (IsSelected() && CanStack()) AddStack();
}

std::string InvInstance::GetFullLabel(int language) const {
    if (!IsValid(this)) return {};
    return Hotspot::JoinLabel(GetLabelPrefix(language), invItem->GetLabel(language), invItem->canBeLowerCase, language);
}

std::string InvInstance::GetLabelPrefix(int language, int cursorID) const {
    if (!IsValid(this)) return {};
    // A selection outranks both cursorID and the cursor manager's prefix setting. The selected
    // stack itself gets no prefix; others get that of the selected item.
    if (Hub::Inventory().HasSelection()) return IsSelected() ? std::string() : Hotspot::SelectedItemPrefix(language);
    const auto& cursors = Hub::Cursors();
    if (!cursors.addHotspotPrefix) return {};
    if (cursorID >= 0) return cursors.GetLabelFromID(cursorID, language);
    if (!HasManyInteractions()) return cursors.GetLabelFromID(invItem->useIconID, language);
    if (Hub::Settings().SelectInteractionMethod() == SelectInteractions::ClickingMenu) {
        return cursors.GetLabelFromID(Hub::Cursor().GetSelectedCursorID(), language);
    }
    if (const int cycledItem = GetActiveInvButtonID(); cycledItem >= 0) {
        // The cycled item is known only by its id, so a temporary instance is made to word the
        // prefix.
        return InvInstance(cycledItem).GetHotspotPrefixLabel(language);
    }
    return cursors.GetLabelFromID(GetIconIDAt(Hub::Interactions().InteractionIndex()), language);
}

std::string InvInstance::GetHotspotPrefixLabel(int language, bool canGive) const {
    if (!IsValid(this)) return {};
    const auto& cursors = Hub::Cursors();
    const auto wrap = [&](const HotspotPrefix& verb, const HotspotPrefix& preposition) {
        const auto start =
            Hotspot::JoinLabel(verb.GetLabel(language), invItem->GetLabel(language), invItem->canBeLowerCase, language);
        return PWGame::CombineLanguageString(start, preposition.GetLabel(language), language);
    };
    // Giving needs both the caller's consent and the stack's own mode, and it then outranks the
    // item's own use wording.
    if (canGive && selectItemMode == SelectItemMode::Give) return wrap(cursors.hotspotPrefix3, cursors.hotspotPrefix4);
    if (invItem->overrideUseSyntax) return wrap(invItem->hotspotPrefix1, invItem->hotspotPrefix2);
    return wrap(cursors.hotspotPrefix1, cursors.hotspotPrefix2);
}

const MatchingInvInteractionData& InvInstance::GetMatchingInvInteractionData(bool rebuild) const {
    // A rebuild replaces the stored data in place, so a reference from an earlier call must not be
    // kept across it.
    if (rebuild || !matchingInvInteractionData) matchingInvInteractionData.emplace(*this);
    return *matchingInvInteractionData;
}

InteractionCycle InvInstance::Cycle() const {
    const bool withItems = Hub::Settings().cycleInventoryCursors;
    // Matches are counted afresh at each step, because what is carried may have changed. Three
    // enabled interactions and two matches give positions 0 to 4.
    const int items = withItems ? GetMatchingInvInteractionData(true).NumMatchingInteractions() : 0;
    InteractionCycle cycle;
    cycle.AddRange(0, static_cast<int>(enabledInteractions.size()) + items);
    return cycle;
}

int InvInstance::GetNextInteraction(int i) { return lastInteractionIndex = Cycle().After(i); }

int InvInstance::GetPreviousInteraction(int i) { return lastInteractionIndex = Cycle().Before(i); }

int InvInstance::GetIconIDAt(int index) const {
    return index >= 0 && index < std::ssize(enabledInteractions) ? enabledInteractions[index]->icon.id : -1;
}

int InvInstance::GetActiveInvButtonID() const {
    // Takes the interactions off the front of the cycle: with three enabled, position 4 is match
    // 1, while position 2 gives -1 and so no item.
    const int match = Hub::Interactions().InteractionIndex() - static_cast<int>(enabledInteractions.size());
    if (match < 0 || !Hub::Settings().cycleInventoryCursors) return -1;
    const int index = GetMatchingInvInteractionData(false).GetInvInteractionIndex(match);
    return index < 0 ? -1 : enabledCombineInteractions[index]->combineID;
}

void InvInstance::RestoreInteraction() {
    if (!IsValid(this)) return;
    const auto cycle = Cycle();
    const bool resets = Hub::Settings().whenReselectHotspot == WhenReselectHotspot::ResetIcon;
    // The last position is kept unless the settings reset it or the cycle has shrunk, as when
    // position 4 is remembered and only three remain.
    if (resets || !cycle.Contains(lastInteractionIndex)) lastInteractionIndex = cycle.First();
    Hub::Interactions().SetInteractionIndex(lastInteractionIndex);
}

}  // namespace PW
