/*
 * Runs the puzzle through its stages: set-up, dragging, the win of a stage and the hide.
 * SetUpPuzzle starts SetUp, which lays out the blocks behind closed doors and then opens them.
 * Drags and wins arrive over the event bus; a win starts either ChangeStage or Finish, and both
 * first await MoveTargetBlock. DisablePuzzle stops the physics and closes the doors, with FadeOut
 * once they are shut. The handles of the running routines are kept so that a new set-up can stop
 * them.
 */
#include "puzzles/sliding_blocks/sliding_blocks_puzzle_controller.h"

#include <fmt/format.h>

#include "host/animation/tween.h"
#include "host/objects/world.h"
#include "host/physics2d/body2d.h"
#include "host/render/renderer.h"
#include "host/text/log.h"
#include "interaction/hotspot.h"
#include "menus/fade_type.h"
#include "puzzles/common/event_bus.h"
#include "puzzles/sliding_blocks/doors_tween_controller.h"
#include "puzzles/sliding_blocks/event_constants.h"
#include "puzzles/sliding_blocks/sliding_blocks_assets.h"
#include "puzzles/sliding_blocks/sliding_blocks_sound_controller.h"
#include "puzzles/sliding_blocks/stage_controller.h"
#include "scene_objects/sprite_fader.h"

