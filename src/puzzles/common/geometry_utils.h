#pragma once

#include "host/math/math.h"

namespace Puzzle_Games {

/// Circle tests in canvas units, with a tolerance of `MinDiff`.
struct GeometryUtils {
    static constexpr float MinDiff = 1.0f;

    /// The edge counts as inside.
    static bool IsCircleContainPoint(host::Vec2 centre, float radius, host::Vec2 point);
    /// Two circles, `distance` apart, that overlap by at least `MinDiff`.
    static bool IsCircleIntersectCircle(float radius1, float radius2, float distance);
    /// Two circles, `distance` apart, that touch within `MinDiff`.
    static bool IsCircleTangentToCircle(float radius1, float radius2, float distance);
};

}  // namespace Puzzle_Games
