#pragma once

#include <vector>

#include "puzzles/common/base_puzzle_controller.h"
#include "puzzles/safe/circle_rotation_info.h"

namespace PW {
class SpriteFader;
}

namespace Puzzle_Games::Safe::Scripts {

class SafeAudioPanel;

/// A safe door of concentric rings: a tap turns the tapped ring and, coupled to it, the others; the
/// safe opens when every ring shows its target angle. The angles live in the scene, so a safe shown
/// again keeps its dials.
class SafeController : public BasePuzzleController {
public:
    static void Describe(host::Type<SafeController>& type);

    host::Ref<PW::SpriteFader> _spriteFader;  ///< Fades the door in on a show and out on a hide.
    host::Ref<SafeAudioPanel> _audioPanel;
    float _waitUntilFinishInterval = 1;  ///< Seconds between the solution and the reported win.
    std::vector<CircleRotationInfo> _circleRotationInfoList;

    void OnPuzzleShow() override;
    void OnPuzzleHide() override;
    void SetUpPuzzle() override;
    bool GetPuzzleStatus() override;

    /// Turns the tapped ring and every other one by the tapped ring's amounts, then tests the dials.
    void RotateCircle(int tapped);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Turns one ring, or warns why it cannot.
    void TurnRing(int ring, const CircleRotationInfo& tapped);
    host::Routine FinishPuzzle();
};

}  // namespace Puzzle_Games::Safe::Scripts
