#pragma once

#include "puzzles/common/drag_drop_physics.h"

namespace Puzzle_Games::SlidingBlocks::Scripts {

/// A wooden block that the pointer pulls about, one at a time, while input is allowed.
class Block : public PhysicsDraggable {
public:
    static void Describe(host::Type<Block>& type);
    void OnBeginDrag(const host::ui::PointerEventData& event) override;
    void OnDrag(const host::ui::PointerEventData& event) override;
    /// A release always lets go, though only one while input is allowed ends the drag for the puzzle.
    void OnEndDrag(const host::ui::PointerEventData& event) override;
};

}  // namespace Puzzle_Games::SlidingBlocks::Scripts
