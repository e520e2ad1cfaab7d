#pragma once

#include <vector>

#include "host/objects/entity.h"

namespace Puzzle_Games {
class BaseHolder;
}

namespace Puzzle_Games::Tag_Nine::Scripts {

/// The rule of the field: cells 0 to 8 row by row from the top left; solved when the middle row
/// (cells 3, 4, 5) and the middle column (cells 1, 4, 7) are full and each adds up to 9. The corners
/// play no part.
class WinHandler {
public:
    static constexpr int FieldSideSize = 3;
    static constexpr int FieldFullSize = 9;
    static constexpr int GoalSumAmount = 9;
    /// From the middle row's first cell to the middle column's first, counted back.
    static constexpr int VerticalFieldCheckOffset = 2;

    WinHandler() = default;
    explicit WinHandler(std::vector<host::Ref<BaseHolder>> holders) : _holders(std::move(holders)) {}

    bool IsPuzzleSolved() const;
    /// Every tile of the middle row and column shows its goal picture.
    void ShowGoalSprites() const;

    /// The number of the tile in a cell; 0 for an empty or missing cell.
    int CellValue(int cell) const;

private:
    /// The sum of three cells, `step` apart, when all three hold a tile; else 0.
    int LineSum(int first, int step) const;

    std::vector<host::Ref<BaseHolder>> _holders;
};

}  // namespace Puzzle_Games::Tag_Nine::Scripts
