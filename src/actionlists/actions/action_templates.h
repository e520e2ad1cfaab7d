/*
 * Gives three minimal actions to build on: one that waits once, one that checks a condition and
 * one that chooses among several outputs.
 */
#pragma once

#include "actionlists/action.h"
#include "host/math/random.h"

namespace PW {

// Starting points for a game's own actions.

class ActionTemplate : public Action {
public:
    ActionTemplate() : Action(ActionCategory::Custom, "Template", "This is a blank Action template.") {}

    // The first call waits and the next one finishes, with isRunning telling them apart.
    float Run() override { return isRunning ? Finish() : Wait(); }
};

class ActionCheckTemplate : public ActionCheck {
public:
    ActionCheckTemplate()
        : ActionCheck(ActionCategory::Custom, "Check template", "This is a blank 'Check' Action template.") {}

    bool CheckCondition() override { return false; }
};

class ActionCheckMultipleTemplate : public ActionCheckMultiple {
public:
    ActionCheckMultipleTemplate()
        : ActionCheckMultiple(ActionCategory::Custom, "Check multiple template",
                              "This is a blank 'Check multiple' Action template.") {
        numSockets = 3;
    }

    // The range follows numSockets, so changing the number of outputs needs no change here.
    int GetNextOutputIndex() override { return host::Random::Range(0, numSockets); }
};

}  // namespace PW
