/*
 * Turns touches, the mouse and the navigation keys into events for the handlers on objects. Once
 * per `Process`, the selected object is updated, then touches or else the mouse are read, then the
 * keys may navigate. Each finger or mouse button has its own `PointerEventData`, which lives
 * across frames and is taken through hover, press, drag and release in that order. `Press` settles
 * which objects will get the later events, and `Release` clears them again.
 */
#include "host/input/input.h"
#include "host/objects/time.h"
#include "host/ui/event_system.h"

namespace host::ui {
namespace {

constexpr float moveDeadZone = 0.6f;
/// Things may move under a resting pointer, but need not be looked for in every frame.
constexpr float restingHoverInterval = 0.1f;

template <class Handler>
void Send(const Object* object, void (Handler::*callback)(const PointerEventData&), const PointerEventData& pointer) {
    Deliver<Handler>(object, [&](Handler& handler) { (handler.*callback)(pointer); });
}

// Compares the chain from the target up to the root with the chain of the last look, and tells
// only the objects that differ. Moving from one button to its sibling sends an exit to the first
// and an enter to the second, while their common parent hears nothing. A null target makes the
// pointer leave everything.
void Hover(PointerEventData& pointer, Object* target) {
    std::vector<Ref<Object>> now;
    for (; target; target = target->Parent()) now.emplace_back(target);
    // The new chain is stored before any event goes out, so handlers see it in `hovered`, and the
    // loops below run over local copies.
    const auto before = std::exchange(pointer.hovered, now);

    const auto holds = [](const std::vector<Ref<Object>>& list, const Object* object) {
        return std::ranges::find(list, object, &Ref<Object>::Get) != list.end();
    };
    for (const auto& object : before) {
        if (!holds(now, object)) Send(object, &PointerExitHandler::OnPointerExit, pointer);
    }
    for (const auto& object : now) {
        if (!holds(before, object)) Send(object, &PointerEnterHandler::OnPointerEnter, pointer);
    }
}

void MoveTo(PointerEventData& pointer, Vec2 position) {
    pointer.delta = position - pointer.position;
    pointer.position = position;
}

/// A cancelled press neither clicks nor drops.
void Release(PointerEventData& pointer, bool cancelled) {
    if (!pointer.pressed) return;
    // The up event goes out even for a cancelled press, so a widget that shows itself as pressed
    // can recover.
    Send(pointer.pointerPress, &PointerUpHandler::OnPointerUp, pointer);

    if (pointer.dragging) {
        // The drag may have begun since the last look, and taken the dragged thing out of the way.
        pointer.currentHit = EventSystem::Raycast(pointer.position);
        if (!cancelled && pointer.pointerDrag) {
            Send(FindHandler<DropHandler>(pointer.currentHit.object), &DropHandler::OnDrop, pointer);
        }
        // End-drag follows the drop and is sent after a cancelled drag too.
        Send(pointer.pointerDrag, &DragHandler::OnEndDrag, pointer);
    } else if (!cancelled &&
               FindHandler<PointerClickHandler>(pointer.currentHit.object) == pointer.pointerClick.Get()) {
        // A click needs the release to resolve to the same click handler as the press, though the
        // pointer may be over a different child of it. A press that became a drag never gets here.
        Send(pointer.pointerClick, &PointerClickHandler::OnPointerClick, pointer);
    }
    // Cleared only after the events, because handlers read these fields, as `OnDrop` does with
    // `pointerDrag`.
    pointer.pressed = pointer.dragging = false;
    pointer.pointerPress = pointer.pointerClick = pointer.pointerDrag = nullptr;
}

/// The unit step along the stronger axis, or zero.
Vec2 StepOf(Vec2 input) {
    // The dead zone applies to the length of the input, not to each axis: (0.3, 0.4) has the
    // squared length 0.25, below 0.36, and gives no step, while (0.5, 0.5) has 0.5 and passes.
    // Such a tie goes to the vertical axis.
    if (SqrLength(input) < moveDeadZone * moveDeadZone) return {};
    return std::abs(input.x) > std::abs(input.y) ? Vec2(Sign(input.x), 0) : Vec2(0, Sign(input.y));
}

}  // namespace

void InputModule::Describe(Type<InputModule>& type) {
    type.About("Feeds the event system from the pointer and touches.");
    type.Field("horizontalAxis", &InputModule::horizontalAxis)
        .Field("verticalAxis", &InputModule::verticalAxis)
        .Field("submitButton", &InputModule::submitButton)
        .Field("repeatDelay", &InputModule::repeatDelay)
        .Field("repeatInterval", &InputModule::repeatInterval);
    type.About("horizontalAxis", "the input binding, by name, whose left and right move the selection")
        .About("verticalAxis", "the input binding, by name, whose up and down move the selection")
        .About("submitButton", "the input binding, by name, that presses the selected widget")
        .About("repeatDelay", "real seconds that a direction is held before it repeats")
        .About("repeatInterval", "real seconds between the repeats of a held direction");
}

void InputModule::Process() {
    // Asked first, because the answer decides whether the keys may navigate at the end. The
    // pointer may change the selection in between, and navigation then goes to the new object.
    const bool keysUsed = SendUpdateEventToSelectedObject();
    if (!ProcessTouchEvents()) ProcessMouseEvent();
    if (!keysUsed) SendNavigationEvents();
}

PointerReading InputModule::GetMousePointerEventData() {
    PointerReading reading{Input::PointerPosition(), {0, Input::Value(Control::MouseWheel)}, {}};
    for (int i = 0; i < 3; ++i) {
        const Control button = Input::PointerButton(i);
        reading.buttons[i] = ChangeOf(Input::WasPressed(button), Input::WasReleased(button));
    }
    return reading;
}

ButtonChange InputModule::ChangeOf(bool pressed, bool released) {
    // Both can happen within one frame; the combined value keeps such a quick click from being
    // lost.
    if (pressed) return released ? ButtonChange::PressedAndReleased : ButtonChange::Pressed;
    return released ? ButtonChange::Released : ButtonChange::NotChanged;
}

bool InputModule::SendUpdateEventToSelectedObject() {
    bool used = false;
    Deliver<SelectionHandler>(GetEventSystem().Selected(),
                              [&](SelectionHandler& handler) { used |= handler.OnUpdateSelected(); });
    return used;
}

void InputModule::SendNavigationEvents() {
    if (!GetEventSystem().sendNavigationEvents || !GetEventSystem().Selected()) return;
    if (!SendMoveEventToSelectedObject()) SendSubmitEventToSelectedObject();
}

bool InputModule::SendMoveEventToSelectedObject() {
    const Vec2 step = StepOf({Input::AxisRaw(horizontalAxis), Input::AxisRaw(verticalAxis)});
    // The direction is recorded even when it is zero, so letting go and pressing again counts as
    // new and moves at once. With a delay of 0.5 and an interval of 0.1, a direction held from
    // time 10 steps at 10, 10.5, 10.6 and so on.
    const bool isRepeat = std::exchange(heldDirection_, step) == step;
    if (step == Vec2(0) || (isRepeat && Time::UnscaledNow() < nextRepeat_)) return false;

    nextRepeat_ = Time::UnscaledNow() + (isRepeat ? repeatInterval : repeatDelay);
    Deliver<SelectionHandler>(GetEventSystem().Selected(), [&](SelectionHandler& handler) { handler.OnMove(step); });
    return true;
}

bool InputModule::SendSubmitEventToSelectedObject() {
    if (!Input::ButtonDown(submitButton)) return false;
    Deliver<SelectionHandler>(GetEventSystem().Selected(), [](SelectionHandler& handler) { handler.OnSubmit(); });
    return true;
}

bool InputModule::ProcessTouchEvents() {
    if (Input::TouchCount() == 0) return false;
    // While there are touches the mouse is not processed, so its pointer leaves what it was over.
    Hover(buttons_[0], nullptr);
    // Remembered so that `ProcessMouseEvent` ignores a pointer that merely rests where the touch
    // left it.
    lastTouch_ = Input::PointerPosition();

    for (const Touch& touch : Input::Touches()) {
        PointerEventData& finger = fingers_[touch.fingerId];
        finger.pointerId = touch.fingerId;
        // A new finger starts where it lands, so that its first `delta` is zero.
        if (touch.phase == TouchPhase::Began) finger.position = touch.position;
        MoveTo(finger, touch.position);
        finger.currentHit = EventSystem::Raycast(touch.position);
        Hover(finger, finger.currentHit.object);

        if (touch.phase == TouchPhase::Began) Press(finger);
        Drag(finger);
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) continue;
        Release(finger, touch.phase == TouchPhase::Canceled);
        Hover(finger, nullptr);
        // A later touch with the same identifier then starts afresh. `finger` refers to the erased
        // entry, so this must stay last.
        fingers_.erase(touch.fingerId);
    }
    return true;
}

