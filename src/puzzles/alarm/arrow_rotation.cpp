/*
 * Turns one hand of the clock and tells whether it stands at its target. The hand's angle lives in
 * the object's own local rotation: Rotate changes it there and HasTargetRotation reads it back, so
 * there is no separate count of steps to keep in line.
 */
#include "puzzles/alarm/arrow_rotation.h"

#include <fmt/format.h>

#include "host/objects/fields.h"
#include "host/text/log.h"
#include "host/ui/rect_transform.h"
#include "puzzles/common/rotation_angles.h"

namespace Puzzle_Games::Alarm::Scripts {

void ArrowRotation::Describe(host::Type<ArrowRotation>& type) {
    type.About("One hand of the alarm clock: how far a step of the key turns it, and where it must stand.");
    PW_FIELDS(type, RotationStep, TargetRotationZ).Field("_showDebugInfo", &ArrowRotation::_showDebugInfo);
    type.About("RotationStep", "degrees added to the hand's turn about each axis at each step of the key")
        .About("TargetRotationZ", "the angle about z, in whole degrees, at which the hand is right")
        .About("_showDebugInfo", "it logs its angle at each test; the clock's ShowDebugInfo sets it on a show");
}

void ArrowRotation::Initialize(bool showDebugInfo) {
    _showDebugInfo = showDebugInfo;
    _cachedTransform = GetComponent<host::ui::RectTransform>();
    _cachedRotation = GetObject().LocalRotation();
}

// Steps add up from wherever the hand stands, so the target must lie on its path: from 0 with a z
// step of 30, a target of 90 comes at the third step and 100 never.
void ArrowRotation::Rotate() { GetObject().SetLocalEulerAngles(GetObject().LocalEulerAngles() + RotationStep); }

int ArrowRotation::GetIntegerRotation() const { return IntegerAngleZ(GetObject()); }

bool ArrowRotation::HasTargetRotation() const {
    // Rounding absorbs small drift from repeated turns: 89.98 counts as 90.
    const int angle = GetIntegerRotation();
    if (_showDebugInfo) {
        host::Log::Info(fmt::format("{} arrow float rotation: {}", Name(), GetObject().LocalEulerAngles().z), this);
        host::Log::Info(fmt::format("{} arrow integer rotation: {}", Name(), angle), this);
    }
    return IsSameAngle(angle, TargetRotationZ);
}

}  // namespace Puzzle_Games::Alarm::Scripts
