#include "puzzles/sliding_blocks/sliding_blocks_assets.h"

#include "host/physics2d/body2d.h"

namespace Puzzle_Games::SlidingBlocks::Scripts {

void StageAnimationSettings::Describe(host::Type<StageAnimationSettings>& type) {
    type.Field("TargetBlockIndex", &StageAnimationSettings::TargetBlockIndex)
        .Field("TargetBlockWinYPosition", &StageAnimationSettings::TargetBlockWinYPosition)
        .Field("TargetBlockWinMoveTime", &StageAnimationSettings::TargetBlockWinMoveTime)
        .Field("FadeTime", &StageAnimationSettings::FadeTime)
        .Field("DoorMoveTime", &StageAnimationSettings::DoorMoveTime)
        .Field("MinDoorPosition", &StageAnimationSettings::MinDoorPosition)
        .Field("MaxDoorPosition", &StageAnimationSettings::MaxDoorPosition)
        .Field("SlidingBlocksFadeOutWaitTime", &StageAnimationSettings::SlidingBlocksFadeOutWaitTime)
        .Field("FadeOutExitTime", &StageAnimationSettings::FadeOutExitTime);
}

void StageLayout::Describe(host::Type<StageLayout>& type) {
    type.Field("TargetBlockIndex", &StageLayout::TargetBlockIndex)
        .Field("BlockPositions", &StageLayout::BlockPositions)
        .Field("Cover", &StageLayout::Cover);
}

void PuzzlePhysics2DSettings::Describe(host::Type<PuzzlePhysics2DSettings>& type) {
    type.Field("puzzleVelocityIterations", &PuzzlePhysics2DSettings::puzzleVelocityIterations)
        .Field("baumgarteTimeOfImpactScale", &PuzzlePhysics2DSettings::baumgarteTimeOfImpactScale)
        .Field("maxTranslationSpeed", &PuzzlePhysics2DSettings::maxTranslationSpeed)
        .Field("maxLinearCorrection", &PuzzlePhysics2DSettings::maxLinearCorrection)
        .Operation("ApplySettings", &PuzzlePhysics2DSettings::ApplySettings)
        .Operation("RestoreSettings", &PuzzlePhysics2DSettings::RestoreSettings);
}

void PuzzlePhysics2DSettings::ApplySettings() {
    auto& engine = host::PhysicsSettings2D::Get();
    // A second show without a hide would save the puzzle's own values over the originals.
    if (!applied_) {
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
    applied_ = false;
    if (!_physics2DSettings) return;
    auto& engine = host::PhysicsSettings2D::Get();
    engine.velocityIterations = _physics2DSettings->PuzzleVelocityIterations;
    engine.impactCorrectionScale = _physics2DSettings->BaumgarteTimeOfImpactScale;
    engine.maxTranslationSpeed = _physics2DSettings->MaxTranslationSpeed;
    engine.maxLinearCorrection = _physics2DSettings->MaxLinearCorrection;
}

}  // namespace Puzzle_Games::SlidingBlocks::Scripts
