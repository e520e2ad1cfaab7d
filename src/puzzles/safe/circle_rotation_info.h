#pragma once

#include <vector>

#include "host/objects/object.h"

namespace Puzzle_Games::Safe::Scripts {

/// One ring of the safe: how it turns, where it must stop, and how a tap on it turns the others.
struct CircleRotationInfo {
    static void Describe(host::Type<CircleRotationInfo>& type);

    host::Ref<host::Object> CircleTransform;
    int SegmentCount = 0;      ///< One segment is 360 / `SegmentCount` degrees; without any, no turn.
    bool IsClockwise = false;  ///< Clockwise, the z angle decreases.
    int TargetRotationZ = 0;   ///< Degrees: the solved angle.
    /// When this ring is tapped, entry j is the number of segments that ring j turns, itself included.
    std::vector<int> rotationAmountList;

    /// Remembers the present rotation.
    void Initialize();
    /// 0 for a ring without segments.
    float GetSegmentAngle() const;
    /// Turns by whole segments in the ring's own direction. False, without turning, for a ring that
    /// has no transform or no segments.
    bool Rotate(int segments) const;
    /// The z angle rounded to a whole degree; 0 without a transform.
    int GetIntegerRotation() const;
    bool HasTargetRotation() const;

    host::Quat _cachedRotation;
};

}  // namespace Puzzle_Games::Safe::Scripts
