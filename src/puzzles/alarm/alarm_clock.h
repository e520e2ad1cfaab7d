#pragma once

#include <vector>

#include "puzzles/common/base_puzzle_controller.h"

namespace Puzzle_Games::Alarm::Scripts {

class AlarmAudioPanel;
class ArrowRotation;

/// A clock whose hands are set with a winding key: a press advances every hand by one step, and a
/// hold advances them continuously until it ends. Solved when every hand stands at its target.
/// The hands are tested after a single step and when a hold ends, never in between.
class AlarmClock : public BasePuzzleController {
public:
    static void Describe(host::Type<AlarmClock>& type);

    std::vector<host::Ref<ArrowRotation>> Arrows;
    float RotationInterval = 0.2f;  ///< Seconds between the steps of a hold.
    bool ShowDebugInfo = false;
    host::Ref<AlarmAudioPanel> _audioPanel;

    void SetUpPuzzle() override;
    void OnControlSchemeChanged() override;
    /// At least one hand, and every hand at its target.
    bool GetPuzzleStatus() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRotateStep();
    void OnStartRotateFreely();
    void OnStopRotateFreely();
    void RotateFixedStep();
    void CheckWin();
    host::Routine RotateFreely();

    host::RoutineHandle _rotateFreelyCoroutine;
    bool _isSetUp = false;  ///< The first set-up resets the clock; later ones only re-show it.
    bool _isRotatingFreely = false;
    bool _isPuzzleWon = false;
};

}  // namespace Puzzle_Games::Alarm::Scripts
