#pragma once

namespace Puzzle_Games::Pipes::Scripts {

/// The names of the Pipes events on the bus.
struct EventConstants {
    static constexpr const char* OnDragStartedEvent = "PipesOnDragStartedEvent";  ///< The piece.
    static constexpr const char* OnDragEndedEvent = "PipesOnDragEndedEvent";      ///< Its number.
    static constexpr const char* OnFigureResetEvent = "PipesOnFigureResetEvent";  ///< Its number.
    static constexpr const char* OnFigurePlacedEvent = "PipesOnFigurePlacedEvent";
    static constexpr const char* OnTestStartedEvent = "PipesOnTestStartedEvent";
    static constexpr const char* OnTestFinishedEvent = "PipesOnTestFinishedEvent";  ///< Whether solved.
};

}  // namespace Puzzle_Games::Pipes::Scripts
