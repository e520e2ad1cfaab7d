#pragma once

#include <vector>

#include "host/physics2d/body2d.h"
#include "puzzles/common/base_puzzle_controller.h"
#include "puzzles/wood_balls/ball_rules.h"

namespace host {
class Animator;
}
namespace PW {
class SpriteFader;
}

namespace Puzzle_Games::Wood_Balls::Scripts {

class LightsUIController;
class WinChecker;
class WoodBallsSoundController;

/// Wood Balls: red and white balls, a cart and two side panels. The player drags balls and the
/// cart until one panel holds the whole target set and nothing else; the side is stored in a pop-up
/// global variable whose labels are "None", "Left" and "Right", and the win Boolean is set.
///
/// A show fades the field in and releases the balls one after another; a hide fades it out, and
/// when balls have gone missing, puts everything back where it was authored.
class WoodBallsPuzzleController : public BasePuzzleController {
public:
    static void Describe(host::Type<WoodBallsPuzzleController>& type);

    /// A ball is being dragged.
    static bool IsDragging();
    static void SetIsDragging(bool dragging);

    host::Ref<host::Animator> _puzzleAnimator;  ///< Its default pose is the authored layout.
    host::Ref<WinChecker> _winChecker;
    host::Ref<WoodBallsSoundController> _woodBallsSoundController;
    host::Ref<LightsUIController> _lightsUIController;
    host::Ref<PW::SpriteFader> _spriteFader;
    std::vector<host::Ref<host::Body2D>> _balls;
    int _fanDirectionVarId = -1;  ///< The global pop-up variable that keeps the side.

    void SetUpPuzzle() override;
    void DisablePuzzle() override;
    bool GetPuzzleStatus() override;
    void SetPuzzleWon() override;
    void OnControlSchemeChanged() override;

    /// Writes the checker's side into the side variable, when there is one.
    void SetFanDirectionVariable();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float fadeTime = 0.25f;
    static constexpr float releaseDelay = 0.25f;
    static constexpr float releaseInterval = 0.02f;
    static constexpr float _waitAfterPuzzleDisabled = 0.5f;

    void OnBallsDragStarted();
    void OnBallsDragEnded();
    void OnDragCart();
    void FreezeBalls() const;
    void CheckWin();
    WinType StoredWinType() const;

    host::Routine SetUp();
    host::Routine Validate(bool wasSetUp);
    host::Routine Finish();

    host::RoutineHandle setUp_;
    host::RoutineHandle validation_;
    bool hasBeenSetUp_ = false;
};

}  // namespace Puzzle_Games::Wood_Balls::Scripts
