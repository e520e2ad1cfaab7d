/*
 * Picks a cursor picture for the frame and either paints it or gives it to the platform or the
 * canvas. DrawCursor starts from an empty record of the shown texture, then ChooseCursor works
 * down an order of precedence: cutscene, selected inventory item, then the game's interaction
 * method. Several branches fall back on DrawMainCursor when they have nothing better to show.
 * Pictures go out through DrawIcon or DrawSquare, which fork on the rendering mode: software
 * drawing paints at the pointer each frame, while the other modes go through HandOver, which
 * passes on changes only.
 */
#include "characters/player_movement.h"
#include "core/event_manager.h"
#include "core/hub.h"
#include "core/pw_game.h"
#include "host/render/gui.h"
#include "host/render/screen.h"
#include "interaction/hotspot.h"
#include "interaction/player_cursor.h"
#include "interaction/player_input.h"
#include "interaction/player_interaction.h"
#include "inventory/runtime_inventory.h"
#include "menus/player_menus.h"

namespace PW {

namespace {

bool IsDrawnBySoftware() { return Hub::Cursors().cursorRendering == CursorRendering::Software; }

CursorIcon* IconWithID(int id) { return Hub::Cursors().GetCursorIconFromID(id).get(); }

// Outside gameplay this is null, whatever hotspot the interactions still hold.
host::Ref<Hotspot> HotspotInPlay() {
    return Hub::State().IsInGameplay() ? Hub::Interactions().GetActiveHotspot() : nullptr;
}

bool PointsAtWalkableGround() {
    const auto& cursors = Hub::Cursors();
    if (!cursors.allowWalkCursor || !Hub::State().IsInGameplay()) return false;
    if (Hub::Menus().IsMouseOverMenu() || Hub::Menus().IsInteractionMenuOn()) return false;
    // With onlyWalkWhenOverNavMesh off, any point clear of menus counts. Otherwise ClickPoint
    // decides, and a zero vector from it is taken to mean that no ground was found.
    return !cursors.onlyWalkWhenOverNavMesh ||
           KickStarter::playerMovement()->ClickPoint(Hub::Input().GetMousePosition(), true) != host::Vec3(0);
}

}  // namespace

bool PlayerCursor::IsCursorOff() const {
    const auto display = Hub::Cursors().cursorDisplay;
    return display == CursorDisplay::Never || (display == CursorDisplay::OnlyWhenPaused && !Hub::State().IsPaused()) ||
           !Hub::Input().IsCursorReadable();
}

void PlayerCursor::DrawCursor() {
    // Cleared first because a branch may draw nothing, and the steps below read a null texture as
    // no cursor on show.
    currentCursorTexture = nullptr;
    if (showCursor && !forceOffCursor && !IsCursorOff()) {
        ChooseCursor();
        if (IsDrawnBySoftware()) Hub::Inventory().DrawSelectedInventoryCount();
    }
    canShowHardwareCursor = !currentCursorTexture;
    // Takes back a picture left with the platform or the canvas, which would otherwise stay up
    // once the cursor is hidden. The check in HandOver makes this one call, not one a frame.
    if (!currentCursorTexture && !IsDrawnBySoftware()) HandOver(nullptr, {0, 0});
}

void PlayerCursor::ChooseCursor() {
    const auto& settings = Hub::Settings();
    if (Hub::State().IsInCutscene()) return DrawCutsceneCursor();
    if (Hub::Inventory().HasSelection()) return DrawItemCursor(*Hub::Inventory().SelectedInstance());

    switch (settings.interactionMethod) {
        case PW_InteractionMethod::ContextSensitive: return DrawContextCursor();
        case PW_InteractionMethod::ChooseInteractionThenHotspot: return DrawChosenCursor();
        case PW_InteractionMethod::CustomScript: return ShowCycleCursor(manualCursorID);
        case PW_InteractionMethod::ChooseHotspotThenInteraction: break;
    }
    if (settings.SelectInteractionMethod() == SelectInteractions::CyclingCursorAndClickingHotspot) {
        return DrawCycledCursor();
    }
    const auto hotspot = HotspotInPlay();
    if (!hotspot) return DrawMainCursor();
    // The -1 stands for no look icon, so the use icon is the only candidate.
    if (hotspot->IsSingleInteraction() && Hub::Cursors().allowInteractionCursor) {
        return DrawContextIcons(hotspot->GetFirstUseIcon(), -1);
    }
    DrawMouseOverCursor();
}

void PlayerCursor::DrawCutsceneCursor() {
    if (!DrawElementCursor()) DrawIcon(Hub::Cursors().waitIcon.get());
}

// Draws and answers in one step: true means that the element under the pointer had a picture, so a
// caller must not draw another over it.
bool PlayerCursor::DrawElementCursor() {
    CursorIcon* icon = IconWithID(Hub::Menus().GetElementOverCursorID());
    DrawIcon(icon);
    return HasTexture(icon);
}

void PlayerCursor::DrawItemCursor(InvInstance& item) {
    const auto& settings = Hub::Settings();
    // With drag and drop, a selected item keeps the main cursor until the drag state has become
    // Inventory.
    const bool waitsForDrag = settings.InventoryDragDrop() && Hub::Input().GetDragState() != DragState::Inventory;
    if (!ItemChangesCursor() || waitsForDrag) return DrawMainCursor();

    const auto hotspot = Hub::Interactions().GetActiveHotspot();
    if (hotspot && (settings.activeWhenUnhandled || hotspot->HasInventoryInteraction(item.GetInvItem().get()))) {
        DrawActiveInventoryCursor(item);
    } else {
        DrawInventoryCursor(item);
    }
}

void PlayerCursor::DrawInventoryCursor(InvInstance& item) {
    // Ends any pulse, so that AdvancePulse starts again from zero when the item next becomes
    // active.
    pulseDirection = 0;
    if (item.GetCursorIcon().texture) {
        // Under an effect other than None the icon is not animated here, only in
        // DrawActiveInventoryCursor, so movement marks the active state.
        DrawIcon(&item.GetCursorIcon(), Hub::Settings().inventoryActiveEffect == InventoryActiveEffect::None);
    } else {
        DrawSquare(item.GetInvItem()->tex);
    }
}

void PlayerCursor::DrawActiveInventoryCursor(InvInstance& item) {
    if (item.GetCursorIcon().texture) return DrawIcon(&item.GetCursorIcon());
    const InvItem& definition = *item.GetInvItem();
    const auto effect = Hub::Settings().inventoryActiveEffect;
    if (!definition.activeTex || effect == InventoryActiveEffect::None) return DrawInventoryCursor(item);
    // The platform's cursor and the canvas's show one picture only.
    if (effect == InventoryActiveEffect::Simple || !IsDrawnBySoftware()) return DrawSquare(definition.activeTex);

    AdvancePulse();
    const host::Color tint = host::Gui::Tint();
    // Only the active texture fades. The tint goes back before the plain texture is drawn on top,
    // or that and later drawing would fade too.
    host::Gui::SetTint(tint.WithAlpha(pulse));
    DrawSquare(definition.activeTex);
    host::Gui::SetTint(tint);
    DrawSquare(definition.tex);
}

void PlayerCursor::AdvancePulse() {
    if (pulseDirection == 0) {
        pulse = 0;
        pulseDirection = 1;
    }
    pulse += Hub::Settings().inventoryPulseSpeed * host::Time::Delta() * static_cast<float>(pulseDirection);
    // The turn is judged before the clamp, which would hide the overshoot. Rising by 0.1 from
    // 0.95, the pulse reaches 1.05, the direction becomes -1 and the clamp leaves 1; an equal step
    // then gives 0.9.
    if (pulse < 0 || pulse > 1) pulseDirection = pulse < 0 ? 1 : -1;
    pulse = host::Clamp01(pulse);
}

void PlayerCursor::DrawCycledCursor() {
    const auto hotspot = Hub::Interactions().GetActiveHotspot();
    const auto hovered = Hub::Inventory().HoverInstance();
    // An active hotspot settles the choice even when its ID is -1. The hovered item is asked only
    // when there is no hotspot.
    const int itemID = hotspot ? hotspot->GetActiveInvButtonID() : hovered ? hovered->GetActiveInvButtonID() : -1;
    const auto item = itemID >= 0 && ItemChangesCursor() ? Hub::Inventory().GetInstance(itemID) : nullptr;
    if (item) {
        DrawActiveInventoryCursor(*item);
    } else {
        ShowCycleCursor(Hub::Interactions().GetActiveUseButtonIconID());
    }
}

void PlayerCursor::ShowCycleCursor(int iconID) {
    // The selection follows the ID even when it has no icon and the main cursor is drawn instead.
    SetCursorFromID(iconID);
    if (CursorIcon* icon = IconWithID(iconID)) return DrawIcon(icon);
    DrawMainCursor();
}

void PlayerCursor::DrawContextCursor() {
    const auto& cursors = Hub::Cursors();
    const auto hotspot = HotspotInPlay();
    if (hotspot && (hotspot->HasContextUse() || hotspot->HasContextLook())) {
        SetCursorFromID(hotspot->GetFirstUseIcon());
        if (!cursors.allowInteractionCursor) return DrawMouseOverCursor();
        return DrawContextIcons(hotspot->HasContextUse() ? hotspot->GetFirstUseIcon() : -1,
                                hotspot->HasContextLook() ? cursors.lookCursor_ID : -1);
    }
    ResetSelectedCursor();
    const auto item = cursors.allowInteractionCursorForInventory ? Hub::Inventory().hoverItem() : nullptr;
    if (item) return DrawContextIcons(item->useIconID, item->lookActionList ? cursors.lookCursor_ID : -1);
    DrawMainCursor();
}

void PlayerCursor::DrawContextIcons(int useIconID, int lookIconID) {
    CursorIcon* use = IconWithID(useIconID);
    CursorIcon* look = IconWithID(lookIconID);
    if (use && look && CanDisplayIconsSideBySide()) {
        // Each icon moves sideways by half its size, taken as a share of the screen's width. At
        // 1920 pixels wide, two icons of size 0.05 move 48 pixels left and right of the pointer.
        // Only software drawing applies the offsets.
        const float halfWidth = host::Screen::Size().x / 2;
        DrawIcon(use, true, false, {-use->size * halfWidth, 0});
        // Marking this one as the look icon gives it a slot of its own. In a shared slot the two
        // would displace each other and both be Reset every frame.
        DrawIcon(look, true, true, {look->size * halfWidth, 0});
    } else if (look && (!use || (CanCycleContextSensitiveMode() && contextCycleExamine))) {
        // Reached without a use icon, or when both exist but cannot stand side by side and the
        // user has cycled to examining.
        DrawIcon(look);
    } else if (use) {
        DrawIcon(use);
    } else {
        DrawMouseOverCursor();
    }
}

void PlayerCursor::DrawChosenCursor() {
    const auto hotspot = HotspotInPlay();
    if (CursorIcon* icon = IconWithID(GetSelectedCursorID())) {
        if (!DrawElementCursor()) DrawIcon(icon, hotspot || !Hub::Cursors().onlyAnimateOverHotspots);
    } else if (hotspot) {
        DrawMouseOverCursor();
    } else {
        DrawMainCursor();
    }
}

void PlayerCursor::DrawMouseOverCursor() {
    CursorIconBase* icon = Hub::Cursors().mouseOverIcon.get();
    if (HasTexture(icon)) return DrawIcon(icon);
    DrawMainCursor();
}

void PlayerCursor::DrawMainCursor() {
    const auto& cursors = Hub::Cursors();
    if (!cursors.allowMainCursor || DrawElementCursor()) return;
    // The texture is checked first, so that the ground is not tested when there is no walk icon to
    // show.
    const bool walks = HasTexture(cursors.walkIcon.get()) && PointsAtWalkableGround();
    DrawIcon(walks ? cursors.walkIcon.get() : cursors.pointerIcon.get());
}

void PlayerCursor::DrawIcon(CursorIconBase* icon, bool canAnimate, bool isLook, host::Vec2 offset) {
    if (!HasTexture(icon)) return;
    // Reset runs only when an icon newly takes its slot, so one that stays on show is left to
    // carry on.
    if (std::exchange(isLook ? activeLookIcon : activeIcon, icon) != icon) icon->Reset();
    if (IsDrawnBySoftware()) {
        RecordCursorTexture(icon->Draw(Hub::Input().GetMousePosition() + offset, canAnimate));
    } else {
        HandOver(icon->GetAnimatedTexture(canAnimate), icon->clickOffset);
    }
}

void PlayerCursor::DrawSquare(const std::shared_ptr<host::Texture>& texture) {
    // Forgets the last icon, so that even the same one is Reset when it comes back after this
    // texture.
    activeIcon = nullptr;
    if (!IsDrawnBySoftware()) return HandOver(texture, {0, 0});
    const host::Rect area = PWGame::GUIBox(Hub::Input().GetMousePosition(), Hub::Cursors().inventoryCursorSize);
    host::Gui::DrawTextureFitted(area, texture);
    RecordCursorTexture(texture);
}

void PlayerCursor::HandOver(const std::shared_ptr<host::Texture>& texture, host::Vec2 clickOffset) {
    RecordCursorTexture(texture);
    // The optional is empty until the first call, so a null texture still goes out once at the
    // start. The record above is renewed even for a repeat, since DrawCursor clears it each frame.
    if (handedOver_.has_value() && *handedOver_ == texture) return;
    handedOver_ = texture;
    // Other modes leave the platform's cursor alone and get the texture through the event, which
    // is raised either way.
    if (Hub::Cursors().cursorRendering == CursorRendering::Hardware) {
        host::Cursor::Get().image = texture;
        host::Cursor::Get().hotSpot = clickOffset;
    }
    EventManager::Call_OnSetHardwareCursor(texture, clickOffset);
}

}  // namespace PW
