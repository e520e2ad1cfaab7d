#pragma once

#include "host/objects/object.h"
#include "host/objects/world.h"

namespace host {
class Camera;
}

namespace host::ui {

enum class PointerButton { Left, Right, Middle };

/// What lies under a screen point.
struct RaycastHit {
    Ref<Object> object;
    Ref<Camera> camera;  ///< None for an overlay canvas.
    bool onCanvas = false;

    explicit operator bool() const { return object != nullptr; }
};

/// One finger, or one button of the pointer. Positions are screen pixels with y up.
struct PointerEventData {
    int pointerId = -1;  ///< A finger's identifier; -1, -2 and -3 for the pointer's buttons.
    PointerButton button = PointerButton::Left;
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 scrollDelta{0};
    Vec2 pressPosition{0};
    RaycastHit currentHit;
    Ref<Camera> pressCamera;

    Ref<Object> pointerPress;  ///< The object that took the press.
    Ref<Object> pointerClick;  ///< The object that a release may click.
    Ref<Object> pointerDrag;   ///< The object that is, or would be, dragged.
    bool pressed = false;
    bool dragging = false;
    std::vector<Ref<Object>> hovered;  ///< The object under the pointer, and its ancestors.
};

/// The base of the interfaces through which an enabled component receives events. A pointer event
/// goes to the nearest object, from the one that was hit upwards, that has a handler for it.
///
/// The order is: down; past the drag threshold, begin-drag and drag; on release up, then either
/// click, or drop and end-drag.
struct EventHandler {
    virtual ~EventHandler() = default;
};
struct PointerEnterHandler : virtual EventHandler {
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
};
struct PointerExitHandler : virtual EventHandler {
    virtual void OnPointerExit(const PointerEventData& event) = 0;
};
struct PointerDownHandler : virtual EventHandler {
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};
struct PointerUpHandler : virtual EventHandler {
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};
struct PointerClickHandler : virtual EventHandler {
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};
/// All three go to the pressed object, wherever the pointer is by then.
struct DragHandler : virtual EventHandler {
    virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData& /*event*/) {}
};
/// `event.pointerDrag` is what was dropped.
struct DropHandler : virtual EventHandler {
    virtual void OnDrop(const PointerEventData& event) = 0;
};

/// Events for the event system's selected object; they do not pass to ancestors.
struct SelectionHandler : virtual EventHandler {
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// Once a frame. True keeps this frame's keys from navigating.
    virtual bool OnUpdateSelected() { return false; }
    /// `direction` is a unit step along one axis, y up.
    virtual void OnMove(Vec2 /*direction*/) {}
    virtual void OnSubmit() {}
};

/// The object itself, or its nearest ancestor, that has an enabled `Handler`.
template <class Handler>
Ref<Object> FindHandler(Object* object) {
    for (; object; object = object->Parent()) {
        for (const auto& handler : object->GetComponents<Handler>()) {
            if (handler.template As<Component>()->IsActiveAndEnabled()) return object;
        }
    }
    return nullptr;
}

}  // namespace host::ui
