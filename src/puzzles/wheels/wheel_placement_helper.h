#pragma once

#include <vector>

#include "host/objects/entity.h"

namespace host::ui {
class RectTransform;
}
namespace Puzzle_Games {
class BaseHolder;
class DropObject;
}  // namespace Puzzle_Games

namespace Puzzle_Games::Wheels_Puzzle::Scripts {

class Wheel;

/// Finds the dot where a wheel may go: inside the puzzle, and clear of every other wheel.
class WheelPlacementHelper {
public:
    static constexpr int InvalidHolderIndex = -1;

    WheelPlacementHelper(const std::vector<host::Ref<BaseHolder>>& holders,
                         const std::vector<host::Ref<DropObject>>& figureObjects,
                         host::Ref<host::ui::RectTransform> puzzleRectTransform);

    /// The nearest dot within reach of where the wheel was dropped, or `InvalidHolderIndex`.
    int FindWheelHolderIndex(const Wheel& wheel, float radius);
    /// For an extra wheel: it fits inside the puzzle on that dot, clear of the others.
    bool CanPlaceWheelAtIndex(const Wheel& wheel, int holderIndex) const;

private:
    bool IsInsidePuzzle(int holderIndex) const;
    bool OverlapsOtherWheel(const Wheel& wheel, float radius, int holderIndex) const;

    const std::vector<host::Ref<BaseHolder>>& _holders;
    const std::vector<host::Ref<DropObject>>& _figureObjects;
    host::Ref<host::ui::RectTransform> _puzzleRectTransform;
    std::vector<int> _contactPoints;
};

}  // namespace Puzzle_Games::Wheels_Puzzle::Scripts
