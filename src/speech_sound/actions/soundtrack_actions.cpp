/*
 * Turns a music or ambience action into one call on a Soundtrack and decides how long the action
 * list waits for it. AssignValues settles the track ID and the fade time, which Run then uses. Run
 * and Skip both go through Perform, which picks the player's method by musicAction and returns the
 * seconds that it reports. GetPlayer supplies the player, and without one nothing is played.
 */
#include "speech_sound/actions/soundtrack_actions.h"

#include "core/kick_starter.h"
#include "core/state_handler.h"
#include "host/objects/fields.h"
#include "speech_sound/ambience.h"
#include "speech_sound/music.h"

namespace PW {

void SoundtrackAction::Describe(host::Type<SoundtrackAction>& type) {
    type.About("The base of the music and ambience actions, which play, queue, stop and resume the settings' tracks.");
    PW_FIELDS(type.Base<Action>(), musicAction, trackID, trackIDParameterID, fadeTime, fadeTimeParameterID, loop,
              isQueued, resumeFromStart, resumeIfPlayedBefore, willWaitComplete, loopingOverlapTime);
    type.About("musicAction",
               "Crossfade overlaps the old track and the new; ResumeLastStopped plays the last stopped queue")
        .About("trackID", "the track, by its ID in the settings' musicStorages or ambienceStorages")
        .About("trackIDParameterID", "the list's parameter that sets trackID instead, or -1")
        .About("fadeTime", "seconds of the fade; without Crossfade the old track fades out first, then the new one in")
        .About("fadeTimeParameterID", "the list's parameter that sets fadeTime instead, or -1")
        .About("loop", "the track plays over and over")
        .About("isQueued", "the track plays after those queued, not at once; on an empty queue it starts at once")
        .About("resumeFromStart", "with ResumeLastStopped, the track plays from its start, not from where it stopped")
        .About("resumeIfPlayedBefore", "a track that was broken off goes on from where it was")
        .About("willWaitComplete", "it waits for the track's end, with Play or Crossfade of one not looped or queued")
        .About("loopingOverlapTime", "with loop, seconds by which each loop's end crossfades into its next start");
}

void SoundtrackAction::AssignValues(const ActionParameters* parameters) {
    trackID = AssignInteger(parameters, trackIDParameterID, trackID);
    fadeTime = AssignFloat(parameters, fadeTimeParameterID, fadeTime);
}

// A looped track has no end to wait for, and a queued one may not have begun when it is polled, so
// both rule this wait out.
bool SoundtrackAction::WaitsForTrackEnd() const {
    return willWaitComplete && !loop && !isQueued &&
           (musicAction == MusicAction::Play || musicAction == MusicAction::Crossfade);
}

float SoundtrackAction::Run() {
    const auto soundtrack = GetPlayer();
    if (!soundtrack) return Finish();
    // With isRunning set, the track is not started again, only polled until it stops. After a wait
    // for a fade, WaitsForTrackEnd is false, so this call finishes the action.
    if (isRunning) return WaitsForTrackEnd() && soundtrack->IsPlayingTrack(trackID) ? Wait() : Finish();

    const float seconds = Perform(*soundtrack, fadeTime);
    if (WaitsForTrackEnd()) return Wait();
    // The wait lasts as long as the player reports, not fadeTime itself: a result of 2 with
    // willWait waits two seconds, while 0 or a queued track lets the list go on at once.
    return willWait && seconds > 0 && !isQueued ? Wait(seconds) : Finish();
}

void SoundtrackAction::Skip() {
    const auto soundtrack = GetPlayer();
    // On a replay, a queued track counts as already in the queue; performing the action again
    // would add it a second time.
    const bool isInQueueAlready = isQueued && IsReplay();
    if (soundtrack && !isInQueueAlready) Perform(*soundtrack, 0);
}

float SoundtrackAction::Perform(Soundtrack& soundtrack, float seconds) const {
    switch (musicAction) {
        case MusicAction::Play:
            return soundtrack.Play(trackID, loop, isQueued, seconds, resumeIfPlayedBefore, 0, loopingOverlapTime);
        case MusicAction::Crossfade:
            return soundtrack.Crossfade(trackID, loop, isQueued, seconds, resumeIfPlayedBefore, 0, loopingOverlapTime);
        case MusicAction::Stop: return soundtrack.StopAll(seconds);
        case MusicAction::ResumeLastStopped: return soundtrack.ResumeLastQueue(seconds, resumeFromStart);
    }
    // Reached only if musicAction holds a value outside the enum; zero seconds means that Run does
    // not wait.
    return 0;
}

host::Ref<Soundtrack> ActionMusic::GetPlayer() const { return KickStarter::music(); }

host::Ref<Soundtrack> ActionAmbience::GetPlayer() const {
    const auto stateHandler = KickStarter::stateHandler();
    // Without a state handler the result is null, which Run and Skip both check.
    return stateHandler ? stateHandler->GetAmbienceEngine() : nullptr;
}

}  // namespace PW
