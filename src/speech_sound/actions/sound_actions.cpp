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

void ActionSound::Describe(host::Type<ActionSound>& type) {
    PW_FIELDS(type.Base<Action>(), soundObject, constantID, parameterID, audioClip, audioClipParameterID, soundAction,
              fadeTime, loop, ignoreIfPlaying, affectChildren, autoEndOtherMusicWhenPlayed);
}

void ActionSound::AssignValues(const ActionParameters* parameters) {
    audioClip = AssignObject(parameters, audioClipParameterID, audioClip);
    runtimeSound = AssignFile(parameters, parameterID, constantID, soundObject);
    if (!runtimeSound && audioClip) runtimeSound = KickStarter::sceneSettings()->defaultSound;
}

float ActionSound::Run() {
    if (!runtimeSound) return Finish();
    if (isRunning) return soundAction != SoundAction::FadeOut && runtimeSound->IsPlaying() ? Wait() : Finish();
    if (soundAction == SoundAction::Stop) {
        Stop();
        return Finish();
    }
    if (soundAction != SoundAction::FadeOut) return Play();
    runtimeSound->FadeOut(fadeTime);
    return willWait && fadeTime > 0 ? Wait(fadeTime) : Finish();
}

float ActionSound::Play() {
    if (ignoreIfPlaying && (audioClip ? runtimeSound->IsPlaying(audioClip) : runtimeSound->IsPlaying()))
        return Finish();
    if (const auto source = runtimeSound->audioSource(); source && audioClip) source->clip = audioClip;
    if (runtimeSound->soundType == SoundType::Music && autoEndOtherMusicWhenPlayed) {
        for (Sound* other : KickStarter::stateHandler()->Sounds()) other->EndOld(SoundType::Music, runtimeSound);
    }
    soundAction == SoundAction::FadeIn&& fadeTime > 0 ? runtimeSound->FadeIn(fadeTime, loop) : runtimeSound->Play(loop);
    return willWait && !loop ? Wait() : Finish();
}

void ActionSound::Stop() const {
    const auto children =
        affectChildren ? runtimeSound->GetObject().Children() : std::vector<host::Ref<host::Object>>();
    runtimeSound->Stop();
    for (const auto& child : children) {
        if (const auto sound = child ? child->GetComponent<Sound>() : nullptr) sound->Stop();
    }
}

void ActionSound::Skip() {
    isRunning = false;
    if (soundAction == SoundAction::FadeOut || soundAction == SoundAction::Stop || loop) Run();
    isRunning = false;
}

// ActionSoundShot

ActionSoundShot::ActionSoundShot()
    : Action(ActionCategory::Sound, "Play one-shot", "Plays an AudioClip once without the need for a Sound object.") {}

void ActionSoundShot::Describe(host::Type<ActionSoundShot>& type) {
    PW_FIELDS(type.Base<Action>(), audioClip, audioClipParameterID, audioSource, audioSourceConstantID,
              audioSourceParameterID, origin, constantID, parameterID);
}

void ActionSoundShot::AssignValues(const ActionParameters* parameters) {
    audioClip = AssignObject(parameters, audioClipParameterID, audioClip);
    runtimeAudioSource = AssignFile(parameters, audioSourceParameterID, audioSourceConstantID, audioSource);
    runtimeOrigin = AssignFile(parameters, parameterID, constantID, origin);
}

float ActionSoundShot::Run() {
    if (isRunning || !audioClip) return Finish();
    if (runtimeAudioSource) {
        runtimeAudioSource->PlayOneShot(audioClip, Options::GetSFXVolume());
    } else {
        const auto place = runtimeOrigin ? runtimeOrigin : KickStarter::CameraMainTransform();
        host::AudioSource::PlayAtPoint(audioClip, place ? place->Position() : host::Vec3(0), Options::GetSFXVolume());
    }
    return willWait && audioClip->Length() > 0 ? Wait(audioClip->Length()) : Finish();
}

void ActionSoundShot::Skip() {
    if (!audioClip || runtimeAudioSource) return;
    for (const auto& source : host::FindAll<host::AudioSource>()) {
        if (source->clip == audioClip && source->IsPlaying() && !source->GetComponent<Sound>()) return source->Stop();
    }
}

// ActionVolume

