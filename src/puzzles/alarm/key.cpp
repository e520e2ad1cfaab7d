/*
 * Turns pointer presses on the winding key into messages for the clock. An accepted press sends
 * RotateStep at once and, if still held after InputDelayTime, StartRotateFreely; Release then
 * sends the matching StopRotateFreely. Two flags guard this: _isPointerDown follows the pointer,
 * while _isInputAllowed closes at a press and is opened again by a timer in OnFrame. The key's
 * picture is shown or hidden from a global Boolean.
 */
#include "puzzles/alarm/key.h"

#include "actionlists/g_var.h"
#include "actionlists/global_variables.h"
#include "host/objects/fields.h"
#include "host/objects/time.h"
#include "host/ui/graphic.h"
#include "puzzles/alarm/alarm_audio_panel.h"
#include "puzzles/alarm/alarm_event_constants.h"
#include "puzzles/common/event_bus.h"

namespace Puzzle_Games::Alarm::Scripts {

using Assets::Scripts::Events::EventBus;

void Key::Describe(host::Type<Key>& type) {
    type.About("The alarm clock's winding key: a press steps the hands once, a hold turns them on.");
    PW_FIELDS(type, _keyPlacedVariableName, _keyImage, _audioPanel, _restrictInputDelayTime, InputDelayTime)
        .Operation("PlaceKey", &Key::PlaceKey)
        .Operation("HandleKeyVisibility", &Key::HandleKeyVisibility)
        .Operation("Reset", &Key::Reset)
        .Operation("ResetWaitTimer", &Key::ResetWaitTimer);
    type.About("_keyPlacedVariableName", "the label of the global Boolean that says the key is in the clock")
        .About("_keyImage", "the key's picture")
        .About("_audioPanel", "the clock's sounds")
        .About("_restrictInputDelayTime", "seconds after a press before the key takes another")
        .About("InputDelayTime", "seconds of holding before the hands turn on by themselves");
}

void Key::OnEnable() {
    HandleKeyVisibility();
    EventBus::StartListening(AlarmEventConstants::InputChanged, this, &Key::Release);
}

void Key::OnDisable() { EventBus::StopListening(AlarmEventConstants::InputChanged, this, &Key::Release); }

void Key::OnStart() {
    _isPointerDown = false;
    _hasLoopedRotation = false;
    _isInputAllowed = true;
    _waitTime = _restrictInputDelayTime;
}

void Key::HandleKeyVisibility() {
    if (!_keyImage) return;
    // An empty label or a missing variable counts as not placed and hides the key.
    const auto placed =
        _keyPlacedVariableName.empty() ? nullptr : PW::GlobalVariables::GetVariable(_keyPlacedVariableName);
    const bool isPlaced = placed && placed->BooleanValue();
    // The old state must be read before SetEnabled changes it, so that the sound plays only when a
    // hidden key appears.
    if (isPlaced && !_keyImage->IsEnabled() && _audioPanel) _audioPanel->PlayKeyPlaceSound();
    _keyImage->SetEnabled(isPlaced);
}

void Key::OnPointerDown(const host::ui::PointerEventData& /*event*/) {
    if (!_isInputAllowed || _isPointerDown) return;
    _isInputAllowed = false;
    _isPointerDown = true;
    StartRoutine(Press());
}

host::Routine Key::Press() {
    EventBus::TriggerEvent(AlarmEventConstants::RotateStep);
    // With the defaults, 0.25 here and 0.5 for _restrictInputDelayTime, no new press is accepted
    // during this wait unless the timer is reset, so the flag read afterwards still speaks for
    // this press.
    co_await host::Seconds(InputDelayTime);
    if (!_isPointerDown) co_return;
    _hasLoopedRotation = true;
    EventBus::TriggerEvent(AlarmEventConstants::StartRotateFreely);
}

void Key::OnPointerUp(const host::ui::PointerEventData& /*event*/) { Release(); }

// Also runs when the control scheme changes, which ends a hold without a pointer-up. Only a press
// that reached free turning has a stop to send.
void Key::Release() {
    if (_hasLoopedRotation) {
        EventBus::TriggerEvent(AlarmEventConstants::StopRotateFreely);
        _hasLoopedRotation = false;
    }
    _isPointerDown = false;
}

void Key::OnFrame() {
    if (_isInputAllowed) return;
    // Counts from the press, not the release: starting at 0.5 with frames of 0.125 s, the fourth
    // frame reaches 0 and opens the key.
    _waitTime -= host::Time::Delta();
    if (_waitTime <= 0) ResetWaitTimer();
}

void Key::Reset() {
    ResetWaitTimer();
    _isPointerDown = false;
    _hasLoopedRotation = false;
}

void Key::ResetWaitTimer() {
    _isInputAllowed = true;
    _waitTime = _restrictInputDelayTime;
}

}  // namespace Puzzle_Games::Alarm::Scripts