namespace Puzzle_Games::SlidingBlocks::Scripts {

using Assets::Scripts::Events::EventBus;

namespace {

// Shared by the whole run rather than held by one controller, so that Block can ask for it through
// the static IsDragging.
struct DragState {
    bool isDragging = false;
};

/// The settings asset's values, or its defaults when there is none.
const StageAnimationSettings& SettingsOf(const std::shared_ptr<StageAnimationSettings>& settings) {
    // Static because a reference is returned, and SetUp and MoveTargetBlock hold it across their
    // waits. The asset must likewise stay assigned while they run.
    static const StageAnimationSettings defaults;
    return settings ? *settings : defaults;
}

}  // namespace

void SlidingBlocksPuzzleController::Describe(host::Type<SlidingBlocksPuzzleController>& type) {
    type.About("The Sliding Blocks puzzle: blocks are dragged, stage by stage, until the target block gets out.");
    type.Base<BasePuzzleController>()
        .Field("_slidingBlocksSoundController", &SlidingBlocksPuzzleController::_slidingBlocksSoundController)
        .Field("_spriteFader", &SlidingBlocksPuzzleController::_spriteFader)
        .Field("_exitHotspot", &SlidingBlocksPuzzleController::_exitHotspot)
        .Field("_doorsTweenController", &SlidingBlocksPuzzleController::_doorsTweenController)
        .Field("_puzzlePhysics2DSettings", &SlidingBlocksPuzzleController::_puzzlePhysics2DSettings)
        .Field("_stageController", &SlidingBlocksPuzzleController::_stageController)
        .Field("_animationSettings", &SlidingBlocksPuzzleController::_animationSettings)
        .Field("_blocks", &SlidingBlocksPuzzleController::_blocks);
    type.About("_slidingBlocksSoundController", "the sounds of the blocks' movement, the target's slide and the win")
        .About("_spriteFader", "fades the puzzle in on a show and out on a hide")
        .About("_exitHotspot", "the hotspot that leaves the puzzle; it is off while the stage changes")
        .About("_doorsTweenController", "the doors that close over the frame between stages")
        .About("_puzzlePhysics2DSettings", "the 2D physics settings in force while the puzzle is shown")
        .About("_stageController", "the stages, with the one reached")
        .About("_animationSettings", "the times and curves of the doors and the target's slide")
        .About("_blocks", "the blocks, in block order, laid out by each stage");
}

bool SlidingBlocksPuzzleController::IsDragging() { return host::PerRun<DragState>().isDragging; }

void SlidingBlocksPuzzleController::SetIsDragging(bool dragging) { host::PerRun<DragState>().isDragging = dragging; }

void SlidingBlocksPuzzleController::OnEnable() {
    EventBus::StartListening(EventConstants::DragStartedEvent, this, &SlidingBlocksPuzzleController::OnDragStarted);
    EventBus::StartListening(EventConstants::DragEndedEvent, this, &SlidingBlocksPuzzleController::OnDragEnded);
    EventBus::StartListening(EventConstants::BlockWinEvent, this, &SlidingBlocksPuzzleController::OnBlockWin);
}

void SlidingBlocksPuzzleController::OnDisable() {
    EventBus::StopListening(EventConstants::DragStartedEvent, this, &SlidingBlocksPuzzleController::OnDragStarted);
    EventBus::StopListening(EventConstants::DragEndedEvent, this, &SlidingBlocksPuzzleController::OnDragEnded);
    EventBus::StopListening(EventConstants::BlockWinEvent, this, &SlidingBlocksPuzzleController::OnBlockWin);
}

void SlidingBlocksPuzzleController::SetUpPuzzle() {
    // A quick show after a hide or a win must not let their routines reset or fade the new layout.
    _setUp.Stop();
    _stageChange.Stop();
    _doorsClose.Stop();
    if (_slidingBlocksSoundController) _slidingBlocksSoundController->Initialize(_blocks);
    if (_spriteFader) {
        // Made invisible at once, then faded in, so that the fade does not depend on how the last
        // one ended.
        _spriteFader->Fade(PW::FadeType::fadeOut, 0);
        _spriteFader->Fade(PW::FadeType::fadeIn, SettingsOf(_animationSettings).FadeTime);
    }
    // A drag cut short while input is off sends no DragEndedEvent; a flag left set would make
    // Block::OnBeginDrag refuse each new drag.
    SetIsDragging(false);
    if (_puzzlePhysics2DSettings) _puzzlePhysics2DSettings->ApplySettings();
    _setUp = StartRoutine(SetUp());
}

host::Routine SlidingBlocksPuzzleController::SetUp() {
    const StageAnimationSettings& settings = SettingsOf(_animationSettings);
    SetIsInputAllowed(false);
    const int target = settings.TargetBlockIndex;
    // The default index 6 needs at least seven blocks and a set entry there. Without a target the
    // stages still run, only the slide is left out.
    if (target >= 0 && static_cast<std::size_t>(target) < _blocks.size() && _blocks[static_cast<std::size_t>(target)]) {
        _targetBlockTransform = &_blocks[static_cast<std::size_t>(target)]->GetObject();
    } else {
        _targetBlockTransform = nullptr;
        host::Log::Warning(fmt::format("Sliding Blocks has no block {} to be its target.", target), this);
    }
    if (_doorsTweenController) _doorsTweenController->SetInitialState();
    if (_stageController) _stageController->InitializeStage(_blocks);
    // Same length as the fade in, so the blocks are released only when the picture is complete,
    // and the doors open last; input and the exit come back after that.
    co_await host::Seconds(settings.FadeTime);
    if (_stageController) co_await _stageController->EnableSimulation();
    if (_doorsTweenController) co_await _doorsTweenController->Open();
    SetIsInputAllowed(true);
    SetExitShown(true);
}

void SlidingBlocksPuzzleController::OnDragStarted() {
    SetIsDragging(true);
    FreezeBlocks();
    if (_slidingBlocksSoundController) _slidingBlocksSoundController->ShouldCheckSoundState = true;
}

void SlidingBlocksPuzzleController::OnDragEnded() {
    SetIsDragging(false);
    FreezeBlocks();
    if (_slidingBlocksSoundController) _slidingBlocksSoundController->ShouldCheckSoundState = false;
}

void SlidingBlocksPuzzleController::OnBlockWin() {
    SetExitShown(false);
    SetIsInputAllowed(false);
    // GetPuzzleStatus is asked before MoveTargetBlock calls CompleteStage, so the choice rests on
    // the stage controller's state at the moment of the win. Without a stage controller it is
    // false and ChangeStage runs.
    _stageChange = StartRoutine(GetPuzzleStatus() ? Finish() : ChangeStage());
}

bool SlidingBlocksPuzzleController::GetPuzzleStatus() {
    return _stageController && _stageController->IsStagesCompleted();
}

host::Routine SlidingBlocksPuzzleController::MoveTargetBlock() {
    const StageAnimationSettings& settings = SettingsOf(_animationSettings);
    co_await host::Seconds(waitUntilFinishInterval);
    host::Log::Info("Puzzle Won, Changing Stage", this);
    if (_slidingBlocksSoundController) _slidingBlocksSoundController->PlayMovingBlock();
    if (_targetBlockTransform)
        host::Tween::MoveLocalY(*_targetBlockTransform, settings.TargetBlockWinYPosition,
                                settings.TargetBlockWinMoveTime);
    // The tween runs by itself; this wait lasts as long, so the moving sound stops and the win
    // sound plays when the target arrives.
    co_await host::Seconds(settings.TargetBlockWinMoveTime);
    if (_slidingBlocksSoundController) {
        _slidingBlocksSoundController->StopMovingBlock();
        _slidingBlocksSoundController->PlayWin();
    }
    FreezeBlocks();
    // Hidden once it is out; DisablePuzzle also passes the target over when it makes the blocks
    // active, so it does not reappear on a hide.
    if (_targetBlockTransform) _targetBlockTransform->SetActive(false);
    if (_stageController) _stageController->CompleteStage();
    if (_doorsTweenController) co_await _doorsTweenController->Close(nullptr);
}

host::Routine SlidingBlocksPuzzleController::ChangeStage() {
    co_await MoveTargetBlock();
    // The next stage is set up while the doors are closed, and input returns only when they are
    // open again.
    if (_stageController) co_await _stageController->NextStage();
    if (_doorsTweenController) co_await _doorsTweenController->Open();
    SetIsInputAllowed(true);
    SetIsDragging(false);
    SetExitShown(true);
}

host::Routine SlidingBlocksPuzzleController::Finish() {
    co_await MoveTargetBlock();
    // Finish does not turn input or the exit hotspot back on after OnBlockWin, and the win is
    // reported only once the doors have closed.
    SetPuzzleWon();
}

void SlidingBlocksPuzzleController::DisablePuzzle() {
    if (_slidingBlocksSoundController) _slidingBlocksSoundController->Disable();
    if (_puzzlePhysics2DSettings) _puzzlePhysics2DSettings->RestoreSettings();
    for (const auto& block : _blocks) {
        if (!block) continue;
        // Takes the body out of the simulation, which goes further than the Sleep of FreezeBlocks:
        // a sleeping body can wake.
        block->simulated = false;
        if (&block->GetObject() != _targetBlockTransform.Get()) block->GetObject().SetActive(true);
    }
    if (_doorsTweenController) {
        // The routine runs on the doors' component, and the fade waits for its completion call. If
        // a new show stops _doorsClose first, FadeOut is never reached and cannot hide the new
        // layout.
        _doorsClose = _doorsTweenController->StartRoutine(_doorsTweenController->Close([this] { FadeOut(); }));
    }
}

void SlidingBlocksPuzzleController::FadeOut() {
    if (_spriteFader) _spriteFader->Fade(PW::FadeType::fadeOut, SettingsOf(_animationSettings).FadeOutExitTime);
    for (const auto& block : _blocks) {
        if (!block) continue;
        // Only the renderers go off, and at once; the block objects keep the active state that
        // DisablePuzzle gave them.
        if (const auto sprite = block->GetComponent<host::SpriteRenderer>()) sprite->SetEnabled(false);
    }
}

void SlidingBlocksPuzzleController::FreezeBlocks() const {
    for (const auto& block : _blocks) {
        if (block) block->Sleep();
    }
}

void SlidingBlocksPuzzleController::SetExitShown(bool shown) const {
    if (_exitHotspot) _exitHotspot->GetObject().SetActive(shown);
}

}  // namespace Puzzle_Games::SlidingBlocks::Scripts
