/*
 * Runs a game of Towers from set-up to its end. SetUpPuzzle builds the models and players on the
 * first show and clears them on later ones, then StartGame draws who begins. From there the event
 * bus drives the play: EndTurn passes the move on until IsGameOver finds a result, then starts
 * Finish, which waits before it reports the win or runs the exit hotspot. IsGameOver writes
 * `_winType` and GetPuzzleStatus reads it, so the order of the two matters.
 */
#include "puzzles/towers/towers_puzzle_controller.h"

#include <fmt/format.h>

#include "host/math/random.h"
#include "host/objects/enums.h"
#include "host/objects/world.h"
#include "host/text/log.h"
#include "interaction/hotspot.h"
#include "puzzles/common/event_bus.h"
#include "puzzles/towers/event_constants.h"
#include "puzzles/towers/figure_sprites.h"
#include "puzzles/towers/stash_controller.h"
#include "puzzles/towers/tower_controller.h"
#include "puzzles/towers/towers_audio_panel.h"

namespace Puzzle_Games::Towers::Scripts {

using Assets::Scripts::Events::EventBus;

namespace {

// Kept through host::PerRun and not as a member, because IsDragging and SetIsDragging are static
// and have no controller to ask.
struct DragState {
    bool isDragging = false;
};

// Positions in `_players`: BuildGame must add the human first and the computer second, or the
// index sent with PlayerIndexUpdatedEvent would name the wrong player.
constexpr int HumanIndex = 0;
constexpr int AiIndex = 1;

}  // namespace

void TowersPuzzleController::Describe(host::Type<TowersPuzzleController>& type) {
    type.About("The Towers puzzle: the player drops rings on six towers against the computer, to get six in a line.");
    type.Base<BasePuzzleController>()
        .Field("_audioPanel", &TowersPuzzleController::_audioPanel)
        .Field("_stashController", &TowersPuzzleController::_stashController)
        .Field("_towerControllers", &TowersPuzzleController::_towerControllers)
        .Field("_figureSprites", &TowersPuzzleController::_figureSprites)
        .Field("_exitHotspot", &TowersPuzzleController::_exitHotspot)
        .Field("_thinkData", &TowersPuzzleController::_thinkData);
    type.About("_audioPanel", "the game's sounds")
        .About("_stashController", "the pile that the player drags rings from")
        .About("_towerControllers", "the six towers, in order")
        .About("_figureSprites", "the pictures of each player's rings")
        .About("_exitHotspot", "the hotspot whose use interaction leaves a game that was not won")
        .About("_thinkData", "the least and most seconds that the computer player thinks before each move");
}

bool TowersPuzzleController::IsDragging() { return host::PerRun<DragState>().isDragging; }

void TowersPuzzleController::SetIsDragging(bool dragging) { host::PerRun<DragState>().isDragging = dragging; }

// A listener added here needs its match in OnDisable with the same event, object and method, or
// the bus would keep calling a disabled controller.
void TowersPuzzleController::OnEnable() {
    EventBus::StartListening(EventConstants::EndTurnEvent, this, &TowersPuzzleController::EndTurn);
    EventBus::StartListening(EventConstants::AIPlacedAtTowerIndexEvent, this,
                             &TowersPuzzleController::OnAIPlacedAtTowerIndex);
    EventBus::StartListening(EventConstants::TowersAiTookFigureEvent, this, &TowersPuzzleController::OnAiTookFigure);
    EventBus::StartListening(EventConstants::TowersDragStartedEvent, this, &TowersPuzzleController::OnDragStarted);
    EventBus::StartListening(EventConstants::TowersDragEndedEvent, this, &TowersPuzzleController::OnDragEnded);
}

void TowersPuzzleController::OnDisable() {
    EventBus::StopListening(EventConstants::EndTurnEvent, this, &TowersPuzzleController::EndTurn);
    EventBus::StopListening(EventConstants::AIPlacedAtTowerIndexEvent, this,
                            &TowersPuzzleController::OnAIPlacedAtTowerIndex);
    EventBus::StopListening(EventConstants::TowersAiTookFigureEvent, this, &TowersPuzzleController::OnAiTookFigure);
    EventBus::StopListening(EventConstants::TowersDragStartedEvent, this, &TowersPuzzleController::OnDragStarted);
    EventBus::StopListening(EventConstants::TowersDragEndedEvent, this, &TowersPuzzleController::OnDragEnded);
}

void TowersPuzzleController::SetUpPuzzle() {
    // A quick show after another must not let the last game's think or finish play into this one.
    if (_aiPlayer) _aiPlayer->StopThinking();
    _finish.Stop();
    // GetPuzzleStatus reads this, so a White win from the last game must be cleared before the new
    // one.
    _winType = WinType::None;
    SetIsDragging(false);
    // The board, the players and the tower controllers were given pointers or references to the
    // models, so later shows clear the same objects instead of making new ones.
    if (!_board) {
        BuildGame();
    } else {
        for (const auto& tower : _towerControllers) {
            if (tower) tower->Reset();
        }
        _aiPlayer->Reset();
        _stashModel.Reset();
    }
    host::Log::Info("Human player use White rings, AI player use Red rings.\n", this);
    StartGame();
}

void TowersPuzzleController::BuildGame() {
    _thinkData.Behaviour = this;
    _random.emplace(static_cast<std::uint32_t>(host::Random::Range(1, std::numeric_limits<int>::max())));
    if (_stashController) _stashController->Initialize(_stashModel, _figureSprites.Get());
    if (_towerControllers.size() != Constants::Size) {
        host::Log::Warning(
            fmt::format("Towers needs {} tower controllers, and has {}.", Constants::Size, _towerControllers.size()),
            this);
    }
    std::array<TowerModel*, Constants::Size> towers{};
    for (std::size_t index = 0; index < towers.size(); ++index) {
        _towers[index].Reset();
        // The board keeps these addresses, so the `_towers` member must stay where it is for as
        // long as the board is used.
        towers[index] = &_towers[index];
        if (index < _towerControllers.size() && _towerControllers[index]) {
            _towerControllers[index]->Initialize(_towers[index], static_cast<int>(index), _figureSprites.Get());
        }
    }
    _board.emplace(towers);
    _players.clear();
    _players.push_back(std::make_unique<HumanPlayer>(RingType::White, *_board, _stashModel, *_random));
    auto ai = std::make_unique<AIPlayer>(RingType::Red, *_board, _stashModel, *_random, _thinkData);
    // Taken before the move below empties `ai`. `_players` owns the object, so this pointer is
    // good only until that list is cleared.
    _aiPlayer = ai.get();
    _players.push_back(std::move(ai));
}

void TowersPuzzleController::StartGame() {
    _currentPlayerIndex = _random->Next(0, Constants::PlayerCount);
    host::Log::Info("\nPlayer '" +
                        host::EnumName(_players[static_cast<std::size_t>(_currentPlayerIndex)]->GetRingType()) +
                        "' goes first.\n",
                    this);
    BeginTurn();
}

void TowersPuzzleController::BeginTurn() {
    EventBus::TriggerEvent(EventConstants::PlayerIndexUpdatedEvent, _currentPlayerIndex);
    _players[static_cast<std::size_t>(_currentPlayerIndex)]->MakeMove();
    host::Log::Info("\nMake next turn...\n", this);
}

// The index flips before the result is known, so after a final White ring it already points at the
// computer, though BeginTurn is not called and no listener is told.
void TowersPuzzleController::EndTurn() {
    SetIsInputAllowed(false);
    _currentPlayerIndex = _currentPlayerIndex == HumanIndex ? AiIndex : HumanIndex;
    if (!IsGameOver()) {
        BeginTurn();
        return;
    }
    // IsGameOver has just set `_winType`, so the status is read after it and handed over as a
    // plain bool that stays fixed through the wait. The handle is kept so that SetUpPuzzle can
    // stop the routine.
    _finish = StartRoutine(Finish(GetPuzzleStatus()));
    host::Log::Info("End Of the game:", this);
    host::Log::Info(fmt::format("\nWinType: {0}", host::EnumName(_winType)), this);
}

// Also records the result in `_winType`, and leaves it alone while the game goes on. The order of
// the tests counts: a full board is reported as AllSpotsFilled before lines are looked at.
bool TowersPuzzleController::IsGameOver() {
    if (_board->IsAllSpotsFilled()) {
        _winType = WinType::AllSpotsFilled;
    } else if (_board->CheckPlayerWonByRingType(RingType::White)) {
        _winType = WinType::White;
    } else if (_board->CheckPlayerWonByRingType(RingType::Red)) {
        _winType = WinType::Red;
    } else {
        return false;
    }
    return true;
}

host::Routine TowersPuzzleController::Finish(bool isWon) {
    co_await host::Seconds(waitUntilFinishInterval);
    if (isWon) {
        OnPuzzleWon();
    } else if (_exitHotspot) {
        _exitHotspot->RunUseInteraction(-1);
    }
}

void TowersPuzzleController::OnPuzzleWon() {
    if (_audioPanel) _audioPanel->PlaySolvedSound();
    SetPuzzleWon();
}

// TryPlaceRing only asks whether there is room; the ring itself goes to the tower's controller.
// With no board, no room or no controller at that index, nothing is placed and no sound plays.
void TowersPuzzleController::OnAIPlacedAtTowerIndex(int towerIndex) {
    if (!_board || !_board->TryPlaceRing(towerIndex)) return;
    if (static_cast<std::size_t>(towerIndex) >= _towerControllers.size() ||
        !_towerControllers[static_cast<std::size_t>(towerIndex)]) {
        return;
    }
    const int spriteIndex = _figureSprites ? _figureSprites->GetSelectedSpriteIndex(PlayerType::AI, true) : 0;
    _towerControllers[static_cast<std::size_t>(towerIndex)]->OnAIPlacedRingAtTowerIndex(towerIndex, spriteIndex,
                                                                                        RingType::Red);
    if (_audioPanel) _audioPanel->PlayPutSound();
}

void TowersPuzzleController::OnAiTookFigure() {
    if (_audioPanel) _audioPanel->PlayPickSound();
    host::Log::Info("Ai pick figure!", this);
}

void TowersPuzzleController::OnDragStarted() {
    SetIsDragging(true);
    if (_audioPanel) _audioPanel->PlayPickSound();
}

void TowersPuzzleController::OnDragEnded() {
    SetIsDragging(false);
    if (_audioPanel) _audioPanel->PlayPutSound();
}

// Clears the flag itself after the ring goes back, so that IsDragging is false whether or not an
// end-of-drag event follows.
void TowersPuzzleController::OnControlSchemeChanged() {
    host::Log::Info("Towers control changed", this);
    if (_stashController) _stashController->PutRingBack();
    SetIsDragging(false);
}

}  // namespace Puzzle_Games::Towers::Scripts
