#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace Puzzle_Games::Pipes::Scripts {

/// An opening of a piece.
enum class FigureAnchor { Top = 1, Right = 2, Down = 3, Left = 4 };
enum class FigureState { Stash = 0, GameField = 1 };
/// The outcome of one piece's test; only `HasNoPath` is a failure.
enum class TraversePathResult { HasInput = 0, HasOutput = 1, HasNeighbours = 2, HasNoPath = 3 };

/// The field: 5 by 5 cells, numbered row by row from the top left.
constexpr int RowLength = 5;
constexpr int GameFieldSize = 25;

/// `Top` and `Down`, `Right` and `Left`; anything else is its own opposite.
FigureAnchor Opposite(FigureAnchor anchor);
/// A quarter turn clockwise: `Top` to `Right` to `Down` to `Left`.
FigureAnchor TurnedClockwise(FigureAnchor anchor);

/// The openings of the piece in each cell; none for an empty cell.
using Field = std::array<std::optional<std::vector<FigureAnchor>>, GameFieldSize>;

/// What a walk of the field found.
struct PathWalk {
    bool solved = false;
    bool hasInput = false;
    bool hasExit = false;
    /// Each cell tested, in order, with whether it passed.
    std::vector<std::pair<int, bool>> tested;
};

/// Water enters at the input cells whose piece opens downward and spreads, breadth first, through
/// openings that meet an opening back. The walk ends at the first piece with an open end; it is
/// solved when it had an input, every piece tested passed, and some piece opens out of the top row.
PathWalk WalkPath(const Field& field, std::span<const int> inputCells);

/// One piece's test: its openings' neighbours are appended to `toCheck` unless already there.
TraversePathResult TestCell(const Field& field, int cell, std::vector<int>& toCheck, PathWalk& walk);

}  // namespace Puzzle_Games::Pipes::Scripts
