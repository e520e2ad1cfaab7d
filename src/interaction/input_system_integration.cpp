/*
 * Answers the framework's input queries from input actions and the host's pointer and touches,
 * while holding the input method at TouchScreen. OnEnable switches the actions and touch
 * simulation on, and OnStart then installs the hooks through which PlayerInput asks for axes,
 * buttons and touches. OnFrame and OnControllerUsed watch for other devices and report them
 * through SetInputMethod, which raises an event but leaves the setting on touch. The state found
 * before the first enabled component is shared per run, and is restored when the last one is
 * disabled.
 */
#include "interaction/input_system_integration.h"

#include <algorithm>
#include <optional>

#include "actionlists/g_var.h"
#include "actionlists/global_variables.h"
#include "core/kick_starter.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "host/objects/fields.h"
#include "host/objects/world.h"
#include "host/render/screen.h"
#include "interaction/cursor_visible_switcher.h"
#include "interaction/player_input.h"

using PW::InputMethod;

namespace {

constexpr std::string_view virtualPointerName = "VirtualMouse";

// The wrapper gives this event a type of its own, by which host::PerRun finds it.
struct SchemeEvent {
    host::Event<void()> event;
};

/// What the bridges found before the first of them kept the game in touch mode. Scenes overlap when one
/// replaces another, so the last bridge to go gives it back.
struct BeforeTheBridges {
    // Counts components now enabled. The fields below are written only as it leaves 0 and are read
    // back only as it returns to 0.
    int enabledBridges = 0;
    bool wasSimulated = false;
    // Empty when there was no settings manager to read, in which case OnDisable leaves the method
    // as it is.
    std::optional<InputMethod> inputMethod;
    bool wasCursorOn = true;
};

}  // namespace

void InputSystemIntegration::Describe(host::Type<InputSystemIntegration>& type) {
    type.About("Feeds the framework from the game's input actions, and keeps it in touch mode.");
    PW_FIELDS(type, isUseGamepad, movementAction, holdToRunAction, toggleRunAction, interactionAAction,
              interactionBAction, toggleCursorAction, menuAction, cursorMovementAction, isCursorVisibleGVarName)
        .Operation("SetTouchInputMethod", &InputSystemIntegration::SetTouchInputMethod);
    type.About("isUseGamepad", "pointer and controller use are watched, and each announces a change of device")
        .About("movementAction", "gives the Horizontal and Vertical axes, by its direction")
        .About("holdToRunAction", "gives the Run axis, by its value")
        .About("toggleRunAction", "gives the ToggleRun button")
        .About("interactionAAction", "gives the InteractionA button; with isUseGamepad, its use means a controller")
        .About("interactionBAction", "gives the InteractionB button")
        .About("toggleCursorAction", "gives the ToggleCursor button")
        .About("menuAction", "gives the Menu button")
        .About("cursorMovementAction",
               "gives the CursorHorizontal and CursorVertical axes; with isUseGamepad, its use means a controller")
        .About("isCursorVisibleGVarName", "the global Boolean, by label, that is set false when touch takes over");
}

host::Event<void()>& InputSystemIntegration::OnControlSchemeChanged() { return host::PerRun<SchemeEvent>().event; }

// Collects the actions that are assigned, so callers need no null checks. The pointers do not own
// anything; the shared pointers in the fields keep the actions alive.
std::vector<host::InputAction*> InputSystemIntegration::Actions() const {
    std::vector<host::InputAction*> actions;
    for (const auto* action : {&movementAction, &holdToRunAction, &toggleRunAction, &interactionAAction,
                               &interactionBAction, &toggleCursorAction, &menuAction, &cursorMovementAction}) {
        if (*action) actions.push_back(action->get());
    }
    return actions;
}

void InputSystemIntegration::OnEnable() {
    for (host::InputAction* action : Actions()) action->Enable();
    if (isUseGamepad) {
        // Unsubscribed first, so that enabling twice leaves one handler.
        for (const auto& action : {interactionAAction, cursorMovementAction}) {
            if (!action) continue;
            action->performed.Unsubscribe(this, &InputSystemIntegration::OnControllerUsed);
            action->performed.Subscribe(this, &InputSystemIntegration::OnControllerUsed);
        }
    }
    auto& before = host::PerRun<BeforeTheBridges>();
    // Only the first component may record, and it must do so before touch simulation is switched
    // on below. A second one would record the simulated state as if it were the original, and the
    // last OnDisable would then restore that.
    if (before.enabledBridges++ == 0) {
        before.wasSimulated = host::Input::IsTouchSimulated();
        const auto settings = PW::KickStarter::settingsManager();
        before.inputMethod = settings ? std::optional(settings->inputMethod) : std::nullopt;
        const auto stateHandler = PW::KickStarter::stateHandler();
        // Without a state handler the cursor system is taken to be on.
        before.wasCursorOn = !stateHandler || stateHandler->IsCursorSystemOn();
    }
    host::Input::SetTouchSimulation(true);
}

