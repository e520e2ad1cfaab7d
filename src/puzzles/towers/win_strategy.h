#pragma once

#include <array>
#include <functional>
#include <vector>

#include "puzzles/towers/towers_board.h"

namespace Puzzle_Games::Towers::Scripts {

enum class WinStrategyType { Vertical = 0, Horizontal = 1, TopDiagonal = 2, BottomDiagonal = 3, Invalid = 4 };

struct StrategyEntry {
    WinStrategyType StrategyType = WinStrategyType::Invalid;
    bool IsAvailable = true;
};

/// What the search for a strategy has tried.
struct StrategyBlackboard {
    std::array<bool, Constants::Size> SpotCheckList{};  ///< True: that row or tower is not tried yet.
    std::vector<StrategyEntry> StrategyEntries;         ///< One per line kind, 0 to 3.
    int SpotTriesLeftCount = Constants::Size;
};

/// The line that the computer is building, and where its next ring goes.
struct StrategyProgress {
    WinStrategyType StrategyType = WinStrategyType::Invalid;
    int StepIndex = 0;
    int Row = Constants::InvalidIndexValue;
    int Column = Constants::InvalidIndexValue;  ///< The tower of the next ring.
};

/// The computer's plan when it has neither a win nor a block to play: one line kind, chosen at random
/// among those that its colour can still complete, followed ring by ring.
class WinStrategy {
public:
    using SendRing = std::function<void(int towerIndex)>;

    /// Looks for a strategy at once.
    WinStrategy(const Board& board, RingType ringType, TowersRandom& random, SendRing sendPlayerRingAction);

    /// Forgets the strategy and looks for a new one.
    void Reset();
    /// Plays one strategic ring, or one in a random tower with room when there is no strategy.
    void Execute();

    const StrategyProgress& Progress() const { return _strategyProgress; }

private:
    bool HaveSuitableStrategy() const;
    void FindStrategy();
    void ResetSpots();
    void ResetStrategies();
    /// Tries untried rows or towers at random until one can still be completed.
    bool FindLine(WinStrategyType kind);
    void NextStep();
    void PlaceAtRandomFreeSpot();
    bool CanWinDiagonal(WinStrategyType kind) const;

    StrategyBlackboard _strategyBlackboard;
    StrategyProgress _strategyProgress;
    const Board& _board;
    RingType _ringType;
    TowersRandom& _random;
    SendRing _sendPlayerRingAction;
};

}  // namespace Puzzle_Games::Towers::Scripts