void InputModule::ProcessMouseEvent() {
    const PointerReading reading = GetMousePointerEventData();
    PointerEventData& left = buttons_[0];
    // With no button change and the left button up, the raycast can be skipped for a pointer that
    // still lies at the last touch, or that has rested since the last look and is not yet due for
    // another.
    if (reading.buttons == PointerReading{}.buttons && !left.pressed) {
        if (lastTouch_ == reading.position) return;
        if (reading.position == left.position && Time::UnscaledNow() < nextHoverTest_) return;
    }
    lastTouch_.reset();
    nextHoverTest_ = Time::UnscaledNow() + restingHoverInterval;

    const RaycastHit hit = EventSystem::Raycast(reading.position);
    for (int i = 0; i < 3; ++i) {
        PointerEventData& button = buttons_[i];
        button.pointerId = -1 - i;
        button.button = static_cast<PointerButton>(i);
        button.scrollDelta = reading.scrollDelta;
        button.currentHit = hit;
        MoveTo(button, reading.position);
        // The three buttons share one position, so only the left one tracks hovering; otherwise
        // enter and exit would be sent three times.
        if (&button == &left) Hover(button, hit.object);

        const ButtonChange change = reading.buttons[i];
        // A new press on a button still held means that its release was missed. The old press is
        // cancelled first, since `Press` ignores a pointer that is already pressed.
        if (change == ButtonChange::Pressed) Release(button, true);
        if (change == ButtonChange::Pressed || change == ButtonChange::PressedAndReleased) Press(button);
        Drag(button);
        if (change == ButtonChange::Released || change == ButtonChange::PressedAndReleased) Release(button, false);
    }
}

