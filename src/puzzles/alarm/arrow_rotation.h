#pragma once

#include "host/objects/object.h"

namespace host::ui {
class RectTransform;
}

namespace Puzzle_Games::Alarm::Scripts {

/// One hand of the clock: how far a step of the key turns it, and where it must stand.
class ArrowRotation : public host::Component {
public:
    static void Describe(host::Type<ArrowRotation>& type);

    host::Vec3 RotationStep{0};  ///< Degrees added to the hand's Euler angles at each step.
    int TargetRotationZ = 0;     ///< Degrees.

    /// Takes the clock's debug flag, and remembers the hand's rectangle and rotation.
    void Initialize(bool showDebugInfo);
    void Rotate();
    /// The z angle rounded to a whole degree, halves to even.
    int GetIntegerRotation() const;
    /// Compared as directions, so a hand at 360 stands at 0.
    bool HasTargetRotation() const;

private:
    bool _showDebugInfo = false;
    host::Ref<host::ui::RectTransform> _cachedTransform;
    host::Quat _cachedRotation;
};

}  // namespace Puzzle_Games::Alarm::Scripts
