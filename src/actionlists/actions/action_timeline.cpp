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
}

void ActionTimeline::Describe(host::Type<ActionTimeline>& type) {
    PW_FIELDS(type.Base<Action>(), method, director, directorConstantID, directorParameterID, newTimeline, restart,
              pause, disableCamera, updateBindings, newBindings);
}

void ActionTimeline::AssignValues(const ActionParameters* parameters) {
    runtimeDirector = AssignFile(parameters, directorParameterID, directorConstantID, director);

    runtimeBindings_.clear();
    if (!updateBindings) return;
    for (const BindingData& binding : newBindings) {
        runtimeBindings_.push_back(
            binding.isPlayer ? host::ObjectOf(AssignPlayer(binding.playerID, parameters, binding.parameterID))
                             : AssignFile(parameters, binding.parameterID, binding.constantID, binding.gameObject));
    }
}

float ActionTimeline::Run() {
    if (isRunning) {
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
    if (runtimeDirector->wrapMode == host::DirectorWrapMode::Loop) {
        if (restart) runtimeDirector->SetTime(0);
        runtimeDirector->Play();
    } else {
        runtimeDirector->SetTime(runtimeDirector->Duration());
        runtimeDirector->Evaluate();
        if (runtimeDirector->wrapMode == host::DirectorWrapMode::Hold) {
            runtimeDirector->Play();
        } else {
            runtimeDirector->Stop();
        }
    }
    TellCharacters(&Char::OnExitTimeline);
}

void ActionTimeline::Reset(ActionList* list) {
    if (!std::exchange(isRunning, false)) return;
    Skip();
    if (list) list->NoteSkippedByReset(*this);
}

void ActionTimeline::Prepare() {
    // Bindings go by position, so those of the old timeline carry over.
    if (newTimeline) runtimeDirector->timeline = newTimeline;
    const int count = std::min(static_cast<int>(runtimeBindings_.size()), runtimeDirector->TrackCount());
    for (int track = 0; track < count; ++track) {
        if (runtimeBindings_[track]) runtimeDirector->SetBinding(track, runtimeBindings_[track]);
    }
}

void ActionTimeline::Play() {
    Prepare();
    TellCharacters(&Char::OnEnterTimeline);
    if (restart) runtimeDirector->SetTime(0);
    runtimeDirector->Play();
    lastFrameDuration = runtimeDirector->Time();
    SetCameraEnabled(false);
}

void ActionTimeline::Stop() {
    SetCameraEnabled(true);
    if (pause) return runtimeDirector->Pause();

    TellCharacters(&Char::OnExitTimeline);
    runtimeDirector->SetTime(runtimeDirector->Duration());
    runtimeDirector->Stop();
}

bool ActionTimeline::HasEnded() {
    const auto stateHandler = KickStarter::stateHandler();
    if (stateHandler->ApplicationIsPaused()) return false;
    if (!runtimeDirector->IsPlaying())
        return stateHandler->ApplicationIsInFocus() || host::GameFile::Current().runsInBackground;
    if (runtimeDirector->wrapMode != host::DirectorWrapMode::Hold) return false;

    const double time = runtimeDirector->Time();
    return time >= runtimeDirector->Duration() || time < std::exchange(lastFrameDuration, time);
}

void ActionTimeline::SetCameraEnabled(bool enabled) const {
    const auto camera = disableCamera ? KickStarter::mainCamera() : nullptr;
    if (!camera) return;
    if (enabled) return camera->Enable();
    camera->Disable();
}

void ActionTimeline::TellCharacters(void (Char::*change)(host::Director*, int)) const {
    for (int track = 0; runtimeDirector && track < runtimeDirector->TrackCount(); ++track) {
        const auto bound = runtimeDirector->GetBinding(track);
        if (Char* character = bound ? bound->GetComponent<Char>() : nullptr)
            (character->*change)(runtimeDirector, track);
    }
}

}  // namespace PW
