#pragma once

#include "puzzles/common/drag_drop_holders.h"

namespace Puzzle_Games::Tag_Nine::Scripts {

/// A cell of the field. A tile dropped on an occupied cell swaps with the occupant.
class TileHolder : public BaseHolder {
public:
    static void Describe(host::Type<TileHolder>& type);

    void OnDrop(const host::ui::PointerEventData& event) override;
    /// Seats the tile in the middle of the cell, and tells the test relay.
    void SetHoldObject(DropObject& figure) override;
};

}  // namespace Puzzle_Games::Tag_Nine::Scripts
