#pragma once

#include <memory>

#include "host/input/input.h"
#include "host/objects/object.h"

namespace host {
class Camera;
namespace ui {
class Canvas;
class RectTransform;
}  // namespace ui
}  // namespace host

/// A virtual pointer that follows the framework's pointer, or a finger, and presses its left button with
/// the controller's south button or a touch. It can move a cursor image on a canvas with it.
class Gamepad_Cursor : public host::Component {
public:
    static void Describe(host::Type<Gamepad_Cursor>& type);

    host::Ref<host::ui::RectTransform> cursorTransform;  ///< The cursor image; optional.
    host::Ref<host::ui::Canvas> canvas;
    host::Ref<host::ui::RectTransform> canvasTransform;
    bool isCustomCursorUse = false;  ///< Whether the image moves with the pointer.

    /// Places the cursor image under a screen point.
    void AnchorCursor(host::Vec2 position);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnAfterInputUpdate();

    bool previousMouseState = false;
    std::shared_ptr<host::VirtualPointer> virtualMouse;
    host::Ref<host::Camera> mainCamera;
};
