/*
 * Runs the alarm clock puzzle from events: the key's step, start and stop messages arrive over the
 * EventBus, and each step turns the hands, clicks and sends RotateKey so that the key's picture
 * follows. The flags _isRotatingFreely and _isPuzzleWon decide which messages take effect.
 * CheckWin looks for a win after a single step, or once the free-turning loop has ended.
 */
#include "puzzles/alarm/alarm_clock.h"

#include "host/objects/fields.h"
#include "host/text/log.h"
#include "puzzles/alarm/alarm_audio_panel.h"
#include "puzzles/alarm/alarm_event_constants.h"
#include "puzzles/alarm/arrow_rotation.h"
#include "puzzles/common/event_bus.h"

namespace Puzzle_Games::Alarm::Scripts {

using Assets::Scripts::Events::EventBus;

void AlarmClock::Describe(host::Type<AlarmClock>& type) {
    type.About("The Alarm clock puzzle: the winding key turns every hand until each stands at its target.");
    PW_FIELDS(type.Base<BasePuzzleController>(), Arrows, RotationInterval, ShowDebugInfo, _audioPanel);
    type.About("Arrows", "the clock's hands")
        .About("RotationInterval", "seconds between the steps of the hands while the key is held")
        .About("ShowDebugInfo", "logs the hands' steps and the win")
        .About("_audioPanel", "the clock's sounds");
}

void AlarmClock::OnEnable() {
    EventBus::StartListening(AlarmEventConstants::RotateStep, this, &AlarmClock::OnRotateStep);
    EventBus::StartListening(AlarmEventConstants::StartRotateFreely, this, &AlarmClock::OnStartRotateFreely);
    EventBus::StartListening(AlarmEventConstants::StopRotateFreely, this, &AlarmClock::OnStopRotateFreely);
}

void AlarmClock::OnDisable() {
    EventBus::StopListening(AlarmEventConstants::RotateStep, this, &AlarmClock::OnRotateStep);
    EventBus::StopListening(AlarmEventConstants::StartRotateFreely, this, &AlarmClock::OnStartRotateFreely);
    EventBus::StopListening(AlarmEventConstants::StopRotateFreely, this, &AlarmClock::OnStopRotateFreely);
    // If the flag stayed true with no loop running, OnRotateStep and OnStartRotateFreely would
    // ignore the key until something cleared it.
    if (_rotateFreelyCoroutine.IsRunning()) {
        _isRotatingFreely = false;
        _rotateFreelyCoroutine = {};
    }
}

void AlarmClock::SetUpPuzzle() {
    if (!_isSetUp) {
        _isSetUp = true;
        _isRotatingFreely = false;
        _isPuzzleWon = false;
        for (const auto& arrow : Arrows) {
            if (arrow) arrow->Initialize(ShowDebugInfo);
        }
    }
    // Sent on later shows too, so that the key's picture is loaded from its stored frame again
    // while the hands and the win stay as they were.
    EventBus::TriggerEvent(AlarmEventConstants::InitializeClock);
}

void AlarmClock::OnControlSchemeChanged() {
    _isRotatingFreely = false;
    EventBus::TriggerEvent(AlarmEventConstants::InputChanged);
}

bool AlarmClock::GetPuzzleStatus() {
    // all_of is true for an empty list, hence the first test. A null entry counts as a miss, and
    // the hands after the first miss are neither tested nor logged.
    return !Arrows.empty() && std::ranges::all_of(Arrows, [](const host::Ref<ArrowRotation>& arrow) {
        return arrow && arrow->HasTargetRotation();
    });
}

void AlarmClock::OnRotateStep() {
    if (_isPuzzleWon || _isRotatingFreely) return;
    RotateFixedStep();
    CheckWin();
}

void AlarmClock::OnStartRotateFreely() {
    // A second loop beside the first would step the hands twice in each interval.
    if (_isPuzzleWon || _isRotatingFreely) return;
    _isRotatingFreely = true;
    _rotateFreelyCoroutine = StartRoutine(RotateFreely());
}

void AlarmClock::OnStopRotateFreely() { _isRotatingFreely = false; }

void AlarmClock::RotateFixedStep() {
    for (const auto& arrow : Arrows) {
        if (arrow) arrow->Rotate();
    }
    if (_audioPanel) _audioPanel->PlayClickSound();
    EventBus::TriggerEvent(AlarmEventConstants::RotateKey);
}

void AlarmClock::CheckWin() {
    _isPuzzleWon = GetPuzzleStatus();
    if (!_isPuzzleWon) return;
    if (_audioPanel) _audioPanel->PlaySolvedSound();
    SetPuzzleWon();
    if (ShowDebugInfo) host::Log::Info("<color=Red>Won!</color>", this);
}

host::Routine AlarmClock::RotateFreely() {
    // With RotationInterval at 0.2, a hold stopped 0.5 s into the loop has stepped at about 0, 0.2
    // and 0.4; the wait ends at about 0.6, the flag is false, and only then is the win tested.
    while (_isRotatingFreely) {
        RotateFixedStep();
        co_await host::Seconds(RotationInterval);
    }
    CheckWin();
}

}  // namespace Puzzle_Games::Alarm::Scripts
