/*
 * Keeps track of which cursor is selected, steps through the choices on input and decides whether
 * a cursor is shown. selectedCursor is either an index into cursorIcons or one of the special
 * values noCursor and itemCursor. UpdateCursor drives the work: it settles visibility, detects
 * cycling, brings the selection into line with the inventory and then draws. Cursor and inventory
 * affect each other, so changes of selectedCursor go through SetSelectedCursor or
 * ResetSelectedCursor.
 */
#include "interaction/player_cursor.h"

#include "core/event_manager.h"
#include "core/hub.h"
#include "core/menu_manager.h"
#include "core/pw_debug.h"
#include "interaction/hotspot.h"
#include "interaction/player_input.h"
#include "interaction/player_interaction.h"
#include "inventory/runtime_inventory.h"
#include "menus/menu.h"

namespace PW {

namespace {

bool IsMethod(PW_InteractionMethod method) { return Hub::Settings().interactionMethod == method; }

}  // namespace

void PlayerCursor::Describe(host::Type<PlayerCursor>& type) {
    type.About("Draws the cursor, on each scene's engine object.");
    type.Operation("CycleCursors", &PlayerCursor::CycleCursors)
        .Operation("CycleCursorsBack", &PlayerCursor::CycleCursorsBack)
        .Operation("ResetSelectedCursor", &PlayerCursor::ResetSelectedCursor)
        .Operation("SetCursorFromID", &PlayerCursor::SetCursorFromID)
        .Operation("SetSelectedCursorID", &PlayerCursor::SetSelectedCursorID)
        .Operation("SetCursorVisibility", &PlayerCursor::SetCursorVisibility)
        .Operation("SetForceOffCursor", &PlayerCursor::SetForceOffCursor);
}

void PlayerCursor::OnEnable() { EventManager::OnHotspotDeselect().Subscribe(this, &PlayerCursor::OnHotspotDeselect); }

void PlayerCursor::OnDisable() { EventManager::OnHotspotDeselect().UnsubscribeAll(this); }

void PlayerCursor::OnStart() {
    const auto cursors = KickStarter::cursorManager();
    // Only the cursor registered with KickStarter goes on, so a further component does not
    // instantiate a second UI cursor.
    if (!cursors || KickStarter::playerCursor() != this) return;
    if (cursors->cursorRendering == CursorRendering::EngineUI) {
        if (cursors->uiCursorPrefab) {
            cursors->uiCursorPrefab->Instantiate();
        } else {
            PWDebug::LogWarning(
                "No UI cursor prefab assigned in the Cursor Manager - Engine UI-based cursor rendering will not "
                "function correctly.");
        }
    }
    if (cursors->allowMainCursor && !HasTexture(cursors->pointerIcon.get())) {
        PWDebug::LogWarning("Main cursor has no texture - please assign one in the Cursor Manager.");
    }
}

// An icon that only showed the hotspot's interaction must not outlast it: it would keep this very tap from walking.
void PlayerCursor::OnHotspotDeselect(Hotspot* /*hotspot*/) {
    const bool followsHotspot = IsMethod(PW_InteractionMethod::ContextSensitive) ||
                                IsMethod(PW_InteractionMethod::ChooseHotspotThenInteraction);
    // Only a real icon is reset. The special values are left alone, so a selected item stays on
    // the cursor when the hotspot is lost.
    if (followsHotspot && selectedCursor >= 0) ResetSelectedCursor();
}

bool PlayerCursor::HasTexture(const CursorIconBase* icon) { return icon && icon->texture; }

bool PlayerCursor::ItemChangesCursor() {
    const auto handling = Hub::Cursors().inventoryHandling;
    return handling == InventoryHandling::ChangeCursor || handling == InventoryHandling::ChangeCursorAndHotspotLabel;
}

// Choosing an icon puts the selected item away; otherwise the next FollowItemSelection would find
// the item and turn the cursor back to itemCursor. Listeners are told last, and only of a real
// change.
void PlayerCursor::SetSelectedCursor(int index) {
    if (index == selectedCursor) return;
    selectedCursor = index;
    if (index >= 0 && Hub::Settings().CanSelectItems()) Hub::Inventory().SetNull();
    EventManager::Call_OnChangeCursorMode(index);
}

// Gives -1 for noCursor, itemCursor, an index past the end of the list and an empty slot.
int PlayerCursor::GetSelectedCursorID() const {
    const auto& icons = Hub::Cursors().cursorIcons;
    return selectedCursor >= 0 && selectedCursor < std::ssize(icons) && icons[selectedCursor]
               ? icons[selectedCursor]->id
               : -1;
}

// An identifier that belongs to no icon selects noCursor. SetCursor relies on this when it passes
// -1 for a null icon.
void PlayerCursor::SetCursorFromID(int id) {
    const auto& cursors = Hub::Cursors();
    SetSelectedCursor(cursors.GetCursorIconFromID(id) ? cursors.GetIntFromID(id) : noCursor);
}

void PlayerCursor::SetCursor(const CursorIcon* icon) { SetCursorFromID(icon ? icon->id : -1); }

// Sets manualCursorID and leaves selectedCursor as it is. Under other interaction methods nothing
// changes but the log.
void PlayerCursor::SetSelectedCursorID(int id) {
    if (IsMethod(PW_InteractionMethod::CustomScript)) {
        manualCursorID = id;
    } else {
        PWDebug::LogWarning(
            "The cursor ID can only be set manually if the 'Interaction method' is set to 'Custom Script'");
    }
}

// The value noCursor means walking only under this interaction method; under the others it just
// means that no icon is chosen.
bool PlayerCursor::IsInWalkMode() const {
    return selectedCursor == noCursor && IsMethod(PW_InteractionMethod::ChooseInteractionThenHotspot);
}

void PlayerCursor::SetCursorVisibility(bool visible) { host::Cursor::Get().visible = visible; }

void PlayerCursor::SetLimitCursorToMenu(Menu* menu) { limitCursorToMenu = menu; }

// With software rendering the system cursor is settled first and nothing is drawn from here. With
// the other modes its visibility depends on showCursor, and DrawCursor comes last so that it sees
// the selection after cycling.
void PlayerCursor::UpdateCursor() {
    const auto rendering = Hub::Cursors().cursorRendering;
    if (rendering == CursorRendering::Software) SetCursorVisibility(ShouldShowSystemCursor());
    showCursor = ShouldShowCursor();
    if (CanCurrentlyCycleCursor()) DetectCycling();
    FollowItemSelection();

    if (rendering == CursorRendering::Software) return;
    SetCursorVisibility(rendering == CursorRendering::Hardware && showCursor && !IsCursorOff());
    DrawCursor();
}

// Makes the inventory decide: a selection forces itemCursor, and itemCursor without a selection is
// reset. Icons and noCursor are left alone while nothing is selected.
void PlayerCursor::FollowItemSelection() {
    if (Hub::Inventory().HasSelection()) {
        SetSelectedCursor(itemCursor);
    } else if (selectedCursor == itemCursor) {
        ResetSelectedCursor();
    }
}

// The system cursor stands in only when the game has no pointer texture of its own and no selected
// item that replaces the cursor.
bool PlayerCursor::ShouldShowSystemCursor() const {
    const auto& cursors = Hub::Cursors();
    const bool drawsOwn = (cursors.allowMainCursor && HasTexture(cursors.pointerIcon.get())) ||
                          (Hub::Inventory().HasSelection() && ItemChangesCursor());
    return canShowHardwareCursor && !drawsOwn && Hub::Input().GetDragState() != DragState::Moveable &&
           Hub::Settings().inputMethod == InputMethod::MouseAndKeyboard && !Hub::State().IsInCutscene();
}

bool PlayerCursor::ShouldShowCursor() const {
    if (forceOffCursor) return false;
    const auto& cursors = Hub::Cursors();
    const GameState state = Hub::State().gameState();
    if (state == GameState::Cutscene) return HasTexture(cursors.waitIcon.get());
    if (state == GameState::Normal || Hub::IsTouchInput()) {
        // Reached only with touch input, since a paused game otherwise falls through to the menu
        // settings below.
        if (state == GameState::Paused) return cursors.cursorDisplay != CursorDisplay::Never;
        return !cursors.hideCursorWhenDraggingMoveables || Hub::Input().GetDragState() != DragState::Moveable;
    }
    const auto& menus = *KickStarter::menuManager();
    // Without touch, the cursor gives way when the menus of this state are controlled by keyboard.
    return !(state == GameState::Paused ? menus.keyboardControlWhenPaused : menus.keyboardControlWhenDialogOptions);
}

bool PlayerCursor::CanCurrentlyCycleCursor() const {
    if (!Hub::State().IsPaused()) return Hub::State().IsInGameplay();
    return Hub::Cursors().allowCursorCyclingWhenPaused &&
           (IsMethod(PW_InteractionMethod::ContextSensitive) ||
            Hub::Settings().GetInventoryInteractions() == InventoryInteractions::Multiple);
}

bool PlayerCursor::CanCycleContextSensitiveMode() const {
    return IsMethod(PW_InteractionMethod::ContextSensitive) &&
           Hub::Cursors().lookUseCursorAction == LookUseCursorAction::RightClickCyclesModes;
}

bool PlayerCursor::CanDisplayIconsSideBySide() const {
    const auto& cursors = Hub::Cursors();
    return cursors.lookUseCursorAction == LookUseCursorAction::DisplayBothSideBySide &&
           cursors.cursorRendering == CursorRendering::Software && IsMethod(PW_InteractionMethod::ContextSensitive);
}

// Handles two kinds of cycling: through the cursor icons, or through the interactions of what is
// under the cursor. The second accepts a right click in any case, the first only if cycleCursors
// is set. When both buttons are pressed in one frame, forward wins.
void PlayerCursor::DetectCycling() {
    if (CanCycleContextSensitiveMode()) return DetectContextCycling();
    const bool cyclesIcons = IsMethod(PW_InteractionMethod::ChooseInteractionThenHotspot);
    const bool cyclesInteractions =
        Hub::Settings().SelectInteractionMethod() == SelectInteractions::CyclingCursorAndClickingHotspot;
    if (!cyclesIcons && !cyclesInteractions) return;

    auto& input = Hub::Input();
    const bool rightClicked =
        input.GetMouseState() == MouseState::RightClick && (cyclesInteractions || Hub::Cursors().cycleCursors);
    const bool goesForward = rightClicked || input.InputGetButtonDown("CycleCursors");
    if (!goesForward && !input.InputGetButtonDown("CycleCursorsBack")) return;

    if (cyclesInteractions) return Hub::Interactions().OffsetInteraction(goesForward);
    // The click is spent, or it would put away the item that the cycle has just come to.
    if (rightClicked) input.ResetMouseClick();
    StepCursor(goesForward ? 1 : -1);
}

void PlayerCursor::DetectContextCycling() {
    if (Hub::Input().GetMouseState() != MouseState::RightClick) return;
    const auto hotspot = Hub::Interactions().GetActiveHotspot();
    // An item under the cursor counts only while none is selected.
    const auto item = Hub::Inventory().HasSelection() ? nullptr : Hub::Inventory().hoverItem();
    // The mode flips only where there is something to switch between. Elsewhere the click is not
    // spent and remains for other uses.
    if ((hotspot && hotspot->HasContextUse() && hotspot->HasContextLook()) || (item && item->lookActionList)) {
        contextCycleExamine = !contextCycleExamine;
        Hub::Input().ResetMouseClick();
    }
}

void PlayerCursor::StepCursor(int step) {
    const auto& cursors = Hub::Cursors();
    auto& inventory = Hub::Inventory();
    // The selection may have changed since the last update, and the step must start from the
    // cursor that matches it.
    FollowItemSelection();

    InteractionCycle cycle;
    const auto lastItem = inventory.LastSelectedInstance();
    if (Hub::Settings().cycleInventoryCursors && InvInstance::IsValid(lastItem) &&
        inventory.IsCarryingItem(lastItem.get())) {
        // Positions must be added in ascending order, because After and Before search them by
        // bisection. This needs itemCursor to be below noCursor, and both to be below 0.
        cycle.positions.push_back(itemCursor);
    }
    if (cursors.allowWalkCursor) cycle.positions.push_back(noCursor);
    for (int i = 0; i < std::ssize(cursors.cursorIcons); ++i) {
        if (cursors.cursorIcons[i] && !cursors.cursorIcons[i]->dontCycle) cycle.positions.push_back(i);
    }
    if (cycle.positions.empty()) return;

    // With walking allowed and icons 0 and 2 in the cycle, a step forward from 0 gives 2 and from
    // 2 wraps to noCursor, while a step back from noCursor gives 2. A current cursor outside the
    // cycle works too: from 1, forward gives 2 and back gives 0.
    const int next = step > 0 ? cycle.After(selectedCursor) : cycle.Before(selectedCursor);
    if (next == itemCursor) {
        inventory.ReselectLastItem();
    } else {
        // Needed for noCursor above all, as SetSelectedCursor clears the item only for an icon. An
        // item left selected would bring itemCursor back at the next FollowItemSelection.
        inventory.SetNull();
    }
    SetSelectedCursor(next);
}

}  // namespace PW
