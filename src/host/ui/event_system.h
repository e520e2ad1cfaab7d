#pragma once

#include <array>
#include <map>
#include <string>

#include "host/objects/layers.h"
#include "host/ui/pointer_events.h"

namespace host::ui {

/// Turns input into events for canvases and 2D colliders, through the input module on its object
/// (a standard one is added when there is none). Without an enabled event system there are no events.
class EventSystem : public Component {
public:
    static void Describe(Type<EventSystem>& type);
    /// The one that has been enabled longest; any other rests.
    static Ref<EventSystem> Current();

    bool sendNavigationEvents = true;
    float dragThreshold = 10;  ///< Pixels.

    Ref<Object> Selected() const { return selected_; }
    /// Null clears the selection.
    void SetSelected(Object* object);

    /// The frontmost thing under a screen point.
    static RaycastHit Raycast(Vec2 screenPoint);
    static bool IsPointerOverCanvas();
    static bool IsFingerOverCanvas(int fingerId);

protected:
    int ExecutionOrder() const override { return hostOrder; }
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Object> selected_;
};

/// Lets the event system hit the 2D colliders that the camera on its object sees.
/// A collider with no handler on or above its object lets the pointer through.
class Raycaster2D : public Component {
public:
    static void Describe(Type<Raycaster2D>& type);

    LayerMask eventMask = LayerMask::All();

protected:
    int ExecutionOrder() const override { return hostOrder; }
    void OnEnable() override;
    void OnDisable() override;
};

enum class ButtonChange { NotChanged, Pressed, Released, PressedAndReleased };

/// The pointer as an input module sees it in one frame.
struct PointerReading {
    Vec2 position{0};
    Vec2 scrollDelta{0};
    std::array<ButtonChange, 3> buttons{};  ///< By `PointerButton`.
};

/// Reads fingers, the pointer and the navigation keys for the event system on its object.
class InputModule : public Component {
public:
    static void Describe(Type<InputModule>& type);

    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    float repeatDelay = 0.5f;     ///< Seconds before a held direction repeats.
    float repeatInterval = 0.1f;  ///< Seconds between repeats.

    /// One frame's work, before `OnFrame`.
    virtual void Process();
    virtual PointerReading GetMousePointerEventData();

protected:
    // A result says whether the step used the input.
    bool SendUpdateEventToSelectedObject();
    /// A move or, failing that, a submit.
    void SendNavigationEvents();
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();
    bool ProcessTouchEvents();
    void ProcessMouseEvent();

    EventSystem& GetEventSystem() const { return *GetComponent<EventSystem>(); }
    static ButtonChange ChangeOf(bool pressed, bool released);

private:
    void Press(PointerEventData& pointer) const;
    void Drag(PointerEventData& pointer) const;

    std::array<PointerEventData, 3> buttons_;
    std::map<int, PointerEventData> fingers_;
    std::optional<Vec2> lastTouch_;  ///< Where a finger left the pointer, until that moves by itself.
    float nextHoverTest_ = 0;
    Vec2 heldDirection_{0};
    float nextRepeat_ = 0;
};

}  // namespace host::ui
