/*
 * Drives one audio source through a chain of volumes. maxVolume is the target: relative volume
 * times the option's volume times the ducking under dialogue. smoothVolume follows it from frame
 * to frame, and the source gets smoothVolume, scaled by a fade while one runs. The play and stop
 * calls set up source and fade, and _Update moves them on, so no fade advances without it. Volume,
 * pause and scene events arrive through the subscriptions made in OnEnable.
 */
#include "speech_sound/sound.h"

#include "characters/player.h"
#include "core/asset_loader.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "host/objects/fields.h"
#include "host/objects/time.h"
#include "menus/fade_type.h"
#include "persistence/constant_id.h"
#include "persistence/options.h"
#include "persistence/scene_changer.h"
#include "persistence/sound_data.h"
#include "speech_sound/dialog.h"
#include "speech_sound/soundtrack.h"
#include "speech_sound/speech_manager.h"

namespace PW {

namespace {

// When true, the option's volume counts as 1 in this class, so that it is not applied a second
// time on top of the mixer. False without a settings manager.
bool MixerControlsVolume() {
    const auto settings = KickStarter::settingsManager();
    return settings && settings->volumeControl == VolumeControl::AudioMixerGroups;
}

// Looks both up and down the hierarchy. A player's sound is neither detached, matched as a
// duplicate nor destroyed by this class.
bool BelongsToPlayer(const Sound& sound) {
    return sound.GetComponentInParent<Player>() || sound.GetComponentInChildren<Player>();
}

/// 0 for a sound without one, or a player's.
int SceneIdentifierOf(const Sound& sound) {
    const auto identifier = sound.GetComponent<ConstantID>();
    return identifier && !BelongsToPlayer(sound) ? identifier->constantID : 0;
}

}  // namespace

void Sound::Describe(host::Type<Sound>& type) {
    type.About(
        "A sound of the game, beside an AudioSource: volume by the options, fades, and whether it plays while paused.");
    PW_FIELDS(type, soundType, playWhilePaused, relativeVolume, surviveSceneChange, smoothUpdateSpeed);
    // Play is overloaded, so lambdas pick the version. ChangeRelativeVolume has one because a
    // pointer to it would lose the default change time.
    type.Operation("Play", [](Sound& sound) { sound.Play(); })
        .Operation("Play", [](Sound& sound, bool loop) { sound.Play(loop); })
        .Operation("Interact", &Sound::Interact)
        .Operation("TurnOn", &Sound::TurnOn)
        .Operation("TurnOff", &Sound::TurnOff)
        // Called by name, a fade-in keeps the looping that the source was given.
        .Operation("FadeIn",
                   [](Sound& sound, float seconds) {
                       const auto source = sound.audioSource();
                       sound.FadeIn(seconds, source && source->loop);
                   })
        .Operation("FadeOut", &Sound::FadeOut)
        .Operation("Stop", &Sound::Stop)
        .Operation("Kill", &Sound::Kill)
        .Operation("SetVolume", &Sound::SetVolume)
        .Operation("SetMaxVolume", &Sound::SetMaxVolume)
        .Operation("ChangeRelativeVolume", [](Sound& sound, float volume) { sound.ChangeRelativeVolume(volume); });
    type.About("soundType", "which volume of the options it follows: effects, music, speech, or none")
        .About("playWhilePaused", "it plays on while the game is paused")
        .About("relativeVolume", "its volume against the option's, from 0 to 1")
        .About("surviveSceneChange", "it keeps its object and plays on across scene changes")
        .About("smoothUpdateSpeed", "how fast its volume follows a change; 0 for at once");
}

// Life cycle

void Sound::OnEnable() {
    if (const auto stateHandler = KickStarter::stateHandler()) {
        stateHandler->Register(this);
        // A sound enabled in the middle of a pause has missed its announcement, so the state is
        // asked for.
        gameIsPaused = stateHandler->IsPaused();
    }
    EventManager::OnInitialiseScene().Subscribe(this, &Sound::OnInitialiseScene);
    EventManager::OnChangeVolume().Subscribe(this, &Sound::OnChangeVolume);
    EventManager::OnEnterGameState().Subscribe(this, &Sound::OnEnterGameState);
}

void Sound::OnStart() {
    // OnEnable skips this when there is no state handler yet, so it is tried again.
    if (const auto stateHandler = KickStarter::stateHandler()) stateHandler->Register(this);
    // So that a one-shot on the source is at the chosen volume, even if the sound itself never plays.
    if (const auto source = audioSource(); source && !source->IsPlaying()) {
        SetMaxVolume();
        SnapSmoothVolume();
    }
}

void Sound::OnDisable() {
    if (const auto stateHandler = KickStarter::stateHandler()) stateHandler->Unregister(this);
    EventManager::OnInitialiseScene().UnsubscribeAll(this);
    EventManager::OnChangeVolume().UnsubscribeAll(this);
    EventManager::OnEnterGameState().UnsubscribeAll(this);
}

// Looks the component up on first use and keeps it; while there is none, each call looks again.
// The setup runs on finding it, so callers get a source that already has its pause setting and
// mixer group.
host::Ref<host::AudioSource> Sound::audioSource() {
    if (audioSource_) return audioSource_;
    audioSource_ = GetComponent<host::AudioSource>();
    if (audioSource_) {
        RefreshSource(*audioSource_);
        PWGame::AssignMixerGroup(audioSource_, soundType);
    }
    return audioSource_;
}

void Sound::RefreshSource(host::AudioSource& source) const {
    source.playOnWake = false;
    source.ignoreListenerPause = playWhilePaused;
}

void Sound::OnEnterGameState(GameState gameState) { gameIsPaused = gameState == GameState::Paused; }

void Sound::OnChangeVolume(SoundType changedType, float /*newVolume*/) {
    if (changedType != soundType) return;
    const auto source = audioSource();
    if (!source) return PWDebug::LogWarning(fmt::format("Sound object {} has no AudioSource component.", Name()), this);
    source->ignoreListenerPause = playWhilePaused;
    source->playOnWake && source->clip ? FadeIn(0.5f, source->loop) : SetMaxVolume();
    // A moved volume option is heard at the next update, without the smoothing.
    SnapSmoothVolume();
}

void Sound::OnInitialiseScene() {
    // A pause that ended between two scenes is never announced.
    gameIsPaused = KickStarter::stateHandler()->IsPaused();
    if (surviveSceneChange && !BelongsToPlayer(*this)) {
        // Detached first, so that the sound is kept on its own and not tied to a parent from this
        // scene.
        GetObject().SetParent(nullptr);
        GetObject().KeepAcrossScenes();
    }
    if (const auto source = audioSource()) RefreshSource(*source);
    // Only a newcomer looks, so that it replaces a survivor of an earlier scene and not the other way round.
    if (!std::exchange(hasSeenAScene_, true)) RemoveDuplicates();
}

// Two objects with the same nonzero identifier are the same sound. Deletion is only scheduled,
// because destroying the other at once could change the list being walked.
void Sound::RemoveDuplicates() {
    const auto sceneChanger = KickStarter::sceneChanger();
    const int identifier = SceneIdentifierOf(*this);
    // A sound that is itself due for deletion removes nobody, so two copies cannot remove each
    // other.
    if (identifier == 0 || sceneChanger->IsScheduledForDeletion(GetObject())) return;
    for (Sound* other : KickStarter::stateHandler()->Sounds()) {
        if (&other->GetObject() == &GetObject() || SceneIdentifierOf(*other) != identifier) continue;
        sceneChanger->ScheduleForDeletion(&other->GetObject());
        if (other->IsPlaying()) break;
    }
}

void Sound::TryDestroy() {
    // A sound that lives on counts as a survivor in the next scene, and so leaves the search for
    // duplicates to newcomers.
    hasSeenAScene_ = true;
    // A silent soundtrack stays, since it still holds its queue and stored positions.
    if (dynamic_cast<Soundtrack*>(this) || !surviveSceneChange || IsPlaying() || BelongsToPlayer(*this)) return;
    PWDebug::Log(fmt::format("Deleting Sound object '{}' as it is not currently playing any sound.", Name()), this);
    GetObject().DestroyNow();
}

// Playing

void Sound::Play() {
    const auto source = audioSource();
    if (!source) return;
    // Drops a running fade, or _Update would go on scaling the volume by it.
    fadeTime = 0;
    SetMaxVolume();
    SnapSmoothVolume();
    // Set before the start, so that the first moment is not heard at the volume left by an earlier
    // fade.
    source->volume = smoothVolume;
    source->Play();
    EventManager::Call_OnPlaySound(this, source, source->clip, 0);
}

void Sound::Play(bool loop) { PlayAtPoint(loop, 0); }

void Sound::Play(const std::shared_ptr<host::AudioClip>& clip, bool loop, int timeSamples) {
    // The clip goes in before PlayAtPoint sets the position, which is counted in samples of that
    // clip.
    if (const auto source = audioSource()) source->clip = clip;
    PlayAtPoint(loop, timeSamples);
}

void Sound::PlayAtPoint(bool loop, int samplePoint) {
    const auto source = audioSource();
    if (!source) return;
    source->loop = loop;
    source->SetTimeSamples(samplePoint);
    Play();
}

void Sound::Interact() { Play(); }

void Sound::TurnOn() {
    // Starts from the beginning, as Play(bool) passes position 0, whereas Play() goes on from
    // where the source stands.
    if (const auto source = audioSource()) Play(source->loop);
}

void Sound::FadeIn(float seconds, bool loop, int timeSamples) {
    const auto source = audioSource();
    if (!source || !source->clip) return;
    fadeTime = originalFadeTime = seconds;
    fadeType = FadeType::fadeIn;
    SetMaxVolume();
    source->loop = loop;
    // Starts silent; UpdateFade raises it from the next update on.
    source->volume = 0;
    source->SetTimeSamples(timeSamples);
    source->Play();
    EventManager::Call_OnPlaySound(this, source, source->clip, seconds);
}

void Sound::FadeOut(float seconds) {
    // IsPlaying() is false without a source, so past this line audioSource() can be used
    // unchecked.
    if (seconds <= 0 || !IsPlaying()) return Stop();
    fadeTime = originalFadeTime = seconds;
    fadeType = FadeType::fadeOut;
    SetMaxVolume();
    // Announced at the start with the fade's length. UpdateFade ends with Stop, which announces it
    // again with 0.
    EventManager::Call_OnStopSound(this, audioSource(), audioSource()->clip, seconds);
}

// The event goes out even if the source was already silent; only a missing source prevents it.
void Sound::Stop() {
    fadeTime = 0;
    const auto source = audioSource();
    if (!source) return;
    source->Stop();
    EventManager::Call_OnStopSound(this, source, source->clip, 0);
}

void Sound::TurnOff() { FadeOut(0.2f); }

void Sound::EndOld(SoundType type, const Sound* ignoreSound) {
    // A sound already fading out is left alone, since a new fade would begin again from full
    // volume.
    if (soundType == type && this != ignoreSound && IsPlaying() && !IsFadingOut()) FadeOut(0.1f);
}

bool Sound::IsPlaying() {
    const auto source = audioSource();
    if (!source) return false;
    const bool isFrozen =
        applicationIsPaused || (!playWhilePaused && (gameIsPaused || host::AudioListener::IsPaused()));
    // A frozen source may report that it is not playing, so a position above 0 shows that it was
    // cut off midway. One frozen at sample 0 counts as not playing.
    return source->IsPlaying() || (isFrozen && source->TimeSamples() > 0);
}

bool Sound::IsPlaying(const std::shared_ptr<host::AudioClip>& clip) {
    return IsPlaying() && audioSource()->clip == clip;
}

bool Sound::IsFadingOut() const { return IsFading() && fadeType == FadeType::fadeOut; }

// Volume

void Sound::ChangeRelativeVolume(float newRelativeVolume, float changeTime) {
    relativeChangeTime = originalRelativeChangeTime = std::max(changeTime, 0.f);
    // The present value becomes the starting point, so a new change can take over from one in
    // progress without a jump.
    originalRelativeVolume = relativeVolume;
    targetRelativeVolume = newRelativeVolume;
    if (changeTime > 0) return;
    relativeVolume = newRelativeVolume;
    SetMaxVolume();
}

void Sound::SetVolume(float volume) {
    // otherVolume lasts for a type without an option, as OptionVolume returns it. For effects,
    // music and speech, the next SetMaxVolume puts the option back.
    otherVolume = MixerControlsVolume() ? 1 : volume;
    maxVolume = relativeVolume * otherVolume * Ducking();
}

// With a relative volume of 0.8, an option of 0.5 and ducking of 0.75, the target is 0.3. The
// source follows over later updates, unless the caller snaps smoothVolume.
void Sound::SetMaxVolume() { maxVolume = relativeVolume * OptionVolume() * Ducking(); }

float Sound::OptionVolume() const {
    if (MixerControlsVolume()) return 1;
    switch (soundType) {
        case SoundType::SFX: return Options::GetSFXVolume();
        case SoundType::Music: return Options::GetMusicVolume();
        case SoundType::Speech: return Options::GetSpeechVolume();
        default: return otherVolume;
    }
}

// A musicDucking of 0.3 leaves music at 0.7 while dialogue is heard. The factor becomes part of
// maxVolume, so a change in dialogue counts only at the next SetMaxVolume.
float Sound::Ducking() const {
    const auto dialog = KickStarter::dialog();
    if (!dialog || !dialog->AudioIsPlaying()) return 1;
    if (soundType == SoundType::Music) return 1 - KickStarter::speechManager()->musicDucking;
    return soundType == SoundType::SFX ? 1 - KickStarter::speechManager()->sfxDucking : 1;
}

void Sound::_Update() {
    const auto source = audioSource();
    if (!source || (gameIsPaused && !playWhilePaused)) return;
    // Game time may stand still in a pause, so a sound that plays on through it uses unscaled
    // time.
    const float deltaTime = gameIsPaused ? host::Time::UnscaledDelta() : host::Time::Delta();
    if (relativeChangeTime > 0) UpdateRelativeVolume(deltaTime);
    if (IsFading() && source->IsPlaying()) return UpdateFade(*source, deltaTime);
    SetSmoothVolume();
    source->volume = smoothVolume;
}

// From 1 to 0.5 over 2 seconds: after 0.5 seconds 1.5 remain, progress is 0.25 and the relative
// volume 0.875. The last step takes the target itself, free of rounding.
void Sound::UpdateRelativeVolume(float deltaTime) {
    relativeChangeTime -= deltaTime;
    const float progress = relativeChangeTime > 0 ? 1 - relativeChangeTime / originalRelativeChangeTime : 1;
    relativeVolume =
        progress >= 1 ? targetRelativeVolume : host::Lerp(originalRelativeVolume, targetRelativeVolume, progress);
    SetMaxVolume();
}

void Sound::UpdateFade(host::AudioSource& source, float deltaTime) {
    // Clamped to exactly 0, which ends IsFading and lets a fade-out reach Stop below. With 1.5 of
    // 2 seconds left, remaining is 0.75: a fade-out plays at 0.75 of smoothVolume, a fade-in at
    // 0.25.
    fadeTime = std::max(fadeTime - deltaTime, 0.f);
    SnapSmoothVolume();
    const float remaining = fadeTime > 0 ? host::Clamp01(fadeTime / originalFadeTime) : 0;
    const bool fadesOut = fadeType == FadeType::fadeOut;
    source.volume = (fadesOut ? remaining : 1 - remaining) * smoothVolume;
    if (fadesOut && !IsFading()) Stop();
}

void Sound::SetSmoothVolume() {
    if (host::Approximately(smoothVolume, maxVolume)) return;
    // At a speed of 20, a frame of 0.02 seconds closes 0.4 of the gap: from 1 towards 0.5 gives
    // 0.8.
    const float factor = gameIsPaused ? host::Time::fixedStep : host::Time::Delta() * smoothUpdateSpeed;
    smoothVolume = smoothUpdateSpeed > 0 ? host::Lerp(smoothVolume, maxVolume, factor) : maxVolume;
}

// Saved games

void Sound::GetSaveData(SoundData& data) {
    if (const auto source = audioSource()) {
        data.isLooping = source->loop;
        data.samplePoint = source->TimeSamples();
        data.clipID = AssetLoader::GetAssetInstanceID(source->clip);
    }
    // Includes a sound frozen by a pause, so a game saved while paused still records it as
    // playing.
    data.isPlaying = IsPlaying();
    data.relativeVolume = relativeVolume;
    data.maxVolume = maxVolume;
    data.smoothVolume = smoothVolume;
    data.fadeTime = fadeTime;
    data.originalFadeTime = originalFadeTime;
    data.fadeType = static_cast<int>(fadeType);
    data.otherVolume = otherVolume;
    data.targetRelativeVolume = targetRelativeVolume;
    data.originalRelativeVolume = originalRelativeVolume;
    data.relativeChangeTime = relativeChangeTime;
    data.originalRelativeChangeTime = originalRelativeChangeTime;
}

void Sound::LoadData(const SoundData& data) {
    // Comes before the fields, because both branches set fadeTime to 0 and would wipe out a
    // restored fade. clipID is not read here, so the right clip must be on the source before the
    // call.
    data.isPlaying ? PlayAtPoint(data.isLooping, data.samplePoint) : Stop();
    relativeVolume = data.relativeVolume;
    smoothVolume = data.smoothVolume;
    fadeTime = data.fadeTime;
    originalFadeTime = data.originalFadeTime;
    fadeType = static_cast<FadeType>(data.fadeType);
    otherVolume = data.otherVolume;
    targetRelativeVolume = data.targetRelativeVolume;
    originalRelativeVolume = data.originalRelativeVolume;
    relativeChangeTime = data.relativeChangeTime;
    originalRelativeChangeTime = data.originalRelativeChangeTime;

    // The stored target holds the volume option and the ducking of its day, which may have changed since.
    SetMaxVolume();
    // An unchanged target lets the smoothing go on from the saved value; a changed one is taken at
    // once.
    if (maxVolume != data.maxVolume) SnapSmoothVolume();
}

}  // namespace PW
