#pragma once

#include <optional>
#include <string>
#include <vector>

#include "speech_sound/music_storage.h"
#include "speech_sound/sound.h"

namespace PW {

class MusicCrossfade;
struct MainData;

/// A track in a soundtrack's queue.
struct QueuedSoundtrack {
    int trackID = 0;
    bool trackLoop = false;
    float fadeTime = 0;
    bool isCrossfade = false;
    bool doResume = false;  ///< Start where the track was last interrupted, rather than at `newTimeSamples`.
    int newTimeSamples = 0;
    float loopingOverlapTime = 0;  ///< Seconds by which one loop crossfades into the next.
};

/// Where a track was interrupted.
struct SoundtrackSample {
    int trackID = 0;
    int timeSample = 0;
};

/// Plays numbered tracks from a queue, across scenes. Operations that start a change give the seconds that it takes.
class Soundtrack : public Sound {
public:
    static void Describe(host::Type<Soundtrack>& type);

    using Sound::Play;
    /// With a fade time, the current track fades out and then the new one in.
    float Play(int trackID, bool loop, bool isQueued, float fadeTime, bool resumeIfPlayedBefore = false,
               int newTrackTimeSamples = 0, float loopingOverlapTime = 0);
    float Crossfade(int trackID, bool loop, bool isQueued, float fadeTime, bool resumeIfPlayedBefore = false,
                    int newTrackTimeSamples = 0, float loopingOverlapTime = 0);
    float StopAll(float fadeTime, bool storeCurrentIndex = true);
    float ResumeLastQueue(float fadeTime, bool playFromStart);

    /// -1 for none.
    int GetCurrentTrackID() const;
    /// Whether the track is the current one, and is heard or about to fade in.
    bool IsPlayingTrack(int trackID);
    const MusicStorage* GetSoundtrack(int ID) const;
    bool IsCrossfading() const;
    void SetRelativeVolume(float newRelativeVolume);
    /// Makes that track resume from where the current one is now.
    void SyncTrackWithCurrent(int trackID, int sampleOffset = 0);
    /// Where that track was interrupted, or 0.
    int GetSoundtrackSample(int trackID) const;

    void _Update() override;
    virtual void SaveMainData(MainData& /*mainData*/) {}
    virtual void LoadMainData(const MainData& /*mainData*/) {}

protected:
    /// A soundtrack's five fields of the global save record.
    struct Saved {
        std::string queueData;
        std::string lastQueueData;
        int timeSamples = 0;
        int lastTimeSamples = 0;
        std::string oldTimeSamples;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual bool EndsOthers() const { return false; }
    virtual const std::vector<MusicStorage>* Storages() const { return nullptr; }
    virtual bool IsMusic() const { return false; }
    virtual float LoadFadeTime() const { return 0; }
    virtual bool CrossfadeWhenLoading() const { return false; }
    virtual bool RestartTrackWhenLoading() const { return false; }

    Saved Save();
    void Load(const Saved& saved);

private:
    /// A track that fades in once the one before it has faded out.
    struct DelayedTrack {
        QueuedSoundtrack entry;
        float delayTime;
    };

    float HandlePlay(QueuedSoundtrack entry, bool isQueued);
    float Transition(const QueuedSoundtrack& entry, const MusicStorage& track, bool wasPlaying);
    void SetupAudioSourceForSoundtrack(const MusicStorage& track);
    void StartTrack(const MusicStorage& track, bool loop, float fadeTime, int startSample);
    void CreateNewCrossfade(float fadeTime);
    void DestroyCrossfades();
    void FadeOutThenIn(const QueuedSoundtrack& entry);
    void AfterDelay();
    void UpdateQueue();
    void AdvanceEarly();
    void OverlapLoop();
    bool IsWithinOfEnd(float seconds);
    void DropFinishedTrack();
    void Resume(int timeSamples, float fadeTime);
    float ForceStopAll(float fadeTime, bool storeCurrentIndex);
    void ClearSoundtrackQueue();
    const MusicStorage* PlayableTrack(int trackID) const;
    int StartSampleOf(const QueuedSoundtrack& entry) const;
    std::optional<int> CurrentSample();
    void StoreCurrentSample();
    void StoreSample(int trackID, int timeSample);
    void ForgetSample(int trackID);
    void OnRestartGame();

    std::vector<QueuedSoundtrack> queuedSoundtrack;  ///< The first is the current track.
    std::vector<host::Ref<MusicCrossfade>> crossfades;
    std::vector<QueuedSoundtrack> lastQueuedSoundtrack;
    std::vector<SoundtrackSample> oldSoundtrackSamples;
    int lastTimeSamples = 0;
    std::optional<DelayedTrack> delayed_;
    bool wasPlayingLastFrame = false;
};

}  // namespace PW
