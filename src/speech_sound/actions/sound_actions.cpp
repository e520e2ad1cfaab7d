/*
 * Lets action lists start, fade, stop and mix audio. Where an action has targets to look up,
 * AssignValues settles them from parameters, constant IDs or authored fields, and Run works on the
 * result. The first Run makes the change and returns either a wait or the end; a second call
 * mostly just ends the action, except that a playing Sound is polled until it falls silent. Skip,
 * where defined here, brings about the lasting effect without the wait, or cuts a sound short.
 */
#include "speech_sound/actions/sound_actions.h"

#include "characters/footstep_sounds.h"
#include "characters/player.h"
#include "core/kick_starter.h"
#include "core/scene_settings.h"
#include "core/state_handler.h"
#include "host/objects/fields.h"
#include "persistence/options.h"
#include "speech_sound/sound.h"

namespace PW {

// ActionSound

ActionSound::ActionSound()
    : Action(ActionCategory::Sound, "Play",
             "Triggers a Sound object to start playing. Can be used to fade sounds in or out.") {}

// The runtime target is left out of the registered fields, since AssignValues works it out.
void ActionSound::Describe(host::Type<ActionSound>& type) {
    PW_FIELDS(type.Base<Action>(), soundObject, constantID, parameterID, audioClip, audioClipParameterID, soundAction,
              fadeTime, loop, ignoreIfPlaying, affectChildren, autoEndOtherMusicWhenPlayed);
    type.About("soundObject", "the Sound that it acts on; without one, audioClip plays on the scene's defaultSound")
        .About("constantID", "the constant identifier of a Sound to use instead, or 0")
        .About("parameterID", "the list's parameter that names the Sound instead, or -1")
        .About("audioClip", "a clip that the Sound plays from now on; none keeps its own")
        .About("audioClipParameterID", "the list's parameter that sets audioClip instead, or -1")
        .About("soundAction", "play it, fade it in, fade it out, or stop it")
        .About("fadeTime", "seconds of the fade; 0 or less plays or stops it at once")
        .About("loop", "it plays over and over, and the action does not wait for it")
        .About("ignoreIfPlaying", "nothing happens while the Sound already plays audioClip, or anything without one")
        .About("affectChildren", "with Stop, the Sounds on the objects just below it stop too")
        .About("autoEndOtherMusicWhenPlayed", "a Music sound that starts fades out every other Music sound");
}

// The clip is settled first because the fallback depends on it: the scene's default sound is used
// when no Sound was found and there is a clip to play on it. With neither, runtimeSound stays
// empty and Run does nothing.
void ActionSound::AssignValues(const ActionParameters* parameters) {
    audioClip = AssignObject(parameters, audioClipParameterID, audioClip);
    runtimeSound = AssignFile(parameters, parameterID, constantID, soundObject);
    if (!runtimeSound && audioClip) runtimeSound = KickStarter::sceneSettings()->defaultSound;
}

// isRunning must be tested before soundAction, or each later call would start the sound again.
float ActionSound::Run() {
    if (!runtimeSound) return Finish();
    // A fade-out has had its full timed wait by now and ends here. Playing and fading in have no
    // fixed length, so they wait for as long as the Sound reports that it is playing.
    if (isRunning) return soundAction != SoundAction::FadeOut && runtimeSound->IsPlaying() ? Wait() : Finish();
    if (soundAction == SoundAction::Stop) {
        Stop();
        return Finish();
    }
    if (soundAction != SoundAction::FadeOut) return Play();
    runtimeSound->FadeOut(fadeTime);
    // With willWait and a fadeTime of 2 the action waits 2 seconds; with 0 there is no fade to
    // wait for.
    return willWait && fadeTime > 0 ? Wait(fadeTime) : Finish();
}

// Starts the Sound, with or without a fade. The steps run in order: leave early, change the clip,
// quiet other music, then start.
float ActionSound::Play() {
    // Tested before the clip is changed, so an ignored request leaves the source and the other
    // music as they were.
    if (ignoreIfPlaying && (audioClip ? runtimeSound->IsPlaying(audioClip) : runtimeSound->IsPlaying()))
        return Finish();
    // The new clip stays on the source after this action ends. Without audioClip the source keeps
    // the one it has.
    if (const auto source = runtimeSound->audioSource(); source && audioClip) source->clip = audioClip;
    if (runtimeSound->soundType == SoundType::Music && autoEndOtherMusicWhenPlayed) {
        // Every Sound known to the state handler gets the call, runtimeSound included; it is
        // passed along so that it can be told apart from the older music.
        for (Sound* other : KickStarter::stateHandler()->Sounds()) other->EndOld(SoundType::Music, runtimeSound);
    }
    // A fade-in of 0 seconds or less becomes a plain Play.
    soundAction == SoundAction::FadeIn&& fadeTime > 0 ? runtimeSound->FadeIn(fadeTime, loop) : runtimeSound->Play(loop);
    // A looping sound would keep the polling in Run going without end, so the action does not wait
    // for it, even with willWait.
    return willWait && !loop ? Wait() : Finish();
}

// Stops the Sound and, with affectChildren, those one level below it; grandchildren are not
// visited.
void ActionSound::Stop() const {
    // The children are gathered before the first Stop, so nothing is asked of runtimeSound's
    // object afterwards. Entries that are empty by the time the loop reaches them are passed over.
    const auto children =
        affectChildren ? runtimeSound->GetObject().Children() : std::vector<host::Ref<host::Object>>();
    runtimeSound->Stop();
    for (const auto& child : children) {
        if (const auto sound = child ? child->GetComponent<Sound>() : nullptr) sound->Stop();
    }
}

// Carries out what outlasts the moment: fade-outs, stops and looping sounds. A sound that would
// play once is not started.
void ActionSound::Skip() {
    // Cleared so that Run acts instead of polling or finishing, as it would if the skip came
    // during a wait.
    isRunning = false;
    if (soundAction == SoundAction::FadeOut || soundAction == SoundAction::Stop || loop) Run();
    // Run may have begun a wait, for example 2 seconds for a fade-out. Its return value is dropped
    // here, so the flag must be cleared as well.
    isRunning = false;
}

// ActionSoundShot

ActionSoundShot::ActionSoundShot()
    : Action(ActionCategory::Sound, "Play one-shot", "Plays an AudioClip once without the need for a Sound object.") {}

void ActionSoundShot::Describe(host::Type<ActionSoundShot>& type) {
    PW_FIELDS(type.Base<Action>(), audioClip, audioClipParameterID, audioSource, audioSourceConstantID,
              audioSourceParameterID, origin, constantID, parameterID);
    type.About("audioClip", "the clip that it plays once, at the options' effects volume")
        .About("audioClipParameterID", "the list's parameter that sets audioClip instead, or -1")
        .About("audioSource", "the audio source that plays it; without one, it plays at origin")
        .About("audioSourceConstantID", "the constant identifier of an audio source to use instead, or 0")
        .About("audioSourceParameterID", "the list's parameter that names the audio source instead, or -1")
        .About("origin", "where it sounds without an audio source; none for the main camera")
        .About("constantID", "the constant identifier of an origin to use instead, or 0")
        .About("parameterID", "the list's parameter that names the origin instead, or -1");
}

// The clip, the source and the origin are looked up independently. Run gives the source
// precedence, so an origin has no effect beside one.
void ActionSoundShot::AssignValues(const ActionParameters* parameters) {
    audioClip = AssignObject(parameters, audioClipParameterID, audioClip);
    runtimeAudioSource = AssignFile(parameters, audioSourceParameterID, audioSourceConstantID, audioSource);
    runtimeOrigin = AssignFile(parameters, parameterID, constantID, origin);
}

// Being called while running means that the clip's length has passed, so the action ends without
// playing it again.
float ActionSoundShot::Run() {
    if (isRunning || !audioClip) return Finish();
    if (runtimeAudioSource) {
        runtimeAudioSource->PlayOneShot(audioClip, Options::GetSFXVolume());
    } else {
        // The place falls back from the origin to the main camera, and to the zero point when
        // there is no camera either.
        const auto place = runtimeOrigin ? runtimeOrigin : KickStarter::CameraMainTransform();
        host::AudioSource::PlayAtPoint(audioClip, place ? place->Position() : host::Vec3(0), Options::GetSFXVolume());
    }
    // Waits by the clock: a 3-second clip gives a single wait of 3 seconds, without a look at
    // whether the source is still playing.
    return willWait && audioClip->Length() > 0 ? Wait(audioClip->Length()) : Finish();
}

// Cuts short a clip that was played at a point. One given to an audio source is left to play out,
// and a clip not yet started is not played.
void ActionSoundShot::Skip() {
    if (!audioClip || runtimeAudioSource) return;
    for (const auto& source : host::FindAll<host::AudioSource>()) {
        // Run keeps no handle to what PlayAtPoint started, so the source is sought by its clip.
        // Sources that belong to a Sound are excluded, and the search ends at the first match.
        if (source->clip == audioClip && source->IsPlaying() && !source->GetComponent<Sound>()) return source->Stop();
    }
}

// ActionVolume

ActionVolume::ActionVolume()
    : Action(ActionCategory::Sound, "Change volume", "Alters the 'relative volume' of any Sound object.") {}

void ActionVolume::Describe(host::Type<ActionVolume>& type) {
    PW_FIELDS(type.Base<Action>(), soundObject, constantID, parameterID, newRelativeVolume,
              newRelativeVolumeParameterID, changeTime, changeTimeParameterID);
    type.About("soundObject", "the Sound whose relative volume it changes")
        .About("constantID", "the constant identifier of a Sound to use instead, or 0")
        .About("parameterID", "the list's parameter that names the Sound instead, or -1")
        .About("newRelativeVolume", "the Sound's new relative volume, from 0 to 1")
        .About("newRelativeVolumeParameterID", "the list's parameter that sets newRelativeVolume instead, or -1")
        .About("changeTime", "seconds that the change takes; 0 or less changes it at once")
        .About("changeTimeParameterID", "the list's parameter that sets changeTime instead, or -1");
}

// The authored numbers serve as the fallback and are overwritten with the result, whereas
// soundObject is kept apart from runtimeSound.
void ActionVolume::AssignValues(const ActionParameters* parameters) {
    runtimeSound = AssignFile(parameters, parameterID, constantID, soundObject);
    newRelativeVolume = AssignFloat(parameters, newRelativeVolumeParameterID, newRelativeVolume);
    changeTime = AssignFloat(parameters, changeTimeParameterID, changeTime);
}

// The Sound carries out the change over changeTime by itself; the action merely waits alongside,
// and the second call ends it.
float ActionVolume::Run() {
    if (isRunning || !runtimeSound) return Finish();
    runtimeSound->ChangeRelativeVolume(newRelativeVolume, changeTime);
    return willWait && changeTime > 0 ? Wait(changeTime) : Finish();
}

// Sets the target volume without passing changeTime, whether or not Run has already begun the
// change.
void ActionVolume::Skip() {
    if (runtimeSound) runtimeSound->ChangeRelativeVolume(newRelativeVolume);
}

// ActionFootstepSounds

ActionFootstepSounds::ActionFootstepSounds()
    : Action(ActionCategory::Sound, "Change footsteps", "Changes the sounds used by a FootstepSounds component.") {}

void ActionFootstepSounds::Describe(host::Type<ActionFootstepSounds>& type) {
    PW_FIELDS(type.Base<Action>(), footstepSounds, constantID, parameterID, isPlayer, playerID, footstepSoundType,
              newSounds);
    type.About("footstepSounds", "the FootstepSounds whose clips it replaces")
        .About("constantID", "the constant identifier of a FootstepSounds to use instead, or 0")
        .About("parameterID", "the list's parameter that names it, or with isPlayer the player's ID; -1 for none")
        .About("isPlayer", "it changes the FootstepSounds on or below a player, not footstepSounds")
        .About("playerID", "with isPlayer and player switching, the player by ID; -1 for the active player")
        .About("footstepSoundType", "whether it replaces the walking clips or the running ones")
        .About("newSounds", "the clips that it plays from now on");
}

// For a player, parameterID selects the player and not the component, which is then searched for
// on the player and below. Without a player the target is cleared, so one from an earlier run is
// not reused.
void ActionFootstepSounds::AssignValues(const ActionParameters* parameters) {
    if (!isPlayer) {
        runtimeFootstepSounds = AssignFile(parameters, parameterID, constantID, footstepSounds);
        return;
    }
    const auto player = AssignPlayer(playerID, parameters, parameterID);
    runtimeFootstepSounds = player ? player->GetComponentInChildren<FootstepSounds>() : nullptr;
}

// Replaces one of the two sets and leaves the other alone. The clips are not added to the old
// ones, so an empty newSounds leaves that set empty. Any type but Walk goes to the running clips.
float ActionFootstepSounds::Run() {
    if (!runtimeFootstepSounds) {
        LogWarning("No FootstepSounds component set.");
    } else if (footstepSoundType == FootstepSoundType::Walk) {
        runtimeFootstepSounds->footstepSounds = newSounds;
    } else {
        runtimeFootstepSounds->runSounds = newSounds;
    }
    return Finish();
}

// ActionMixerSnapshot

void SnapshotMix::Describe(host::Type<SnapshotMix>& type) {
    type.About("One snapshot of a mixer's blend, with its share.");
    PW_FIELDS(type, snapshot, weight);
    type.About("snapshot", "the mixer's snapshot; none leaves it out")
        .About("weight", "its share of the blend, against the weights of the others");
}

ActionMixerSnapshot::ActionMixerSnapshot()
    : Action(ActionCategory::Sound, "Set Mixer snapshot",
             "Transitions to a single or multiple Audio Mixer snapshots.") {}

void ActionMixerSnapshot::Describe(host::Type<ActionMixerSnapshot>& type) {
    PW_FIELDS(type.Base<Action>(), numSnapshots, snapshot, audioMixer, snapshotMixes, changeTime);
    type.About("numSnapshots", "1 goes to snapshot; any other number blends snapshotMixes")
        .About("snapshot", "the snapshot that it goes to, with numSnapshots 1")
        .About("audioMixer", "the mixer whose snapshots snapshotMixes blends; without one, the blend does nothing")
        .About("snapshotMixes", "the snapshots to blend, with their weights, when numSnapshots is not 1")
        .About("changeTime", "seconds that the change takes");
}

// numSnapshots is not set here and keeps its default; CreateNew_Mix, which builds on this, sets it
// afterwards.
std::shared_ptr<ActionMixerSnapshot> ActionMixerSnapshot::CreateNew_Single(
    std::shared_ptr<host::AudioMixerSnapshot> target, float transitionTime, bool waitUntilFinish) {
    auto action = CreateNew<ActionMixerSnapshot>();
    action->snapshot = std::move(target);
    action->changeTime = transitionTime;
    action->willWait = waitUntilFinish;
    return action;
}

// The count decides which path Transition takes: three mixes give 3 and a blend, while one mix
// gives 1 and a plain transition.
std::shared_ptr<ActionMixerSnapshot> ActionMixerSnapshot::CreateNew_Mix(std::vector<SnapshotMix> mixes,
                                                                        std::shared_ptr<host::AudioMixer> mixer,
                                                                        float transitionTime, bool waitUntilFinish) {
    // A single mix must also be put in snapshot, because the path for a count of 1 does not read
    // snapshotMixes. This has to happen before mixes is moved from below.
    auto action =
        CreateNew_Single(mixes.size() == 1 ? mixes.front().snapshot : nullptr, transitionTime, waitUntilFinish);
    action->numSnapshots = static_cast<int>(mixes.size());
    action->snapshotMixes = std::move(mixes);
    action->audioMixer = std::move(mixer);
    return action;
}

// Starts the transition once; the next call comes after the wait and just ends the action.
float ActionMixerSnapshot::Run() {
    if (isRunning) return Finish();
    Transition(changeTime);
    return willWait && changeTime > 0 ? Wait(changeTime) : Finish();
}

// Takes either the single snapshot or the blend, never both. A lone snapshot needs no audioMixer,
// while a blend without one is dropped silently.
void ActionMixerSnapshot::Transition(float seconds) const {
    if (numSnapshots == 1)
        return snapshot ? snapshot->TransitionTo(seconds) : LogWarning("No Audio Mixer Snapshot assigned.");
    std::vector<host::AudioMixer::Blend> blends;
    for (const auto& mix : snapshotMixes) {
        // Entries without a snapshot are left out and the remaining weights are passed on
        // unchanged: weights 1 and 3 stay 1 and 3. The blend holds raw pointers, which
        // snapshotMixes keeps valid during the call.
        if (mix.snapshot) blends.push_back({mix.snapshot.get(), mix.weight});
    }
    if (audioMixer) audioMixer->TransitionTo(blends, seconds);
}

}  // namespace PW
