#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "host/input/input.h"
#include "host/objects/object.h"

namespace support {

/// Plays the current world at a fixed frame time, through its input devices. Points are screen
/// pixels with y up. Every gesture runs the frames that it takes.
class Driver {
public:
    static constexpr float frameTime = 1.f / 60;

    static void Step(int frames = 1);
    static void StepSeconds(float seconds);
    /// Steps until `condition` holds. False when it has not within `seconds`.
    [[nodiscard]] static bool StepUntil(const std::function<bool()>& condition, float seconds = 10);
    /// The same, for what another thread does, such as the write of a save: it takes real time, which
    /// the frames hardly do. False when `condition` has not held within `seconds` of real time.
    [[nodiscard]] static bool StepUntilInRealTime(const std::function<bool()>& condition, float seconds = 10);

    static void FingerDown(host::Vec2 point, int finger = 0);
    static void FingerMove(host::Vec2 point, int finger = 0);
    static void FingerUp(host::Vec2 point, int finger = 0);
    static void Tap(host::Vec2 point);
    static void Drag(host::Vec2 from, host::Vec2 to, int frames = 20);

    static void MovePointer(host::Vec2 point);
    static void Click(host::Vec2 point, host::Control button = host::Control::MouseLeft);
    /// Sets a key, button or axis.
    static void SetControl(host::Control control, float value);
    /// Presses a control and lets go of it, `seconds` later.
    static void Press(host::Control control, float seconds = 0);
    static void TypeText(std::string_view text);

    /// The object at a "Parent/Child" path from a root, active or not; else any active one of that name.
    static host::Ref<host::Object> FindObject(std::string_view path);
    /// Where a point of the world, or the middle of an object, is on the screen.
    static host::Vec2 ScreenPoint(host::Vec3 world);
    static host::Vec2 ScreenPoint(const host::Object& object);
    /// Runs a frame and writes it as a PNG file.
    static bool Screenshot(const std::filesystem::path& file);
};

}  // namespace support
