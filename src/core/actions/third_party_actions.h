/*
 * Declares two actions of the third-party category: one holds the settings for an event call, the
 * other adds nothing but its name and description.
 */
#pragma once

#include "actionlists/action.h"

namespace PW {

class ActionGraphix : public Action {
public:
    ActionGraphix() : Action(ActionCategory::ThirdParty, "Graphix", "Calls an event of a visual state machine.") {}
    static void Describe(host::Type<ActionGraphix>& type);

    bool isPlayer = false;
    host::Ref<host::Object> linkedObject;
    int constantID = 0;
    int parameterID = -1;
    std::string fsmName;
    std::string eventName;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;

private:
    // Set by AssignValues, so linkedObject keeps its configured value when the player or a
    // parameter takes its place.
    host::Ref<host::Object> runtimeLinkedObject;
};

class ActionReelcut : public Action {
public:
    ActionReelcut()
        : Action(ActionCategory::ThirdParty, "Reelcut", "Stands for a cutscene package that this build lacks.") {}
};

}  // namespace PW
