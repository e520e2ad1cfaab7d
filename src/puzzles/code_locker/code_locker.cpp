/*
 * Opens the lock when every reel has reported its target number. Set-up clears the states and asks
 * the reels to report; each report, from set-up or from a finished spin, updates one entry and
 * runs Verify. Verify also gives back the shared input that a reel closes at a tap, so the reels
 * stay locked until the spin's report has been handled.
 */
#include "puzzles/code_locker/code_locker.h"

#include "host/objects/fields.h"
#include "puzzles/code_locker/code_locker_audio_panel.h"
#include "puzzles/code_locker/code_locker_event_constants.h"
#include "puzzles/common/event_bus.h"

namespace Puzzle_Games::Code_Locker::Scripts {

using Assets::Scripts::Events::EventBus;

void ReelWonState::Describe(host::Type<ReelWonState>& type) {
    type.About("Whether one reel of the Code Locker shows its part of the code.");
    type.Field("won", &ReelWonState::won).Shorthand("won");
    type.About("won", "the reel shows its target number; the locker sets it as the reel turns");
}

void CodeLocker::Describe(host::Type<CodeLocker>& type) {
    type.About("The Code Locker puzzle: reels turned by taps until each shows its target number.");
    PW_FIELDS(type.Base<BasePuzzleController>(), _reelWonStates, _audioPanel);
    type.About("_reelWonStates", "one entry for each reel, true while it shows its part of the code; all start false")
        .About("_audioPanel", "the locker's sounds");
}

void CodeLocker::OnEnable() {
    EventBus::StartListening(CodeLockerEventConstants::HasWonRotation, this, &CodeLocker::OnWonRotation);
    EventBus::StartListening(CodeLockerEventConstants::HasLoseRotation, this, &CodeLocker::OnLoseRotation);
}

void CodeLocker::OnDisable() {
    EventBus::StopListening(CodeLockerEventConstants::HasWonRotation, this, &CodeLocker::OnWonRotation);
    EventBus::StopListening(CodeLockerEventConstants::HasLoseRotation, this, &CodeLocker::OnLoseRotation);
}

void CodeLocker::SetUpPuzzle() {
    // Both flags are shared with the reels, which take no tap while input is closed or the puzzle
    // is won, so a new show has to reset them.
    SetIsInputAllowed(true);
    SetIsPuzzleWon(false);
    // The reels report one at a time: against the last show's states, a changed variable could open
    // a wrong combination, and an open lock would open again at every report.
    for (auto& state : _reelWonStates) state.won = false;
    EventBus::TriggerEvent(CodeLockerEventConstants::InitializeLockerReels);
}

// True for an empty list, but SetReelState then rejects every reel number, so no report can open
// the lock.
bool CodeLocker::GetPuzzleStatus() { return std::ranges::all_of(_reelWonStates, &ReelWonState::won); }

void CodeLocker::OnWonRotation(int reel) { SetReelState(reel, true); }
void CodeLocker::OnLoseRotation(int reel) { SetReelState(reel, false); }

void CodeLocker::SetReelState(int reel, bool won) {
    // The value is the reel's number minus 1: with three entries, 0 to 2 are taken, and a report
    // outside that range is dropped before Verify.
    if (reel < 0 || reel >= static_cast<int>(_reelWonStates.size())) return;
    _reelWonStates[static_cast<std::size_t>(reel)].won = won;
    Verify();
}

void CodeLocker::Verify() {
    SetIsInputAllowed(false);
    if (!GetPuzzleStatus()) {
        SetIsInputAllowed(true);
        return;
    }
    // A win leaves the input closed; SetUpPuzzle opens it again.
    SetIsPuzzleWon(true);
    SetPuzzleWon();
    if (_audioPanel) _audioPanel->PlayOpenSound();
}

}  // namespace Puzzle_Games::Code_Locker::Scripts
