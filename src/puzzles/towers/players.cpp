/*
 * Carries out the turns of the two sides. The human's move merely opens input, and the ring then
 * comes from a drag. The computer's move starts a routine that waits, takes a ring from the stash
 * and chooses a tower. It never writes to the board itself: the chosen tower goes out on the event
 * bus.
 */
#include "puzzles/towers/players.h"

#include <fmt/format.h>

#include "host/math/random.h"
#include "host/objects/enums.h"
#include "host/text/log.h"
#include "puzzles/common/base_puzzle_controller.h"
#include "puzzles/common/event_bus.h"
#include "puzzles/towers/event_constants.h"

namespace Puzzle_Games::Towers::Scripts {

using Assets::Scripts::Events::EventBus;

void ThinkData::Describe(host::Type<ThinkData>& type) {
    type.About("How long the computer thinks before each move of the towers, and the component the thinking runs on.");
    type.Field("MinThinkTime", &ThinkData::MinThinkTime).Field("MaxThinkTime", &ThinkData::MaxThinkTime);
    type.About("MinThinkTime", "the fewest seconds the computer thinks before a move")
        .About("MaxThinkTime", "the most seconds it thinks");
}

void HumanPlayer::MakeMove() { BasePuzzleController::SetIsInputAllowed(true); }

// The strategy's callback captures this, so the player must stay at one address. The board, stash,
// random source and think data are held by reference and must outlive it.
AIPlayer::AIPlayer(RingType ringType, const Board& board, StashModel& stash, TowersRandom& random,
                   const ThinkData& thinkData)
    : PlayerBase(ringType, board, stash, random),
      _playerStrategy(board, ringType, random, [this](int tower) { SendPlaceRingEvent(tower); }),
      _thinkData(thinkData) {}

void AIPlayer::MakeMove() {
    EventBus::TriggerEvent(EventConstants::TowersAiTookFigureEvent);
    // Without a Behaviour there is nothing to run the routine on, so the event above still goes
    // out but no think starts.
    if (_thinkData.Behaviour) _think = _thinkData.Behaviour->StartRoutine(Think());
}

// Clears the strategy only; a think still under way is ended by StopThinking.
void AIPlayer::Reset() { _playerStrategy.Reset(); }

void AIPlayer::SendPlaceRingEvent(int towerIndex) const {
    EventBus::TriggerEvent(EventConstants::AIPlacedAtTowerIndexEvent, towerIndex);
}

host::Routine AIPlayer::Think() {
    co_await host::Seconds(host::Random::Range(_thinkData.MinThinkTime, _thinkData.MaxThinkTime));
    Stash_.TakeRing(RingType_);
    // One step to win means a line with at least five of its six places in this colour and none in
    // the other.
    int tower = Board_.GetInstantWinTowerIndex(RingType_, 1);
    if (tower == Constants::InvalidIndexValue) {
        const RingType opponent = RingType_ == RingType::Red ? RingType::White : RingType::Red;
        tower = Board_.GetInstantWinTowerIndex(opponent, 1);
        if (tower == Constants::InvalidIndexValue) {
            _playerStrategy.Execute();
            // The strategy reports its tower through the callback, so leaving here keeps the
            // invalid index from being sent.
            co_return;
        }
        host::Log::Info(
            fmt::format("Player: {0} will block opponent's tower by index: {1}", host::EnumName(RingType_), tower));
    }
    SendPlaceRingEvent(tower);
}

}  // namespace Puzzle_Games::Towers::Scripts
