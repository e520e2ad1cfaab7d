#pragma once

namespace Puzzle_Games::Electric_Box::Scripts {

/// The names that the pieces of Electric Box raise on the event bus.
struct EventConstants {
    static constexpr const char* OnDragStartedEvent = "ElectricBoxOnDragStartedEvent";  ///< Carries the fuse.
    static constexpr const char* OnDragEndedEvent = "ElectricBoxOnDragEndedEvent";      ///< Carries its cell.
    static constexpr const char* OnFigureResetEvent = "ElectricBoxOnFigureResetEvent";  ///< Carries its cell.
    static constexpr const char* OnFigurePlacedEvent = "ElectricBoxOnFigurePlacedEvent";
    static constexpr const char* OnTestStartedEvent = "ElectricBoxOnTestStartedEvent";
    static constexpr const char* OnTestFinishedEvent =
        "ElectricBoxOnTestFinishedEvent";  ///< Carries whether it is solved.
};

}  // namespace Puzzle_Games::Electric_Box::Scripts