void InputSystemIntegration::OnDisable() {
    for (host::InputAction* action : Actions()) {
        action->Disable();
        // Handlers are removed from each assigned action, whatever isUseGamepad says by now, since
        // it may have changed after OnEnable.
        action->performed.UnsubscribeAll(this);
    }
    auto& before = host::PerRun<BeforeTheBridges>();
    // With components A and B enabled in turn the count is 2. Disabling A brings it to 1 and
    // returns here, and disabling B brings it to 0 and restores. The test for 0 keeps an unmatched
    // call from making the count negative.
    if (before.enabledBridges == 0 || --before.enabledBridges > 0) return;
    host::Input::SetTouchSimulation(before.wasSimulated);
    const auto settings = PW::KickStarter::settingsManager();
    if (settings && before.inputMethod) settings->inputMethod = *before.inputMethod;
    if (const auto stateHandler = PW::KickStarter::stateHandler()) stateHandler->SetCursorSystem(before.wasCursorOn);
}

void InputSystemIntegration::OnDestroy() {
    // The hooks are taken back here and not in OnDisable, so a component that is merely disabled
    // still answers PlayerInput. Several of them capture this component, and calling one after its
    // destruction would use a dead pointer.
    if (hooked_) {
        PW::PlayerInput& input = *hooked_;
        input.InputMousePositionDelegate = nullptr;
        input.InputGetMouseButtonDelegate = nullptr;
        input.InputGetMouseButtonDownDelegate = nullptr;
        input.InputGetAxisDelegate = nullptr;
        input.InputGetButtonDelegate = nullptr;
        input.InputGetButtonDownDelegate = nullptr;
        input.InputGetButtonUpDelegate = nullptr;
        input.InputGetFreeAimDelegate = nullptr;
        input.InputTouchCountDelegate = nullptr;
        input.InputTouchPositionDelegate = nullptr;
        input.InputTouchDeltaPositionDelegate = nullptr;
        input.InputGetTouchPhaseDelegate = nullptr;
    }
}

void InputSystemIntegration::OnStart() {
    // A reference that is already set is kept. If no variable has the label it stays empty, and
    // SetInputMethod skips it.
    if (!isCursorVisibleGVar) {
        if (const auto variable = PW::GlobalVariables::GetVariable(isCursorVisibleGVarName)) {
            isCursorVisibleGVar = variable.get();
        }
    }
    SetTouchInputMethod();
    if (const auto input = PW::KickStarter::playerInput()) InstallHooks(*input);
    // Gives OnFrame a real position to compare with. Starting from (0, 0), a pointer resting at
    // (400, 300) would count as having moved in the first frame.
    lastMousePosition = Custom_MousePosition(false);
    OnControlSchemeChanged().Clear();
}

// PlayerInput is remembered so that OnDestroy clears the same object. A hook added here needs a
// matching line there.
void InputSystemIntegration::InstallHooks(PW::PlayerInput& input) {
    hooked_ = &input;
    input.InputMousePositionDelegate = &Custom_MousePosition;
    input.InputGetMouseButtonDelegate = &Custom_GetMouseButton;
    input.InputGetMouseButtonDownDelegate = &Custom_GetMouseButtonDown;
    // The component outlives none of these: it takes them back when it is destroyed.
    input.InputGetAxisDelegate = [this](std::string_view axis) { return Custom_GetAxis(axis); };
    input.InputGetButtonDelegate = [this](std::string_view axis) { return Custom_GetButton(axis); };
    input.InputGetButtonDownDelegate = [this](std::string_view axis) { return Custom_GetButtonDown(axis); };
    input.InputGetButtonUpDelegate = [this](std::string_view axis) { return Custom_GetButtonUp(axis); };
    input.InputGetFreeAimDelegate = [this](bool locked) { return Custom_GetFreeAim(locked); };
    input.InputTouchCountDelegate = &Custom_TouchCount;
    input.InputTouchPositionDelegate = &Custom_TouchPosition;
    input.InputTouchDeltaPositionDelegate = &Custom_TouchDeltaPosition;
    input.InputGetTouchPhaseDelegate = &Custom_TouchPhase;
}

// Touches come first: while there is one, the pointer is not looked at and lastMousePosition keeps
// its older value. A pointer with the virtual name is passed over too, so its movement is not
// taken for use of a mouse.
void InputSystemIntegration::OnFrame() {
    if (Custom_TouchCount() > 0) return SetInputMethod(InputMethod::TouchScreen);
    if (host::Input::PointerName() == virtualPointerName) return;
    const host::Vec2 position = Custom_MousePosition(false);
    if (isUseGamepad) {
        const host::Vec2 moved = position - lastMousePosition;
        // The squared length is compared, so a shift of 1e-5 or more counts as movement. A press
        // of button 0 counts even when the pointer rests.
        if (Custom_GetMouseButtonDown(0) || glm::dot(moved, moved) >= 1e-10f) {
            SetInputMethod(InputMethod::MouseAndKeyboard);
        }
    }
    lastMousePosition = position;
}

void InputSystemIntegration::OnControllerUsed() { SetInputMethod(InputMethod::KeyboardOrController); }

