/*
 * Lets the pointer drag one block at a time. A drag start and a regular release go out as bus
 * events, on which the puzzle controller keeps the shared dragging flag and puts the blocks to
 * sleep; in between, OnDrag records where the pointer is.
 */
#include "puzzles/sliding_blocks/block.h"

#include "host/objects/type.h"
#include "host/text/log.h"
#include "puzzles/common/event_bus.h"
#include "puzzles/sliding_blocks/event_constants.h"
#include "puzzles/sliding_blocks/sliding_blocks_puzzle_controller.h"

namespace Puzzle_Games::SlidingBlocks::Scripts {

using Assets::Scripts::Events::EventBus;

void Block::OnBeginDrag(const host::ui::PointerEventData& /*event*/) {
    if (!IsMovable() || SlidingBlocksPuzzleController::IsDragging()) return;
    EventBus::TriggerEvent(EventConstants::DragStartedEvent);
    host::Log::Info("OnBeginDrag: " + GetObject().Name(), this);
    FreezeRigidbody();
    isDragging = true;
}

void Block::OnDrag(const host::ui::PointerEventData& event) {
    // Input can be switched off in mid-drag, as when the target block wins; the block then lets go
    // without sending DragEndedEvent, and the controller clears the shared flag itself.
    if (!IsMovable()) {
        FreezeRigidbody();
        isDragging = false;
        return;
    }
    host::Log::Info("OnDrag: " + GetObject().Name(), this);
    pointerDelta = event.position;
}

void Block::OnEndDrag(const host::ui::PointerEventData& /*event*/) {
    // A block whose drag never began ends here too, so it cannot report the end of another block's
    // drag.
    if (!IsMovable() || !isDragging) {
        // Left dragging, the body would chase the old pointer into the next stage or show.
        if (isDragging) FreezeRigidbody();
        isDragging = false;
        return;
    }
    host::Log::Info("OnEndDrag: " + GetObject().Name(), this);
    isDragging = false;
    FreezeRigidbody();
    resultDirection = {0, 0};
    EventBus::TriggerEvent(EventConstants::DragEndedEvent);
}

}  // namespace Puzzle_Games::SlidingBlocks::Scripts

namespace Puzzle_Games::SlidingBlocks::Scripts {

void Block::Describe(host::Type<Block>& type) {
    type.Base<PhysicsDraggable>().About("A wooden block of Sliding Blocks that the pointer pulls about.");
}

}  // namespace Puzzle_Games::SlidingBlocks::Scripts
