#pragma once

#include <memory>

#include "host/audio/audio_source.h"
#include "host/objects/object.h"

namespace PW {

struct SoundData;
enum class FadeType;
enum class GameState;
enum class SoundType;

/// Plays the audio source on its object: with fades, at the player's chosen volume, and lower under a voice.
class Sound : public host::Component {
public:
    static void Describe(host::Type<Sound>& type);

    SoundType soundType{};  ///< Which volume option applies; effects by default.
    bool playWhilePaused = false;
    float relativeVolume = 1;  ///< 0 to 1.
    bool surviveSceneChange = false;
    float smoothUpdateSpeed = 20;  ///< How fast the volume follows a change; 0 for at once.

    /// Empty when the object has none, and then nothing plays.
    host::Ref<host::AudioSource> audioSource();

    virtual void _Update();

    /// From the source's position, with its own looping.
    void Play();
    void Play(bool loop);
    void Play(const std::shared_ptr<host::AudioClip>& clip, bool loop, int timeSamples = 0);
    void PlayAtPoint(bool loop, int samplePoint);
    void Interact();
    void TurnOn();
    void FadeIn(float seconds, bool loop, int timeSamples = 0);
    void FadeOut(float seconds);
    void Stop();
    void Kill() { Stop(); }
    void TurnOff();
    /// Fades out quickly, if this is another sound of that type.
    void EndOld(SoundType type, const Sound* ignoreSound);

    /// Also true for a sound that a pause has frozen.
    bool IsPlaying();
    bool IsPlaying(const std::shared_ptr<host::AudioClip>& clip);
    bool IsFading() const { return fadeTime > 0; }
    bool IsFadingOut() const;

    void ChangeRelativeVolume(float newRelativeVolume, float changeTime = 0);
    /// The volume option of a sound of type `Other`.
    void SetVolume(float volume);
    /// Works the target volume out again.
    void SetMaxVolume();
    void SnapSmoothVolume() { smoothVolume = maxVolume; }
    float MaxVolume() const { return maxVolume; }

    /// Before a scene change: removes a surviving sound that is silent.
    void TryDestroy();
    void GetSaveData(SoundData& data);
    void LoadData(const SoundData& data);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnAppPause(bool isPaused) override { applicationIsPaused = isPaused; }

    bool gameIsPaused = false;

private:
    float OptionVolume() const;
    float Ducking() const;
    void UpdateRelativeVolume(float deltaTime);
    void UpdateFade(host::AudioSource& source, float deltaTime);
    void SetSmoothVolume();
    void RefreshSource(host::AudioSource& source) const;
    void RemoveDuplicates();

    void OnInitialiseScene();
    void OnChangeVolume(SoundType changedType, float newVolume);
    void OnEnterGameState(GameState gameState);

    float maxVolume = 1;
    float smoothVolume = 1;
    float fadeTime = 0;
    float originalFadeTime = 0;
    FadeType fadeType{};
    float otherVolume = 1;
    float originalRelativeVolume = 0;
    float targetRelativeVolume = 0;
    float relativeChangeTime = 0;
    float originalRelativeChangeTime = 0;
    bool applicationIsPaused = false;
    bool hasSeenAScene_ = false;
    host::Ref<host::AudioSource> audioSource_;
};

}  // namespace PW
