/*
 * Holds the turning state of one wheel and applies it to the image on every frame. Speed starts as
 * the image's width and is replaced when another wheel drives this one. Starting and stopping send
 * a sound update only when the state really changes. Initialize has to run first, since it
 * supplies the image, its size and its first angle.
 */
#include "puzzles/wheels/wheel_rotator.h"

#include "host/objects/time.h"
#include "host/objects/type.h"
#include "host/ui/rect_transform.h"
#include "puzzles/common/event_bus.h"
#include "puzzles/wheels/event_constants.h"

namespace Puzzle_Games::Wheels_Puzzle::Scripts {

using Assets::Scripts::Events::EventBus;

namespace {

int Sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

void WheelRotator::Describe(host::Type<WheelRotator>& type) {
    type.About("Turns a wheel's picture, at a speed set by the wheel that drives it.");
    type.Field("_shouldRotateOnStart", &WheelRotator::_shouldRotateOnStart)
        .Field("_initialDirection", &WheelRotator::_initialDirection)
        .Field("_initialRadius", &WheelRotator::_initialRadius)
        .Field("IsTargetWheel", &WheelRotator::IsTargetWheel)
        .Operation("StartRotation", &WheelRotator::StartRotation)
        .Operation("StopRotation", [](WheelRotator& rotator) { rotator.StopRotation(); });
    type.About("_shouldRotateOnStart", "it turns by itself from the start, as the start wheel does")
        .About("_initialDirection",
               "its sign is the way it turns by itself: plus anticlockwise, minus clockwise, 0 not at all")
        .About("_initialRadius", "its radius for the tests of meshing and overlap, in canvas units")
        .About("IsTargetWheel", "the puzzle is solved when this wheel turns and no wheels are stuck");
}

void WheelRotator::Initialize(host::ui::RectTransform* imageRectTransform) {
    _rotationStep = host::Vec3(0);
    _cachedTransform = imageRectTransform;
    if (_cachedTransform) {
        // The angle and size are read before Reset, which restores that angle and copies the size
        // into the speed. With a width of 90 and a direction of -1, the step below becomes -90
        // degrees a second.
        _cachedRotation = _cachedTransform->GetObject().LocalRotation();
        _size = _cachedTransform->Size().x;
    }
    Reset(true);
    if (_shouldRotateOnStart) {
        _rotationStep.z = _speed * static_cast<float>(_initialDirection);
        StartRotation();
    }
}

// Sends no event and leaves the rotation step as it was. That is why a stopped start wheel can
// resume with StartRotation alone, with no new step worked out.
void WheelRotator::Reset(bool resetRotation) {
    _isRotating = false;
    if (resetRotation && _cachedTransform) _cachedTransform->GetObject().SetLocalRotation(_cachedRotation);
    _speed = _size;
    _direction = Sign(_initialDirection);
}

void WheelRotator::ApplyRotationInfo(const WheelRotationInfo& info, int direction) {
    _direction = direction;
    // A driver of size 120 at speed 120 turns a wheel of size 60 at 120 / 60 * 120 = 240;
    // direction -1 makes the step -240. The check keeps an unmeasured wheel from dividing by zero.
    _speed = _size > 0 ? info.Size / _size * info.Speed : 0.f;
    _rotationStep.z = _speed * static_cast<float>(direction);
    StartRotation();
}

void WheelRotator::StartRotation() {
    // A wheel that already turns takes a new speed from ApplyRotationInfo without a second event.
    // The flag is set before the event because the sound controller reads it when it hears one.
    if (_isRotating) return;
    _isRotating = true;
    EventBus::TriggerEvent(EventConstants::WheelsUpdateSoundEvent);
}

void WheelRotator::StopRotation(bool isDestroying) {
    const bool wasRotating = _isRotating;
    Reset(false);
    // Told after the wheel has stopped, so that the loop hears that it has.
    if (!isDestroying && wasRotating) EventBus::TriggerEvent(EventConstants::WheelsUpdateSoundEvent);
}

void WheelRotator::OnFrame() {
    if (!_isRotating || !_cachedTransform) return;
    host::Object& image = _cachedTransform->GetObject();
    // Scaling by the frame time keeps the speed independent of the frame rate: 90 degrees a second
    // over a 0.02 second frame adds 1.8 degrees.
    image.SetLocalRotation(image.LocalRotation() *
                           host::AngleAxis(_rotationStep.z * host::Time::Delta(), host::Axis::forward));
}

}  // namespace Puzzle_Games::Wheels_Puzzle::Scripts
