/*
 * Answers the game's reads of buttons, axes, pointer and touches from the hooks that are set, the
 * host's devices, and one simulated button or axis at a time. It also keeps the state behind
 * clicks, the cursor lock, the time scale and conversations, which small methods change under
 * conditions of their own. OnInitGameEngine gives the starting state, while LoadMainData and
 * OnLoad replace or clear what a loaded game must not inherit. The simulated name is shared by the
 * read methods, and a timed routine clears it.
 */
#include "interaction/player_input.h"

#include <fmt/format.h>

#include "characters/player.h"
#include "core/event_manager.h"
#include "core/hub.h"
#include "core/pw_debug.h"
#include "host/render/gui.h"
#include "host/render/screen.h"
#include "interaction/arrow_prompt.h"
#include "interaction/conversation.h"
#include "menus/player_menus.h"
#include "persistence/constant_id.h"
#include "persistence/main_data.h"
#include "persistence/serializer.h"
#include "scene_objects/drag_base.h"
#include "scene_objects/held_object_data.h"

namespace PW {

void PlayerInput::Describe(host::Type<PlayerInput>& type) {
    type.About("The input hub on each scene's engine object: how taps become clicks.");
    PW_FIELDS(type, directMovementResponsiveness, timeScale, clickDelay, doubleClickDelay, dragOverrideInput,
              directMenuThreshold, cursorMoveSpeed, touchThreshold, forceGameplayCursor,
              canKeyboardControlMenusDuringGameplay)
        .Operation("SimulateInputButton", &PlayerInput::SimulateInputButton)
        .Operation("StopSimulatingInput", &PlayerInput::StopSimulatingInput)
        .Operation("SetTimeScale", &PlayerInput::SetTimeScale)
        .Operation("ToggleCursor", &PlayerInput::ToggleCursor)
        .Operation("SetInGameCursorState", &PlayerInput::SetInGameCursorState)
        .Operation("FlashHotspots", &PlayerInput::FlashHotspots)
        .Operation("EndConversation", &PlayerInput::EndConversation)
        .Operation("RemoveActiveArrows", &PlayerInput::RemoveActiveArrows)
        .Operation("LetGo", &PlayerInput::LetGo);
    // The quarters below come from timers that run down at four times real time: a clickDelay of
    // 0.3 holds off the next click for 0.075 seconds, and a doubleClickDelay of 1 leaves 0.25
    // seconds for the second.
    type.About("directMovementResponsiveness", "how fast direct movement follows the input; 0 or less for at once")
        .About("timeScale", "what gameplay runs at while it is not paused, 1 for normal")
        .About("clickDelay",
               "a click holds off the next for a quarter of this many seconds, and counts towards a double click for "
               "this many")
        .About("doubleClickDelay", "a single click makes a click within a quarter of this many seconds a double click")
        .About("dragOverrideInput", "a button that takes the place of the primary one for holds")
        .About("directMenuThreshold", "how far a stick must be pushed to move through menus")
        .About("cursorMoveSpeed", "how fast a controller moves the cursor")
        .About("touchThreshold", "seconds: the longest touch that is still a tap of the drag cursor")
        .About("forceGameplayCursor", "whether the cursor is kept locked, kept unlocked, or left free in gameplay")
        .About("canKeyboardControlMenusDuringGameplay", "keys and controllers move through menus during gameplay too");
}

// Paired with OnDisable, so that a disabled component hears no events and enabling it again does
// not subscribe it twice.
void PlayerInput::OnEnable() {
    EventManager::OnGrabMoveable().Subscribe(this, &PlayerInput::OnGrabMoveable);
    EventManager::OnDropMoveable().Subscribe(this, &PlayerInput::OnDropMoveable);
}

void PlayerInput::OnDisable() {
    EventManager::OnGrabMoveable().UnsubscribeAll(this);
    EventManager::OnDropMoveable().UnsubscribeAll(this);
}

void PlayerInput::InitialiseCursorLock(MovementMethod movementMethod) {
    const auto& settings = Hub::Settings();
    toggleCursorOn = settings.lockCursorOnStart;
    // This only warns; the lock stays on as the settings ask.
    if (toggleCursorOn && settings.inputMethod == InputMethod::MouseAndKeyboard &&
        movementMethod != MovementMethod::FirstPerson) {
        PWDebug::LogWarning("Starting a non-First Person game with a locked cursor - is this correct?");
    }
}

void PlayerInput::OnInitGameEngine() {
    InitialiseCursorLock(Hub::Settings().movementMethod);
    // Fills the click timer, so CanClick stays false until it has run down.
    ResetClick();
    ResetMouseClick();
    mousePosition = controllerCursor = LockedCursorPosition();
}

bool PlayerInput::InputGetButtonDown(std::string_view axis, bool showError) const {
    // Must come before the simulation check: while nothing is simulated the stored name is empty
    // too, and an empty axis would match it.
    if (axis.empty()) return false;
    // A press that a menu or an action simulates counts whoever answers for the devices.
    if (IsSimulating(axis)) return true;
    // A hook's answer is final, so neither the device nor the warning about a missing binding is
    // reached. A simulated press counts as down on each read until its name is cleared, not for
    // one frame only.
    if (InputGetButtonDownDelegate) return InputGetButtonDownDelegate(axis);
    if (host::Input::ButtonDown(axis)) return true;
    if (showError && !Hub::Settings().assumeInputsDefined && !host::Input::HasBinding(axis)) {
        PWDebug::LogWarning(
            fmt::format("Cannot find Input button '{}' - please define it in Engine's Input Manager (Edit -> Project "
                        "settings -> Input).",
                        axis));
    }
    return false;
}

// Simulated input has no part here, so the end of a simulated press is not reported as a release.
bool PlayerInput::InputGetButtonUp(std::string_view axis) const {
    if (axis.empty()) return false;
    return InputGetButtonUpDelegate ? InputGetButtonUpDelegate(axis) : host::Input::ButtonUp(axis);
}

bool PlayerInput::InputGetButton(std::string_view axis) const {
    if (axis.empty()) return false;
    if (IsSimulating(axis)) return true;
    return InputGetButtonDelegate ? InputGetButtonDelegate(axis) : host::Input::Button(axis);
}

float PlayerInput::ReadAxis(std::string_view axis, float (*read)(std::string_view)) const {
    if (axis.empty()) return 0;
    const float value = InputGetAxisDelegate ? InputGetAxisDelegate(axis) : read(axis);
    // A real reading wins, and the simulated value only fills in for a resting axis. With -0.5
    // simulated, a device at 0 gives -0.5 and a device at 0.3 gives 0.3.
    if (!host::Approximately(value, 0)) return value;
    // The kind of simulation is not checked, so a simulated button reads as 1 on an axis of the
    // same name.
    return IsSimulating(axis) ? menuButtonValue : 0;
}

float PlayerInput::InputGetAxis(std::string_view axis) const { return ReadAxis(axis, &host::Input::Axis); }

float PlayerInput::InputGetAxisRaw(std::string_view axis) const { return ReadAxis(axis, &host::Input::AxisRaw); }

bool PlayerInput::InputGetMouseButton(int button) const {
    if (InputGetMouseButtonDelegate) return InputGetMouseButtonDelegate(button);
    return host::Input::IsHeld(host::Input::PointerButton(button));
}

bool PlayerInput::InputGetMouseButtonDown(int button) const {
    if (InputGetMouseButtonDownDelegate) return InputGetMouseButtonDownDelegate(button);
    return host::Input::WasPressed(host::Input::PointerButton(button));
}

// Each touch read has a hook of its own. A game that replaces the count should replace phase,
// position and delta as well, or those still come from the device.
int PlayerInput::InputTouchCount() const {
    return InputTouchCountDelegate ? InputTouchCountDelegate() : host::Input::TouchCount();
}

host::TouchPhase PlayerInput::InputTouchPhase(int index) const {
    return InputGetTouchPhaseDelegate ? InputGetTouchPhaseDelegate(index) : host::Input::GetTouch(index).phase;
}

host::Vec2 PlayerInput::InputTouchPosition(int index) const {
    return InputTouchPositionDelegate ? InputTouchPositionDelegate(index) : host::Input::GetTouch(index).position;
}

host::Vec2 PlayerInput::InputTouchDeltaPosition(int index) const {
    return InputTouchDeltaPositionDelegate ? InputTouchDeltaPositionDelegate(index)
                                           : host::Input::GetTouch(index).delta;
}

host::Vec2 PlayerInput::InputMousePosition(bool isLocked) const {
    if (InputMousePositionDelegate) return InputMousePositionDelegate(isLocked);
    return isLocked ? LockedCursorPosition() : host::Input::PointerPosition();
}

host::Vec2 PlayerInput::InputGetFreeAim(bool isLocked, float scaleFactor) const {
    // The hook is told of the lock but not of scaleFactor, so any scaling is up to the hook.
    if (InputGetFreeAimDelegate) return InputGetFreeAimDelegate(isLocked);
    if (!isLocked) return {0, 0};
    return host::Vec2(InputGetAxis("CursorHorizontal"), InputGetAxis("CursorVertical")) * scaleFactor;
}

bool PlayerInput::InputAnyKey() const { return !menuButtonInput.empty() || host::Input::AnyHeld(); }

void PlayerInput::SimulateInputButton(std::string_view button) { SimulateInput(SimulateInputType::Button, button, 1); }

void PlayerInput::SimulateInputAxis(std::string_view axis, float value) {
    SimulateInput(SimulateInputType::Axis, axis, value);
}

// Holds one simulated input at a time, and a new one replaces the last. A button has the value 1
// whatever is passed in.
void PlayerInput::SimulateInput(SimulateInputType type, std::string_view name, float value) {
    if (name.empty()) return;
    menuInput = type;
    menuButtonInput = name;
    menuButtonValue = type == SimulateInputType::Button ? 1 : value;
    // The earlier countdown must stop, or it would cut the new input short: started 0.06 seconds
    // after the last, it would be cleared after 0.04 instead of 0.1.
    simulation_.Stop();
    simulation_ = StartRoutine(StopSimulatingLater());
}

host::Routine PlayerInput::StopSimulatingLater() {
    // Real time, or a press made from a pause menu would never end.
    co_await host::RealSeconds(0.1f);
    StopSimulatingInput();
}

MouseState PlayerInput::GetMouseState(bool forScene) const {
    const auto& settings = Hub::Settings();
    // Item drags are left out, so that a press counts for them at once.
    const bool actsOnRelease = forScene && settings.touchUpInteractScene && settings.CanDragCursor() &&
                               dragState != DragState::Inventory && dragState != DragState::PreInventory;
    if (!actsOnRelease) return mouseState;
    // When acting on release, the flag stands for the click, and the press itself is reported as
    // Normal below. Other states pass through unchanged.
    if (resetMouseClickThisFrame) return MouseState::SingleClick;
    return mouseState == MouseState::SingleClick ? MouseState::Normal : mouseState;
}

// Turns y up into y down: on a screen 1080 pixels high, a y of 200 becomes 880.
host::Vec2 PlayerInput::GetInvertedMouse() const { return {mousePosition.x, host::Screen::Size().y - mousePosition.y}; }

// The kind must match exactly, so a recent double click gives false unless checkForDouble is set.
bool PlayerInput::ClickedRecently(bool checkForDouble) const {
    return lastclickTime > 0 && lastClickWasDouble == checkForDouble;
}

void PlayerInput::ResetClick() {
    hasUnclickedSinceClick = false;
    clickTime = clickDelay;
}

// Both must be cleared, since GetMouseState can report a click to the scene from either one.
void PlayerInput::ResetMouseClick() {
    mouseState = MouseState::Normal;
    resetMouseClickThisFrame = false;
}

void PlayerInput::SetSimulatedCursorPosition(host::Vec2 position) {
    controllerCursor = position;
    // While the cursor is locked, only the controller's position moves, and the pointer stays
    // where the lock holds it.
    if (!cursorIsLocked) mousePosition = position;
}

void PlayerInput::ToggleCursor() {
    const auto forbids = [](const auto& held) { return held->DragObject() && !held->DragObject()->CanToggleCursor(); };
    // One held object that forbids it is enough to block the change. With nothing held, the toggle
    // goes ahead.
    if (std::ranges::none_of(heldObjectDatas, forbids)) toggleCursorOn = !toggleCursorOn;
}

// Unlike ToggleCursor, this does not ask the held objects, and it restarts the free aim smoothing.
void PlayerInput::SetInGameCursorState(bool isLocked) {
    toggleCursorOn = isLocked;
    freeAimLerp.Reset();
}

host::Vec2 PlayerInput::LockedCursorPosition() const {
    return lockedCursorPositionOverride.value_or(host::Screen::Size() / 2.f);
}

// A player whose free aim is locked reads as zero here, but the stored value is kept.
host::Vec2 PlayerInput::GetFreeAim() const {
    const auto player = KickStarter::player();
    return player && player->freeAimLocked ? host::Vec2(0) : freeAim;
}

host::Vec2 PlayerInput::GetSmoothFreeAim(host::Vec2 target) {
    const float speed = Hub::Settings().freeAimSmoothSpeed;
    // A speed of 0 or less turns smoothing off and returns the target as given.
    return speed <= 0 ? target : freeAimLerp.Update(freeAim, target * GetDragMovementSlowDown(), speed);
}

void PlayerInput::SetCanKeyboardControlMenusDuringGameplay(bool value) {
    // Set before the menus are asked below, so that none is judged while the old value still
    // stands. Turning the option on deselects nothing.
    canKeyboardControlMenusDuringGameplay = value;
    if (value) return;
    for (const auto& menu : PlayerMenus::GetMenus(true)) {
        if (!menu->CanCurrentlyKeyboardControl(Hub::State().gameState())) Hub::Menus().DeselectEventSystemMenu(*menu);
    }
}

// Unscaled, so it keeps counting while the time scale is zero.
float PlayerInput::GetDeltaTime() const { return host::Time::UnscaledDelta(); }

// Zero and negative scales are ignored, so this cannot be used to pause. During a pause the new
// scale is only stored, and the host's scale is left alone.
void PlayerInput::SetTimeScale(float scale) {
    if (scale <= 0) return;
    timeScale = scale;
    if (!Hub::State().IsPaused()) host::Time::SetScale(scale);
}

void PlayerInput::SetTimeCurve(host::Curve curve) {
    timeCurve = std::move(curve);
    // Marks the moment from which the curve's time is counted. A curve without keys counts as none
    // in HasTimeCurve.
    changeTimeStart = host::Time::Now();
}

bool PlayerInput::IsInConversation(bool alsoPendingOption) const {
    return activeConversation || (alsoPendingOption && pendingOptionConversation);
}

// The event goes out even with no conversation active, and then carries null.
void PlayerInput::EndConversation() {
    // Cleared first, since a listener may start the next one.
    EventManager::Call_OnEndConversation(std::exchange(activeConversation, nullptr));
}

void PlayerInput::SetPendingOptionConversation(Conversation* conversation) { pendingOptionConversation = conversation; }

void PlayerInput::RemoveActiveArrows() {
    if (activeArrows) activeArrows->TurnOff();
}

bool PlayerInput::ActiveArrowsDisablingHotspots() const { return activeArrows && activeArrows->disableHotspots; }

void PlayerInput::DrawStatus() const {
    if (activeConversation) host::Gui::RowLabel("Conversation: " + activeConversation->Name());
    for (const auto& held : heldObjectDatas) {
        if (held->DragObject()) host::Gui::RowLabel("Dragging: " + held->DragObject()->Name());
    }
}

void PlayerInput::SaveMainData(MainData& mainData) const {
    mainData.timeScale = timeScale;
    // References are saved as constant IDs, with 0 for none.
    mainData.activeArrows = activeArrows ? Serializer::GetConstantID(&activeArrows->GetObject()) : 0;
    mainData.activeConversation = activeConversation ? Serializer::GetConstantID(&activeConversation->GetObject()) : 0;
    mainData.canKeyboardControlMenusDuringGameplay = canKeyboardControlMenusDuringGameplay;
}

void PlayerInput::LoadMainData(const MainData& mainData) {
    LetGo();
    // The old prompt must go before the saved one is turned on, or this call could turn off the
    // prompt just restored.
    RemoveActiveArrows();
    if (const auto arrows = ConstantID::GetComponent<ArrowPrompt>(mainData.activeArrows)) arrows->TurnOn();
    activeConversation = ConstantID::GetComponent<Conversation>(mainData.activeConversation);
    pendingOptionConversation = nullptr;
    // Dropped so that a curve from before the load does not go on changing the scale restored
    // next. A saved scale of 0 or less leaves the present one in place.
    timeCurve = {};
    SetTimeScale(mainData.timeScale);
    SetCanKeyboardControlMenusDuringGameplay(mainData.canKeyboardControlMenusDuringGameplay);
    // A saved 1 locks the cursor, a greater value unlocks it, and 0 or less keeps the present
    // state.
    if (mainData.toggleCursorState > 0) toggleCursorOn = mainData.toggleCursorState == 1;
}

void PlayerInput::OnLoad() {
    pendingOptionConversation = nullptr;
    // Keeps a click made before the load from acting on what has just been loaded.
    ResetMouseClick();
}

}  // namespace PW
