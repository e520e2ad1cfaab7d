/*
 * Reads mouse, controller or touch once per frame and reduces them to a pointer position, a free
 * aim vector and one MouseState. UpdateInput sets the order: timers, then DecodeInput for position
 * and buttons, then inventory and cycling shortcuts, then FinishPointerUpdate, which derives the
 * drag values from the final position. Code that runs while buttons are decoded therefore sees the
 * dragVector of the frame before. A press usually goes from Normal through SingleClick or
 * DoubleClick to HeldDown, and may pass through LetGo on its way back to Normal.
 */
#include "actionlists/action_list_manager.h"
#include "cameras/main_camera.h"
#include "characters/player.h"
#include "core/engine_version_handler.h"
#include "core/hub.h"
#include "host/render/screen.h"
#include "interaction/active_input.h"
#include "interaction/player_cursor.h"
#include "interaction/player_input.h"
#include "interaction/player_interaction.h"
#include "inventory/runtime_inventory.h"
#include "menus/player_menus.h"

namespace PW {

namespace {

// Click timers lose this much per second, so a timer set to 1 runs out after a quarter of a
// second.
constexpr float clickTimerRate = 4;
// A marker kept in touchTime for one frame after a short touch lifts. Real durations are never
// negative, so it cannot be mistaken for one.
constexpr float justTapped = -1;

host::Vec2 ClampToScreen(host::Vec2 point) { return glm::clamp(point, host::Vec2(0), host::Screen::Size()); }

host::Vec2 ClampToMenu(host::Vec2 point, const Menu* menu) {
    if (!menu || !menu->IsOn() || menu->IsEngineUI()) return point;
    const host::Rect area = menu->GetRect();
    const float height = host::Screen::Size().y;
    // The menu's rectangle is measured from the top of the screen and the pointer from the bottom,
    // so the vertical limits swap: on a screen 1080 high, a menu from 100 to 300 allows a pointer
    // y from 780 to 980.
    return {host::Clamp(point.x, area.x, area.XMax()), host::Clamp(point.y, height - area.YMax(), height - area.y)};
}

// True for a finger that stays down, as opposed to one that has just landed or is lifting.
bool IsResting(host::TouchPhase phase) {
    return phase == host::TouchPhase::Stationary || phase == host::TouchPhase::Moved;
}

}  // namespace

void PlayerInput::UpdateInput() {
    const bool canDecode = KickStarter::stateHandler() && KickStarter::settingsManager();
    // Runs even when the managers are not there, so click delays keep expiring.
    UpdateClickTimers();
    if (canDecode) {
        UpdateTimeCurve();
        DecodeInput(DetectMovieSkip());
        // The item interaction has used up the input, so cycling, dragging and active inputs are
        // skipped for this frame.
        if (DetectDefaultInventoryInteraction()) return;
        DetectInteractionCycling();
        FinishPointerUpdate();
    }
    UpdateDragLine();
}

void PlayerInput::UpdateTimeCurve() {
    if (!HasTimeCurve()) return;
    const float time = host::Time::Now() - changeTimeStart;
    SetTimeScale(timeCurve.Evaluate(time));
    // Cleared only after the value has been applied, so the time scale stays at what the curve
    // gave past its last key.
    if (time > timeCurve.keys.back().time) timeCurve = {};
}

void PlayerInput::UpdateClickTimers() {
    const float step = clickTimerRate * GetDeltaTime();
    clickTime = std::max(clickTime - step, 0.f);
    doubleClickTime = std::max(doubleClickTime - step, 0.f);
}

bool PlayerInput::DetectMovieSkip() {
    if (!InputGetButtonDown(skipMovieKey) || Hub::State().IsPaused()) return false;
    // Forgetting the key lets one press skip one movie. The result also keeps DecodeInput from
    // ending the cutscene with the same press.
    skipMovieKey.clear();
    return true;
}

void PlayerInput::DecodeInput(bool skippedMovie) {
    // Must come first: unconstrainedMousePosition still holds the last frame's pointer here and is
    // overwritten in FinishPointerUpdate.
    lastMousePosition = unconstrainedMousePosition;
    if (InputGetButtonDown("ToggleCursor") && Hub::State().IsInGameplay()) ToggleCursor();
    if (!skippedMovie && InputGetButtonDown("EndCutscene") && Hub::State().IsInCutscene()) {
        KickStarter::actionListManager()->EndCutscene();
    }

    // Before the buttons are read, so that a drag state outlives its hold by the frame in which things are dropped.
    if (mouseState == MouseState::Normal) dragState = DragState::None;
    resetMouseClickThisFrame = false;
    const MouseState before = mouseState;
    switch (Hub::Settings().inputMethod) {
        case InputMethod::MouseAndKeyboard: UpdateMouseInput(); break;
        case InputMethod::KeyboardOrController: UpdateControllerInput(); break;
        case InputMethod::TouchScreen: UpdateTouchInput(); break;
    }
    // Compared across the whole decoding step, so only the change out of Normal is stamped, not
    // the later steps of the same press.
    if (before == MouseState::Normal && mouseState != MouseState::Normal) pressFrame = host::Time::FrameCount();
    SetDoubleClickState();

    // Drops the aim just read while the player is on the way to a hotspot.
    if (Hub::Interactions().GetHotspotMovingTo()) ClearFreeAimInput();
    if (Hub::State().IsInGameplay()) DetectCursorInputs();
}

bool PlayerInput::WantsCursorLock(bool freeInConversations) const {
    // The order of the tests matters: KeepUnlocked beats everything, and a pause frees the cursor
    // even under KeepLocked. KeepLocked overrides the toggle and the player's freeAimLocked, but
    // not the exceptions for held objects in first person.
    if (forceGameplayCursor == ForceGameplayCursor::KeepUnlocked) return false;
    if (forceGameplayCursor == ForceGameplayCursor::None && !toggleCursorOn) return false;

    const auto& settings = Hub::Settings();
    const GameState state = Hub::State().gameState();
    if (state == GameState::Paused) return false;
    if (freeInConversations && state == GameState::DialogOptions && !settings.allowGameplayDuringConversations) {
        return false;
    }
    if (!settings.IsInFirstPerson()) return true;
    if (draggableIsHeld && settings.disableFreeAimWhenDragging) return false;
    if (pickUpIsHeld && settings.disableFreeAimWhenDraggingPickUp) return false;
    const auto player = KickStarter::player();
    return forceGameplayCursor == ForceGameplayCursor::KeepLocked || !player || !player->freeAimLocked;
}

void PlayerInput::UpdateMouseInput() {
    cursorIsLocked = WantsCursorLock(true);
    EngineVersionHandler::SetCursorLock(cursorIsLocked);
    mousePosition = InputMousePosition(cursorIsLocked);
    freeAim = GetSmoothFreeAim(InputGetFreeAim(cursorIsLocked));
    // With no button active, a press may still have to pass through LetGo, which EndClick takes
    // care of.
    if (!DecodeButtons(true)) EndClick();
}

void PlayerInput::UpdateControllerInput() {
    cursorIsLocked = WantsCursorLock(false);
    if (cursorIsLocked) {
        mousePosition = LockedCursorPosition();
        freeAim = GetSmoothFreeAim(InputGetFreeAim(true, 50));
    } else {
        const auto camera = Hub::Settings().scaleCursorSpeedWithScreen ? KickStarter::mainCamera() : nullptr;
        const float pixels = camera ? 0.5f * camera->PlayableScreenDiagonalLength() : 300;
        const host::Vec2 stick(InputGetAxis("CursorHorizontal"), InputGetAxis("CursorVertical"));
        // A full push moves the cursor by cursorMoveSpeed times the pixel factor per second: with
        // a speed of 4, a factor of 300 and a frame of 0.02 seconds, that is 24 pixels.
        const host::Vec2 moved = ClampToScreen(controllerCursor + stick * cursorMoveSpeed * GetDeltaTime() * pixels);
        // controllerCursor keeps the position separately, because mousePosition is replaced while
        // the cursor is locked and cut to the camera's aspect afterwards. The menu limit is
        // applied last, so it wins over the screen's.
        mousePosition = controllerCursor = ClampToMenu(moved, Hub::Cursor().LimitCursorToMenu());
        ClearFreeAimInput();
    }
    // Release goes straight to Normal here, without the LetGo step that mouse and touch use.
    if (!DecodeButtons(false)) mouseState = MouseState::Normal;
}

bool PlayerInput::DecodeButtons(bool withPointerButtons) {
    const auto wasPressed = [&](int pointerButton, std::string_view name) {
        return (withPointerButtons && InputGetMouseButtonDown(pointerButton)) || InputGetButtonDown(name);
    };
    const auto isHeld = [&] {
        // With an override set, holding the usual button no longer counts as a hold; it can still
        // click.
        if (!dragOverrideInput.empty()) return InputGetButton(dragOverrideInput);
        return (withPointerButtons && InputGetMouseButton(0)) || InputGetButton("InteractionA");
    };

    if (wasPressed(0, "InteractionA")) {
        BeginClick();
    } else if (InputGetButtonDown(dragOverrideInput)) {
        if (mouseState == MouseState::Normal && CanClick() && doubleClickTime <= 0 && Hub::State().IsInGameplay()) {
            dragStartPosition = GetInvertedMouse();
        }
    } else if (wasPressed(1, "InteractionB")) {
        mouseState = MouseState::RightClick;
    } else if (isHeld()) {
        mouseState = MouseState::HeldDown;
        SetDragState();
    } else {
        return false;
    }
    return true;
}

void PlayerInput::BeginClick() {
    if (mouseState != MouseState::Normal) return;
    // Set before the CanClick test, so that a press refused as a click can still become a drag
    // measured from the right place.
    dragStartPosition = GetInvertedMouse();
    if (!CanClick()) return;
    mouseState = CanDoubleClick() ? MouseState::DoubleClick : MouseState::SingleClick;
    if (mouseState == MouseState::SingleClick) ResetDoubleClick();
    ResetClick();
}

void PlayerInput::EndClick() {
    if (mouseState == MouseState::Normal) return;
    // Only a hold that never became a drag, or is no longer one, ends in LetGo. The next call
    // without a button then moves on to Normal, so LetGo lasts one frame.
    if (mouseState == MouseState::HeldDown && dragState == DragState::None && CanClick()) {
        mouseState = MouseState::LetGo;
    } else {
        mouseState = MouseState::Normal;
        resetMouseClickThisFrame = !CanClick();
    }
}

void PlayerInput::SetDoubleClickState() {
    switch (mouseState) {
        case MouseState::SingleClick:
        case MouseState::DoubleClick:
        case MouseState::LetGo:
            lastClickWasDouble = mouseState != MouseState::SingleClick;
            // Refilled by each click and counted down in seconds while the state is Normal or
            // HeldDown. A right click neither refills it nor lets it run.
            lastclickTime = clickDelay;
            break;
        case MouseState::Normal:
        case MouseState::HeldDown: lastclickTime = std::max(lastclickTime - host::Time::Delta(), 0.f); break;
        case MouseState::RightClick: break;
    }
}

void PlayerInput::UpdateTouchInput() {
    const int touchCount = InputTouchCount();
    UpdateTouchPosition(touchCount);
    const bool isShortTouch = touchTime > 0 && touchTime < touchThreshold;
    // The start follows the pointer while the touch is still short, so a drag is measured from the
    // point where it stops being a possible tap.
    if (isShortTouch) dragStartPosition = GetInvertedMouse();
    // Must run before touchTime changes below, because it looks for the justTapped marker that the
    // previous frame left there.
    UpdateTouchState(touchCount);

    if (!Hub::Settings().CanDragCursor()) {
        touchTime = 0;
    } else if (touchCount > 0) {
        touchTime = std::max(touchTime, 0.f) + GetDeltaTime();
    } else {
        // With a threshold of 0.2, a finger that lifts at 0.1 leaves -1; the next frame turns that
        // into a click, and with no finger down this line then gives 0.
        touchTime = isShortTouch ? justTapped : 0;
    }
    UpdateTouchFreeAim();
}

void PlayerInput::UpdateTouchPosition(int touchCount) {
    cursorIsLocked = forceGameplayCursor == ForceGameplayCursor::None
                         ? toggleCursorOn
                         : forceGameplayCursor == ForceGameplayCursor::KeepLocked;
    if (cursorIsLocked) {
        mousePosition = LockedCursorPosition();
    } else if (!Hub::Settings().CanDragCursor()) {
        if (touchCount > 0) mousePosition = InputTouchPosition(0);
    } else if (touchCount == 1 && touchTime > touchThreshold && InputTouchPhase(0) == host::TouchPhase::Moved) {
        // The cursor moves by the finger's travel instead of jumping to it, and only after the
        // touch has outlasted a tap. With other settings it goes straight to the first finger and
        // stays there after the lift.
        mousePosition = ClampToScreen(mousePosition + InputTouchDeltaPosition(0));
    }
}

void PlayerInput::UpdateTouchState(int touchCount) {
    const auto& settings = Hub::Settings();
    const bool touchedDown = touchCount == 1 && InputTouchPhase(0) == host::TouchPhase::Began;
    // When the cursor is dragged, landing a finger is not yet a click, as it may be the start of a
    // move; the click waits for the short touch to end. Cutscenes have no such wait.
    if (touchTime == justTapped || (touchedDown && (!settings.CanDragCursor() || Hub::State().IsInCutscene()))) {
        // A finger that lands in the frame after another has lifted is a tap like any other.
        if (mouseState == MouseState::LetGo) mouseState = MouseState::Normal;
        BeginClick();
    } else if (touchCount == 2 && InputTouchPhase(1) == host::TouchPhase::Began) {
        mouseState = MouseState::RightClick;
        if (settings.IsFirstPersonDragComplex()) dragStartPosition = GetInvertedMouse();
    } else if (touchCount == 2 && settings.IsFirstPersonDragComplex() && IsResting(InputTouchPhase(0))) {
        // The second finger keeps the press held instead of ending it, so dragging goes on after
        // the right click.
        mouseState = MouseState::HeldDown;
        SetDragStateTouchScreen();
    } else if (touchCount == 1 && IsResting(InputTouchPhase(0))) {
        mouseState = MouseState::HeldDown;
        SetDragState();
    } else {
        EndClick();
    }
}

void PlayerInput::UpdateTouchFreeAim() {
    const auto& settings = Hub::Settings();
    // Stays zero without a player drag, so the smoothing brings the aim back to rest after the
    // finger lifts.
    host::Vec2 target(0);
    if (InputGetFreeAimDelegate) {
        target = InputGetFreeAimDelegate(dragState == DragState::Player);
    } else if (dragState == DragState::Player) {
        target = host::Vec2(dragVector.x, settings.IsFirstPersonDragMovement() ? 0 : -dragVector.y) *
                 settings.freeAimTouchSpeed;
    }
    freeAim = GetSmoothFreeAim(target);
}

bool PlayerInput::IsCursorReadable() const {
    // On a touch screen with nothing pressed, the position is only where the last finger was. It
    // still counts while an item is dragged or the cursor itself is moved by dragging.
    if (!Hub::IsTouchInput() || mouseState != MouseState::Normal) return true;
    const auto& settings = Hub::Settings();
    return (settings.InventoryDragDrop() && Hub::Inventory().HasSelection()) || settings.CanDragCursor();
}

void PlayerInput::DetectCursorInputs() {
    const auto& cursors = Hub::Cursors();
    if (!cursors.allowIconInput) return;
    if (Hub::Settings().interactionMethod != PW_InteractionMethod::ChooseInteractionThenHotspot) return;
    if (InputGetButtonDown("Icon_Walk")) {
        Hub::Inventory().SetNull();
        Hub::Cursor().ResetSelectedCursor();
        return;
    }
    for (const auto& icon : cursors.cursorIcons) {
        // The first icon whose button is down wins; empty slots in the list are skipped.
        if (icon && InputGetButtonDown(icon->GetButtonName())) return Hub::Cursor().SetCursor(icon.get());
    }
}

bool PlayerInput::DetectDefaultInventoryInteraction() {
    const auto& settings = Hub::Settings();
    const bool isOffered = settings.interactionMethod == PW_InteractionMethod::ChooseInteractionThenHotspot &&
                           settings.allowDefaultInventoryInteractions && settings.CanSelectItems() &&
                           settings.GetInventoryInteractions() == InventoryInteractions::Multiple;
    if (!isOffered || !InputGetButtonDown("DefaultInteraction")) return false;
    if (!Hub::Inventory().HasSelection() || Hub::Interactions().GetActiveHotspot()) return false;

    Hub::Inventory().SelectedInstance()->RunDefaultInteraction();
    // Clears the click as well, so the same press does not act a second time.
    ResetMouseClick();
    ResetClick();
    return true;
}

void PlayerInput::DetectInteractionCycling() {
    if (Hub::Settings().SelectInteractionMethod() != SelectInteractions::CyclingMenuAndClickingHotspot) return;
    if (!Hub::Menus().IsInteractionMenuOn()) return;

    const float axis = InputGetAxis("CycleInteractions");
    const bool isAtRest = std::abs(axis) <= 0.1f;
    // One swing gives one step: holding the axis at 0.6 for ten frames cycles once, and it must
    // fall back to 0.1 or less before the next. The exchange stands first so that it stores the
    // rest state each time.
    const bool hasSwung = std::exchange(canCycleInteractionInput, isAtRest) && !isAtRest;
    if (InputGetButtonDown("CycleInteractionsRight") || (hasSwung && axis > 0)) {
        Hub::Interactions().SetNextInteraction();
    } else if (InputGetButtonDown("CycleInteractionsLeft") || hasSwung) {
        Hub::Interactions().SetPreviousInteraction();
    }
}

void PlayerInput::FinishPointerUpdate() {
    // Saved before the aspect limit, so that movement is still measured when the pointer runs
    // along the edge of the picture.
    unconstrainedMousePosition = mousePosition;
    if (const auto camera = KickStarter::mainCamera()) mousePosition = camera->LimitToAspect(mousePosition);
    if (std::exchange(resetMouseDelta, false)) lastMousePosition = unconstrainedMousePosition;
    // Must come before UpdateDrag, which uses up canDragMoveable when it tries a grab.
    if (mouseState == MouseState::Normal) hasUnclickedSinceClick = canDragMoveable = true;

    UpdateDrag();
    // Follows UpdateDrag and uses the limited position. GetInvertedMouse gives both ends of the
    // subtraction, so they share one coordinate system.
    dragVector = dragState == DragState::None ? host::Vec2(0) : GetInvertedMouse() - dragStartPosition;
    dragSpeed = glm::length(dragVector);

    for (const auto& activeInput : Hub::Settings().activeInputs) {
        // The first active input that responds ends the search, so their order in the settings
        // decides which one wins.
        if (activeInput && activeInput->TestForInput()) break;
    }
    // Clamping changes nothing for a point inside the screen, and a point exactly on the edge
    // counts as inside.
    mouseIsOnScreen = ClampToScreen(mousePosition) == mousePosition;
}

}  // namespace PW
