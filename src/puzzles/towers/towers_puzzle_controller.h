#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "puzzles/common/base_puzzle_controller.h"
#include "puzzles/towers/players.h"
#include "puzzles/towers/towers_board.h"

namespace PW {
class Hotspot;
}

namespace Puzzle_Games::Towers::Scripts {

class FigureSprites;
class StashController;
class TowerController;
class TowersAudioPanel;

/// Towers: the human drags White rings from the stash onto six towers against the computer's Red,
/// each ring dropping to the lowest free slot; six of a colour in a tower, a row or a long diagonal
/// win. Only a White win solves the puzzle; any other end runs the exit hotspot's use interaction.
/// Nothing is stored: every show starts a new game with a random first player.
class TowersPuzzleController : public BasePuzzleController {
public:
    static void Describe(host::Type<TowersPuzzleController>& type);

    /// The human is dragging a ring.
    static bool IsDragging();
    static void SetIsDragging(bool dragging);

    host::Ref<TowersAudioPanel> _audioPanel;
    host::Ref<StashController> _stashController;
    std::vector<host::Ref<TowerController>> _towerControllers;  ///< Six, in tower order.
    host::Ref<FigureSprites> _figureSprites;
    host::Ref<PW::Hotspot> _exitHotspot;  ///< Its use interaction leaves a game that was not won.
    ThinkData _thinkData;

    void SetUpPuzzle() override;
    /// White has a line.
    bool GetPuzzleStatus() override { return _winType == WinType::White; }
    /// The solved sound and the win.
    void OnPuzzleWon() override;
    void OnControlSchemeChanged() override;

    WinType GetWinType() const { return _winType; }
    int CurrentPlayerIndex() const { return _currentPlayerIndex; }
    const Board* GetBoard() const { return _board ? &*_board : nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildGame();
    void StartGame();
    void BeginTurn();
    void EndTurn();
    bool IsGameOver();
    host::Routine Finish(bool isWon);

    void OnAIPlacedAtTowerIndex(int towerIndex);
    void OnAiTookFigure();
    void OnDragStarted();
    void OnDragEnded();

    std::optional<TowersRandom> _random;
    StashModel _stashModel;
    std::array<TowerModel, Constants::Size> _towers;
    std::optional<Board> _board;
    std::vector<std::unique_ptr<PlayerBase>> _players;
    AIPlayer* _aiPlayer = nullptr;
    int _currentPlayerIndex = 0;
    WinType _winType = WinType::None;
    host::RoutineHandle _finish;
};

}  // namespace Puzzle_Games::Towers::Scripts
