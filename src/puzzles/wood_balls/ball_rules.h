#pragma once

#include <span>

namespace Puzzle_Games::Wood_Balls::Scripts {

enum class BallType { Red = 0, White = 1 };
/// Which side panel holds the winning set. Stored by number in the side variable, whose labels are these names.
enum class WinType { None = 0, Left = 1, Right = 2 };
enum class PanelType { Left = 0, Right = 1 };

/// The balls of each colour in one panel.
struct BallCounts {
    int red = 0;
    int white = 0;

    int Of(BallType type) const { return type == BallType::Red ? red : white; }
    int Other(BallType type) const { return type == BallType::Red ? white : red; }
    int Total() const { return red + white; }
};

/// Exactly `targetCount` balls of the target colour, and none of the other.
bool HasWinChain(const BallCounts& panel, BallType target, int targetCount);
/// Left before right.
WinType DecideWinType(const BallCounts& left, const BallCounts& right, BallType target, int targetCount);
/// The check waits until some panel has held a part of the target set, so that a layout that is
/// already solved when shown does not win until it has been mixed.
bool IsMixed(const BallCounts& left, const BallCounts& right, BallType target, int targetCount);

/// Where the cart rests when let go at local x: near either end it snaps there, and past an end it is held at it.
float CartRestingX(float localX, float minBorder = 0.8f, float maxBorder = 0.95f);

}  // namespace Puzzle_Games::Wood_Balls::Scripts
