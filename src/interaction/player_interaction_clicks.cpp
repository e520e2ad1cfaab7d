/*
 * Turns the mouse state of the current update into a selected hotspot and then into a use, an
 * examination, a walk or an opened menu. HandleInteractionMenu picks one of two routes: acting
 * directly on the hotspot, or choosing it first and its interaction from a menu. Both select
 * through CheckForHotspots before they act, and both can end in HandleInteraction, which branches
 * by interaction method. On touch screens with double tapping, the first tap only selects and a
 * further tap on the same hotspot acts.
 */
#include "cameras/main_camera.h"
#include "characters/marker.h"
#include "core/hub.h"
#include "interaction/hotspot.h"
#include "interaction/player_cursor.h"
#include "interaction/player_input.h"
#include "interaction/player_interaction.h"
#include "inventory/runtime_inventory.h"
#include "menus/player_menus.h"

namespace PW {

namespace {

bool IsClick(MouseState state) { return state == MouseState::SingleClick || state == MouseState::DoubleClick; }

bool IsMethod(PW_InteractionMethod method) { return Hub::Settings().interactionMethod == method; }

bool CyclesCursor() {
    return Hub::Settings().SelectInteractionMethod() == SelectInteractions::CyclingCursorAndClickingHotspot;
}

// Held down in this state, the pointer steers the player, so hotspots it passes over are
// deselected rather than picked up.
bool IsDraggingPlayer() {
    return Hub::Input().GetMouseState() == MouseState::HeldDown && Hub::Input().GetDragState() == DragState::Player;
}

// Without a main camera the test of its bounds is skipped, and only menus and arrows can rule the
// pointer out.
bool PointerIsOutOfScene() {
    const auto camera = KickStarter::mainCamera();
    return Hub::Menus().IsMouseOverMenu() || Hub::Input().ActiveArrowsDisablingHotspots() ||
           (camera && !camera->IsPointInCamera(Hub::Input().GetMousePosition()));
}

// Holding or hovering over an item suspends this, so menus do not open under an item on its way to
// a hotspot.
bool HoverOpensMenus() {
    const auto& inventory = Hub::Inventory();
    return Hub::Settings().MouseOverForInteractionMenu() && !inventory.hoverItem() && !inventory.HasSelection();
}

}  // namespace

// Not while an item is being dragged: letting go of it has to act at once, with no earlier tap to
// select the hotspot.
bool PlayerInteraction::CanDoDoubleTap() const {
    const auto& settings = Hub::Settings();
    return Hub::IsTouchInput() && settings.doubleTapHotspots &&
           !(settings.InventoryDragDrop() && Hub::Inventory().HasSelection());
}

void PlayerInteraction::HandleInteractionMenu() {
    if (IsMethod(PW_InteractionMethod::CustomScript)) return;
    auto& menus = Hub::Menus();
    // Read once, before the menus may be closed below. The release that closes them therefore
    // still counts as over the menu, and does not click the hotspot behind it as well.
    const bool isOverInteractionMenu = menus.IsMouseOverInteractionMenu();
    if (isOverInteractionMenu && Hub::Input().GetMouseState() == MouseState::LetGo &&
        Hub::Settings().ReleaseClickInteractions()) {
        menus.CloseInteractionMenus();
    }

    if (PointerIsOutOfScene()) {
        // The hotspot is kept while the pointer is on an item inside an interaction menu, since
        // that menu belongs to the hotspot; anywhere else out of the scene it is let go.
        if (!isOverInteractionMenu || !Hub::Inventory().hoverItem()) DeselectHotspot();
    } else if (!IsMethod(PW_InteractionMethod::ChooseHotspotThenInteraction) || CyclesCursor()) {
        ContextSensitiveClick();
    } else if (!isOverInteractionMenu) {
        ChooseHotspotThenInteractionClick();
    }
}

void PlayerInteraction::ContextSensitiveClick() {
    const auto& input = Hub::Input();
    if (hotspot && hotspot->provideUseInteraction && Hub::Settings().allowDefaultinteractions &&
        input.InputGetButtonDown("DefaultInteraction")) {
        return UseHotspot(hotspot);
    }
    if (!CanDoDoubleTap()) {
        // Without double tapping the selection follows the pointer on each update, and the click
        // is acted on right after it, so one click on a hotspot just reached is enough.
        ContextSensitiveClick_Process(false, CheckForHotspots());
        if (hotspot) ActOnClick();
    } else if (IsClick(input.GetMouseState())) {
        ContextSensitiveClick_Process(true, CheckForHotspots());
    } else if (input.GetMouseState() == MouseState::RightClick) {
        HandleInteraction();
    }
}

// With double tapping, a tap on A selects it, and a second tap on A acts. A tap on B in between
// selects B instead, which then needs a tap of its own.
void PlayerInteraction::ContextSensitiveClick_Process(bool doubleTap, Hotspot* newHotspot) {
    if (!newHotspot || IsDraggingPlayer()) {
        DeselectHotspot();
    } else if (newHotspot != hotspot) {
        DeselectHotspot();
        SelectHotspot(*newHotspot);
    } else if (doubleTap) {
        HandleInteraction();
    }
}

// Needs a selected hotspot. A hotspot that requires a double click ignores single clicks only; a
// right click or a dropped item still gets through.
void PlayerInteraction::ActOnClick() {
    const MouseState state = Hub::Input().GetMouseState();
    const bool needsDoubleClick =
        hotspot->doubleClickingHotspot == DoubleClickingHotspot::IsRequiredToUse &&
        (IsMethod(PW_InteractionMethod::ContextSensitive) ||
         (IsMethod(PW_InteractionMethod::ChooseHotspotThenInteraction) && hotspot->IsSingleInteraction()));
    const bool acts = (state == MouseState::SingleClick && !needsDoubleClick) || state == MouseState::DoubleClick ||
                      state == MouseState::RightClick || IsDroppingDraggedItem();
    if (!acts) return;

    if (!CyclesCursor()) return HandleInteraction();
    if (state == MouseState::RightClick) return;
    // An item that is not part of the cursor cycle is used in the ordinary way; otherwise the
    // position in the cycle decides what the click does.
    if (Hub::Inventory().HasSelection() && !Hub::Settings().cycleInventoryCursors) return HandleInteraction();
    ClickHotspotToInteract(hotspot);
}

void PlayerInteraction::HandleInteraction() {
    // The handlers below use the hotspot without testing it, so this check covers them all.
    if (!hotspot) return;
    const MouseState state = Hub::Input().GetMouseState();
    switch (Hub::Settings().interactionMethod) {
        case PW_InteractionMethod::ContextSensitive: HandleContextSensitive(state); break;
        case PW_InteractionMethod::ChooseInteractionThenHotspot: HandleChooseInteractionThenHotspot(state); break;
        case PW_InteractionMethod::ChooseHotspotThenInteraction: HandleChooseHotspotThenInteraction(state); break;
        case PW_InteractionMethod::CustomScript: break;
    }
}

// Needs a selected item. The callers have tested for one, directly or through
// IsDroppingDraggedItem, which is false without a selection.
void PlayerInteraction::UseSelectedItem() {
    ClickButton(InteractionType::Inventory, -1, Hub::Inventory().SelectedInstance().get());
}

void PlayerInteraction::HandleContextSensitive(MouseState state) {
    const auto& cursors = Hub::Cursors();
    const bool cyclesModes = cursors.lookUseCursorAction == LookUseCursorAction::RightClickCyclesModes;
    const bool hasItem = Hub::Inventory().HasSelection();

    if (state == MouseState::RightClick) {
        if (!hasItem && !cyclesModes && hotspot->HasContextLook()) ExamineHotspot(hotspot);
    } else if (!IsClick(state)) {
        if (!IsDroppingDraggedItem()) return;
        // The item is used before it is put away, as there would be nothing left to use after
        // SetNull.
        UseSelectedItem();
        Hub::Inventory().SetNull();
    } else if (hasItem) {
        UseSelectedItem();
    } else {
        // Without cycled modes, a left click looks only if leftClickExamine is on and the hotspot
        // has no use. One that can only be looked at is thus examined with the setting on, and
        // walked to with it off. With cycled modes, a hotspot that lacks the look falls back to
        // its use.
        const bool prefersLook =
            cyclesModes ? Hub::Cursor().ContextCycleExamine() : cursors.leftClickExamine && !hotspot->HasContextUse();
        if (prefersLook && hotspot->HasContextLook()) return ExamineHotspot(hotspot);
        if (hotspot->HasContextUse()) return UseHotspot(hotspot);
        if (!cyclesModes) ClickHotspotToWalk(hotspot->walkToMarker);
    }
}

void PlayerInteraction::HandleChooseInteractionThenHotspot(MouseState state) {
    const auto& settings = Hub::Settings();
    auto& cursor = Hub::Cursor();
    if (state != MouseState::SingleClick) {
        if (IsDroppingDraggedItem()) UseSelectedItem();
        return;
    }
    if (const auto item = Hub::Inventory().SelectedItem()) {
        // An item can be selected while another cursor is showing; a click then does nothing with
        // the hotspot.
        if (cursor.GetSelectedCursor() != PlayerCursor::itemCursor) return;
        const bool isPutAway = hotspot->HasInventoryInteraction(item.get()) ? settings.inventoryDisableDefined
                                                                            : settings.inventoryDisableUnhandled;
        if (isPutAway || settings.InventoryDragDrop()) cursor.ResetSelectedCursor();
        return UseSelectedItem();
    }

    if (!hotspot->provideUseInteraction) return;
    // A hotspot with a single interaction runs it whatever icon the cursor shows, so this comes
    // before the chosen cursor is looked at.
    if (hotspot->IsSingleInteraction()) return UseHotspot(hotspot);
    if (cursor.GetSelectedCursor() >= 0) return UseHotspot(hotspot, cursor.GetSelectedCursorID());
    if (cursor.IsInWalkMode() || Hub::Cursors().allowWalkCursor) ClickHotspotToWalk(hotspot->walkToMarker);
}

void PlayerInteraction::HandleChooseHotspotThenInteraction(MouseState state) {
    if (!Hub::Inventory().HasSelection() || !Hub::Settings().CanSelectItems()) {
        // The mouse state is not tested here, because the callers have already decided that it
        // should act. An item also counts as absent when items cannot be selected.
        if (hotspot->IsSingleInteraction()) UseHotspot(hotspot);
    } else if (IsClick(state)) {
        UseSelectedItem();
    } else if (IsDroppingDraggedItem()) {
        UseSelectedItem();
        Hub::Inventory().SetNull();
    }
}

void PlayerInteraction::ChooseHotspotThenInteractionClick() {
    const bool doubleTap = CanDoDoubleTap();
    // With double tapping nothing is looked up between taps, so lifting the finger does not
    // deselect the hotspot.
    if (!doubleTap || IsClick(Hub::Input().GetMouseState())) ChooseHotspotThenInteractionClick_Process(doubleTap);
}

void PlayerInteraction::ChooseHotspotThenInteractionClick_Process(bool doubleTap) {
    const auto newHotspot = CheckForHotspots();
    if (!newHotspot) return DeselectHotspot();
    // One interaction leaves nothing to choose from a menu, so the click takes the direct route,
    // which looks the hotspot up again for itself.
    if (newHotspot->IsSingleInteraction()) return ContextSensitiveClick();
    if (IsDraggingPlayer()) return DeselectHotspot();

    const bool isNew = newHotspot != hotspot;
    if (isNew) SwitchToHotspot(*newHotspot);
    // Only a switch can leave this null, if code that runs on selection deselects the hotspot
    // again.
    if (!hotspot) return;

    const auto& settings = Hub::Settings();
    const MouseState state = Hub::Input().GetMouseState();
    // The second of two quick taps arrives as a double click.
    if (state == MouseState::SingleClick || (doubleTap && IsClick(state)) || IsDroppingDraggedItem()) {
        // When hovering opens the menus and they do not close on a click elsewhere, a click on the
        // hotspot has nothing to add and is ignored.
        const bool menusFollowPointer = HoverOpensMenus() &&
                                        settings.SelectInteractionMethod() == SelectInteractions::ClickingMenu &&
                                        settings.cancelInteractions != CancelInteractions::ClickOffMenu;
        if (!menusFollowPointer) ClickChosenHotspot(doubleTap && isNew);
    } else if (HoverOpensMenus()) {
        // Only on arrival, or the menus would be enabled again on each update while the pointer
        // rests there.
        if (isNew) ClickChosenHotspot(false);
    } else if (state == MouseState::RightClick) {
        hotspot->Deselect();
    }
}

void PlayerInteraction::SwitchToHotspot(Hotspot& newHotspot) {
    const auto& settings = Hub::Settings();
    // Noted before DeselectHotspot clears the member; the menus below are closed according to
    // whether there was a hotspot to leave.
    const bool hadHotspot = hotspot != nullptr;
    DeselectHotspot();
    if (hadHotspot) Hub::Menus().DisableHotspotMenus();

    const bool closesMenus =
        settings.cancelInteractions != CancelInteractions::ViaScriptOnly &&
        (Hub::Input().GetMouseState() == MouseState::SingleClick || !settings.CanClickOffInteractionMenu());
    // Touch closes them even with no earlier hotspot. Closing comes before the selection, so that
    // it cannot affect menus opened for the new hotspot.
    if (closesMenus && (hadHotspot || Hub::IsTouchInput())) Hub::Menus().CloseInteractionMenus();
    SelectHotspot(newHotspot);
}

// A first tap still turns the player's head, but neither uses a held item nor opens the menus;
// those wait for the next tap.
void PlayerInteraction::ClickChosenHotspot(bool isFirstTap) {
    const auto& settings = Hub::Settings();
    if (Hub::Inventory().HasSelection()) {
        if (!isFirstTap) HandleInteraction();
        return;
    }
    if (settings.playerFacesHotspots && settings.onlyFaceHotspotOnSelect && hotspot->playerTurnsHead) LookAtHotspot();
    // With a cycling menu, the first click opens it and a click while it is open uses the position
    // that the cycle has reached.
    if (Hub::Menus().IsInteractionMenuOn() && Hub::Input().GetMouseState() == MouseState::SingleClick &&
        settings.SelectInteractionMethod() == SelectInteractions::CyclingMenuAndClickingHotspot) {
        return ClickHotspotToInteract(hotspot);
    }
    if (isFirstTap || settings.GetSeeInteractions() == SeeInteractions::ViaScriptOnly) return;

    Hub::Menus().EnableInteractionMenus(hotspot.Get());
    if (settings.GetSeeInteractions() == SeeInteractions::ClickOnHotspot && settings.stopPlayerOnClickHotspot) {
        HaltPlayer();
        Hub::Inventory().SetNull();
    }
}

// The cycle position is read as an item first, then as the examine slot, then as a use icon. The
// local variable keeps the created instance alive while it is being used.
void PlayerInteraction::ClickHotspotToInteract(Hotspot* target) {
    if (!target) return;
    if (const auto item = target->CreateActiveInvInstance()) {
        UseInventoryOnHotspot(target, item.get());
    } else if (interactionIndex == target->ExamineIndex() && target->HasContextLook()) {
        ExamineHotspot(target);
    } else {
        UseHotspot(target, target->GetIconIDAt(interactionIndex));
    }
}

void PlayerInteraction::ClickInteractionIcon(Menu* menu, int iconID) {
    // In this method an icon only becomes the cursor; the interaction waits for a click on a
    // hotspot, and no menu is needed.
    if (IsMethod(PW_InteractionMethod::ChooseInteractionThenHotspot)) return Hub::Cursor().SetCursorFromID(iconID);
    if (!menu) return;
    // Both targets are fetched before the menus are closed, so the choice does not depend on what
    // closing does to the menu. A valid item comes before a hotspot.
    const auto item = menu->TargetInvInstance();
    const auto target = menu->TargetHotspot();
    if (Hub::Settings().alwaysCloseInteractionMenus) Hub::Menus().CloseInteractionMenus();
    if (InvInstance::IsValid(item)) {
        item->Use(iconID);
    } else if (target) {
        UseHotspot(target, iconID);
    }
}

}  // namespace PW
