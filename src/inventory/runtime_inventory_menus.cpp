/*
 * Connects the inventory to the screen: it records what the pointer is over, routes clicks on
 * inventory boxes, and draws the highlight and the selected item's count. HighlightItem chooses a
 * target, a state and a direction; DrawHighlighted then moves the pulse on by the frame time and
 * uses it as opacity. The animation therefore stands still while nothing draws it.
 */
#include "core/event_manager.h"
#include "core/hub.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "host/objects/time.h"
#include "host/render/gui.h"
#include "interaction/hotspot.h"
#include "interaction/player_cursor.h"
#include "interaction/player_input.h"
#include "interaction/player_interaction.h"
#include "inventory/runtime_inventory.h"
#include "menus/menu.h"
#include "menus/menu_crafting.h"
#include "menus/menu_inventory_box.h"
#include "menus/player_menus.h"

namespace PW {

// A slot that spells out its item's name needs no label beside the pointer.
void RuntimeInventory::SetHoverItem(InvInstance* instance, const MenuInventoryBox* inventoryBox) {
    hoverInstance = host::Share(instance);
    showHoverLabel = !inventoryBox || inventoryBox->displayType == ConversationDisplayType::IconOnly ||
                     inventoryBox->updateHotspotLabelWhenHover;
}

void RuntimeInventory::SetHoverItem(InvInstance* instance, const MenuCrafting* craftingElement) {
    hoverInstance = host::Share(instance);
    // A crafting element has no flag to override this, unlike a box: with any display type but
    // IconOnly the label is hidden.
    showHoverLabel = !craftingElement || craftingElement->displayType == ConversationDisplayType::IconOnly;
}

void RuntimeInventory::ShowInteractions(InvInstance* instance) {
    // Set before the settings are consulted, so the hovered instance changes even when menus open
    // by script only.
    hoverInstance = host::Share(instance);
    if (Hub::Settings().GetSeeInteractions() != SeeInteractions::ViaScriptOnly) {
        Hub::Menus().EnableInteractionMenus(instance);
    }
}

bool RuntimeInventory::ProcessInventoryBoxClick(Menu* menu, MenuInventoryBox* box, int slot, MouseState mouseState) {
    if (!menu || !box) return false;
    // Not read again; they keep the menu and the box alive while the click handlers run, as menu
    // is still needed for Recalculate afterwards.
    const auto heldMenu = menu->Hold(), heldBox = box->Hold();
    bool handled = true;
    switch (box->inventoryBoxType) {
        case PW_InventoryBoxType::Default:
        case PW_InventoryBoxType::DisplayLastSelected: handled = box->HandleDefaultClick(mouseState, slot); break;
        case PW_InventoryBoxType::Container: handled = box->ClickContainer(mouseState, slot); break;
        case PW_InventoryBoxType::HotspotBased:
            // Releasing the button does nothing but still counts as handled. This case returns at
            // once and so skips Recalculate.
            if (mouseState != MouseState::LetGo) ClickHotspotBasedBox(*menu, *box, slot);
            return true;
        default: return true;
    }
    menu->Recalculate();
    return handled;
}

void RuntimeInventory::ClickHotspotBasedBox(Menu& menu, MenuInventoryBox& box, int slot) {
    const auto clicked = box.GetInstance(slot);
    // A target instance takes precedence over a hotspot. With a hotspot as target, a click on an
    // empty slot is ignored without a warning.
    if (const auto target = menu.TargetInvInstance(); InvInstance::IsValid(target)) {
        target->Combine(clicked.get(), true);
        Hub::Input().ResetMouseClick();
    } else if (const auto hotspot = menu.TargetHotspot(); !hotspot) {
        PWDebug::LogWarning("Cannot handle inventory click since there is no active Hotspot.");
    } else if (InvInstance::IsValid(clicked)) {
        menu.TurnOff(false);
        Hub::Interactions().UseInventoryOnHotspot(hotspot, clicked.get());
        Hub::Cursor().ResetSelectedCursor();
    }
}

void RuntimeInventory::HighlightItem(int itemID, HighlightType type) { HighlightItem(GetInstance(itemID).get(), type); }

void RuntimeInventory::HighlightItem(InvInstance* instance, HighlightType type) {
    // Assigned before the check, so a null or emptied instance ends the current highlight, without
    // an event and with state and pulse untouched.
    highlightInstance = host::Share(instance);
    if (!InvInstance::IsValid(instance)) return;
    switch (type) {
        case HighlightType::Enable:
        case HighlightType::Disable: highlightState = HighlightState::Normal; break;
        case HighlightType::PulseOnce: highlightState = HighlightState::Flash; break;
        case HighlightType::PulseContinually: highlightState = HighlightState::Pulse; break;
    }
    // Enable and Disable share the Normal state and differ only in direction. The pulse is not
    // reset, so a Disable that arrives at 0.6 fades from 0.6 without a jump.
    pulseDirection = type == HighlightType::Disable ? -1 : 1;
    EventManager::Call_OnInventoryHighlight(instance, type);
}

void RuntimeInventory::HighlightItemOnInstant(int itemID) {
    highlightInstance = GetInstance(itemID);
    highlightState = HighlightState::None;
    // Not needed for drawing in state None, but a later Disable then fades from full brightness.
    pulse = 1;
}

void RuntimeInventory::HighlightItemOffInstant() {
    highlightInstance = nullptr;
    highlightState = HighlightState::None;
    pulse = 0;
}

void RuntimeInventory::DrawHighlighted(host::Rect area) {
    if (!InvInstance::IsValid(highlightInstance)) return;
    // Fetched before AdvanceHighlight, which may end the highlight and set highlightInstance to
    // null.
    const auto texture = highlightInstance->GetInvItem()->activeTex;
    if (highlightState == HighlightState::None) return host::Gui::DrawTexture(area, texture);

    AdvanceHighlight();
    // The tint is shared drawing state, so it is put back afterwards; otherwise later drawing
    // would be faded too.
    const host::Color tint = host::Gui::Tint();
    host::Gui::SetTint(tint.WithAlpha(tint.a * pulse));
    host::Gui::DrawTexture(area, texture);
    host::Gui::SetTint(tint);
}

void RuntimeInventory::AdvanceHighlight() {
    if (pulseDirection == 0) {
        pulse = 0;
        pulseDirection = 1;
    }
    // With speed 2 and a frame of 0.1 s the step is 0.2: from 0.9 the pulse reaches 1.1, is cut to
    // 1 and turns round. Normal stops there and stays lit, Flash fades once to 0 and ends, Pulse
    // carries on.
    pulse += Hub::Settings().inventoryPulseSpeed * host::Time::Delta() * static_cast<float>(pulseDirection);
    if (pulse > 1) {
        pulse = 1;
        pulseDirection = -1;
        if (highlightState == HighlightState::Normal) highlightState = HighlightState::None;
    } else if (pulse < 0) {
        pulse = 0;
        pulseDirection = 1;
        if (highlightState != HighlightState::Pulse) HighlightItemOffInstant();
    }
}

std::string RuntimeInventory::GetInventoryCountText() const {
    return HasSelection() ? std::to_string(selectedInstance->TransferCount()) : std::string();
}

void RuntimeInventory::DrawSelectedInventoryCount() {
    const auto& cursors = Hub::Cursors();
    const std::string text = GetInventoryCountText();
    if (cursors.displayCountSize <= 0 || text.empty()) return;

    // On the lower right corner of the item's picture.
    host::Rect area = PWGame::GUIBox(Hub::Input().GetMousePosition(), cursors.inventoryCursorSize);
    // Moves the area by half its size without shrinking it: a box 64 wide at x = 100 goes to x =
    // 132 and is still 64 wide.
    area.x += area.width / 2;
    area.y += area.height / 2;
    const host::TextStyle style = cursors.GetDisplayCountStyle();
    if (cursors.displayCountTextEffects == TextEffects::None) {
        host::Gui::Label(area, text, style);
    } else {
        PWGame::DrawTextEffect(area, text, style, host::Color::Black(), style.color, 2,
                               cursors.displayCountTextEffects);
    }
}

}  // namespace PW
