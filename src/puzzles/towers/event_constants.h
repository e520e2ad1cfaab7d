#pragma once

namespace Puzzle_Games::Towers::Scripts {

/// The names of the Towers events on the bus.
struct EventConstants {
    static constexpr const char* EndTurnEvent = "EndTurnEvent";
    static constexpr const char* AIPlacedAtTowerIndexEvent = "AIPlacedAtTowerIndexEvent";  ///< The tower.
    static constexpr const char* PlayerIndexUpdatedEvent = "PlayerIndexUpdatedEvent";      ///< The player now.
    static constexpr const char* TowersDragStartedEvent = "TowersDragStartedEvent";
    static constexpr const char* TowersDragEndedEvent = "TowersDragEndedEvent";
    static constexpr const char* TowersAiTookFigureEvent = "TowersAiTookFigureEvent";
};

}  // namespace Puzzle_Games::Towers::Scripts
