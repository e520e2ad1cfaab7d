#pragma once

#include <memory>
#include <vector>

#include "puzzles/common/base_puzzle_controller.h"

namespace host {
class Body2D;
}
namespace PW {
class Hotspot;
class SpriteFader;
}  // namespace PW

namespace Puzzle_Games::SlidingBlocks::Scripts {

class DoorsTweenController;
class PuzzlePhysics2DSettings;
class SlidingBlocksSoundController;
class StageAnimationSettings;
class StageController;

/// Sliding Blocks: blocks on the 2D physics that the player drags until the target block enters the
/// win trigger. Each stage has its own layout, and two doors close over the frame between stages. The
/// stage reached is a global integer, so the player resumes there; completing the last stage wins.
/// While shown, the puzzle's own 2D solver settings are in force.
class SlidingBlocksPuzzleController : public BasePuzzleController {
public:
    static void Describe(host::Type<SlidingBlocksPuzzleController>& type);

    /// A block is being dragged.
    static bool IsDragging();
    static void SetIsDragging(bool dragging);

    host::Ref<SlidingBlocksSoundController> _slidingBlocksSoundController;
    host::Ref<PW::SpriteFader> _spriteFader;
    host::Ref<PW::Hotspot> _exitHotspot;  ///< Its object is off during stage changes.
    host::Ref<DoorsTweenController> _doorsTweenController;
    std::shared_ptr<PuzzlePhysics2DSettings> _puzzlePhysics2DSettings;
    host::Ref<StageController> _stageController;
    std::shared_ptr<StageAnimationSettings> _animationSettings;
    std::vector<host::Ref<host::Body2D>> _blocks;  ///< In block order.

    void SetUpPuzzle() override;
    /// The stage now is the last.
    bool GetPuzzleStatus() override;
    void OnControlSchemeChanged() override { OnDragEnded(); }
    void DisablePuzzle() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    host::Routine SetUp();
    host::Routine MoveTargetBlock();
    host::Routine ChangeStage();
    host::Routine Finish();
    void FadeOut();

    void OnDragStarted();
    void OnDragEnded();
    void OnBlockWin();
    void FreezeBlocks() const;
    void SetExitShown(bool shown) const;

    host::Ref<host::Object> _targetBlockTransform;
    host::RoutineHandle _setUp;
    host::RoutineHandle _stageChange;
    host::RoutineHandle _doorsClose;
};

}  // namespace Puzzle_Games::SlidingBlocks::Scripts
