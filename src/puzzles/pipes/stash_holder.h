#pragma once

#include "puzzles/common/drag_drop_holders.h"

namespace Puzzle_Games::Pipes::Scripts {

/// Where a piece waits before it is dragged onto the field. A piece dropped here goes back.
class StashHolder : public BaseHolder {
public:
    static void Describe(host::Type<StashHolder>& type);

protected:
    void OnWake() override { TryGetDropObject(); }
};

}  // namespace Puzzle_Games::Pipes::Scripts
