/*
 * Drives a virtual mouse from the framework's pointer, a controller button and touches. After each
 * input update it settles the position first, then the left button, and last moves the cursor
 * picture to match. The pointer object is created on the first enable and reused on later ones. It
 * and the update listener are removed on destruction, not on disabling.
 */
#include "interaction/gamepad_cursor.h"

#include <algorithm>

#include "core/hub.h"
#include "host/objects/fields.h"
#include "host/render/camera.h"
#include "host/ui/canvas.h"
#include "host/ui/rect_transform.h"
#include "interaction/player_input.h"

void Gamepad_Cursor::Describe(host::Type<Gamepad_Cursor>& type) {
    type.About("A pointer that a controller or a finger moves and presses, with an optional cursor picture.");
    PW_FIELDS(type, cursorTransform, canvas, canvasTransform, isCustomCursorUse)
        .Operation("AnchorCursor", &Gamepad_Cursor::AnchorCursor);
    type.About("cursorTransform", "the cursor picture's rectangle, which is put where the pointer is")
        .About("canvas", "the canvas of that picture; unless it draws over the screen, it goes through the main camera")
        .About("canvasTransform", "the rectangle in whose space the picture is placed")
        .About("isCustomCursorUse", "the picture follows the pointer");
}

void Gamepad_Cursor::OnEnable() {
    mainCamera = PW::KickStarter::CameraMain();
    if (!virtualMouse) virtualMouse = std::make_shared<host::VirtualPointer>(host::VirtualPointer{"VirtualMouse"});
    host::Input::AddVirtualPointer(virtualMouse);
    if (cursorTransform) {
        // The picture's own place is a starting point that lasts only if there is no player input
        // to overwrite it below. An overlay canvas already lies in screen space, so no camera is
        // passed for it.
        virtualMouse->position = host::ui::RectTransform::WorldToScreen(
            cursorTransform->GetObject().Position(),
            canvas && canvas->renderMode != host::ui::RenderMode::ScreenSpaceOverlay ? mainCamera.Get() : nullptr);
    }
    // Each enable would otherwise add another listener, and none of them would leave before the component.
    host::Input::AfterUpdate().Unsubscribe(this, &Gamepad_Cursor::OnAfterInputUpdate);
    host::Input::AfterUpdate().Subscribe(this, &Gamepad_Cursor::OnAfterInputUpdate);
    if (const auto input = PW::KickStarter::playerInput()) {
        virtualMouse->position = input->mousePosition;
        AnchorCursor(input->mousePosition);
    }
}

void Gamepad_Cursor::OnDestroy() {
    if (virtualMouse) host::Input::RemoveVirtualPointer(virtualMouse.get());
    host::Input::AfterUpdate().UnsubscribeAll(this);
}

void Gamepad_Cursor::OnAfterInputUpdate() {
    if (!virtualMouse) return;
    const auto input = PW::KickStarter::playerInput();
    const auto settings = PW::KickStarter::settingsManager();
    // Without player input the pointer stays where it was unless a finger moves it.
    host::Vec2 position = input ? input->mousePosition : virtualMouse->position;
    // A touch that a pointer's button made is no finger: this pointer's own would hold its button down.
    const auto fingers = host::Input::Touches();
    const auto finger = std::ranges::find_if(fingers, [](const host::Touch& touch) { return !touch.isSimulated; });
    const bool touching = finger != fingers.end();
    if (touching && settings && settings->inputMethod == PW::InputMethod::TouchScreen) position = finger->position;
    virtualMouse->position = position;
    virtualMouse->delta = position;

    // Either source is enough to hold the button, so lifting a finger while the controller's
    // button is down does not release it.
    const bool pressed = (host::Input::HasController() && host::Input::IsHeld(host::Control::PadSouth)) || touching;
    // Written only on a change, so a steady press or release leaves the button's state alone.
    if (pressed != previousMouseState) virtualMouse->leftButton = pressed;
    previousMouseState = pressed;
    AnchorCursor(position);
}

void Gamepad_Cursor::AnchorCursor(host::Vec2 position) {
    if (!isCustomCursorUse || !cursorTransform || !canvasTransform) return;
    // A missing canvas is treated as an overlay and takes no camera either.
    const bool overlay = !canvas || canvas->renderMode == host::ui::RenderMode::ScreenSpaceOverlay;
    // When the screen point has no local counterpart, the picture keeps its last place.
    if (const auto local = canvasTransform->ScreenToLocal(position, overlay ? nullptr : mainCamera.Get())) {
        cursorTransform->SetAnchoredPosition(*local);
    }
}
