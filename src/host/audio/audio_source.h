#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "host/audio/audio_clip.h"
#include "host/audio/audio_mixer.h"
#include "host/objects/object.h"

namespace host {

struct Voice;

/// Plays one clip at a time, and any number of one-shots over it. The time scale never affects it.
/// Disabling it stops it.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);
    /// Plays a clip once at a point of the world, from an object that then removes itself.
    static void PlayAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3 position, float volume = 1);

    std::shared_ptr<AudioClip> clip;  ///< Changing it stops what is playing.
    bool loop = false;
    bool playOnWake = true;  ///< Plays when the source has become enabled, from the end of that frame.
    bool mute = false;
    bool ignoreListenerPause = false;
    float volume = 1;
    float pitch = 1;
    float spatialBlend = 0;  ///< 0 ignores where the source is; 1 is wholly by distance and direction.
    float minDistance = 1;   ///< Full volume within this.
    float maxDistance = 500;
    std::shared_ptr<AudioMixerGroup> outputGroup;

    /// Plays from the position set since the last play, else from a pause, else from the start.
    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);
    /// Stops the one-shots too, and rewinds.
    void Stop();
    void Pause();
    void UnPause();
    /// True for one-shots too; false while the source or the listener is paused.
    bool IsPlaying() const;

    /// In sample frames at the clip's own rate.
    int TimeSamples() const;
    void SetTimeSamples(int position);
    /// In seconds.
    float Time() const;
    void SetTime(float seconds);
    /// The last samples that it put out, after its volume.
    const std::array<float, 64>& OutputData() const { return output_; }

protected:
    int ExecutionOrder() const override { return hostOrder; }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    bool IsFrozen() const;
    bool HasMainVoice() const;

    std::shared_ptr<Voice> voice_;
    std::vector<std::shared_ptr<Voice>> oneShots_;
    std::optional<int> startSample_;
    bool paused_ = false;
    bool autoPlayPending_ = false;
    std::array<float, 64> output_{};
};

/// Where spatial sounds are heard from: the first enabled one, else the main camera.
class AudioListener : public Component {
public:
    static void Describe(Type<AudioListener>& type);
    /// Freezes every source that does not ignore it.
    static bool IsPaused();
    static void SetPaused(bool paused);

protected:
    int ExecutionOrder() const override { return hostOrder; }
    void OnEnable() override;
    void OnDisable() override;
};

/// The mix of all sources. The sound card draws it out; without one it advances with the frame clock.
class AudioOutput {
public:
    static constexpr int frequency = 44100;

    /// Sends the mix to the sound card from now on. False, and silence, without one.
    static bool OpenDevice();
    /// The left and right samples, interleaved, that the last frame put out; none with a sound card.
    static std::span<const float> LastFrame();
};

}  // namespace host
