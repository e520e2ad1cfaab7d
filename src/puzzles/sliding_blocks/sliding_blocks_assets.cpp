/*
 * Describes three assets of Sliding Blocks to the host and swaps the 2D physics settings while the
 * puzzle is shown. The timings and the stage layouts are plain data that other classes read. The
 * physics asset also acts: ApplySettings saves four of the engine's values and puts its own in
 * their place, and RestoreSettings writes the saved ones back, so the two belong together as a
 * pair, on a show and a hide.
 */
#include "puzzles/sliding_blocks/sliding_blocks_assets.h"

#include "host/physics2d/body2d.h"

namespace Puzzle_Games::SlidingBlocks::Scripts {

void StageAnimationSettings::Describe(host::Type<StageAnimationSettings>& type) {
    type.About("The timings and distances of the Sliding Blocks animations.");
    type.Field("TargetBlockIndex", &StageAnimationSettings::TargetBlockIndex)
        .Field("TargetBlockWinYPosition", &StageAnimationSettings::TargetBlockWinYPosition)
        .Field("TargetBlockWinMoveTime", &StageAnimationSettings::TargetBlockWinMoveTime)
        .Field("FadeTime", &StageAnimationSettings::FadeTime)
        .Field("DoorMoveTime", &StageAnimationSettings::DoorMoveTime)
        .Field("MinDoorPosition", &StageAnimationSettings::MinDoorPosition)
        .Field("MaxDoorPosition", &StageAnimationSettings::MaxDoorPosition)
        .Field("SlidingBlocksFadeOutWaitTime", &StageAnimationSettings::SlidingBlocksFadeOutWaitTime)
        .Field("FadeOutExitTime", &StageAnimationSettings::FadeOutExitTime);
    // How the defaults fit together: a show fades in and waits 0.25 seconds, then the blocks are
    // released and the doors take 0.5 seconds to slide from 1.6 to 4.9. After a win the target
    // takes 2 seconds to reach y -5.8 before the doors close. Index 6 is the seventh block.
    type.About("TargetBlockIndex",
               "the block that must reach the win trigger: its place in the controller's blocks, from 0")
        .About("TargetBlockWinYPosition", "the local y that the target block slides out to once a stage is done")
        .About("TargetBlockWinMoveTime", "seconds of that slide")
        .About("FadeTime", "seconds of the fade in on a show, and the wait before the blocks fall in")
        .About("DoorMoveTime", "seconds that the doors take to open or close")
        .About("MinDoorPosition",
               "each door's distance from the centre when closed: its local x, minus for the left door")
        .About("MaxDoorPosition", "each door's distance from the centre when open")
        .About("SlidingBlocksFadeOutWaitTime", "kept with the settings; no animation reads it")
        .About("FadeOutExitTime", "seconds of the fade out once the doors have closed on a hide");
}

void StageLayout::Describe(host::Type<StageLayout>& type) {
    type.About("Where the blocks lie at the start of one Sliding Blocks stage.");
    type.Field("TargetBlockIndex", &StageLayout::TargetBlockIndex)
        .Field("BlockPositions", &StageLayout::BlockPositions)
        .Field("Cover", &StageLayout::Cover);
    // Positions are matched to blocks by their place in the list, so a new order of the
    // controller's blocks needs the same change in every layout.
    type.About("TargetBlockIndex", "kept with the stage; the animation settings' TargetBlockIndex chooses the target")
        .About("BlockPositions", "each block's local position, in the controller's order of blocks")
        .About("Cover", "the picture shown over the frame once this stage is completed");
}

void PuzzlePhysics2DSettings::Describe(host::Type<PuzzlePhysics2DSettings>& type) {
    type.About("The 2D solver settings while Sliding Blocks is shown; the game's own come back on a hide.");
    type.Field("puzzleVelocityIterations", &PuzzlePhysics2DSettings::puzzleVelocityIterations)
        .Field("baumgarteTimeOfImpactScale", &PuzzlePhysics2DSettings::baumgarteTimeOfImpactScale)
        .Field("maxTranslationSpeed", &PuzzlePhysics2DSettings::maxTranslationSpeed)
        .Field("maxLinearCorrection", &PuzzlePhysics2DSettings::maxLinearCorrection)
        .Operation("ApplySettings", &PuzzlePhysics2DSettings::ApplySettings)
        .Operation("RestoreSettings", &PuzzlePhysics2DSettings::RestoreSettings);
    type.About("puzzleVelocityIterations", "the solver's velocity iterations a step")
        .About("baumgarteTimeOfImpactScale",
               "set while shown, for the solver's impact correction; the 2D physics here keeps it unused")
        .About("maxTranslationSpeed", "the fastest that any body moves while shown, in scene units a second")
        .About("maxLinearCorrection",
               "set while shown, for the solver's overlap correction; the 2D physics here keeps it unused");
}

void PuzzlePhysics2DSettings::ApplySettings() {
    auto& engine = host::PhysicsSettings2D::Get();
    // A second show without a hide would save the puzzle's own values over the originals.
    if (!applied_) {
        // The saved values are filled in by position, so this order must follow the members of
        // Physics2DSettings; the last three are floats, and a swap among them would compile
        // unnoticed. Say the engine runs 8 velocity iterations and the puzzle 10: the first call
        // saves 8, a second finds applied_ set and keeps 8, and a restore brings back 8.
        _physics2DSettings = Physics2DSettings{engine.velocityIterations, engine.impactCorrectionScale,
                                               engine.maxTranslationSpeed, engine.maxLinearCorrection};
    }
    applied_ = true;
    engine.velocityIterations = puzzleVelocityIterations;
    engine.impactCorrectionScale = baumgarteTimeOfImpactScale;
    engine.maxTranslationSpeed = maxTranslationSpeed;
    engine.maxLinearCorrection = maxLinearCorrection;
}

void PuzzlePhysics2DSettings::RestoreSettings() {
    // Cleared even when nothing was saved, so that the next ApplySettings takes a fresh copy of
    // the engine's values, with whatever changed in between.
    applied_ = false;
    // Without an earlier ApplySettings there is nothing to write back, and the engine stays as it
    // is. The copy is kept after a restore, so a second restore writes the same values again.
    if (!_physics2DSettings) return;
    auto& engine = host::PhysicsSettings2D::Get();
    engine.velocityIterations = _physics2DSettings->PuzzleVelocityIterations;
    engine.impactCorrectionScale = _physics2DSettings->BaumgarteTimeOfImpactScale;
    engine.maxTranslationSpeed = _physics2DSettings->MaxTranslationSpeed;
    engine.maxLinearCorrection = _physics2DSettings->MaxLinearCorrection;
}

}  // namespace Puzzle_Games::SlidingBlocks::Scripts
