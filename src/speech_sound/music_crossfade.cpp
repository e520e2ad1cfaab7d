/*
 * Lets a track fade away on an audio source of its own, so that the soundtrack's source is free
 * for the next one. FadeOut builds the copy and records its starting volume and time; each _Update
 * then lowers the volume, and the last one destroys the object.
 */
#include "speech_sound/music_crossfade.h"

#include "core/enums.h"
#include "host/objects/time.h"
#include "host/objects/type.h"
#include "speech_sound/sound.h"

namespace PW {

host::Ref<MusicCrossfade> MusicCrossfade::FadeOut(const Sound& soundtrack, const host::AudioSource& source,
                                                  float fadeTime) {
    // Also keeps originalFadeTime above zero, by which _Update divides.
    if (!source.clip || fadeTime <= 0) return nullptr;
    const auto object = host::Object::Create(host::EnumName(soundtrack.soundType) + " crossfade");
    object->SetParent(&soundtrack.GetObject(), false);

    const auto copy = object->AddComponent<host::AudioSource>();
    copy->playOnWake = false;
    copy->ignoreListenerPause = soundtrack.playWhilePaused;
    copy->clip = source.clip;
    copy->outputGroup = source.outputGroup;
    copy->volume = source.volume;
    copy->loop = source.loop;
    // Takes up the track at the sample that the source has reached, so the copy goes on from
    // there.
    copy->SetTimeSamples(source.TimeSamples());
    copy->Play();

    const auto crossfade = object->AddComponent<MusicCrossfade>();
    crossfade->audioSource_ = copy;
    crossfade->fadeTime = crossfade->originalFadeTime = fadeTime;
    crossfade->originalVolume = source.volume;
    return crossfade;
}

void MusicCrossfade::_Update() {
    // Linear: from volume 0.8 over 2 seconds, 0.8 * 1 / 2 = 0.4 is left when 1 second remains.
    audioSource_->volume = originalVolume * fadeTime / originalFadeTime;
    // With no game time passing, the fixed step keeps the fade moving.
    fadeTime -= host::Time::Delta() > 0 ? host::Time::Delta() : host::Time::fixedStep;
    if (fadeTime <= 0) GetObject().DestroyNow();
}

}  // namespace PW

namespace PW {

void MusicCrossfade::Describe(host::Type<MusicCrossfade>& type) {
    type.About("A copy of a track that fades out while its soundtrack goes on to another, then goes.");
}

}  // namespace PW
