/*
 * Decides whether water gets through the field, working on plain lists of openings with no scene
 * objects. WalkPath seeds a list with the input cells, then hands each cell to TestCell, which
 * appends the neighbours it connects to, so the list is both the queue and the record of cells
 * already found. The walk stops at the first failed cell, and the flags gathered in PathWalk
 * decide the result.
 */
#include "puzzles/pipes/pipe_paths.h"

#include <algorithm>

namespace Puzzle_Games::Pipes::Scripts {

namespace {

bool Has(const std::vector<FigureAnchor>& anchors, FigureAnchor anchor) {
    return std::ranges::find(anchors, anchor) != anchors.end();
}

/// The cell that an opening faces, or none at the field's edges.
std::optional<int> Facing(int cell, FigureAnchor anchor) {
    int next = -1;
    switch (anchor) {
        case FigureAnchor::Top: next = cell - RowLength; break;
        case FigureAnchor::Right: next = cell % RowLength == RowLength - 1 ? -1 : cell + 1; break;
        case FigureAnchor::Down: next = cell + RowLength; break;
        case FigureAnchor::Left: next = cell % RowLength == 0 ? -1 : cell - 1; break;
    }
    if (next < 0 || next >= GameFieldSize) return std::nullopt;
    return next;
}

bool InTopRow(int cell) { return cell < RowLength; }
bool InBottomRow(int cell) { return cell >= GameFieldSize - RowLength; }

}  // namespace

FigureAnchor Opposite(FigureAnchor anchor) {
    switch (anchor) {
        case FigureAnchor::Top: return FigureAnchor::Down;
        case FigureAnchor::Right: return FigureAnchor::Left;
        case FigureAnchor::Down: return FigureAnchor::Top;
        case FigureAnchor::Left: return FigureAnchor::Right;
    }
    return anchor;
}

FigureAnchor TurnedClockwise(FigureAnchor anchor) {
    switch (anchor) {
        case FigureAnchor::Top: return FigureAnchor::Right;
        case FigureAnchor::Right: return FigureAnchor::Down;
        case FigureAnchor::Down: return FigureAnchor::Left;
        case FigureAnchor::Left: return FigureAnchor::Top;
    }
    return anchor;
}

// The cell must hold a piece, as its openings are read unchecked; WalkPath lists only cells that
// do. A failure returns at once, so neighbours already appended and flags already set remain.
TraversePathResult TestCell(const Field& field, int cell, std::vector<int>& toCheck, PathWalk& walk) {
    auto result = TraversePathResult::HasNeighbours;
    for (const FigureAnchor anchor : *field[static_cast<std::size_t>(cell)]) {
        const auto next = Facing(cell, anchor);
        if (!next || !field[static_cast<std::size_t>(*next)]) {
            // An opening with nothing beyond it is allowed only upward from the top row or
            // downward from the bottom row; at a side edge or towards an empty cell it fails the
            // piece.
            if (anchor == FigureAnchor::Top && InTopRow(cell)) {
                walk.hasExit = true;
                result = TraversePathResult::HasOutput;
            } else if (anchor == FigureAnchor::Down && InBottomRow(cell)) {
                walk.hasInput = true;
                // An exit found earlier keeps its place as the result; walk.hasInput records the
                // input either way.
                if (result == TraversePathResult::HasNeighbours) result = TraversePathResult::HasInput;
            } else {
                return TraversePathResult::HasNoPath;
            }
            continue;
        }
        if (!Has(*field[static_cast<std::size_t>(*next)], Opposite(anchor))) return TraversePathResult::HasNoPath;
        if (std::ranges::find(toCheck, *next) == toCheck.end()) toCheck.push_back(*next);
    }
    return result;
}

PathWalk WalkPath(const Field& field, std::span<const int> inputCells) {
    PathWalk walk;
    std::vector<int> toCheck;
    for (const int cell : inputCells) {
        if (cell < 0 || cell >= GameFieldSize) continue;
        const auto& piece = field[static_cast<std::size_t>(cell)];
        if (piece && Has(*piece, FigureAnchor::Down)) toCheck.push_back(cell);
    }
    walk.hasInput = !toCheck.empty();
    if (!walk.hasInput) return walk;

    // TestCell appends no cell twice, but inputCells may repeat one; this keeps it from being
    // tested again.
    std::array<bool, GameFieldSize> visited{};
    bool lastPassed = false;
    // The list grows while it is walked.
    for (std::size_t index = 0; index < toCheck.size(); ++index) {
        const int cell = toCheck[index];
        if (visited[static_cast<std::size_t>(cell)]) continue;
        visited[static_cast<std::size_t>(cell)] = true;
        lastPassed = TestCell(field, cell, toCheck, walk) != TraversePathResult::HasNoPath;
        walk.tested.emplace_back(cell, lastPassed);
        if (!lastPassed) break;
    }
    // The loop breaks on a failure, so the last result speaks for every cell tested. With upright
    // pipes in 2, 7, 12, 17 and 22 and input 22, the walk goes 22, 17, 12, 7, 2, where Top opens
    // out of the field, and it is solved.
    walk.solved = walk.hasInput && lastPassed && walk.hasExit;
    return walk;
}

}  // namespace Puzzle_Games::Pipes::Scripts
