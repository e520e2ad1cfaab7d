/*
 * Plays or stops a timeline through a director, and can rebind its tracks, turn off the main
 * camera and tell the bound characters when they enter and leave it. AssignValues resolves the
 * director and the bindings first; Run then starts playback and, if it waits, polls HasEnded on
 * each later call. Skip brings about the end state without the wait, and Reset uses it for an
 * action that is still running. The camera and the characters have to be released on each way out,
 * so Run, Stop and Skip all do so, except that a pause keeps the characters in the timeline.
 */
#include "actionlists/actions/action_timeline.h"

#include "actionlists/action_list.h"
#include "cameras/main_camera.h"
#include "characters/player.h"
#include "core/kick_starter.h"
#include "core/state_handler.h"
#include "host/content/game_file.h"

namespace PW {

void ActionTimeline::BindingData::Describe(host::Type<BindingData>& type) {
    PW_FIELDS(type, gameObject, constantID, parameterID, isPlayer, playerID).Shorthand("gameObject");
    type.About("What one track of the timeline is bound to, by the track's position.")
        .About("gameObject", "the object that the track drives")
        .About("constantID", "the constant ID of an object that sets gameObject instead, or 0")
        .About("parameterID", "the parameter that sets gameObject instead, or the player's id with isPlayer; -1 none")
        .About("isPlayer", "the track drives a player, by playerID, not gameObject")
        .About("playerID", "with isPlayer: the player's id in the settings' players; -1 the active player");
}

void ActionTimeline::Describe(host::Type<ActionTimeline>& type) {
    PW_FIELDS(type.Base<Action>(), method, director, directorConstantID, directorParameterID, newTimeline, restart,
              pause, disableCamera, updateBindings, newBindings);
    type.About("method", "whether to play the timeline or stop it")
        .About("director", "the timeline player to drive")
        .About("directorConstantID", "the constant ID of an object that sets director instead, or 0")
        .About("directorParameterID", "the parameter that sets director instead, or -1")
        .About("newTimeline", "with Play: a timeline that replaces the player's own, keeping its tracks' bindings")
        .About("restart", "with Play: it plays from the start, not on from where it was")
        .About("pause", "with Stop: it pauses, keeping its time, rather than stopping at the end")
        .About("disableCamera", "Play turns the main camera off, and it is on again when the wait ends or with Stop")
        .About("updateBindings", "with Play: the tracks are bound to newBindings, in order")
        .About("newBindings", "with updateBindings: what each track is bound to, by the track's position");
}

void ActionTimeline::AssignValues(const ActionParameters* parameters) {
    runtimeDirector = AssignFile(parameters, directorParameterID, directorConstantID, director);

    // Emptied on each call, as entries from an earlier run would otherwise pile up and shift the
    // positions.
    runtimeBindings_.clear();
    if (!updateBindings) return;
    for (const BindingData& binding : newBindings) {
        // An entry is added even when nothing was found, because the position in this list is the
        // track number.
        runtimeBindings_.push_back(
            binding.isPlayer ? host::ObjectOf(AssignPlayer(binding.playerID, parameters, binding.parameterID))
                             : AssignFile(parameters, binding.parameterID, binding.constantID, binding.gameObject));
    }
}

float ActionTimeline::Run() {
    if (isRunning) {
        // If the director is gone, the wait ends too, and the camera still comes back on.
        if (runtimeDirector && !HasEnded()) return Wait();
        SetCameraEnabled(true);
        TellCharacters(&Char::OnExitTimeline);
        return Finish();
    }

    if (!runtimeDirector) return Finish();
    if (method == ActionDirectorMethod::Stop) {
        Stop();
        return Finish();
    }
    Play();
    return willWait ? Wait() : Finish();
}

void ActionTimeline::Skip() {
    SetCameraEnabled(true);
    if (!runtimeDirector) return;
    if (method == ActionDirectorMethod::Stop) return Stop();

    Prepare();
    // A looping timeline has no end to jump to, so it is simply left playing.
    if (runtimeDirector->wrapMode == host::DirectorWrapMode::Loop) {
        if (restart) runtimeDirector->SetTime(0);
        runtimeDirector->Play();
    } else {
        runtimeDirector->SetTime(runtimeDirector->Duration());
        // Evaluated after the time is set and before stopping, so that it is the end of the
        // timeline that takes effect.
        runtimeDirector->Evaluate();
        if (runtimeDirector->wrapMode == host::DirectorWrapMode::Hold) {
            // With Hold, the director goes on playing from the end to keep its last state.
            runtimeDirector->Play();
        } else {
            runtimeDirector->Stop();
        }
    }
    TellCharacters(&Char::OnExitTimeline);
}

void ActionTimeline::Reset(ActionList* list) {
    // Does nothing unless the action was running. The flag is cleared before Skip, so the action
    // no longer counts as running while it jumps to its end.
    if (!std::exchange(isRunning, false)) return;
    Skip();
    if (list) list->NoteSkippedByReset(*this);
}

void ActionTimeline::Prepare() {
    // Bindings go by position, so those of the old timeline carry over.
    if (newTimeline) runtimeDirector->timeline = newTimeline;
    // Spare bindings or spare tracks are ignored: three bindings on two tracks set two. An empty
    // entry leaves the track's present binding alone.
    const int count = std::min(static_cast<int>(runtimeBindings_.size()), runtimeDirector->TrackCount());
    for (int track = 0; track < count; ++track) {
        if (runtimeBindings_[track]) runtimeDirector->SetBinding(track, runtimeBindings_[track]);
    }
}

void ActionTimeline::Play() {
    Prepare();
    // Must follow Prepare, since TellCharacters reads the bindings from the director and would
    // otherwise reach the characters bound before.
    TellCharacters(&Char::OnEnterTimeline);
    if (restart) runtimeDirector->SetTime(0);
    runtimeDirector->Play();
    lastFrameDuration = runtimeDirector->Time();
    SetCameraEnabled(false);
}

void ActionTimeline::Stop() {
    SetCameraEnabled(true);
    // A pause returns early, so the characters are not told to leave and the director keeps its
    // time.
    if (pause) return runtimeDirector->Pause();

    TellCharacters(&Char::OnExitTimeline);
    runtimeDirector->SetTime(runtimeDirector->Duration());
    runtimeDirector->Stop();
}

bool ActionTimeline::HasEnded() {
    const auto stateHandler = KickStarter::stateHandler();
    if (stateHandler->ApplicationIsPaused()) return false;
    // A director that is not playing may merely be held up while the application is out of focus,
    // so that counts as the end only in focus or when the game runs in the background.
    if (!runtimeDirector->IsPlaying())
        return stateHandler->ApplicationIsInFocus() || host::GameFile::Current().runsInBackground;
    if (runtimeDirector->wrapMode != host::DirectorWrapMode::Hold) return false;

    const double time = runtimeDirector->Time();
    // A held timeline goes on playing at its end, so the time decides. With a duration of 10,
    // reaching 10 ends it, and so does a fall from 9.8 to 0.1. lastFrameDuration holds the time of
    // the previous check, and going from 4.0 to 4.1 just stores 4.1.
    return time >= runtimeDirector->Duration() || time < std::exchange(lastFrameDuration, time);
}

// Has an effect only with disableCamera, so an action that stops the timeline needs that setting
// itself to turn the camera back on.
void ActionTimeline::SetCameraEnabled(bool enabled) const {
    const auto camera = disableCamera ? KickStarter::mainCamera() : nullptr;
    if (!camera) return;
    if (enabled) return camera->Enable();
    camera->Disable();
}

// A character bound to two tracks is told twice, once with each track number. Without a director,
// the loop does not start.
void ActionTimeline::TellCharacters(void (Char::*change)(host::Director*, int)) const {
    for (int track = 0; runtimeDirector && track < runtimeDirector->TrackCount(); ++track) {
        const auto bound = runtimeDirector->GetBinding(track);
        if (Char* character = bound ? bound->GetComponent<Char>() : nullptr)
            (character->*change)(runtimeDirector, track);
    }
}

}  // namespace PW
