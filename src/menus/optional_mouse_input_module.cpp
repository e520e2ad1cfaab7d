/*
 * Feeds the canvas event system from the framework's input instead of the raw mouse. Process first
 * decides whether keys or a controller steer the menus, then sends the update and navigation
 * events, and handles the pointer if nothing else is in control. GetMousePointerEventData replaces
 * the position and the first two buttons of the base reading with the framework's own.
 */
#include "menus/optional_mouse_input_module.h"

#include "core/menu_manager.h"
#include "host/objects/type.h"
#include "menus/menu_support.h"

namespace PW {

using host::ui::ButtonChange;

bool OptionalMouseInputModule::CanDirectlyControlMenus() const {
    const auto settings = KickStarter::settingsManager();
    const auto manager = KickStarter::menuManager();
    const auto input = KickStarter::playerInput();
    // A touch screen, or a missing manager or input, counts as no direct control, which leaves the
    // pointer allowed in Process.
    if (!settings || !manager || !input || settings->inputMethod == InputMethod::TouchScreen) return false;

    const GameState gameState = menu_support::CurrentGameState();
    return (gameState == GameState::Paused && manager->keyboardControlWhenPaused) ||
           (gameState == GameState::DialogOptions && manager->keyboardControlWhenDialogOptions) ||
           (Menu::IsInGameplay(gameState) && input->CanKeyboardControlMenusDuringGameplay());
}

void OptionalMouseInputModule::Process() {
    allowMouseInput = !CanDirectlyControlMenus();
    // Navigation events are sent when the selected object did not use the update event, so one key
    // press is not handled twice.
    if (!SendUpdateEventToSelectedObject()) SendNavigationEvents();
    if (allowMouseInput) ProcessMouseEvent();
}

host::ui::PointerReading OptionalMouseInputModule::GetMousePointerEventData() {
    host::ui::PointerReading reading = InputModule::GetMousePointerEventData();
    const auto settings = KickStarter::settingsManager();
    const auto input = KickStarter::playerInput();
    // With mouse and keyboard the base reading is returned as it is, so the automatic selection
    // further down does not apply to that method.
    if (!settings || !input || settings->inputMethod == InputMethod::MouseAndKeyboard) return reading;

    const auto changeOf = [&](std::string_view button) {
        return ChangeOf(input->InputGetButtonDown(button), input->InputGetButtonUp(button));
    };
    const bool isTouch = settings->inputMethod == InputMethod::TouchScreen;
    // Events are sent before the framework reads its input, so its pointer is still where the last finger was.
    const bool followsFinger = isTouch && input->InputTouchCount() == 1 && !settings->CanDragCursor();
    reading.position = followsFinger ? input->InputTouchPosition(0) : input->mousePosition;
    reading.buttons[0] = isTouch ? TouchChange() : changeOf("InteractionA");
    reading.buttons[1] = changeOf("InteractionB");

    if (KickStarter::menuManager()->autoSelectValidRaycasts && !CanDirectlyControlMenus()) {
        const auto hit = host::ui::EventSystem::Raycast(reading.position);
        // The ray may hit a child, such as a widget's picture, so the object that handles
        // selection is preferred and the hit object is the fallback.
        const auto widget = host::ui::FindHandler<host::ui::SelectionHandler>(hit.object);
        if (hit) GetEventSystem().SetSelected(widget ? widget : hit.object);
    }
    return reading;
}

ButtonChange OptionalMouseInputModule::TouchChange() {
    const auto input = KickStarter::playerInput();
    // No finger, or more than one, counts as no change, so a gesture with two fingers does not
    // press anything.
    if (input->InputTouchCount() != 1) return ButtonChange::NotChanged;
    switch (input->InputTouchPhase(0)) {
        case host::TouchPhase::Began: return ButtonChange::Pressed;
        case host::TouchPhase::Ended: return ButtonChange::PressedAndReleased;
        case host::TouchPhase::Canceled: return ButtonChange::Released;
        default: return ButtonChange::NotChanged;
    }
}

}  // namespace PW

namespace PW {

void OptionalMouseInputModule::Describe(host::Type<OptionalMouseInputModule>& type) {
    type.Base<host::ui::InputModule>().About(
        "An input module that follows the framework's pointer, and ignores it while keys or a controller steer the "
        "menus.");
}

}  // namespace PW
