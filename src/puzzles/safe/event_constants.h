#pragma once

#include <string_view>

namespace Puzzle_Games::Safe::Scripts {

struct EventConstants {
    /// int: the 0-based index of the ring that was tapped.
    static constexpr std::string_view CircleClickedEvent = "CircleClickedEvent";
};

}  // namespace Puzzle_Games::Safe::Scripts
