/*
 * Keeps one looping sound in step with a puzzle's moving pieces by checking it once a frame.
 * Initialize starts the loop in Poll, which either leaves the decision to PollSoundState or, with
 * ShouldCheckSoundState off, keeps the sound stopped. Disable ends the loop through the shared
 * flag _shouldTurnOff.
 */
#include "puzzles/common/single_sound_controller_base.h"

#include "speech_sound/sound.h"

namespace Puzzle_Games {

void SingleSoundControllerBase::Describe(host::Type<SingleSoundControllerBase>& type) {
    type.About("The base of a looping sound that plays while a puzzle's pieces move.");
    type.Field("_moveClip", &SingleSoundControllerBase::_moveClip)
        .Field("ShouldCheckSoundState", &SingleSoundControllerBase::ShouldCheckSoundState)
        .Field("SoundComponent", &SingleSoundControllerBase::SoundComponent)
        .Operation("Initialize", &SingleSoundControllerBase::Initialize)
        .Operation("Play", &SingleSoundControllerBase::Play)
        .Operation("Stop", &SingleSoundControllerBase::Stop)
        .Operation("Disable", &SingleSoundControllerBase::Disable);
    type.About("_moveClip", "the clip that loops while the pieces move")
        .About("ShouldCheckSoundState", "while on, each frame decides whether the sound plays; off, it is stopped")
        .About("SoundComponent", "the Sound that plays it; none takes the one on the same object");
}

void SingleSoundControllerBase::OnEnable() {
    if (!SoundComponent) SoundComponent = GetComponent<PW::Sound>();
}

void SingleSoundControllerBase::Initialize() {
    // Cleared before the routine starts, or a loop begun after Disable would end at its first
    // check. Each call starts another loop, and they share this flag.
    _shouldTurnOff = false;
    StartRoutine(Poll());
}

host::Routine SingleSoundControllerBase::Poll() {
    while (!_shouldTurnOff) {
        if (ShouldCheckSoundState) {
            PollSoundState();
        } else {
            Stop();
        }
        // Without this wait the loop would never give control back to the frame.
        co_await host::NextFrame();
    }
}

void SingleSoundControllerBase::Play() {
    // The check for a playing sound makes repeated calls harmless: a call on every frame does not
    // start the clip over.
    if (SoundComponent && !SoundComponent->IsPlaying()) SoundComponent->Play(_moveClip, true, 0);
}

void SingleSoundControllerBase::Stop() {
    if (SoundComponent && SoundComponent->IsPlaying()) SoundComponent->Stop();
}

void SingleSoundControllerBase::Disable() {
    // The loop sees the flag at its next check and ends without polling again, so it does not
    // restart the sound stopped here.
    _shouldTurnOff = true;
    Stop();
}

}  // namespace Puzzle_Games
