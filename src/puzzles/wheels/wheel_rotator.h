#pragma once

#include "host/objects/object.h"

namespace host::ui {
class RectTransform;
}

namespace Puzzle_Games::Wheels_Puzzle::Scripts {

/// What a driving wheel hands to the wheel it drives.
struct WheelRotationInfo {
    float Size = 0;
    float Speed = 0;
    int Direction = 0;
};

/// Turns a wheel's image. A wheel's speed, in degrees a second, starts as its image's width; a
/// driven wheel turns at the driver's size over its own times the driver's speed.
class WheelRotator : public host::Component {
public:
    static void Describe(host::Type<WheelRotator>& type);

    bool _shouldRotateOnStart = false;  ///< The start wheel, which turns by itself.
    int _initialDirection = 0;          ///< Only its sign counts: 1 counter-clockwise, -1 clockwise.
    float _initialRadius = 0;           ///< Of contact with other wheels, in canvas units.
    bool IsTargetWheel = false;

    void Initialize(host::ui::RectTransform* imageRectTransform);
    /// Still; back to its own speed and direction, and to its first angle when asked.
    void Reset(bool resetRotation);
    void ApplyRotationInfo(const WheelRotationInfo& info, int direction);
    WheelRotationInfo GetAppliedRotationInfo() const { return {_size, _speed, -_direction}; }
    void StartRotation();
    /// Keeps its angle. A wheel being destroyed says nothing of it.
    void StopRotation(bool isDestroying = false);

    bool IsRotating() const { return _isRotating; }
    float Size() const { return _size; }
    float Speed() const { return _speed; }
    int Direction() const { return _direction; }
    float Step() const { return _rotationStep.z; }

protected:
    void OnFrame() override;
    void OnDestroy() override { Reset(false); }

private:
    host::Vec3 _rotationStep{0};  ///< Degrees a second.
    host::Ref<host::ui::RectTransform> _cachedTransform;
    host::Quat _cachedRotation{1, 0, 0, 0};
    int _direction = 0;
    float _size = 0;
    float _speed = 0;
    bool _isRotating = false;
};

}  // namespace Puzzle_Games::Wheels_Puzzle::Scripts
