/*
 * Plays a film over the whole screen, or plays, pauses or stops one on a video player. Run sends
 * the first call to Start and later calls to Await, which polls the player until the film ends,
 * fails or is skipped. While waiting, the action shares skipMovieKey with the player input and may
 * listen for game state changes, and StopWaiting gives up both. AssignValues must come before Run
 * or Skip, as they work on runtimeVideoPlayer.
 */
#include "actionlists/actions/action_movie.h"

#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "interaction/player_input.h"

namespace PW {

void ActionMovie::Describe(host::Type<ActionMovie>& type) {
    PW_FIELDS(type.Base<Action>(), movieClipType, canSkip, filePath, movieMaterialMethod, videoPlayer,
              videoPlayerConstantID, videoPlayerParameterID, newClip, prepareOnly, pauseWithGame, skipKey);
    type.About("movieClipType", "FullScreen and OnMaterial play filePath over the whole screen; VideoPlayer drives one")
        .About("canSkip", "full screen: a tap or key ends the film; with VideoPlayer: skipKey stops it")
        .About("filePath", "full screen: the film file to play, within the game's folder; empty plays nothing")
        .About("movieMaterialMethod", "with VideoPlayer: whether to play, pause or stop it")
        .About("videoPlayer", "with VideoPlayer: the video player to drive")
        .About("videoPlayerConstantID", "the constant ID of an object that sets videoPlayer instead, or 0")
        .About("videoPlayerParameterID", "the parameter that sets videoPlayer instead, or -1")
        .About("newClip", "with PlayMovie: a clip that replaces the player's own first, or none")
        .About("prepareOnly", "with PlayMovie: only load the clip, to play it at once later; willWait waits for that")
        .About("pauseWithGame", "while it waits, the film pauses while the game is paused")
        .About("skipKey", "with canSkip and willWait: the input button that stops the film");
}

void ActionMovie::AssignValues(const ActionParameters* parameters) {
    runtimeVideoPlayer = AssignFile(parameters, videoPlayerParameterID, videoPlayerConstantID, videoPlayer);
}

float ActionMovie::Run() {
    if (movieClipType == MovieClipType::VideoPlayer) return isRunning ? Await() : Start();
    // A full-screen film is started on the first call and finished on the next, without asking how
    // far it got.
    if (isRunning || filePath.empty()) return Finish();
    host::VideoPlayer::PlayFullScreen(filePath, canSkip);
    return Wait();
}

float ActionMovie::Start() {
    if (!runtimeVideoPlayer) {
        LogWarning("Cannot play video - no Video Player found!");
        return Finish();
    }
    switch (movieMaterialMethod) {
        case MovieMaterialMethod::PlayMovie: return Play();
        case MovieMaterialMethod::PauseMovie: runtimeVideoPlayer->Pause(); break;
        case MovieMaterialMethod::StopMovie: runtimeVideoPlayer->Stop(); break;
    }
    return Finish();
}

float ActionMovie::Play() {
    if (newClip) runtimeVideoPlayer->clip = newClip;
    if (prepareOnly) {
        runtimeVideoPlayer->Prepare();
        return willWait ? Wait() : Finish();
    }

    // Clears a key left from an earlier film, so that it does not apply to this one.
    KickStarter::playerInput()->skipMovieKey.clear();
    runtimeVideoPlayer->Play();
    if (!willWait) return Finish();
    // A looping film has no end to wait for, so it keeps playing while the list moves on.
    if (runtimeVideoPlayer->isLooping) {
        LogWarning(fmt::format("Cannot wait for {} to finish because it is looping!", runtimeVideoPlayer->Name()),
                   runtimeVideoPlayer);
        return Finish();
    }

    // Await later reads an emptied skipMovieKey as a skip, so the key has to be set before the
    // wait begins.
    if (IsSkippedByKey()) KickStarter::playerInput()->skipMovieKey = skipKey;
    isPaused = false;
    // A waiting action is not run while the game is paused, so it has to be told.
    if (pauseWithGame) EventManager::OnEnterGameState().Subscribe(this, &ActionMovie::FollowPause);
    return Wait();
}

void ActionMovie::FollowPause(GameState state) {
    // Acts only on a real change: moving between two states that are both not Paused leaves
    // isPaused equal to the test, and the player is not touched.
    if (!runtimeVideoPlayer || isPaused == (state == GameState::Paused)) return;
    isPaused = !isPaused;
    if (isPaused) return runtimeVideoPlayer->Pause();
    runtimeVideoPlayer->Play();
}

float ActionMovie::Await() {
    if (!runtimeVideoPlayer || !runtimeVideoPlayer->IsActiveAndEnabled()) return StopWaiting();
    if (runtimeVideoPlayer->HasFailed()) {
        const auto& clip = runtimeVideoPlayer->clip;
        LogWarning(fmt::format("Cannot play video - {} could not open its clip{}.", runtimeVideoPlayer->Name(),
                               clip ? " " + clip->Path() : ""),
                   runtimeVideoPlayer);
        return StopWaiting();
    }
    if (prepareOnly) return runtimeVideoPlayer->IsPrepared() ? Finish() : Wait();
    // Tested before hasEnded, because a player held by FollowPause may report that it is not
    // playing and would then count as finished.
    if (isPaused) return Wait();

    const bool wasSkipped = IsSkippedByKey() && KickStarter::playerInput()->skipMovieKey.empty();
    // Until the clip is prepared, not playing proves nothing: right after Play the player may
    // still be preparing, so the wait goes on. It has ended if it is prepared but not playing, or
    // neither prepared nor preparing.
    const bool hasEnded =
        runtimeVideoPlayer->IsPrepared() ? !runtimeVideoPlayer->IsPlaying() : !runtimeVideoPlayer->IsPreparing();
    if (!wasSkipped && !hasEnded) return Wait();
    runtimeVideoPlayer->Stop();
    return StopWaiting();
}

float ActionMovie::StopWaiting() {
    EventManager::OnEnterGameState().UnsubscribeAll(this);
    // Clears only this action's own key, so one that another film has set since stays in force.
    if (const auto input = KickStarter::playerInput(); input && input->skipMovieKey == skipKey)
        input->skipMovieKey.clear();
    return Finish();
}

void ActionMovie::Reset(ActionList* /*list*/) {
    if (isRunning) StopWaiting();
}

void ActionMovie::Skip() {
    if (movieClipType != MovieClipType::VideoPlayer || !runtimeVideoPlayer) return;
    // A film that would have run to its end is left stopped, with the new clip in place. Pausing,
    // stopping, preparing and looping films have a lasting effect, so Start carries them out as
    // usual.
    const bool playsToItsEnd =
        movieMaterialMethod == MovieMaterialMethod::PlayMovie && !prepareOnly && !runtimeVideoPlayer->isLooping;
    if (playsToItsEnd) {
        if (newClip) runtimeVideoPlayer->clip = newClip;
        runtimeVideoPlayer->Stop();
    } else {
        Start();
    }
}

}  // namespace PW
