#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "host/audio/audio_source.h"
#include "host/objects/registry.h"
#include "host/objects/world.h"

namespace host {

/// One playing of one clip. The sound card's thread mixes it, so what is not atomic here is touched
/// only under the system's lock.
struct Voice {
    Voice(std::shared_ptr<AudioClip> playedClip, int firstSample, float scale);

    /// Adds its next stretch to `mix`.
    void MixInto(std::span<float> mix, std::vector<float>& scratch);

    const std::shared_ptr<AudioClip> clip;
    const std::unique_ptr<AudioClip::Reader> reader;
    const float volumeScale;

    std::atomic<double> position;
    std::atomic<bool> finished = false;
    bool loop = false;
    bool frozen = true;  ///< Until its source's settings have first been passed on.
    float pitch = 1;
    Vec2 gain{0};                   ///< Left and right.
    std::optional<Vec2> mixedGain;  ///< The last stretch's, from which the next one ramps.
    std::array<float, 64> output{};
};

/// Passes the sources' settings to their voices each frame, and mixes the voices.
class AudioSystem : public Service {
public:
    static AudioSystem& Get() { return PerRun<AudioSystem>(); }

    ~AudioSystem() override;

    void Run(Phase phase) override;
    std::shared_ptr<Voice> StartVoice(const std::shared_ptr<AudioClip>& clip, int firstSample, float volumeScale);
    void Seek(Voice& voice, int sample);
    bool OpenDevice();

    Registry<AudioSource> sources;
    Registry<AudioListener> listeners;
    bool isListenerPaused = false;
    std::vector<float> lastFrame;

private:
    void UpdateVoices(AudioSource& source);
    Vec2 GainOf(const AudioSource& source) const;
    void Mix(std::span<float> mix);

    std::mutex mutex_;
    std::vector<std::shared_ptr<Voice>> voices_;
    std::vector<float> scratch_;
    unsigned device_ = 0;
    double owedFrames_ = 0;
};

}  // namespace host
