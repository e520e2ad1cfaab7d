/*
 * Defines the settings and the flow shared by the music and ambience actions, and the factories
 * that build either one from code. SoundtrackAction holds the fields and runs them against the
 * player that GetPlayer returns. SoundtrackActionOf adds factories that return the concrete type,
 * and the two final classes supply only their titles and their player.
 */
#pragma once

#include <memory>

#include "actionlists/action.h"

namespace PW {

// The full type is not needed here, as it appears only in references and in host::Ref.
class Soundtrack;

enum class MusicAction { Play, Stop, Crossfade, ResumeLastStopped };

/// What the actions of the music and the ambience share: all but the player that they drive.
class SoundtrackAction : public Action {
public:
    static void Describe(host::Type<SoundtrackAction>& type);

    MusicAction musicAction = MusicAction::Play;
    int trackID = 0;
    int trackIDParameterID = -1;
    float fadeTime = 0;
    int fadeTimeParameterID = -1;
    bool loop = false;
    bool isQueued = false;
    bool resumeFromStart = true;  ///< For `ResumeLastStopped`.
    bool resumeIfPlayedBefore = false;
    bool willWaitComplete = false;  ///< Waits for the track's end, where `willWait` waits only for the fade.
    float loopingOverlapTime = 0;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    void Skip() override;

protected:
    using Action::Action;

    // May return null, which the callers must check before they use the player.
    virtual host::Ref<Soundtrack> GetPlayer() const = 0;

private:
    // Returns the seconds that the player reports, on which Run bases its wait for a fade.
    float Perform(Soundtrack& soundtrack, float seconds) const;
    bool WaitsForTrackEnd() const;
};

/// Gives each of the two actions its factories.
template <class Derived>
class SoundtrackActionOf : public SoundtrackAction {
public:
    // Looping is on by default here, though the loop field itself starts as false. The wait covers
    // the fade and not the whole track: with a transitionTime of 2, doCrossfade and
    // waitUntilFinish, Run crossfades and waits for the seconds that the player returns.
    static std::shared_ptr<Derived> CreateNew_Play(int track, bool looping = true, bool addToQueue = false,
                                                   float transitionTime = 0, bool doCrossfade = false,
                                                   bool waitUntilFinish = false) {
        auto action = Make(doCrossfade ? MusicAction::Crossfade : MusicAction::Play, transitionTime);
        action->trackID = track;
        action->loop = looping;
        action->isQueued = addToQueue;
        action->willWait = waitUntilFinish;
        return action;
    }
    // The track ID keeps its default, since stopping applies to all tracks and does not read it.
    static std::shared_ptr<Derived> CreateNew_Stop(float transitionTime = 0, bool waitUntilFinish = false) {
        auto action = Make(MusicAction::Stop, transitionTime);
        action->willWait = waitUntilFinish;
        return action;
    }
    static std::shared_ptr<Derived> CreateNew_ResumeLastTrack(float transitionTime = 0, bool doRestart = false,
                                                              bool waitUntilFinish = false) {
        auto action = Make(MusicAction::ResumeLastStopped, transitionTime);
        // Set in every case, because the field defaults to true while doRestart defaults to false.
        action->resumeFromStart = doRestart;
        action->willWaitComplete = waitUntilFinish;
        return action;
    }

protected:
    using SoundtrackAction::SoundtrackAction;

private:
    // Creates the Derived class, so callers get the concrete type without a cast.
    static std::shared_ptr<Derived> Make(MusicAction kind, float transitionTime) {
        auto action = CreateNew<Derived>();
        action->musicAction = kind;
        action->fadeTime = transitionTime;
        return action;
    }
};

class ActionMusic : public SoundtrackActionOf<ActionMusic> {
public:
    ActionMusic() : SoundtrackActionOf(ActionCategory::Sound, "Play music", "Plays or queues music clips.") {}

private:
    // Private here, yet still reached by Run and Skip through the virtual function of the base.
    host::Ref<Soundtrack> GetPlayer() const override;
};

class ActionAmbience : public SoundtrackActionOf<ActionAmbience> {
public:
    ActionAmbience() : SoundtrackActionOf(ActionCategory::Sound, "Play ambience", "Plays or queues ambience clips.") {}

private:
    host::Ref<Soundtrack> GetPlayer() const override;
};

}  // namespace PW
