/*
 * Answers simple circle questions from radii and distances.
 */
#include "puzzles/common/geometry_utils.h"

#include <cmath>

namespace Puzzle_Games {

bool GeometryUtils::IsCircleContainPoint(host::Vec2 centre, float radius, host::Vec2 point) {
    const host::Vec2 offset = point - centre;
    // Comparing squares avoids a square root; MinDiff plays no part here.
    return glm::dot(offset, offset) <= radius * radius;
}

bool GeometryUtils::IsCircleIntersectCircle(float radius1, float radius2, float distance) {
    // Radii 5 and 4 at distance 8 overlap by exactly 1, so they both intersect and are tangent; at
    // 8.5 they are only tangent, at 7 they only intersect.
    return radius1 + radius2 - distance >= MinDiff;
}

bool GeometryUtils::IsCircleTangentToCircle(float radius1, float radius2, float distance) {
    return std::abs(radius1 + radius2 - distance) <= MinDiff;
}

}  // namespace Puzzle_Games