ActionVolume::ActionVolume()
    : Action(ActionCategory::Sound, "Change volume", "Alters the 'relative volume' of any Sound object.") {}

void ActionVolume::Describe(host::Type<ActionVolume>& type) {
    PW_FIELDS(type.Base<Action>(), soundObject, constantID, parameterID, newRelativeVolume,
              newRelativeVolumeParameterID, changeTime, changeTimeParameterID);
}

void ActionVolume::AssignValues(const ActionParameters* parameters) {
    runtimeSound = AssignFile(parameters, parameterID, constantID, soundObject);
    newRelativeVolume = AssignFloat(parameters, newRelativeVolumeParameterID, newRelativeVolume);
    changeTime = AssignFloat(parameters, changeTimeParameterID, changeTime);
}

float ActionVolume::Run() {
    if (isRunning || !runtimeSound) return Finish();
    runtimeSound->ChangeRelativeVolume(newRelativeVolume, changeTime);
    return willWait && changeTime > 0 ? Wait(changeTime) : Finish();
}

void ActionVolume::Skip() {
    if (runtimeSound) runtimeSound->ChangeRelativeVolume(newRelativeVolume);
}

// ActionFootstepSounds

ActionFootstepSounds::ActionFootstepSounds()
    : Action(ActionCategory::Sound, "Change footsteps", "Changes the sounds used by a FootstepSounds component.") {}

void ActionFootstepSounds::Describe(host::Type<ActionFootstepSounds>& type) {
    PW_FIELDS(type.Base<Action>(), footstepSounds, constantID, parameterID, isPlayer, playerID, footstepSoundType,
              newSounds);
}

void ActionFootstepSounds::AssignValues(const ActionParameters* parameters) {
    if (!isPlayer) {
        runtimeFootstepSounds = AssignFile(parameters, parameterID, constantID, footstepSounds);
        return;
    }
    const auto player = AssignPlayer(playerID, parameters, parameterID);
    runtimeFootstepSounds = player ? player->GetComponentInChildren<FootstepSounds>() : nullptr;
}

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

void SnapshotMix::Describe(host::Type<SnapshotMix>& type) { PW_FIELDS(type, snapshot, weight); }

ActionMixerSnapshot::ActionMixerSnapshot()
    : Action(ActionCategory::Sound, "Set Mixer snapshot",
             "Transitions to a single or multiple Audio Mixer snapshots.") {}

void ActionMixerSnapshot::Describe(host::Type<ActionMixerSnapshot>& type) {
    PW_FIELDS(type.Base<Action>(), numSnapshots, snapshot, audioMixer, snapshotMixes, changeTime);
}

std::shared_ptr<ActionMixerSnapshot> ActionMixerSnapshot::CreateNew_Single(
    std::shared_ptr<host::AudioMixerSnapshot> target, float transitionTime, bool waitUntilFinish) {
    auto action = CreateNew<ActionMixerSnapshot>();
    action->snapshot = std::move(target);
    action->changeTime = transitionTime;
    action->willWait = waitUntilFinish;
    return action;
}

std::shared_ptr<ActionMixerSnapshot> ActionMixerSnapshot::CreateNew_Mix(std::vector<SnapshotMix> mixes,
                                                                        std::shared_ptr<host::AudioMixer> mixer,
                                                                        float transitionTime, bool waitUntilFinish) {
    auto action =
        CreateNew_Single(mixes.size() == 1 ? mixes.front().snapshot : nullptr, transitionTime, waitUntilFinish);
    action->numSnapshots = static_cast<int>(mixes.size());
    action->snapshotMixes = std::move(mixes);
    action->audioMixer = std::move(mixer);
    return action;
}

float ActionMixerSnapshot::Run() {
    if (isRunning) return Finish();
    Transition(changeTime);
    return willWait && changeTime > 0 ? Wait(changeTime) : Finish();
}

void ActionMixerSnapshot::Transition(float seconds) const {
    if (numSnapshots == 1)
        return snapshot ? snapshot->TransitionTo(seconds) : LogWarning("No Audio Mixer Snapshot assigned.");
    std::vector<host::AudioMixer::Blend> blends;
    for (const auto& mix : snapshotMixes) {
        if (mix.snapshot) blends.push_back({mix.snapshot.get(), mix.weight});
    }
    if (audioMixer) audioMixer->TransitionTo(blends, seconds);
}

}  // namespace PW
