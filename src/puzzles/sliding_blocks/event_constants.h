#pragma once

namespace Puzzle_Games::SlidingBlocks::Scripts {

/// The names of the Sliding Blocks events on the bus.
struct EventConstants {
    static constexpr const char* DragStartedEvent = "DragStartedEvent";
    static constexpr const char* DragEndedEvent = "DragEndedEvent";
    static constexpr const char* BlockWinEvent = "BlockWinEvent";
};

}  // namespace Puzzle_Games::SlidingBlocks::Scripts
