/*
 * Declares the action that plays a film over the whole screen or on a video player. The public
 * fields are its settings, and movieClipType decides which of them apply. runtimeVideoPlayer and
 * isPaused are the state of a run, shared by the private steps that start, follow and end it.
 */
#pragma once

#include "actionlists/action.h"
#include "host/video/video_player.h"

namespace PW {

// Run treats FullScreen and OnMaterial alike: both play filePath over the whole screen.
enum class MovieClipType { FullScreen, OnMaterial, VideoPlayer };
enum class MovieMaterialMethod { PlayMovie, PauseMovie, StopMovie };

class ActionMovie : public Action {
public:
    ActionMovie()
        : Action(ActionCategory::Engine, "Play movie clip",
                 "Plays a film, over the whole screen or on a video player.") {}
    static void Describe(host::Type<ActionMovie>& type);

    MovieClipType movieClipType = MovieClipType::VideoPlayer;
    bool canSkip = false;
    std::string filePath;  ///< For the types other than `VideoPlayer`, within the game's folder.

    MovieMaterialMethod movieMaterialMethod = MovieMaterialMethod::PlayMovie;
    host::Ref<host::VideoPlayer> videoPlayer;
    int videoPlayerConstantID = 0;
    int videoPlayerParameterID = -1;
    std::shared_ptr<host::VideoClip> newClip;  ///< Optional.
    bool prepareOnly = false;
    bool pauseWithGame = false;
    std::string skipKey;  ///< The input that skips it, with `canSkip`.

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    void Skip() override;
    void Reset(ActionList* list) override;

private:
    float Start();
    float Play();
    float Await();
    float StopWaiting();
    void FollowPause(GameState state);
    // Both settings are needed: canSkip with an empty skipKey leaves the film without a key to
    // stop it.
    bool IsSkippedByKey() const { return canSkip && !skipKey.empty(); }

    host::Ref<host::VideoPlayer> runtimeVideoPlayer;
    // True while FollowPause holds the film; Play sets it back to false for each wait.
    bool isPaused = false;
};

}  // namespace PW
