#pragma once

#include "host/audio/audio_source.h"

namespace PW {

class Sound;

/// A copy of a track that fades out while its soundtrack goes on to another, and then removes itself.
class MusicCrossfade : public host::Component {
public:
    static void Describe(host::Type<MusicCrossfade>& type);
    /// Empty when `source` has no clip, or there is no time to fade in.
    static host::Ref<MusicCrossfade> FadeOut(const Sound& soundtrack, const host::AudioSource& source, float fadeTime);

    void _Update();

private:
    host::Ref<host::AudioSource> audioSource_;
    float fadeTime = 0;
    float originalFadeTime = 0;
    float originalVolume = 0;
};

}  // namespace PW
