/*
 * Turns the pieces in the holders into a field of openings, lets `WalkPath` follow the water, and
 * keeps its findings for the getters. `Initialize` supplies the input cells and the debug setting,
 * which hold for later walks.
 */
#include "puzzles/pipes/path_traverser.h"

#include "puzzles/common/drag_drop_holders.h"
#include "puzzles/pipes/pipe.h"

namespace Puzzle_Games::Pipes::Scripts {

void PathTraverser::Describe(host::Type<PathTraverser>& type) {
    type.About("Follows the water through the Pipes field, to tell whether it reaches the top with no open end.");
    type.Field("_useDebugTrace", &PathTraverser::_useDebugTrace)
        .Field("_inputNodeIndexes", &PathTraverser::_inputNodeIndexes);
    type.About("_useDebugTrace",
               "tested pieces turn green or red by their result; the controller's useDebugTrace sets it")
        .About("_inputNodeIndexes", "the cells where water enters; the controller's _inputNodeIndexes sets it");
}

void PathTraverser::Initialize(std::vector<int> inputNodeIndexes, bool useDebugTrace) {
    _inputNodeIndexes = std::move(inputNodeIndexes);
    _useDebugTrace = useDebugTrace;
}

bool PathTraverser::IsPathCompleted(const std::vector<host::Ref<BaseHolder>>& itemHolders) {
    Field field;
    std::array<Pipe*, GameFieldSize> pieces{};
    // Stops at the shorter of the two: holders beyond the field are not read, and a short list
    // leaves the last cells without a piece.
    for (std::size_t cell = 0; cell < field.size() && cell < itemHolders.size(); ++cell) {
        const auto& holder = itemHolders[cell];
        if (!holder) continue;
        // An empty holder, or one with something other than a `Pipe`, counts as a cell without a
        // piece.
        auto* pipe = dynamic_cast<Pipe*>(holder->GetHoldObject().Get());
        if (!pipe) continue;
        pieces[cell] = pipe;
        field[cell] = pipe->Openings();
    }
    const PathWalk walk = WalkPath(field, _inputNodeIndexes);
    _hasInput = walk.hasInput;
    _hasExit = walk.hasExit;
    _hasPath = walk.solved;
    if (_useDebugTrace) {
        // Relies on `tested` naming only cells that hold a piece, since the pointer is used
        // directly.
        for (const auto& [cell, passed] : walk.tested) pieces[static_cast<std::size_t>(cell)]->SetPathStatus(passed);
    }
    return walk.solved;
}

}  // namespace Puzzle_Games::Pipes::Scripts
