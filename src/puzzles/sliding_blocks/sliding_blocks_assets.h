#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/objects/object.h"
#include "host/render/texture.h"

namespace Puzzle_Games::SlidingBlocks::Scripts {

/// The timings and places of the stage changes.
class StageAnimationSettings : public host::Asset {
public:
    static void Describe(host::Type<StageAnimationSettings>& type);

    int TargetBlockIndex = 6;               ///< The block that must reach the trigger, in block order.
    float TargetBlockWinYPosition = -5.8f;  ///< The local y that the target slides out to.
    float TargetBlockWinMoveTime = 2;       ///< Seconds.
    float FadeTime = 0.25f;
    float DoorMoveTime = 0.5f;
    float MinDoorPosition = 1.6f;  ///< A door's local x, either sign: closed.
    float MaxDoorPosition = 4.9f;  ///< Open.
    float SlidingBlocksFadeOutWaitTime = 0.18f;
    float FadeOutExitTime = 0.15f;
};

/// Where the blocks lie in one stage, and what covers the frame once it is completed.
class StageLayout : public host::Asset {
public:
    static void Describe(host::Type<StageLayout>& type);

    int TargetBlockIndex = 6;                ///< Not used: the animation settings name the target.
    std::vector<host::Vec3> BlockPositions;  ///< One local position per block, in block order.
    std::shared_ptr<host::Sprite> Cover;
};

/// The puzzle's values of the 2D solver, in force while it is shown.
class PuzzlePhysics2DSettings : public host::Asset {
public:
    static void Describe(host::Type<PuzzlePhysics2DSettings>& type);

    /// The four values as they were before the puzzle's were applied.
    struct Physics2DSettings {
        int PuzzleVelocityIterations = 0;
        float BaumgarteTimeOfImpactScale = 0;
        float MaxTranslationSpeed = 0;
        float MaxLinearCorrection = 0;
    };

    int puzzleVelocityIterations = 10;
    float baumgarteTimeOfImpactScale = 0.25f;
    float maxTranslationSpeed = 10;
    float maxLinearCorrection = 0.2f;

    /// Saves the values in force, unless the puzzle's are in force already, and sets the puzzle's.
    void ApplySettings();
    /// Sets back the saved values, when there are any.
    void RestoreSettings();
    bool IsApplied() const { return applied_; }

private:
    std::optional<Physics2DSettings> _physics2DSettings;
    bool applied_ = false;
};

}  // namespace Puzzle_Games::SlidingBlocks::Scripts
