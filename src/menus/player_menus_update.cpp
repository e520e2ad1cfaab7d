/*
 * Runs one update pass over the menus: places each one, moves its transition on, applies its
 * appear rule, refreshes its elements and works out what is being hovered. UpdateAllMenus resets
 * the hover results, UpdateElements and the Hover methods fill them in slot by slot, and only then
 * are they published and announced. The results are shared between menus, so a hit in a later menu
 * replaces one in an earlier menu. A last pass only repositions the menus.
 */
#include "host/ui/screen_keyboard.h"
#include "interaction/hotspot.h"
#include "interaction/player_cursor.h"
#include "interaction/player_interaction.h"
#include "inventory/matching_inv_interaction_data.h"
#include "inventory/runtime_inventory.h"
#include "menus/active_slot_finder.h"
#include "menus/menu_crafting.h"
#include "menus/menu_input.h"
#include "menus/menu_inventory_box.h"
#include "menus/menu_support.h"

namespace PW {
namespace {

using menu_support::CurrentGameState;
using menu_support::CurrentLanguage;

// A step for each call, not for each second: a full fade takes about ten calls.
constexpr float pauseFadeStep = 0.1f;

// The targeted inventory item goes before the hotspot; with neither, nothing happens.
void SetSelectItemMode(const Menu& menu, int index) {
    if (const auto instance = menu_support::TargetInstanceOf(&menu)) {
        instance->GetMatchingInvInteractionData(false).SetSelectItemMode(index);
    } else if (const auto hotspot = menu.TargetHotspot()) {
        hotspot->GetMatchingInvInteractionData(false).SetSelectItemMode(index);
    }
}

}  // namespace

void PlayerMenus::UpdateAllMenus() {
    const auto& keyboard = host::ui::ScreenKeyboard::Get();
    // Copied before the elements are refreshed, so that this pass already works with the typed
    // text.
    if (keyboard.isOpen && selectedInputBox) selectedInputBox->label = keyboard.text;

    interactionMenuIsOn = AreInteractionMenusOn();
    // Over an open interaction menu the hover item is kept, because HoverInventoryBox returns
    // early there and would not put it back.
    if (!interactionMenuIsOn || !IsMouseOverInteractionMenu()) {
        // Must be read before the clear below; HoverInventoryBox compares against it to tell a
        // newly hovered item from the previous one.
        oldHoverInstance = menu_support::HoverInstance();
        KickStarter::runtimeInventory()->ClearHoverItem();
    }
    found_ = {};
    elementIdentifier = -1;
    hotspotLabelOverride.clear();

    const int language = CurrentLanguage();
    const auto update = [&](Menu& menu) {
        UpdateMenu(menu, language, false, menu.IsEnabled());
        // Unlike elementIdentifier, menuIdentifier is not reset at the start of the pass; it goes
        // back to -1 here once its menu is disabled.
        if (!menu.IsEnabled() && menu.id == menuIdentifier) menuIdentifier = -1;
    };
    ForEach(menus, update);
    UpdateSpeechCopies(language);
    ForEach(customMenus, update);

    CheckForDirectNav();
    UpdatePauseBackground(ArePauseMenusOn());
    // Copied after all the menus have had their turn, so that published_ does not hold a
    // half-finished pass.
    published_ = found_;
    AnnounceMouseOver();
    UpdateAllMenusAgain();
}

void PlayerMenus::UpdateSpeechCopies(int language) {
    if (dupSpeechMenus.empty()) return;
    ForEach(dupSpeechMenus, [&](Menu& menu) { UpdateMenu(menu, language); });
    // While the game is paused, copies that are off stay in the list and are removed after it
    // resumes.
    if (CurrentGameState() == GameState::Paused) return;

    std::erase_if(dupSpeechMenus, [](const auto& menu) {
        // The canvas object is destroyed while the copy still exists, since the pointer to it goes
        // with the copy.
        if (menu->IsOff() && menu->runtimeCanvas) menu->runtimeCanvas->GetObject().Destroy();
        return menu->IsOff();
    });
}

// Compares this pass's identifiers with the last ones. The slot is part of elementIdentifier, so
// moving between two slots of one element counts as a change. The new values are stored before the
// early returns, so a change that is skipped is not announced later.
void PlayerMenus::AnnounceMouseOver() {
    const bool changed = elementIdentifier != lastElementIdentifier || menuIdentifier != lastMenuIdentifier;
    lastElementIdentifier = elementIdentifier;
    lastMenuIdentifier = menuIdentifier;

    const auto menu = changed ? host::Share(mouseOverMenu.Get()) : nullptr;
    // There, the selected button announces itself.
    if (!menu || (menu->IsEngineUI() && menu->CanCurrentlyKeyboardControl(CurrentGameState()))) return;
    // mouseOverElement may still name the element of an earlier pass, so it is cleared when this
    // pass has hit none.
    if (elementIdentifier < 0) mouseOverElement = nullptr;
    EventManager::Call_OnMouseOverMenuElement(menu.get(), mouseOverElement, mouseOverElementSlot);
}

// Only repositions, which is why the language can be 0: UpdateMenu returns before using it.
void PlayerMenus::UpdateAllMenusAgain() {
    ForEach(menus, [this](Menu& menu) { UpdateMenu(menu, 0, true); });
}

void PlayerMenus::UpdateLoadingMenus() {
    ForEach(menus, [this](Menu& menu) {
        if (menu.appearType == AppearType::WhileLoading) UpdateMenu(menu, CurrentLanguage(), false, menu.IsEnabled());
    });
}

// Moves one step towards the target and stops there: fading out from 0.25 gives 0.15, 0.05, then
// 0.
void PlayerMenus::UpdatePauseBackground(bool fadeIn) {
    pauseAlpha = host::MoveTowards(pauseAlpha, fadeIn ? 1.f : 0.f, pauseFadeStep);
}

void PlayerMenus::UpdateMenu(Menu& menu, int language, bool justPosition, bool updateElements) {
    UpdateMenuPosition(menu, {});
    if (justPosition) return;
    menu.HandleTransition();
    // Read after HandleTransition, so that the comparison below sees only what the appear rule
    // changes.
    const bool wasEnabled = menu.IsEnabled();
    ApplyAppearRule(menu, CurrentGameState());
    // A menu that its rule has just turned on is drawn in this frame, and needs its content for that.
    if (updateElements || (!wasEnabled && menu.IsEnabled())) UpdateElements(menu, language);
}

void PlayerMenus::UpdateElements(Menu& menu, int language) {
    if (!menu.HasTransition() && menu.IsFading()) return;
    if (menu.IsFadingOut() && !menu.updateWhenFadeOut) return;

    // Records the menu even when the pointer is on none of its slots; HoverSlot can add the
    // element later in the loop.
    if (KickStarter::settingsManager()->inputMethod == InputMethod::MouseAndKeyboard && !menu.ignoreMouseClicks &&
        menu.IsPointInside(menu_support::InvertedPointer())) {
        SetMouseOver(menu, nullptr, 0);
    }

    const GameState gameState = CurrentGameState();
    const ActiveSlotFinder finder(menu, gameState);
    for (const auto& element : menu.elements) {
        // With no slots the loop below never runs, so canvas slots left from before have to be
        // hidden here.
        if (menu.IsEngineUI() && (element->numSlots == 0 || !element->IsVisible())) element->HideAllUISlots();

        for (int slot = 0; slot < element->numSlots; ++slot) {
            const bool isInteractive = finder.IsInteractive(*element, slot);
            // In a cutscene a slot may still be hovered, but it is drawn as inactive and gives no
            // label.
            const bool isActive = isInteractive && gameState != GameState::Cutscene;
            element->PreDisplay(slot, language, isActive);
            // Once for each element, so isInteractive here is that of the first slot.
            if (slot == 0) UpdateShortcuts(menu, *element, isInteractive);
            if (isInteractive) HoverSlot(menu, *element, slot, gameState);
            if (isActive) OverrideHotspotLabel(menu, *element, slot, language);
        }
    }
}

void PlayerMenus::UpdateShortcuts(Menu& menu, MenuElement& element, bool isInteractive) {
    if (!menu.IsVisible() || !element.IsVisible()) return;
    if (element.isClickable && TakePress(element.alternativeInputButton, element)) {
        Click(menu, element, 0, MouseState::SingleClick);
    }

    // Only boxes in menus that are fully on and not drawn by a canvas get their keys through this
    // path.
    auto* input = menu.IsEngineUI() || !menu.IsOn() ? nullptr : dynamic_cast<MenuInput*>(&element);
    if (!input) return;
    // A box that does not require selection wants keys all the time, others only while
    // interactive. The first to ask gets them, as a box already selected is not replaced.
    const bool wantsKeys = isInteractive || !input->requireSelection;
    if (wantsKeys && !selectedInputBox) SelectInputBox(*input);
    if (!wantsKeys) DeselectInputBox(input);
}

void PlayerMenus::SetMouseOver(Menu& menu, MenuElement* element, int slot) {
    mouseOverMenu = &menu;
    menuIdentifier = menu.id;
    mouseOverElement = element;
    mouseOverElementSlot = slot;
    // Packs the three numbers into one: slot 4 of element 12 in menu 3 gives 4 + 1200 + 30000 =
    // 31204. They stay distinct while slots and element IDs are below 100. Without an element the
    // old value stays.
    if (element) elementIdentifier = slot + element->ID * 100 + menu.id * 10000;
}

void PlayerMenus::HoverSlot(Menu& menu, MenuElement& element, int slot, GameState gameState) {
    // A menu that ignores clicks is not recorded, yet its inventory and crafting slots below still
    // react.
    if (!menu.ignoreMouseClicks) SetMouseOver(menu, &element, slot);
    if (gameState == GameState::Cutscene) return;
    if (auto* box = dynamic_cast<MenuInventoryBox*>(&element)) HoverInventoryBox(menu, *box, slot, gameState);
    if (auto* crafting = dynamic_cast<MenuCrafting*>(&element)) HoverCrafting(menu, *crafting, slot, gameState);
}

void PlayerMenus::HoverInventoryBox(Menu& menu, MenuInventoryBox& box, int slot, GameState gameState) {
    const auto settings = KickStarter::settingsManager();
    if (gameState == GameState::DialogOptions && !settings->allowInventoryInteractionsDuringConversations &&
        !settings->allowGameplayDuringConversations) {
        return;
    }
    if (settings->interactionMethod == PW_InteractionMethod::ChooseInteractionThenHotspot &&
        settings->GetInventoryInteractions() == InventoryInteractions::Single && !menu_support::SelectedInstance()) {
        KickStarter::playerCursor()->ResetSelectedCursor();
    }
    if (box.inventoryBoxType == PW_InventoryBoxType::HotspotBased) {
        // The index counts scrolled-past entries too: slot 2 at offset 5 selects 7.
        SetSelectItemMode(menu, slot + box.GetOffset());
        return;
    }

    found_.mouseOverInventory = true;
    const bool awaitsClick = interactionMenuIsOn && settings->CanClickOffInteractionMenu() &&
                             settings->SelectInteractionMethod() == SelectInteractions::ClickingMenu;
    // The hover item stays as it is while the player is choosing from an interaction menu.
    if (IsMouseOverInteractionMenu() || awaitsClick) return;

    const auto instance = box.GetInstance(slot);
    KickStarter::runtimeInventory()->SetHoverItem(instance.get(), &box);
    // From here on the hover has moved to another item or to an empty slot, which also closes open
    // interaction menus.
    if (instance == oldHoverInstance) return;
    if (instance) instance->RestoreInteraction();
    activeItemElement_ = &box;
    activeInventoryBoxMenu = &menu;
    if (interactionMenuIsOn) SetInteractionMenus(false);
}

void PlayerMenus::HoverCrafting(Menu& menu, MenuCrafting& crafting, int slot, GameState gameState) {
    if (gameState != GameState::Paused && !Menu::IsInGameplay(gameState)) return;
    const auto instance = crafting.GetInstance(slot);
    KickStarter::runtimeInventory()->SetHoverItem(instance.get(), &crafting);
    // An empty crafting slot clears the hover item but leaves the active element alone, unlike an
    // empty inventory slot.
    if (instance) {
        activeItemElement_ = &crafting;
        activeInventoryBoxMenu = &menu;
    }
    found_.mouseOverInventory = true;
}

// An event handler's label goes before the element's own. If both are empty, a label set by an
// earlier slot stays; otherwise the last one wins.
void PlayerMenus::OverrideHotspotLabel(Menu& menu, MenuElement& element, int slot, int language) {
    std::string label = EventManager::Call_OnRequestMenuElementHotspotLabel(&menu, &element, slot, language);
    if (label.empty()) label = element.GetHotspotLabelOverride(slot, language);
    if (!label.empty()) hotspotLabelOverride = std::move(label);
}

std::string PlayerMenus::GetHotspotLabel() const {
    if (!hotspotLabelOverride.empty()) return hotspotLabelOverride;
    const auto interaction = KickStarter::playerInteraction();
    return interaction ? interaction->InteractionLabel() : std::string();
}

}  // namespace PW
