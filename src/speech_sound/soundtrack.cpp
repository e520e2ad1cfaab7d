/*
 * Plays numbered tracks from a queue whose front entry is the current one. Play and Crossfade lead
 * to HandlePlay, which appends a request or replaces the queue, and Transition then starts the
 * track at once, over a crossfade copy, or after a fade-out timed by delayed_. _Update moves on
 * the copies, the delay, the queue and the base sound's fade, in that order. Stopping moves the
 * queue and its position aside, where ResumeLastQueue finds them. Positions of interrupted tracks
 * are kept by track ID, and Save and Load carry queues and positions over.
 */
#include "speech_sound/soundtrack.h"

#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "host/objects/time.h"
#include "host/text/strings.h"
#include "speech_sound/music_crossfade.h"

namespace PW {

namespace {

using Queue = std::vector<QueuedSoundtrack>;

/// The fade of a track that is meant to start at once.
constexpr float briefFade = 0.001f;

int ToInt(std::string_view text) { return host::ParseInt(text).value_or(0); }

// An infinite or NaN fade would never run out, so it becomes 0 like text that is no number.
float ToSeconds(std::string_view text) {
    const float seconds = host::ParseFloat(text).value_or(0);
    return std::isfinite(seconds) ? seconds : 0;
}

// The order of fields must match QueueFromText. The resume flag and the start position are not
// written, so loaded entries have their defaults.
std::string QueueToText(const Queue& queue) {
    std::vector<std::string> entries;
    for (const auto& entry : queue) {
        entries.push_back(fmt::format("{}:{:d}:{}:{:d}:{}", entry.trackID, entry.trackLoop,
                                      host::ToText(entry.fadeTime), entry.isCrossfade,
                                      host::ToText(entry.loopingOverlapTime)));
    }
    return host::Join(entries, "|");
}

// "3:1:2:1" gives track 3, looped, with a crossfade of 2 seconds and no overlap, since the fifth
// field may be absent. Entries with fewer than four fields, such as that of an empty text, are
// skipped.
Queue QueueFromText(std::string_view text) {
    Queue queue;
    for (const auto& entry : host::Split(text, '|')) {
        const auto fields = host::Split(entry, ':');
        if (fields.size() < 4) continue;
        const float fadeTime = ToSeconds(fields[2]);
        queue.push_back({.trackID = ToInt(fields[0]),
                         .trackLoop = ToInt(fields[1]) == 1,
                         .fadeTime = fadeTime,
                         .isCrossfade = fadeTime > 0 && ToInt(fields[3]) == 1,
                         .loopingOverlapTime = fields.size() > 4 ? ToSeconds(fields[4]) : 0});
    }
    return queue;
}

std::string SamplesToText(const std::vector<SoundtrackSample>& samples) {
    std::vector<std::string> entries;
    entries.reserve(samples.size());
    for (const auto& sample : samples) entries.push_back(fmt::format("{}:{}", sample.trackID, sample.timeSample));
    return host::Join(entries, "|");
}

// "3:44100" puts track 3 at sample 44100; an entry without both fields is skipped.
std::vector<SoundtrackSample> SamplesFromText(std::string_view text) {
    std::vector<SoundtrackSample> samples;
    for (const auto& entry : host::Split(text, '|')) {
        if (const auto fields = host::Split(entry, ':'); fields.size() >= 2)
            samples.push_back({ToInt(fields[0]), ToInt(fields[1])});
    }
    return samples;
}

}  // namespace

void Soundtrack::Describe(host::Type<Soundtrack>& type) {
    type.About("What music and ambience share: numbered tracks played from a queue, across scenes.");
    type.Base<Sound>()
        .Operation("StopAll", [](Soundtrack& soundtrack, float fadeTime) { soundtrack.StopAll(fadeTime); })
        .Operation("SetRelativeVolume", &Soundtrack::SetRelativeVolume);
}

void Soundtrack::OnWake() {
    // Overrides whatever was set on the component: the queue must outlive the scene it began in.
    surviveSceneChange = true;
    GetObject().KeepAcrossScenes();
}

void Soundtrack::OnEnable() {
    // This override replaces the base's, which registers the sound and subscribes to its events,
    // so it must be called.
    Sound::OnEnable();
    EventManager::OnRestartGame().Subscribe(this, &Soundtrack::OnRestartGame);
}

void Soundtrack::OnDisable() {
    Sound::OnDisable();
    EventManager::OnRestartGame().Unsubscribe(this, &Soundtrack::OnRestartGame);
}

void Soundtrack::OnRestartGame() {
    queuedSoundtrack.clear();
    lastQueuedSoundtrack.clear();
    oldSoundtrackSamples.clear();
    delayed_.reset();
    // The copies are sounds on objects of their own, which clearing the lists would leave playing.
    DestroyCrossfades();
}

// Tracks and their positions

int Soundtrack::GetCurrentTrackID() const { return queuedSoundtrack.empty() ? -1 : queuedSoundtrack.front().trackID; }

// The silent gap between a fade-out and the next fade-in counts as playing, as the queue already
// names the new track.
bool Soundtrack::IsPlayingTrack(int trackID) { return GetCurrentTrackID() == trackID && (delayed_ || IsPlaying()); }

// The pointer leads into the storage list itself, so it holds only while that list is unchanged.
// Null for an unknown ID.
const MusicStorage* Soundtrack::GetSoundtrack(int ID) const {
    const auto* storages = Storages();
    if (!storages) return nullptr;
    const auto found = std::ranges::find(*storages, ID, &MusicStorage::ID);
    return found == storages->end() ? nullptr : &*found;
}

const MusicStorage* Soundtrack::PlayableTrack(int trackID) const {
    const auto* track = GetSoundtrack(trackID);
    return track && track->audioClip ? track : nullptr;
}

// Compares the clip too: during a fade-out before a new track, the queue names the new one while
// the source still plays the old. The old position must not be taken for the new track's.
std::optional<int> Soundtrack::CurrentSample() {
    const auto* track = queuedSoundtrack.empty() ? nullptr : PlayableTrack(GetCurrentTrackID());
    return track && IsPlaying(track->audioClip) ? std::optional(audioSource()->TimeSamples()) : std::nullopt;
}

int Soundtrack::GetSoundtrackSample(int trackID) const {
    const auto found = std::ranges::find(oldSoundtrackSamples, trackID, &SoundtrackSample::trackID);
    return found == oldSoundtrackSamples.end() ? 0 : found->timeSample;
}

// A track that is to resume but has no stored position starts at 0.
int Soundtrack::StartSampleOf(const QueuedSoundtrack& entry) const {
    return entry.doResume ? GetSoundtrackSample(entry.trackID) : entry.newTimeSamples;
}

void Soundtrack::ForgetSample(int trackID) {
    std::erase_if(oldSoundtrackSamples, [&](const SoundtrackSample& sample) { return sample.trackID == trackID; });
}

void Soundtrack::StoreSample(int trackID, int timeSample) {
    // Keeps one entry for each track, so that a lookup cannot find an older position.
    ForgetSample(trackID);
    oldSoundtrackSamples.push_back({trackID, timeSample});
}

void Soundtrack::StoreCurrentSample() {
    if (const auto sample = CurrentSample()) StoreSample(GetCurrentTrackID(), *sample);
}

// The sum is made in double, where it cannot overflow an int, and a negative result becomes 0:
// position 1000 with offset -5000 stores 0.
void Soundtrack::SyncTrackWithCurrent(int trackID, int sampleOffset) {
    if (const auto source = audioSource())
        StoreSample(trackID, std::max(host::ToInt(static_cast<double>(source->TimeSamples()) + sampleOffset), 0));
}

void Soundtrack::SetRelativeVolume(float newRelativeVolume) {
    relativeVolume = newRelativeVolume;
    SetMaxVolume();
}

// Starting tracks

float Soundtrack::Play(int trackID, bool loop, bool isQueued, float fadeTime, bool resumeIfPlayedBefore,
                       int newTrackTimeSamples, float loopingOverlapTime) {
    return HandlePlay({trackID, loop, fadeTime, false, resumeIfPlayedBefore, newTrackTimeSamples, loopingOverlapTime},
                      isQueued);
}

float Soundtrack::Crossfade(int trackID, bool loop, bool isQueued, float fadeTime, bool resumeIfPlayedBefore,
                            int newTrackTimeSamples, float loopingOverlapTime) {
    // A crossfade without a duration is an ordinary switch.
    return HandlePlay(
        {trackID, loop, fadeTime, fadeTime > 0, resumeIfPlayedBefore, newTrackTimeSamples, loopingOverlapTime},
        isQueued);
}

// Returns the seconds until the new track is fully in, or 0 when it is refused, queued or already
// current. A request marked as queued still starts at once if the queue is empty.
float Soundtrack::HandlePlay(QueuedSoundtrack entry, bool isQueued) {
    const auto* track = PlayableTrack(entry.trackID);
    if (!track || !audioSource()) {
        PWDebug::LogWarning(fmt::format("Cannot play {} - no AudioClip assigned to track {}!", Name(), entry.trackID),
                            this);
        return 0;
    }
    const bool wasPlaying = !queuedSoundtrack.empty();
    if (wasPlaying && isQueued) {
        queuedSoundtrack.push_back(entry);
        return 0;
    }
    // The current track is not restarted, and the tracks waiting behind it stay. A resuming
    // request can still change its looping.
    if (wasPlaying && GetCurrentTrackID() == entry.trackID) {
        if (entry.doResume) audioSource()->loop = queuedSoundtrack.front().trackLoop = entry.trackLoop;
        return 0;
    }

    if (EndsOthers()) {
        for (Sound* other : KickStarter::stateHandler()->Sounds()) other->EndOld(soundType, this);
    }
    // Must run before the queue is replaced, because it takes the old track's ID from the front.
    StoreCurrentSample();
    delayed_.reset();
    const bool overlaps = entry.trackLoop && entry.loopingOverlapTime > 0;
    // The queue gets a reduced entry without the resume flag or start position; Transition works
    // from the full one.
    queuedSoundtrack = {{.trackID = entry.trackID,
                         .trackLoop = entry.trackLoop,
                         .fadeTime = overlaps ? entry.fadeTime : 0,
                         .loopingOverlapTime = overlaps ? entry.loopingOverlapTime : 0}};
    EventManager::Call_OnPlaySoundtrack(entry.trackID, IsMusic(), entry.trackLoop, entry.fadeTime,
                                        StartSampleOf(entry));
    // A listener may have chosen another track.
    return GetCurrentTrackID() == entry.trackID ? Transition(entry, *track, wasPlaying) : 0;
}

float Soundtrack::Transition(const QueuedSoundtrack& entry, const MusicStorage& track, bool wasPlaying) {
    float fadeTime = std::max(entry.fadeTime, 0.f);
    if (!wasPlaying) {
        // From silence, a tiny fade stands in for none. Under a pause it stays 0, so that
        // PlayAtPoint sets the full volume at once and does not wait for an update to raise it.
        if (fadeTime == 0 && !KickStarter::stateHandler()->IsPaused()) fadeTime = briefFade;
    } else if (fadeTime == 0) {
        Stop();
    } else if (entry.isCrossfade) {
        // The copy takes over the old clip before StartTrack puts the new one on the source.
        CreateNewCrossfade(fadeTime);
    } else {
        FadeOutThenIn(entry);
        return 2 * fadeTime;
    }
    StartTrack(track, entry.trackLoop, fadeTime, StartSampleOf(entry));
    return fadeTime;
}

void Soundtrack::SetupAudioSourceForSoundtrack(const MusicStorage& track) {
    const auto settings = KickStarter::settingsManager();
    const auto& usualGroup = soundType == SoundType::Music ? settings->musicMixerGroup : settings->sfxMixerGroup;
    audioSource()->outputGroup = track.overrideMixerGroup ? track.overrideMixerGroup : usualGroup;
    audioSource()->clip = track.audioClip;
    SetRelativeVolume(track.relativeVolume);
}

void Soundtrack::StartTrack(const MusicStorage& track, bool loop, float fadeTime, int startSample) {
    if (!audioSource()) return;
    // The clip must be in place first: FadeIn does nothing without one, and the start sample
    // refers to it.
    SetupAudioSourceForSoundtrack(track);
    fadeTime > 0 ? FadeIn(fadeTime, loop, startSample) : PlayAtPoint(loop, startSample);
}

// With a fade of 2 seconds, the old track is gone after about 1, the new one starts at 2 and is
// full at 4, which is the time Transition returns.
void Soundtrack::FadeOutThenIn(const QueuedSoundtrack& entry) {
    delayed_ = {entry, entry.fadeTime};
    FadeOut(entry.fadeTime);
}

void Soundtrack::AfterDelay() {
    // Needs a pending delay, as value() throws without one. It is cleared before the start, so the
    // track no longer counts as waiting when listeners hear of it.
    const auto entry = std::exchange(delayed_, std::nullopt).value().entry;
    if (const auto* track = PlayableTrack(entry.trackID))
        StartTrack(*track, entry.trackLoop, entry.fadeTime, StartSampleOf(entry));
}

void Soundtrack::CreateNewCrossfade(float fadeTime) {
    if (!IsPlaying()) return;
    if (auto copy = MusicCrossfade::FadeOut(*this, *audioSource(), fadeTime)) crossfades.push_back(std::move(copy));
}

void Soundtrack::DestroyCrossfades() {
    // The list is emptied before the walk, so that destroying a copy cannot disturb the loop.
    for (const auto& crossfade : std::exchange(crossfades, {})) {
        if (crossfade) crossfade->GetObject().DestroyNow();
    }
}

bool Soundtrack::IsCrossfading() const {
    return std::ranges::any_of(crossfades, [](const auto& crossfade) { return crossfade != nullptr; });
}

// Each frame

void Soundtrack::_Update() {
    if (gameIsPaused && !playWhilePaused) return;
    for (const auto& crossfade : crossfades) {
        if (crossfade) crossfade->_Update();
    }
    std::erase(crossfades, nullptr);

    if (delayed_) {
        delayed_->delayTime -= gameIsPaused ? host::Time::fixedStep : host::Time::Delta();
        if (delayed_->delayTime <= 0) AfterDelay();
        // A second update in this frame: the old track takes half the delay to fade, and silence the rest.
        Sound::_Update();
    }
    // Held back during a delay, when the silence would look like the end of the new track and drop
    // it from the queue.
    if (!queuedSoundtrack.empty() && !delayed_) UpdateQueue();

    Sound::_Update();
    // Fires in the frame in which playing turns into silence. ForceStopAll clears the flag, as it
    // sends its own event.
    if (std::exchange(wasPlayingLastFrame, IsPlaying()) && !wasPlayingLastFrame)
        EventManager::Call_OnStopSoundtrack(IsMusic(), 0);
}

void Soundtrack::UpdateQueue() {
    if (IsPlaying()) return queuedSoundtrack.size() > 1 ? AdvanceEarly() : OverlapLoop();
    // A track that was started under a pause has not moved yet, but has not ended either.
    if (host::AudioListener::IsPaused() && !playWhilePaused) return;

    DropFinishedTrack();
    if (queuedSoundtrack.empty()) return;
    // A copy, since starting a track calls listeners, which may change the queue.
    const auto next = queuedSoundtrack.front();
    if (const auto* track = PlayableTrack(next.trackID)) StartTrack(*track, next.trackLoop, 0, StartSampleOf(next));
}

void Soundtrack::AdvanceEarly() {
    auto next = queuedSoundtrack[1];
    // With a fade of 3 seconds, the change begins once a track of 60 seconds has passed 57.
    // Without a fade, the next track waits for UpdateQueue to see the end.
    if (next.fadeTime <= 0 || !IsWithinOfEnd(next.fadeTime)) return;
    // Fixes the position now, because dropping the finished track forgets its stored sample, and
    // the next entry may be that same track.
    next.newTimeSamples = StartSampleOf(next);
    next.doResume = false;
    DropFinishedTrack();
    if (const auto* track = PlayableTrack(next.trackID)) Transition(next, *track, true);
}

void Soundtrack::OverlapLoop() {
    const auto& current = queuedSoundtrack.front();
    const float overlap = current.loopingOverlapTime;
    const auto& clip = audioSource()->clip;
    // An overlap as long as the track would begin a new copy in every frame.
    if (!current.trackLoop || overlap <= 0 || !IsWithinOfEnd(overlap) || overlap >= clip->Length()) return;
    // The copy is made first, while the source still stands near the end; FadeIn then sends the
    // source back to 0. An overlap of 4 seconds in a track of 60 does this after 56.
    CreateNewCrossfade(overlap);
    FadeIn(overlap, true, 0);
}

bool Soundtrack::IsWithinOfEnd(float seconds) {
    const auto source = audioSource();
    return source->clip && source->Time() > source->clip->Length() - seconds;
}

// Needs a queue that is not empty, as erasing from an empty one is undefined. A track that has run
// its course loses its stored position and will start from 0.
void Soundtrack::DropFinishedTrack() {
    ForgetSample(GetCurrentTrackID());
    queuedSoundtrack.erase(queuedSoundtrack.begin());
}

// Stopping and resuming

float Soundtrack::StopAll(float fadeTime, bool storeCurrentIndex) {
    // With nothing to stop, no event is sent and the last queue is kept.
    if (queuedSoundtrack.empty() && !IsPlaying() && !IsCrossfading()) return 0;
    return ForceStopAll(fadeTime, storeCurrentIndex);
}

float Soundtrack::ForceStopAll(float fadeTime, bool storeCurrentIndex) {
    // With a fade, the copies are left to finish their own.
    if (fadeTime <= 0) DestroyCrossfades();
    // Both this and the clearing of the queue read the position of the front track, so they come
    // before FadeOut, which may stop the source.
    if (storeCurrentIndex) StoreCurrentSample();
    delayed_.reset();
    ClearSoundtrackQueue();
    wasPlayingLastFrame = false;
    FadeOut(fadeTime);
    // Last, so that a track which a listener starts is not stopped too.
    EventManager::Call_OnStopSoundtrack(IsMusic(), fadeTime);
    return fadeTime;
}

void Soundtrack::ClearSoundtrackQueue() {
    // Read before the queue is emptied, since CurrentSample needs its front entry.
    lastTimeSamples = CurrentSample().value_or(0);
    lastQueuedSoundtrack = std::exchange(queuedSoundtrack, {});
    for (auto& entry : lastQueuedSoundtrack) {
        entry.doResume = false;
        entry.newTimeSamples = 0;
    }
}

float Soundtrack::ResumeLastQueue(float fadeTime, bool playFromStart) {
    if (lastQueuedSoundtrack.empty()) {
        PWDebug::LogWarning("Can't resume track - nothing in the queue!", this);
        return 0;
    }
    if (!queuedSoundtrack.empty()) {
        PWDebug::LogWarning("Can't resume last stopped track, as a track is already playing.", this);
        return 0;
    }
    // Copied, not moved, so the last queue remains until another stop replaces it.
    queuedSoundtrack = lastQueuedSoundtrack;
    Resume(playFromStart ? 0 : lastTimeSamples, fadeTime);
    return fadeTime;
}

// The caller fills the queue first; if its front track cannot be played, nothing starts.
void Soundtrack::Resume(int timeSamples, float fadeTime) {
    const auto* track = queuedSoundtrack.empty() ? nullptr : PlayableTrack(GetCurrentTrackID());
    if (track) StartTrack(*track, queuedSoundtrack.front().trackLoop, fadeTime, timeSamples);
}

// Saved games

Soundtrack::Saved Soundtrack::Save() {
    // While a fade-out before a new track runs, CurrentSample is empty and the new track is saved
    // at 0.
    return {QueueToText(queuedSoundtrack), QueueToText(lastQueuedSoundtrack), CurrentSample().value_or(0),
            lastTimeSamples, SamplesToText(oldSoundtrackSamples)};
}

void Soundtrack::Load(const Saved& saved) {
    auto queue = QueueFromText(saved.queueData);
    const bool crossfadesIn = CrossfadeWhenLoading() && LoadFadeTime() > 0;
    if (crossfadesIn && !queue.empty() && PlayableTrack(queue.front().trackID)) {
        // Moves the old music to a copy, so that Resume can fade the loaded track in on the
        // source. Without a playable track to load, the old music is stopped instead.
        CreateNewCrossfade(LoadFadeTime());
    } else {
        ForceStopAll(crossfadesIn ? LoadFadeTime() : 0, false);
    }

    // The saved state goes in after the stop, which overwrites the last queue and its position and
    // whose listeners may start a track. The crossfade branch leaves a pending delay, which would
    // later start the wrong track.
    delayed_.reset();
    queuedSoundtrack = std::move(queue);
    lastQueuedSoundtrack = QueueFromText(saved.lastQueueData);
    oldSoundtrackSamples = SamplesFromText(saved.oldTimeSamples);
    lastTimeSamples = saved.lastTimeSamples;
    Resume(RestartTrackWhenLoading() ? 0 : saved.timeSamples, LoadFadeTime());
}

}  // namespace PW
