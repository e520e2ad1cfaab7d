#pragma once

namespace Puzzle_Games::Wheels_Puzzle::Scripts {

/// The names that the pieces of Wheels raise on the event bus.
struct EventConstants {
    static constexpr const char* WheelsDragStartedEvent = "WheelsDragStartedEvent";  ///< Carries the wheel.
    static constexpr const char* WheelsDragEndedEvent = "WheelsDragEndedEvent";      ///< Carries its cell.
    static constexpr const char* WheelsFigureResetEvent = "WheelsFigureResetEvent";  ///< Carries its cell.
    static constexpr const char* WheelsFigurePlacedEvent = "WheelsFigurePlacedEvent";
    static constexpr const char* WheelsTestStartedEvent = "WheelsTestStartedEvent";
    static constexpr const char* WheelsTestFinishedEvent =
        "WheelsTestFinishedEvent";  ///< Carries whether it is solved.
    static constexpr const char* WheelsUpdateSoundEvent = "WheelsUpdateSoundEvent";
    static constexpr const char* WheelsStopSoundEvent = "WheelsStopSoundEvent";
};

}  // namespace Puzzle_Games::Wheels_Puzzle::Scripts