// Reports a device that differs from the current setting, and changes the setting only for touch.
// As SetTouchInputMethod keeps it at TouchScreen, a finger normally ends at the first return,
// while a moving mouse raises the event again in each such frame. The part after the event runs
// only if something else had set another method and a finger is then used.
void InputSystemIntegration::SetInputMethod(InputMethod inputMethod) {
    const auto settings = PW::KickStarter::settingsManager();
    if (!settings || settings->inputMethod == inputMethod) return;
    OnControlSchemeChanged().Raise();
    if (inputMethod != InputMethod::TouchScreen) return;
    if (isCursorVisibleGVar) isCursorVisibleGVar->SetBooleanValue(false);
    SetTouchInputMethod();
}

void InputSystemIntegration::SetTouchInputMethod() {
    if (const auto settings = PW::KickStarter::settingsManager()) settings->inputMethod = InputMethod::TouchScreen;
    CursorVisibleSwitcher::Instance()->HideCursor(nullptr);
}

// The hooks

host::Vec2 InputSystemIntegration::Custom_MousePosition(bool cursorIsLocked) {
    if (cursorIsLocked) return host::Screen::Size() * 0.5f;
    return host::Input::PointerPosition();
}

// Only buttons 0 and 1 are passed on; for any other number the answer is false and no
// PointerButton is formed.
bool InputSystemIntegration::Custom_GetMouseButton(int button) {
    return (button == 0 || button == 1) && host::Input::IsHeld(host::Input::PointerButton(button));
}

bool InputSystemIntegration::Custom_GetMouseButtonDown(int button) {
    return (button == 0 || button == 1) && host::Input::WasPressed(host::Input::PointerButton(button));
}

// An unknown axis name or an unassigned action gives 0, so PlayerInput may ask for axes that this
// component does not supply.
float InputSystemIntegration::Custom_GetAxis(std::string_view axisName) const {
    const auto direction = [](const std::shared_ptr<host::InputAction>& action) {
        return action ? action->Direction() : host::Vec2(0);
    };
    if (axisName == "Horizontal") return direction(movementAction).x;
    if (axisName == "Vertical") return direction(movementAction).y;
    if (axisName == "Run") return holdToRunAction ? holdToRunAction->Value() : 0;
    if (axisName == "CursorHorizontal") return direction(cursorMovementAction).x;
    if (axisName == "CursorVertical") return direction(cursorMovementAction).y;
    return 0;
}

// The names are matched exactly, including case, and must agree with those that PlayerInput asks
// for. Null stands for an unknown name as well as for an unassigned action.
host::InputAction* InputSystemIntegration::GetInputAction(std::string_view axisName) const {
    if (axisName == "ToggleRun") return toggleRunAction.get();
    if (axisName == "InteractionA") return interactionAAction.get();
    if (axisName == "InteractionB") return interactionBAction.get();
    if (axisName == "ToggleCursor") return toggleCursorAction.get();
    if (axisName == "Menu") return menuAction.get();
    return nullptr;
}

// The span only views the action's own list, so it must not be kept beyond the call. It is empty
// when there is no action, which makes the three button queries below answer false.
std::span<const host::Control> InputSystemIntegration::GetButtonControls(std::string_view axisName) const {
    const host::InputAction* action = GetInputAction(axisName);
    return action ? std::span<const host::Control>(action->controls) : std::span<const host::Control>();
}

bool InputSystemIntegration::Custom_GetButton(std::string_view axisName) const {
    return std::ranges::any_of(GetButtonControls(axisName), &host::Input::IsHeld);
}

bool InputSystemIntegration::Custom_GetButtonDown(std::string_view axisName) const {
    return std::ranges::any_of(GetButtonControls(axisName), &host::Input::WasPressed);
}

bool InputSystemIntegration::Custom_GetButtonUp(std::string_view axisName) const {
    return std::ranges::any_of(GetButtonControls(axisName), &host::Input::WasReleased);
}

// The cursor axes steer the aim only while the cursor is locked; otherwise the aim stays at zero.
host::Vec2 InputSystemIntegration::Custom_GetFreeAim(bool cursorIsLocked) const {
    if (!cursorIsLocked) return host::Vec2(0);
    return {Custom_GetAxis("CursorHorizontal"), Custom_GetAxis("CursorVertical")};
}

int InputSystemIntegration::Custom_TouchCount() { return host::Input::TouchCount(); }

host::Vec2 InputSystemIntegration::Custom_TouchPosition(int index) { return host::Input::GetTouch(index).position; }

host::Vec2 InputSystemIntegration::Custom_TouchDeltaPosition(int index) { return host::Input::GetTouch(index).delta; }

host::TouchPhase InputSystemIntegration::Custom_TouchPhase(int index) {
    const auto phase = host::Input::GetTouch(index).phase;
    const int value = static_cast<int>(phase);
    // A phase outside the range of the enumeration is reported as Canceled, so that callers only
    // ever receive a value they can name.
    return value >= 0 && value <= static_cast<int>(host::TouchPhase::Canceled) ? phase : host::TouchPhase::Canceled;
}
