/*
 * Plays the puzzle's sounds, above all one loop shared by all the wheels. Rotators never touch the
 * sound: they send an update event, and the controller then checks the shared rotator list to see
 * if any wheel turns. A separate stop event silences the loop without that check. The gameplay
 * tester is also set up here, with the events it works with.
 */
#include "puzzles/wheels/wheels_sounds.h"

#include <algorithm>

#include "host/objects/type.h"
#include "puzzles/common/event_bus.h"
#include "puzzles/wheels/event_constants.h"
#include "puzzles/wheels/wheel_rotator.h"
#include "speech_sound/sound.h"

namespace Puzzle_Games::Wheels_Puzzle::Scripts {

using Assets::Scripts::Events::EventBus;

void WheelsAudioPanel::Describe(host::Type<WheelsAudioPanel>& type) {
    type.About("The sounds of picking a wheel up and putting it down.");
    type.Base<AudioPanel>()
        .Field("_pickClip", &WheelsAudioPanel::_pickClip)
        .Field("_putClip", &WheelsAudioPanel::_putClip)
        .Operation("PlayPickSound", &WheelsAudioPanel::PlayPickSound)
        .Operation("PlayPutSound", &WheelsAudioPanel::PlayPutSound);
    type.About("_pickClip", "played when a wheel is picked up")
        .About("_putClip", "played when a wheel is put down or placed");
}

void WheelSoundController::Describe(host::Type<WheelSoundController>& type) {
    type.About("Loops the turning sound while any wheel turns.");
    type.Field("_rotationClip", &WheelSoundController::_rotationClip)
        .Operation("UpdateSound", &WheelSoundController::UpdateSound)
        .Operation("StopSound", &WheelSoundController::StopSound);
    type.About("_rotationClip", "the sound that loops, on the Sound of the same object, while any wheel turns");
}

// Listening lasts only while the component is enabled, so events sent before then are missed. The
// sound is looked up again on each enabling until one is found.
void WheelSoundController::OnEnable() {
    if (!_soundComponent) _soundComponent = GetComponent<PW::Sound>();
    EventBus::StartListening(EventConstants::WheelsUpdateSoundEvent, this, &WheelSoundController::UpdateSound);
    EventBus::StartListening(EventConstants::WheelsStopSoundEvent, this, &WheelSoundController::StopSound);
}

void WheelSoundController::OnDisable() {
    // These calls mirror those in OnEnable, with the same event, object and method, so each
    // listener added there has its removal here.
    EventBus::StopListening(EventConstants::WheelsUpdateSoundEvent, this, &WheelSoundController::UpdateSound);
    EventBus::StopListening(EventConstants::WheelsStopSoundEvent, this, &WheelSoundController::StopSound);
}

// May be called any number of times. If one of three wheels stops, the other two keep the loop
// going; it ends when the last one stops. Without a rotator list or a sound it does nothing.
void WheelSoundController::UpdateSound() {
    if (!_wheelRotators || !_soundComponent) return;
    const bool turning =
        std::ranges::any_of(*_wheelRotators, [](const auto& rotator) { return rotator && rotator->IsRotating(); });
    if (turning) {
        // The playing check keeps a further update from starting the clip over while it is already
        // looping.
        if (!_soundComponent->IsPlaying() && _rotationClip) _soundComponent->Play(_rotationClip, true, 0);
    } else {
        StopSound();
    }
}

// Also the answer to the stop event that a jam sends. It changes no wheel's state, so the next
// update event can start the loop again if a rotator still reports that it turns.
void WheelSoundController::StopSound() {
    if (_soundComponent && _soundComponent->IsPlaying()) _soundComponent->Stop();
}

// The test-started, test-finished and reset events are also handed to the controller's base, so
// the two must go on naming the same ones.
WheelsTestGameplay::WheelsTestGameplay()
    : TestGameplayBase({EventConstants::WheelsTestStartedEvent, EventConstants::WheelsTestFinishedEvent,
                        EventConstants::WheelsFigureResetEvent, EventConstants::WheelsFigurePlacedEvent}) {}

}  // namespace Puzzle_Games::Wheels_Puzzle::Scripts

namespace Puzzle_Games::Wheels_Puzzle::Scripts {

void WheelsTestGameplay::Describe(host::Type<WheelsTestGameplay>& type) {
    type.Base<TestGameplayBase>().About("Tests the Wheels field after each move.");
}

}  // namespace Puzzle_Games::Wheels_Puzzle::Scripts
