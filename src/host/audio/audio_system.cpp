/*
 * Turns the sources' settings into sound. In each Present phase `Run` starts pending sources,
 * copies their settings into their voices and forgets the voices that were let go. `Mix` then adds
 * the live voices into one stereo buffer, called by the sound card's thread when a device is open
 * and by `Run` itself otherwise. Both threads share the voices, so the lock is held while they are
 * mixed, updated, moved or listed.
 */
#include "host/audio/audio_system.h"

#include <SDL.h>

#include "host/content/content.h"
#include "host/objects/time.h"
#include "host/register_types.h"
#include "host/render/camera.h"

namespace host {

// `playedClip` has been moved from by the time the reader is opened, so the reader comes from the
// member `clip`, which is declared before it and therefore set first.
Voice::Voice(std::shared_ptr<AudioClip> playedClip, int firstSample, float scale)
    : clip(std::move(playedClip)), reader(clip->OpenReader()), volumeScale(scale), position(firstSample) {}

void Voice::MixInto(std::span<float> mix, std::vector<float>& scratch) {
    const int length = clip->Samples();
    const std::size_t channels = clip->Channels();
    const std::size_t frames = mix.size() / 2;
    // Clip frames for each output frame: a 22050 Hz clip at pitch 1 steps by 0.5, so 1024 output
    // frames use up 512 of its own.
    const double step = static_cast<double>(pitch) * clip->Frequency() / AudioOutput::frequency;
    const double start = position;
    const double end = start + step * static_cast<double>(frames);

    // The clip's frames from `first` on, wrapped round as often as a loop needs.
    const int first = static_cast<int>(start);
    // Two more frames than the whole distance, because blending also reads the frame after the
    // last place. From 10.25 to 12.25 that makes four, 10 to 13. What lies past the end of an
    // unlooped clip stays zero.
    scratch.assign((static_cast<std::size_t>(end - first) + 2) * channels, 0.f);
    std::span<float> unread = scratch;
    for (int from = first; !unread.empty() && from < length; from = loop ? 0 : length) {
        const std::size_t count = std::min(unread.size(), (length - from) * channels);
        reader->Read(from, unread.first(count));
        unread = unread.subspan(count);
    }

    // Gain slides from the last stretch's value to the new one, since a sudden step would click. A
    // voice's first stretch has nothing to slide from and starts at its full gain.
    const Vec2 fromGain = mixedGain.value_or(gain);
    const Vec2 gainStep = (gain - fromGain) / static_cast<float>(frames);
    const float* samples = scratch.data();
    float* out = mix.data();
    for (std::size_t i = 0; i < frames; ++i) {
        const double place = start - first + step * static_cast<double>(i);
        const auto whole = static_cast<std::size_t>(place);
        const auto along = static_cast<float>(place - static_cast<double>(whole));
        const float* left = samples + whole * channels;
        // For a mono clip this is the same sample as `left`, so both sides play it.
        const float* right = left + channels - 1;
        const float leftOut =
            (*left + (left[channels] - *left) * along) * (fromGain.x + gainStep.x * static_cast<float>(i));
        *out++ += leftOut;
        *out++ += (*right + (right[channels] - *right) * along) * (fromGain.y + gainStep.y * static_cast<float>(i));
        // Keeps the last 64 left samples: of 1024 frames, frame 960 goes to slot 0 and frame 1023
        // to slot 63.
        if (frames - i <= output.size()) output[output.size() - (frames - i)] = leftOut;
    }
    mixedGain = gain;
    finished = end >= length && (!loop || length == 0);
    // A loop keeps its overshoot, so 1003.5 in a clip of 1000 frames goes on from 3.5. An empty
    // clip has finished by now, which avoids a remainder by zero.
    position = finished ? 0 : std::fmod(end, length);
}

AudioSystem::~AudioSystem() {
    // The device goes first, because its callback uses this object's voices and lock.
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioSystem::OpenDevice() {
    if (device_ != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return device_ != 0;
    SDL_AudioSpec wanted{};
    wanted.freq = AudioOutput::frequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.userdata = this;
    wanted.callback = [](void* self, Uint8* stream, int size) {
        // SDL gives the size in bytes: 1024 stereo frames are 8192 bytes, or 2048 floats.
        static_cast<AudioSystem*>(self)->Mix({reinterpret_cast<float*>(stream), size / sizeof(float)});
    };
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    // SDL opens a device paused, so it has to be set going. On failure the subsystem is given
    // back, and a later call may try again.
    device_ != 0 ? SDL_PauseAudioDevice(device_, 0) : SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return device_ != 0;
}

std::shared_ptr<Voice> AudioSystem::StartVoice(const std::shared_ptr<AudioClip>& clip, int firstSample,
                                               float volumeScale) {
    auto voice = std::make_shared<Voice>(clip, Clamp(firstSample, 0, clip->Samples()), volumeScale);
    const std::scoped_lock lock(mutex_);
    return voices_.emplace_back(std::move(voice));
}

void AudioSystem::Seek(Voice& voice, int sample) {
    // `position` is atomic, but `MixInto` reads it at its start and writes it at its end, so a
    // move in between would be lost without the lock.
    const std::scoped_lock lock(mutex_);
    voice.position = Clamp(sample, 0, voice.clip->Samples());
}

void AudioSystem::Run(Phase phase) {
    if (phase != Phase::Present) return;
    for (AudioSource* source : sources) {
        if (std::exchange(source->autoPlayPending_, false) && source->playOnWake) source->Play();
        if (source->voice_ || !source->oneShots_.empty()) UpdateVoices(*source);
    }
    {
        // A voice that no source holds any longer has been stopped.
        const std::scoped_lock lock(mutex_);
        // Runs after `UpdateVoices`, so that voices dropped there go in the same frame.
        std::erase_if(voices_, [](const auto& voice) { return voice.use_count() == 1; });
    }
    if (device_ != 0) return;

    owedFrames_ += static_cast<double>(Time::UnscaledDelta()) * AudioOutput::frequency;
    // Rounds to whole frames and carries the rest over: 727.65 owed gives 728 now and leaves -0.35
    // for the next frame, so the sound does not drift from the clock.
    const int frames = ToInt(owedFrames_ + 0.5);
    owedFrames_ -= frames;
    lastFrame.resize(2 * static_cast<std::size_t>(frames));
    Mix(lastFrame);
}

void AudioSystem::UpdateVoices(AudioSource& source) {
    if (!source.HasMainVoice()) source.voice_ = nullptr;
    // A position set while nothing plays is kept for the next `Play`.
    if (source.voice_) source.startSample_.reset();
    std::erase_if(source.oneShots_, [](const auto& voice) { return voice->finished.load(); });

    const Vec2 gain = GainOf(source);
    const std::scoped_lock lock(mutex_);
    source.output_.fill(0);
    const auto update = [&](Voice& voice, bool loop) {
        voice.loop = loop;
        voice.frozen = source.IsFrozen();
        // `MixInto` only reads forwards, so a pitch of zero or less holds the voice where it is.
        // The upper limit bounds how much of the clip one stretch reads.
        voice.pitch = source.pitch > 0 ? std::min(source.pitch, 8.f) : 0;
        voice.gain = gain * voice.volumeScale;
        if (!voice.frozen) std::ranges::transform(source.output_, voice.output, source.output_.begin(), std::plus());
    };
    if (source.voice_) update(*source.voice_, source.loop);
    for (const auto& oneShot : source.oneShots_) update(*oneShot, false);
}

Vec2 AudioSystem::GainOf(const AudioSource& source) const {
    const float volume =
        source.mute ? 0 : Clamp01(source.volume) * (source.outputGroup ? source.outputGroup->Gain() : 1);
    if (source.spatialBlend <= 0) return Vec2(volume);
    const Component* ear = listeners.IsEmpty() ? Camera::Main().Get() : static_cast<Component*>(*listeners.begin());
    if (!ear) return Vec2(volume);

    const Vec3 offset = source.GetObject().Position() - ear->GetObject().Position();
    const float distance = std::min(glm::length(offset), source.maxDistance);
    // Beyond `maxDistance` the falloff stays at its last value: with 1 and 500 it stops at 0.002.
    const float falloff = distance > source.minDistance ? source.minDistance / distance : 1;
    const float pan = glm::dot(Normalized(offset), ear->GetObject().Right());
    // With falloff 0.25, a source directly to the right (pan 1) gives 0 left and 0.25 right. At a
    // blend of 0.5 that becomes 0.5 and 0.625, before the volume.
    return volume * Lerp(Vec2(1), falloff * Vec2(Clamp01(1 - pan), Clamp01(1 + pan)), source.spatialBlend);
}

void AudioSystem::Mix(std::span<float> mix) {
    std::ranges::fill(mix, 0.f);
    const std::scoped_lock lock(mutex_);
    for (const auto& voice : voices_) {
        // `MixInto` divides by the number of frames, so an empty mix must not reach it.
        if (!mix.empty() && !voice->frozen && !voice->finished) voice->MixInto(mix, scratch_);
    }
}

bool AudioOutput::OpenDevice() { return AudioSystem::Get().OpenDevice(); }

std::span<const float> AudioOutput::LastFrame() { return AudioSystem::Get().lastFrame; }

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioListener>("AudioListener")
        .Add<AudioMixer>("AudioMixer")
        .Add<AudioMixerGroup>("AudioMixerGroup")
        .Add<AudioMixerSnapshot>("AudioMixerSnapshot")
        .Add<AudioSource>("AudioSource");
    Content::AddMediaLoader<AudioClip>({".wav", ".ogg", ".flac", ".mp3"},
                                       [](const std::string& path, std::string_view) -> std::shared_ptr<Asset> {
                                           return AudioClip::FromFile(Content::Resolve(path));
                                       });
}

}  // namespace host
