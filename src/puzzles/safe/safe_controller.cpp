/*
 * Runs the safe: a tapped ring index arrives over the event bus, the rings turn by the amounts
 * listed in the tapped ring, and their angles are then compared with the targets. It listens only
 * between OnEnable and OnDisable. RotateCircle switches input off while it works and gives it back
 * unless the safe is solved; in that case FinishPuzzle plays the sound, waits and reports the win.
 */
#include "puzzles/safe/safe_controller.h"

#include <fmt/format.h>

#include "host/objects/fields.h"
#include "host/text/log.h"
#include "puzzles/common/event_bus.h"
#include "puzzles/safe/event_constants.h"
#include "puzzles/safe/safe_audio_panel.h"
#include "scene_objects/sprite_fader.h"

namespace Puzzle_Games::Safe::Scripts {

using Assets::Scripts::Events::EventBus;

void SafeController::Describe(host::Type<SafeController>& type) {
    type.About("The Safe puzzle: coupled rings are turned by taps until each shows its target angle.");
    PW_FIELDS(type.Base<BasePuzzleController>(), _spriteFader, _audioPanel, _waitUntilFinishInterval,
              _circleRotationInfoList)
        .Operation("RotateCircle", &SafeController::RotateCircle);
    type.About("_spriteFader", "fades the door in on a show and out on a hide")
        .About("_audioPanel", "the turning and opening sounds")
        .About("_waitUntilFinishInterval", "seconds between the last ring's stop and the win")
        .About("_circleRotationInfoList",
               "each ring: its steps, its way, its target angle and how far a tap turns each ring");
}

void SafeController::OnWake() {
    for (auto& ring : _circleRotationInfoList) ring.Initialize();
}

void SafeController::OnEnable() {
    EventBus::StartListening(EventConstants::CircleClickedEvent, this, &SafeController::RotateCircle);
}

void SafeController::OnDisable() {
    EventBus::StopListening(EventConstants::CircleClickedEvent, this, &SafeController::RotateCircle);
}

void SafeController::OnPuzzleShow() {
    BasePuzzleController::OnPuzzleShow();
    if (!_spriteFader) return;
    _spriteFader->Fade(PW::FadeType::fadeOut, 0);
    _spriteFader->Fade(PW::FadeType::fadeIn, 0.25f);
}

void SafeController::OnPuzzleHide() {
    BasePuzzleController::OnPuzzleHide();
    if (_spriteFader) _spriteFader->Fade(PW::FadeType::fadeOut, 0.25f);
}

void SafeController::SetUpPuzzle() { SetIsInputAllowed(true); }

bool SafeController::GetPuzzleStatus() {
    // An empty list would count as solved, but with no rings RotateCircle turns away every index
    // before it asks.
    return std::ranges::all_of(_circleRotationInfoList, &CircleRotationInfo::HasTargetRotation);
}

void SafeController::RotateCircle(int tapped) {
    SetIsInputAllowed(false);
    const int count = static_cast<int>(_circleRotationInfoList.size());
    if (tapped < 0 || tapped >= count) {
        host::Log::Warning(fmt::format("The safe has no ring {} to turn.", tapped + 1), this);
        SetIsInputAllowed(true);
        return;
    }
    const CircleRotationInfo& tappedRing = _circleRotationInfoList[static_cast<std::size_t>(tapped)];
    // The tapped ring supplies the amounts for all rings. If ring 0 lists 1, 0, 2, a tap on it
    // turns itself by one segment, ring 1 by none and ring 2 by two; rings 1 and 2 each ask for
    // the sound.
    TurnRing(tapped, tappedRing);
    for (int ring = 0; ring < count; ++ring) {
        if (ring == tapped) continue;
        TurnRing(ring, tappedRing);
        if (_audioPanel) _audioPanel->PlayRotateSound();
    }
    if (GetPuzzleStatus()) {
        // Input stays off from here, so that no tap can turn a ring away from its target during
        // the wait.
        StartRoutine(FinishPuzzle());
    } else {
        SetIsInputAllowed(true);
    }
}

void SafeController::TurnRing(int ring, const CircleRotationInfo& tapped) {
    const auto index = static_cast<std::size_t>(ring);
    // Only the amounts list is checked, since RotateCircle passes indices that fit the ring list;
    // a shorter amounts list leaves the later rings where they are.
    if (index >= tapped.rotationAmountList.size()) {
        host::Log::Warning(
            fmt::format("The safe's rotationAmountList says nothing of ring {}: it does not turn.", ring + 1), this);
        return;
    }
    if (!_circleRotationInfoList[index].Rotate(tapped.rotationAmountList[index])) {
        host::Log::Warning(
            fmt::format("The safe's ring {} has no CircleTransform or no segments: it does not turn.", ring + 1), this);
    }
}

host::Routine SafeController::FinishPuzzle() {
    if (_audioPanel) _audioPanel->PlaySolvedSound();
    co_await host::Seconds(_waitUntilFinishInterval);
    host::Log::Info("Puzzle Won", this);
    SetPuzzleWon();
}

}  // namespace Puzzle_Games::Safe::Scripts
