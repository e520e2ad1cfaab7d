#pragma once

#include <memory>

#include "host/objects/object.h"
#include "puzzles/towers/towers_board.h"
#include "puzzles/towers/win_strategy.h"

namespace Puzzle_Games::Towers::Scripts {

/// How long the computer thinks before each move, and the component that the thinking runs on.
struct ThinkData {
    static void Describe(host::Type<ThinkData>& type);

    float MinThinkTime = 0.2f;  ///< Seconds.
    float MaxThinkTime = 0.8f;
    host::Ref<host::Component> Behaviour;  ///< Set by the Towers controller to itself.
};

/// One side of the game.
class PlayerBase {
public:
    PlayerBase(RingType ringType, const Board& board, StashModel& stash, TowersRandom& random)
        : RingType_(ringType), Board_(board), Stash_(stash), Random_(random) {}
    virtual ~PlayerBase() = default;

    RingType GetRingType() const { return RingType_; }
    virtual void MakeMove() {}
    virtual void Reset() {}

protected:
    RingType RingType_;
    const Board& Board_;
    StashModel& Stash_;
    TowersRandom& Random_;
};

/// White: a move is the player's drag, which its turn allows.
class HumanPlayer : public PlayerBase {
public:
    using PlayerBase::PlayerBase;
    void MakeMove() override;
};

/// Red: after a random think time it plays an instant win, else a block of the human's instant win,
/// else its strategy's next ring.
class AIPlayer : public PlayerBase {
public:
    AIPlayer(RingType ringType, const Board& board, StashModel& stash, TowersRandom& random,
             const ThinkData& thinkData);

    void MakeMove() override;
    void Reset() override;
    /// Tells the board, by way of the bus, where its ring goes.
    void SendPlaceRingEvent(int towerIndex) const;
    /// Stops a think that has not played yet.
    void StopThinking() const { _think.Stop(); }

    const WinStrategy& Strategy() const { return _playerStrategy; }

private:
    host::Routine Think();

    WinStrategy _playerStrategy;
    const ThinkData& _thinkData;
    host::RoutineHandle _think;
};

}  // namespace Puzzle_Games::Towers::Scripts
