#pragma once

#include <memory>
#include <vector>

#include "host/audio/audio_clip.h"
#include "host/audio/audio_mixer.h"

namespace PW {

/// One numbered track of the settings' music or ambience.
struct MusicStorage {
    static void Describe(host::Type<MusicStorage>& type);

    MusicStorage() = default;
    /// With an ID that is not in the list.
    explicit MusicStorage(const std::vector<int>& idArray);

    int ID = 0;
    std::shared_ptr<host::AudioClip> audioClip;
    float relativeVolume = 1;
    std::shared_ptr<host::AudioMixerGroup> overrideMixerGroup;
};

}  // namespace PW
