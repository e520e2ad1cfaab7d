/*
 * Holds the rules of Wood Balls as plain functions of counts and positions, with no state of their
 * own. WinChecker asks them whether a side has won and whether checking may begin, and Cart asks
 * where to come to rest.
 */
#include "puzzles/wood_balls/ball_rules.h"

#include <cmath>

namespace Puzzle_Games::Wood_Balls::Scripts {

bool HasWinChain(const BallCounts& panel, BallType target, int targetCount) {
    return panel.Of(target) == targetCount && panel.Other(target) == 0;
}

WinType DecideWinType(const BallCounts& left, const BallCounts& right, BallType target, int targetCount) {
    if (HasWinChain(left, target, targetCount)) return WinType::Left;
    if (HasWinChain(right, target, targetCount)) return WinType::Right;
    return WinType::None;
}

bool IsMixed(const BallCounts& left, const BallCounts& right, BallType target, int targetCount) {
    const auto partial = [&](const BallCounts& panel) {
        // With a target of 18, a panel holding 5 or 17 is partial, while 0 or 18 is not; the other
        // colour plays no part.
        return panel.Of(target) != 0 && panel.Of(target) != targetCount;
    };
    return partial(left) || partial(right);
}

float CartRestingX(float localX, float minBorder, float maxBorder) {
    // Zero counts as the right-hand side.
    const float sign = localX < 0 ? -1.f : 1.f;
    const float distance = std::abs(localX);
    if (minBorder <= distance && distance <= maxBorder) return sign;
    // With the default borders, -0.85 gives -1 and 1.2 gives 1, while 0.5 and 0.97 come back
    // unchanged.
    if (distance > 1) return sign;
    return localX;
}

}  // namespace Puzzle_Games::Wood_Balls::Scripts
