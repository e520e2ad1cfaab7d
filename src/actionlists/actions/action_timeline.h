/*
 * Declares the settings and working state of an action that plays or stops a timeline on a
 * director. Besides the director it can carry another timeline and a binding for each track. The
 * public fields hold what was set up, while the private director and bindings are kept apart from
 * them for use at run time.
 */
#pragma once

#include "actionlists/action.h"
#include "host/timeline/director.h"

namespace PW {

// A forward declaration is enough, as Char appears here only in the type of a pointer to member.
class Char;

enum class ActionDirectorMethod { Play, Stop };

class ActionTimeline : public Action {
public:
    /// What one track is bound to.
    struct BindingData {
        static void Describe(host::Type<BindingData>& type);

        host::Ref<host::Object> gameObject;
        int constantID = 0;
        int parameterID = -1;
        bool isPlayer = false;
        int playerID = -1;
    };

    ActionTimeline() : Action(ActionCategory::Engine, "Control Timeline", "Plays or stops a Timeline.") {}
    static void Describe(host::Type<ActionTimeline>& type);

    ActionDirectorMethod method = ActionDirectorMethod::Play;
    host::Ref<host::Director> director;
    int directorConstantID = 0;
    int directorParameterID = -1;
    std::shared_ptr<host::Timeline> newTimeline;  ///< Optional.
    bool restart = true;
    bool pause = false;  ///< Makes `Stop` keep the time.
    bool disableCamera = false;
    bool updateBindings = false;
    std::vector<BindingData> newBindings;  ///< By track.

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    void Skip() override;
    void Reset(ActionList* list) override;

private:
    void Prepare();
    void Play();
    void Stop();
    bool HasEnded();
    void SetCameraEnabled(bool enabled) const;
    // Takes the Char method to call as a pointer, so one function can pass on different changes.
    // The method must accept a director and an int and return nothing.
    void TellCharacters(void (Char::*change)(host::Director*, int)) const;

    host::Ref<host::Director> runtimeDirector;
    std::vector<host::Ref<host::Object>> runtimeBindings_;
    double lastFrameDuration = 0;
};

}  // namespace PW
