/*
 * Reads the field afresh through the holders on each call: TileIn finds the tile in a cell,
 * CellValue turns it into a number, and LineSum adds three of them for IsPuzzleSolved.
 * ShowGoalSprites walks the same two lines but tests nothing, so its caller decides when they
 * count as solved.
 */
#include "puzzles/tag_nine/win_handler.h"

#include "puzzles/common/drag_drop_holders.h"
#include "puzzles/tag_nine/tile.h"

namespace Puzzle_Games::Tag_Nine::Scripts {
namespace {

constexpr int middleRow = WinHandler::FieldSideSize;
constexpr int middleColumn = middleRow - WinHandler::VerticalFieldCheckOffset;

Tile* TileIn(const std::vector<host::Ref<BaseHolder>>& holders, int cell) {
    if (cell < 0 || cell >= static_cast<int>(holders.size())) return nullptr;
    const auto& holder = holders[static_cast<std::size_t>(cell)];
    return holder ? holder->GetHoldObject().As<Tile>().Get() : nullptr;
}

}  // namespace

int WinHandler::CellValue(int cell) const {
    const Tile* tile = TileIn(_holders, cell);
    return tile ? tile->GetNumberValue() : 0;
}

int WinHandler::LineSum(int first, int step) const {
    int sum = 0;
    // For the middle column first is 1 and step is 3, so this visits cells 1, 4 and 7 and stops at
    // 10.
    for (int cell = first; cell < first + step * FieldSideSize; cell += step) {
        const int value = CellValue(cell);
        // One empty cell voids the line, so 4 + 5 beside a gap gives 0, not 9.
        if (value <= 0) return 0;
        sum += value;
    }
    return sum;
}

bool WinHandler::IsPuzzleSolved() const {
    return LineSum(middleRow, 1) == GoalSumAmount && LineSum(middleColumn, FieldSideSize) == GoalSumAmount;
}

void WinHandler::ShowGoalSprites() const {
    for (int offset = 0; offset < FieldSideSize; ++offset) {
        for (const int cell : {middleRow + offset, middleColumn + offset * FieldSideSize}) {
            if (const Tile* tile = TileIn(_holders, cell)) tile->SetSprite(true);
        }
    }
}

}  // namespace Puzzle_Games::Tag_Nine::Scripts
