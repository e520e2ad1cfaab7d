#pragma once

#include <vector>

#include "host/objects/entity.h"

namespace Puzzle_Games::Electric_Box::Scripts {

class FuseHolder;

/// Tells whether current from the start holder arrives at an end terminal.
class WinHandler {
public:
    explicit WinHandler(host::Ref<FuseHolder> startNode) : _startNode(std::move(startNode)) {}

    /// Traces the current through the holders as they are now. Without a start holder, it is unsolved.
    bool IsPuzzleSolved();
    /// The holders that the last trace reached, the start first.
    const std::vector<host::Ref<FuseHolder>>& ReachedHolders() const { return _fuseHolders; }

private:
    bool _hasTraversedPath = false;
    std::vector<host::Ref<FuseHolder>> _fuseHolders;
    host::Ref<FuseHolder> _startNode;
};

}  // namespace Puzzle_Games::Electric_Box::Scripts
