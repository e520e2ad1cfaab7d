#include "speech_sound/actions/soundtrack_actions.h"

#include "core/kick_starter.h"
#include "core/state_handler.h"
#include "host/objects/fields.h"
#include "speech_sound/ambience.h"
#include "speech_sound/music.h"

namespace PW {

void SoundtrackAction::Describe(host::Type<SoundtrackAction>& type) {
    PW_FIELDS(type.Base<Action>(), musicAction, trackID, trackIDParameterID, fadeTime, fadeTimeParameterID, loop,
              isQueued, resumeFromStart, resumeIfPlayedBefore, willWaitComplete, loopingOverlapTime);
}

void SoundtrackAction::AssignValues(const ActionParameters* parameters) {
    trackID = AssignInteger(parameters, trackIDParameterID, trackID);
    fadeTime = AssignFloat(parameters, fadeTimeParameterID, fadeTime);
}

bool SoundtrackAction::WaitsForTrackEnd() const {
    return willWaitComplete && !loop && !isQueued &&
           (musicAction == MusicAction::Play || musicAction == MusicAction::Crossfade);
}

float SoundtrackAction::Run() {
    const auto soundtrack = GetPlayer();
    if (!soundtrack) return Finish();
    if (isRunning) return WaitsForTrackEnd() && soundtrack->IsPlayingTrack(trackID) ? Wait() : Finish();

    const float seconds = Perform(*soundtrack, fadeTime);
    if (WaitsForTrackEnd()) return Wait();
    return willWait && seconds > 0 && !isQueued ? Wait(seconds) : Finish();
}

void SoundtrackAction::Skip() {
    const auto soundtrack = GetPlayer();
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
    return 0;
}

host::Ref<Soundtrack> ActionMusic::GetPlayer() const { return KickStarter::music(); }

host::Ref<Soundtrack> ActionAmbience::GetPlayer() const {
    const auto stateHandler = KickStarter::stateHandler();
    return stateHandler ? stateHandler->GetAmbienceEngine() : nullptr;
}

}  // namespace PW
