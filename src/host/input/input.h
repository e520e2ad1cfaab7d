#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "host/input/input_binding.h"
#include "host/objects/event.h"

namespace host {

class Texture;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger. It is `Began` for one frame, and stays listed for one frame as `Ended` or `Canceled`.
struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 delta{0};
    TouchPhase phase = TouchPhase::Canceled;
    bool isSimulated = false;  ///< Made by a pointer's left button, under touch simulation.
};

/// A key that went down, or a character that was typed, or both.
struct KeyPress {
    Control key = Control::None;
    char32_t character = 0;
    bool shift = false;
};

/// A button went down (1) or up (0), or an axis or the wheel moved.
struct ControlEvent {
    Control control;
    float value;
    char32_t character = 0;  ///< What a key typed.
};
struct PointerMoveEvent {
    Vec2 position;
    std::optional<Vec2> motion;  ///< For a locked pointer, which moves without changing its position.
};
struct TouchEvent {
    int fingerId;
    TouchPhase phase;
    Vec2 position;
};
using DeviceEvent = std::variant<ControlEvent, PointerMoveEvent, TouchEvent>;

/// A pointer that software moves. While added it is the current pointer from when it changes until
/// the real one does.
struct VirtualPointer {
    std::string name;
    Vec2 position{0};
    Vec2 delta{0};
    bool leftButton = false;

    bool operator==(const VirtualPointer&) const = default;
};

/// The input devices as they were at the start of the frame. Positions are pixels with y up.
class Input {
public:
    /// Queues an event, real or injected, for the next frame. When one button or finger changes
    /// twice, the second change waits a frame, so that no press is too short to be seen.
    static void Post(const DeviceEvent& event);
    /// Raised once a frame, when the devices have been read.
    static Event<void()>& AfterUpdate();

    static float Value(Control control);
    static bool IsHeld(Control control);
    static bool WasPressed(Control control);
    static bool WasReleased(Control control);
    /// Any key or button.
    static bool AnyHeld();
    static bool AnyPressed();
    /// This frame's, once for each press.
    static std::span<const KeyPress> KeyPresses();

    /// The game file's named buttons and axes. An unknown name reads as false or 0.
    static bool HasBinding(std::string_view name);
    static bool Button(std::string_view name);
    static bool ButtonDown(std::string_view name);
    static bool ButtonUp(std::string_view name);
    static float Axis(std::string_view name);
    static float AxisRaw(std::string_view name);

    /// The current pointer. On a touch screen the first finger moves it, and presses `MouseLeft`.
    static Vec2 PointerPosition();
    /// "Mouse", or a virtual pointer's name.
    static std::string_view PointerName();
    /// `MouseLeft`, `MouseRight` or `MouseMiddle` for 0, 1 or 2; else `None`.
    static Control PointerButton(int button);
    /// The pointer is in use for as long as the caller keeps it and has not removed it.
    static void AddVirtualPointer(const std::shared_ptr<VirtualPointer>& pointer);
    static void RemoveVirtualPointer(const VirtualPointer* pointer);

    static std::span<const Touch> Touches();
    static int TouchCount();
    /// A cancelled touch at (0, 0) for a bad index.
    static Touch GetTouch(int index);
    /// While on, the held left button of the current pointer, real or virtual, is a finger.
    static void SetTouchSimulation(bool on);
    static bool IsTouchSimulated();

    static bool HasController();
    static void SetHasController(bool connected);
};

/// The system's cursor. The window applies this state after each frame.
struct Cursor {
    static Cursor& Get();

    bool locked = false;  ///< Hidden and held at the centre; the pointer reports only its motion.
    bool confined = false;
    bool visible = true;
    std::shared_ptr<Texture> image;  ///< Null for the system's arrow.
    Vec2 hotSpot{0};                 ///< Pixels from the image's top left.
};

}  // namespace host
