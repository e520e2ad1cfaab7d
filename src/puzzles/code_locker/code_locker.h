#pragma once

#include <vector>

#include "puzzles/common/base_puzzle_controller.h"

namespace Puzzle_Games::Code_Locker::Scripts {

class CodeLockerAudioPanel;

/// Whether one reel shows its target. Content may write it as a plain Boolean.
struct ReelWonState {
    static void Describe(host::Type<ReelWonState>& type);

    bool won = false;
};

/// A combination lock of number reels; it opens at once when every reel shows its target.
/// `IsPuzzleWon` keeps every reel still after it opened, until the next set-up.
class CodeLocker : public BasePuzzleController {
public:
    static void Describe(host::Type<CodeLocker>& type);

    /// One per reel, by reel number - 1: their count is the number of reels.
    std::vector<ReelWonState> _reelWonStates;
    host::Ref<CodeLockerAudioPanel> _audioPanel;

    /// Every reel shows its stored number and reports, so a lock already on its combination opens here.
    void SetUpPuzzle() override;
    bool GetPuzzleStatus() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnWonRotation(int reel);
    void OnLoseRotation(int reel);
    void SetReelState(int reel, bool won);
    void Verify();
};

}  // namespace Puzzle_Games::Code_Locker::Scripts