void InputModule::Press(PointerEventData& pointer) const {
    if (pointer.pressed) return;
    const Ref<Object> target = pointer.currentHit.object;
    pointer.pressed = true;
    pointer.pressPosition = pointer.position;
    pointer.pressCamera = pointer.currentHit.camera;
    pointer.pointerClick = FindHandler<PointerClickHandler>(target);
    // Fingers keep the default button, `Left`, so they can drag too.
    pointer.pointerDrag = pointer.button == PointerButton::Left ? FindHandler<DragHandler>(target) : nullptr;

    EventSystem& system = GetEventSystem();
    // A press outside the selected object clears the selection. This comes before the down event,
    // so that a handler can select its own object there.
    if (FindHandler<SelectionHandler>(target) != system.Selected().Get()) system.SetSelected(nullptr);

    const auto pressed = FindHandler<PointerDownHandler>(target);
    // An object that handles only the up event still receives it on release.
    pointer.pointerPress = pressed ? pressed : FindHandler<PointerUpHandler>(target);
    Send(pressed, &PointerDownHandler::OnPointerDown, pointer);
}

void InputModule::Drag(PointerEventData& pointer) const {
    if (!pointer.pointerDrag || pointer.delta == Vec2(0)) return;
    if (!pointer.dragging) {
        // Measured from the press, not from the last frame. With a threshold of 10, a pointer 6
        // pixels away waits; at 12 it begins, and gets its first `OnDrag` in the same call. From
        // then on it may come back within the threshold and still drag.
        if (glm::distance(pointer.position, pointer.pressPosition) < GetEventSystem().dragThreshold) return;
        pointer.dragging = true;
        Send(pointer.pointerDrag, &DragHandler::OnBeginDrag, pointer);
    }
    Send(pointer.pointerDrag, &DragHandler::OnDrag, pointer);
}

}  // namespace host::ui
