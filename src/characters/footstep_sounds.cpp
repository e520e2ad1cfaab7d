/*
 * Plays single footsteps through an audio source. A step begins either when the countdown in
 * `OnFrame` runs out or when something outside calls `PlayFootstep`, and both ways pass the same
 * checks on the character's state. The step then takes a clip from the walking or the running
 * list, varies its pitch and volume, plays it as a one-shot and announces it through the event
 * manager. `OnWake` has to find the audio source first, because without one no step is played.
 */
#include "characters/footstep_sounds.h"
#include "host/objects/fields.h"

#include "characters/char.h"
#include "core/event_manager.h"
#include "host/audio/audio_source.h"
#include "host/math/random.h"
#include "host/objects/time.h"
#include "speech_sound/sound.h"

namespace PW {

void FootstepSounds::Describe(host::Type<FootstepSounds>& type) {
    type.About("Plays a character's footsteps, on a timer or when its animation asks.");
    PW_FIELDS(type, footstepSounds, runSounds, soundToPlayFrom, footstepPlayMethod, character, doGroundedCheck,
              doMovementCheck, pitchVariance, volumeVariance, walkSeparationTime, runSeparationTime);
    type.Operation("PlayFootstep", &FootstepSounds::PlayFootstep);
    type.About("footstepSounds", "the walking footstep clips, one picked at random for each step")
        .About("runSounds", "the running footstep clips; empty for the walking ones")
        .About("soundToPlayFrom", "the sound that plays them")
        .About("footstepPlayMethod", "whether steps play on a timer or when the animation asks")
        .About("character", "the character whose steps they are; by default the one on its object")
        .About("doGroundedCheck", "steps play only while the character is on the ground")
        .About("doMovementCheck", "steps play only while the character walks or runs")
        .About("pitchVariance", "how much each step's pitch may differ at random")
        .About("volumeVariance", "how much each step's volume may differ at random")
        .About("walkSeparationTime", "seconds between walking steps, when played automatically")
        .About("runSeparationTime", "seconds between running steps, when played automatically");
}

void FootstepSounds::OnWake() {
    audioSource = soundToPlayFrom ? soundToPlayFrom->audioSource() : GetComponent<host::AudioSource>();
    if (!character) character = GetComponent<Char>();
    // Half an interval, so with the default 0.5 seconds the first step lands 0.25 seconds after
    // the character sets off.
    delayTime = walkSeparationTime * 0.5f;
    if (soundToPlayFrom) originalRelativeSound = soundToPlayFrom->relativeVolume;
}

void FootstepSounds::OnFrame() {
    if (footstepPlayMethod != FootstepPlayMethod::Automatically || !character) return;
    if (character->charState != CharState::Move || character->IsJumping()) {
        // Stopping or jumping rewinds the countdown, so the next walk doesn't begin with a
        // leftover fraction of the last one.
        delayTime = walkSeparationTime * 0.5f;
        return;
    }
    delayTime -= host::Time::Delta();
    if (delayTime <= 0) {
        // Set afresh rather than added to, so time overshot is dropped and one long frame gives a
        // single step, not a burst.
        delayTime = character->isRunning ? runSeparationTime : walkSeparationTime;
        PlayFootstep();
    }
}

void FootstepSounds::PlayFootstep() {
    if (!audioSource || footstepSounds.empty()) return;
    // Without a character there is nothing to check.
    if (character) {
        if (doMovementCheck && character->charState != CharState::Move) return;
        if (doGroundedCheck && !character->IsGrounded()) return;
    }
    // Without running clips a running character gets the walking ones, and the step is then also
    // reported as a walking step.
    const bool isRunning = character && character->isRunning && !runSounds.empty();
    PlaySound(isRunning ? runSounds : footstepSounds, isRunning);
}

void FootstepSounds::PlaySound(const Clips& clips, bool isRunSound) {
    if (clips.empty()) return;
    if (clips.size() == 1) {
        PlaySound(clips.front(), isRunSound);
        return;
    }
    // The draw stops short of the last clip, which is taken only as the one after a repeat.
    const int count = static_cast<int>(clips.size());
    int index = host::Random::Range(0, count - 1);
    // With three clips the draw gives 0 or 1. A 1 that follows a 1 becomes 2, and the remainder
    // keeps the index inside the list. `lastIndex` is shared by the walking and running lists.
    if (index == lastIndex) index = (index + 1) % count;
    lastIndex = index;
    PlaySound(clips[index], isRunSound);
}

void FootstepSounds::PlaySound(const std::shared_ptr<host::AudioClip>& clip, bool isRunSound) {
    if (!clip || !audioSource) return;
    audioSource->clip = clip;
    // A variance of 0.1 gives a pitch from 0.9 to 1.1. At zero the source keeps the pitch it
    // already has.
    if (pitchVariance > 0) audioSource->pitch = 1 + host::Random::Range(-pitchVariance, pitchVariance);
    // Variance only makes a step quieter: 0.2 gives a volume between 0.8 and 1.
    const float volume = volumeVariance > 0 ? 1 - host::Random::Range(0.f, volumeVariance) : 1.f;
    audioSource->PlayOneShot(clip, volume);
    // The flag is inverted here, so listeners get true for a walking step. `character` may be
    // null.
    EventManager::Call_OnPlayFootstepSound(character, this, !isRunSound, audioSource, clip);
}

}  // namespace PW
