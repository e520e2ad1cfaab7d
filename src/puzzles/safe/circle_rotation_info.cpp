/*
 * Holds one safe ring's settings and turns its object in whole steps. Rotate changes only this
 * ring; applying rotationAmountList to the others is left to the caller. HasTargetRotation reads
 * the angle back from the object, so no separate step count has to be kept in line with it.
 */
#include "puzzles/safe/circle_rotation_info.h"

#include "host/objects/fields.h"
#include "puzzles/common/rotation_angles.h"

namespace Puzzle_Games::Safe::Scripts {

void CircleRotationInfo::Describe(host::Type<CircleRotationInfo>& type) {
    type.About("One ring of the safe: how it turns, where it must stop, and how a tap on it turns the others.");
    PW_FIELDS(type, CircleTransform, SegmentCount, IsClockwise, TargetRotationZ, rotationAmountList);
    type.About("CircleTransform", "the ring's object")
        .About("SegmentCount", "how many steps make a whole turn; without any, it does not turn")
        .About("IsClockwise", "it turns clockwise, its angle decreasing")
        .About("TargetRotationZ", "the angle it must show, in degrees")
        .About("rotationAmountList",
               "when it is tapped, how many steps each ring turns, itself included, in ring order");
}

// Stores the rotation at the moment of the call, so it belongs before the first turn.
void CircleRotationInfo::Initialize() {
    if (CircleTransform) _cachedRotation = CircleTransform->LocalRotation();
}

float CircleRotationInfo::GetSegmentAngle() const {
    return SegmentCount > 0 ? 360.f / static_cast<float>(SegmentCount) : 0.f;
}

bool CircleRotationInfo::Rotate(int segments) const {
    if (!CircleTransform || SegmentCount <= 0) return false;
    // With 8 segments a step is 45 degrees, so 2 steps clockwise add -90; a negative count turns
    // the other way.
    const float turn = static_cast<float>(segments) * GetSegmentAngle() * (IsClockwise ? -1.f : 1.f);
    host::Vec3 angles = CircleTransform->LocalEulerAngles();
    angles.z += turn;
    CircleTransform->SetLocalEulerAngles(angles);
    return true;
}

int CircleRotationInfo::GetIntegerRotation() const { return CircleTransform ? IntegerAngleZ(*CircleTransform) : 0; }

bool CircleRotationInfo::HasTargetRotation() const {
    // Compares whole degrees, as a step such as 360 / 7 is not a whole number.
    return CircleTransform && IsSameAngle(GetIntegerRotation(), TargetRotationZ);
}

}  // namespace Puzzle_Games::Safe::Scripts
