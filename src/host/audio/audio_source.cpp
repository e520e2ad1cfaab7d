/*
 * Keeps a source's play, pause and seek state, and starts and stops its voices. `Play` and
 * `PlayOneShot` ask `AudioSystem` for a shared `Voice`, and the source stops a sound by letting go
 * of its pointer. Settings such as volume and pitch are plain fields that reach the voices when
 * the system next runs its Present phase, so a new voice stays silent until then. Enabling and
 * disabling put sources and listeners on and off the system's lists.
 */
#include "host/audio/audio_source.h"

#include "host/audio/audio_system.h"
#include "host/objects/type.h"

namespace host {
namespace {

Routine DestroyWhenSilent(Ref<AudioSource> source) {
    // `IsPlaying` is false during a listener pause as well, so without the second test a pause
    // would destroy the object in the middle of its sound.
    co_await Until([&] { return !source->IsPlaying() && !AudioListener::IsPaused(); });
    source->GetObject().Destroy();
}

}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
    type.About("Plays a sound file from its object.");
    // `PlayOneShot` goes in through a lambda because a pointer to the method would lose the
    // default `volumeScale`.
    type.Field("clip", &AudioSource::clip)
        .Field("loop", &AudioSource::loop)
        .Field("playOnWake", &AudioSource::playOnWake)
        .Field("mute", &AudioSource::mute)
        .Field("ignoreListenerPause", &AudioSource::ignoreListenerPause)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("outputGroup", &AudioSource::outputGroup)
        .Operation("Play", &AudioSource::Play)
        .Operation("PlayOneShot",
                   [](AudioSource& self, const std::shared_ptr<AudioClip>& shot) { self.PlayOneShot(shot); })
        .Operation("Stop", &AudioSource::Stop)
        .Operation("Pause", &AudioSource::Pause)
        .Operation("UnPause", &AudioSource::UnPause);
    type.About("clip", "the clip it plays; changing it stops what is playing")
        .About("loop", "the clip starts again when it ends")
        .About("playOnWake", "it plays once it has been turned on, from the end of that frame")
        .About("mute", "it plays silently")
        .About("ignoreListenerPause", "it plays on while audio is paused")
        .About("volume", "its volume, from 0 to 1")
        .About("pitch", "its pitch and speed, 1 for as recorded")
        .About("spatialBlend", "0 ignores where it is; 1 is wholly by distance and direction")
        .About("minDistance", "within this it plays at full volume, in scene units")
        .About("maxDistance", "beyond this it grows no quieter, in scene units")
        .About("outputGroup", "the mixer group it plays through");
}

void AudioSource::PlayAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3 position, float volume) {
    if (!clip) return;
    const auto object = Object::Create("One-shot sound");
    object->SetPosition(position);
    const auto source = object->AddComponent<AudioSource>();
    source->spatialBlend = 1;
    source->volume = volume;
    source->PlayOneShot(clip);
    source->StartRoutine(DestroyWhenSilent(source));
}

void AudioSource::OnEnable() {
    AudioSystem::Get().sources.Add(this);
    // Only noted here; the system's next Present phase looks at `playOnWake` and plays, so code
    // may still change that field or call `Play` first. A clip assigned after this does not start
    // by itself.
    autoPlayPending_ = clip != nullptr;
}

void AudioSource::OnDisable() {
    AudioSystem::Get().sources.Remove(this);
    Stop();
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    autoPlayPending_ = false;
    // A paused voice that still belongs to the clip just carries on. The flag is cleared even when
    // there is no such voice, or the new one would start frozen.
    if (std::exchange(paused_, false) && HasMainVoice()) return;
    // Replacing `voice_` drops the one that was playing, so `Play` on a playing source starts it
    // over.
    voice_ = clip ? AudioSystem::Get().StartVoice(clip, startSample_.value_or(0), 1) : nullptr;
    startSample_.reset();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (oneShot && IsActiveAndEnabled()) oneShots_.push_back(AudioSystem::Get().StartVoice(oneShot, 0, volumeScale));
}

void AudioSource::Stop() {
    voice_ = nullptr;
    oneShots_.clear();
    startSample_.reset();
    paused_ = autoPlayPending_ = false;
    output_.fill(0);
}

// Without a main voice this does nothing to one-shots; with one, they freeze along with it.
void AudioSource::Pause() { paused_ = HasMainVoice(); }

void AudioSource::UnPause() { paused_ = false; }

bool AudioSource::IsFrozen() const {
    return paused_ || (!ignoreListenerPause && (AudioListener::IsPaused() || World::Current().IsHeld()));
}

// Comparing the clips makes a changed `clip` count as stopped at once, before `UpdateVoices` drops
// the old voice.
bool AudioSource::HasMainVoice() const { return voice_ && voice_->clip == clip && !voice_->finished; }

bool AudioSource::IsPlaying() const {
    return !IsFrozen() &&
           (HasMainVoice() || std::ranges::any_of(oneShots_, [](const auto& shot) { return !shot->finished; }));
}

int AudioSource::TimeSamples() const { return HasMainVoice() ? ToInt(voice_->position) : startSample_.value_or(0); }

void AudioSource::SetTimeSamples(int position) {
    // Kept until the frame ends even while playing, because a caller may set the position and then call `Play`.
    startSample_ = std::max(position, 0);
    // Moves the voice that is already sounding; a paused one then resumes from the new place.
    if (HasMainVoice()) AudioSystem::Get().Seek(*voice_, position);
}

float AudioSource::Time() const {
    return clip ? static_cast<float>(TimeSamples()) / static_cast<float>(clip->Frequency()) : 0;
}

void AudioSource::SetTime(float seconds) {
    // Rounds to the nearest frame: at 44100 Hz, 0.5 seconds is frame 22050, which `Time` reads
    // back as 0.5.
    if (clip) SetTimeSamples(RoundToInt(seconds * static_cast<float>(clip->Frequency())));
}

bool AudioListener::IsPaused() { return AudioSystem::Get().isListenerPaused; }

void AudioListener::SetPaused(bool paused) { AudioSystem::Get().isListenerPaused = paused; }

void AudioListener::OnEnable() { AudioSystem::Get().listeners.Add(this); }

void AudioListener::OnDisable() { AudioSystem::Get().listeners.Remove(this); }

}  // namespace host

namespace host {

void AudioListener::Describe(Type<AudioListener>& type) {
    type.About("Where spatial sounds are heard from; without one, the main camera.");
}

}  // namespace host
