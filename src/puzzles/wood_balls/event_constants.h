#pragma once

namespace Puzzle_Games::Wood_Balls::Scripts {

/// The names that the pieces of Wood Balls raise on the event bus.
struct EventConstants {
    static constexpr const char* BallsDragStartedEvent = "BallsDragStartedEvent";
    static constexpr const char* BallsDragEndedEvent = "BallsDragEndedEvent";
    static constexpr const char* DragCartEvent = "DragCartEvent";
    static constexpr const char* CartDragDataEvent = "CartDragDataEvent";  ///< Carries the cart's body.
    static constexpr const char* StopCartEvent = "StopCartEvent";
    static constexpr const char* CartStartSimulation = "CartStartSimulation";
    static constexpr const char* CartStopSimulation = "CartStopSimulation";
    static constexpr const char* WoodBallsUpdateSoundEvent =
        "WoodBallsUpdateSoundEvent";  ///< Carries whether balls may move.
    static constexpr const char* BallOffFieldEvent = "BallOffFieldEvent";
};

}  // namespace Puzzle_Games::Wood_Balls::Scripts
