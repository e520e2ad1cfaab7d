#pragma once

#include <vector>

#include "host/objects/object.h"
#include "puzzles/pipes/pipe_paths.h"

namespace Puzzle_Games {
class BaseHolder;
}

namespace Puzzle_Games::Pipes::Scripts {

class Pipe;

/// Follows the water from the input cells through the pieces on the field (see `WalkPath`).
class PathTraverser : public host::Component {
public:
    static void Describe(host::Type<PathTraverser>& type);

    bool _useDebugTrace = false;  ///< Colours each tested piece by its result.
    std::vector<int> _inputNodeIndexes;

    void Initialize(std::vector<int> inputNodeIndexes, bool useDebugTrace);
    /// The 25 field holders in cell order; a missing holder is an empty cell.
    bool IsPathCompleted(const std::vector<host::Ref<BaseHolder>>& itemHolders);

    bool HasInput() const { return _hasInput; }
    bool HasPath() const { return _hasPath; }
    bool HasExit() const { return _hasExit; }

private:
    bool _hasInput = false;
    bool _hasPath = false;
    bool _hasExit = false;
};

}  // namespace Puzzle_Games::Pipes::Scripts
