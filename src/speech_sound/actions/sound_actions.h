/*
 * Declares the list actions that play, fade or stop a sound, fire a single clip, set a sound's
 * volume, swap footstep clips and move an audio mixer to a snapshot. Each action exposes its
 * settings as public fields with defaults and does its work in Run. The first four also override
 * AssignValues, which takes the list's parameters, and hold private runtime references next to the
 * public ones. The mixer action has neither and is built through its static factories.
 */
#pragma once

#include <memory>
#include <vector>

#include "actionlists/action.h"
#include "host/audio/audio_source.h"

namespace PW {

// Forward declarations are enough, since the actions hold these types only through host::Ref; code
// that reaches into their members must include the full headers.
class FootstepSounds;
class Sound;

enum class SoundAction { Play, FadeIn, FadeOut, Stop };

class ActionSound : public Action {
public:
    static void Describe(host::Type<ActionSound>& type);

    ActionSound();

    host::Ref<Sound> soundObject;  ///< Without one, a clip plays on the scene's default sound.
    int constantID = 0;
    int parameterID = -1;
    std::shared_ptr<host::AudioClip> audioClip;  ///< Optional: replaces the sound's own.
    int audioClipParameterID = -1;
    SoundAction soundAction = SoundAction::Play;
    float fadeTime = 0;
    bool loop = false;
    bool ignoreIfPlaying = false;
    bool affectChildren = false;  ///< For `Stop`.
    bool autoEndOtherMusicWhenPlayed = true;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    void Skip() override;

private:
    float Play();
    // Being const, this cannot reassign runtimeSound or change the settings, whereas Play may do
    // both.
    void Stop() const;

    // Private beside the public soundObject, so code outside the class can set the target but
    // cannot touch the reference kept for a run.
    host::Ref<Sound> runtimeSound;
};

class ActionSoundShot : public Action {
public:
    static void Describe(host::Type<ActionSoundShot>& type);

    ActionSoundShot();

    std::shared_ptr<host::AudioClip> audioClip;
    int audioClipParameterID = -1;
    host::Ref<host::AudioSource> audioSource;  ///< Optional.
    int audioSourceConstantID = 0;
    int audioSourceParameterID = -1;
    host::Ref<host::Object> origin;  ///< Where it sounds without a source; by default at the camera.
    int constantID = 0;
    int parameterID = -1;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    void Skip() override;

private:
    host::Ref<host::AudioSource> runtimeAudioSource;
    host::Ref<host::Object> runtimeOrigin;
};

class ActionVolume : public Action {
public:
    static void Describe(host::Type<ActionVolume>& type);

    ActionVolume();

    host::Ref<Sound> soundObject;
    int constantID = 0;
    int parameterID = -1;
    float newRelativeVolume = 1;
    int newRelativeVolumeParameterID = -1;
    float changeTime = 0;
    int changeTimeParameterID = -1;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    void Skip() override;

private:
    host::Ref<Sound> runtimeSound;
};

enum class FootstepSoundType { Walk, Run };

// The only action here without its own Skip, so a skipped list gets whatever the base Action does.
class ActionFootstepSounds : public Action {
public:
    static void Describe(host::Type<ActionFootstepSounds>& type);

    ActionFootstepSounds();

    host::Ref<FootstepSounds> footstepSounds;
    int constantID = 0;
    int parameterID = -1;
    bool isPlayer = false;
    int playerID = -1;
    FootstepSoundType footstepSoundType = FootstepSoundType::Walk;
    // The pointers are shared, so the clips stay alive at least as long as this list holds them.
    std::vector<std::shared_ptr<host::AudioClip>> newSounds;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;

private:
    host::Ref<FootstepSounds> runtimeFootstepSounds;
};

struct SnapshotMix {
    static void Describe(host::Type<SnapshotMix>& type);

    std::shared_ptr<host::AudioMixerSnapshot> snapshot;
    // Entries left at the default have equal weights.
    float weight = 1;
};

class ActionMixerSnapshot : public Action {
public:
    static void Describe(host::Type<ActionMixerSnapshot>& type);
    static std::shared_ptr<ActionMixerSnapshot> CreateNew_Single(std::shared_ptr<host::AudioMixerSnapshot> target,
                                                                 float transitionTime, bool waitUntilFinish = false);
    // Unlike the single form, a mix is given its mixer explicitly, along with the weighted
    // snapshots.
    static std::shared_ptr<ActionMixerSnapshot> CreateNew_Mix(std::vector<SnapshotMix> mixes,
                                                              std::shared_ptr<host::AudioMixer> mixer,
                                                              float transitionTime, bool waitUntilFinish = false);

    ActionMixerSnapshot();

    int numSnapshots = 1;  ///< 1 for `snapshot`; more for `snapshotMixes`.
    std::shared_ptr<host::AudioMixerSnapshot> snapshot;
    std::shared_ptr<host::AudioMixer> audioMixer;
    std::vector<SnapshotMix> snapshotMixes;
    float changeTime = 0.1f;

    float Run() override;
    // Makes the transition in zero seconds, so a skipped list does not spend changeTime on the
    // blend.
    void Skip() override { Transition(0); }

private:
    // Const, because it acts on the mixer and leaves the action's own settings as they are.
    void Transition(float seconds) const;
};

}  // namespace PW
