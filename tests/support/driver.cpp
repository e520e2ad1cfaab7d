/*
 * Plays the part of the user in tests by turning gestures and typing into device events and by
 * advancing the game world in frames of fixed length. Every event goes through Send, which steps
 * one frame after posting, so a press and its release never share a frame. The larger gestures are
 * built from these single events, and the lookup helpers supply objects and the screen points to
 * aim at.
 */
#include "support/driver.h"

#include <chrono>
#include <thread>

#include "host/objects/world.h"
#include "host/physics2d/collider2d.h"
#include "host/render/camera.h"
#include "host/render/screen.h"
#include "host/storage/files.h"
#include "host/text/strings.h"
#include "host/ui/canvas.h"
#include "host/ui/rect_transform.h"

namespace support {
namespace {

void Send(const host::DeviceEvent& event) {
    host::Input::Post(event);
    Driver::Step();
}

// Letters match an enumerator by their capital, so a gives A; a digit fails that lookup and is
// tried with a prefix, so 7 gives Alpha7. Anything else ends as None.
host::Control KeyFor(char32_t character) {
    const std::string name = host::EncodeUtf8({&character, 1});
    if (name == " " || name == ".") return name == " " ? host::Control::Space : host::Control::Period;
    const auto letter = host::ParseEnum<host::Control>(host::ToUpper(name));
    return letter.value_or(host::ParseEnum<host::Control>("Alpha" + name).value_or(host::Control::None));
}

}  // namespace

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) host::World::Current().Step(frameTime);
}

void Driver::StepSeconds(float seconds) { Step(host::RoundToInt(seconds / frameTime)); }

bool Driver::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before each step and once more after the last, so one that already
    // holds costs no frame and a time of zero still tests it once.
    for (int left = host::RoundToInt(seconds / frameTime); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

bool Driver::StepUntilInRealTime(const std::function<bool()>& condition, float seconds) {
    // The limit is wall-clock time, but each pass still advances the game by one fixed frame, so
    // game time and real time may drift apart here.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void Driver::FingerDown(host::Vec2 point, int finger) {
    Send(host::TouchEvent{finger, host::TouchPhase::Began, point});
}

void Driver::FingerMove(host::Vec2 point, int finger) {
    Send(host::TouchEvent{finger, host::TouchPhase::Moved, point});
}

void Driver::FingerUp(host::Vec2 point, int finger) { Send(host::TouchEvent{finger, host::TouchPhase::Ended, point}); }

void Driver::Tap(host::Vec2 point) {
    FingerDown(point);
    Step();
    FingerUp(point);
    Step();
}

void Driver::Drag(host::Vec2 from, host::Vec2 to, int frames) {
    FingerDown(from);
    // Counting from 1 makes the last move land exactly on the end point: four frames give 1/4,
    // 2/4, 3/4 and 1. With zero frames there is no move and no division.
    for (int i = 1; i <= frames; ++i)
        FingerMove(host::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    FingerUp(to);
    Step();
}

void Driver::MovePointer(host::Vec2 point) { Send(host::PointerMoveEvent{point}); }

void Driver::Click(host::Vec2 point, host::Control button) {
    MovePointer(point);
    Step();
    Press(button);
}

void Driver::SetControl(host::Control control, float value) { Send(host::ControlEvent{control, value}); }

void Driver::Press(host::Control control, float seconds) {
    SetControl(control, 1);
    StepSeconds(seconds);
    SetControl(control, 0);
    Step();
}

void Driver::TypeText(std::string_view text) {
    for (const char32_t character : host::DecodeUtf8(text)) {
        const bool isCapital = host::ToLower(character) != character;
        if (isCapital) SetControl(host::Control::LeftShift, 1);
        // The character travels with the key, so one without a matching key is still sent, under
        // None. Only capitals hold shift; symbols do not.
        Send(host::ControlEvent{KeyFor(character), 1, character});
        SetControl(KeyFor(character), 0);
        if (isCapital) SetControl(host::Control::LeftShift, 0);
    }
}

host::Ref<host::Object> Driver::FindObject(std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const auto& root : host::AllRootObjects()) {
        if (root->Name() != path.substr(0, slash)) continue;
        // Without a slash the root itself is the match, and slash + 1 is not evaluated. If the
        // child is missing, the search goes on to further roots of the same name.
        if (const auto found = slash == std::string_view::npos ? root : root->FindChild(path.substr(slash + 1)))
            return found;
    }
    return host::Object::Find(path);
}

host::Vec2 Driver::ScreenPoint(host::Vec3 world) { return host::Vec2(host::Camera::Main()->WorldToScreenPoint(world)); }

host::Vec2 Driver::ScreenPoint(const host::Object& object) {
    const auto rectangle = object.GetComponent<host::ui::RectTransform>();
    if (rectangle) {
        return rectangle->ScreenCentre();
    }
    // The collider's centre is preferred because an object's position can lie outside the area
    // that a click would hit.
    const auto collider = object.GetComponent<host::Collider2D>();
    return ScreenPoint(collider ? collider->WorldBounds().Centre() : object.Position());
}

bool Driver::Screenshot(const std::filesystem::path& file) {
    Step();
    return host::Files::WriteAtomically(file, host::Screen::Capture().EncodePng());
}

}  // namespace support
