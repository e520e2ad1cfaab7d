#pragma once

#include <memory>
#include <string>

#include "host/objects/type.h"

namespace PW {

class Action;
class ActionListAsset;
class Cutscene;

enum class ResultAction { Continue, Stop, Skip, RunCutscene };

/// One output of an action: where its list goes on. Content writes "Continue", "Stop", the `step` of
/// the action to go to, `{ "linkedCutscene": "@Intro" }` or `{ "linkedAsset": "lists/intro.json" }`.
struct ActionEnd {
    static void Describe(host::Type<ActionEnd>& type);

    ActionEnd() = default;
    explicit ActionEnd(bool stopAfter) : resultAction(stopAfter ? ResultAction::Stop : ResultAction::Continue) {}
    explicit ActionEnd(int skipIndex) : skipAction(skipIndex) {}
    explicit ActionEnd(Action* target);
    explicit ActionEnd(Cutscene* cutscene);
    explicit ActionEnd(std::shared_ptr<ActionListAsset> asset);

    ResultAction resultAction = ResultAction::Continue;
    int skipAction = -1;  ///< The index to go to, unless `skipActionActual` is in the list.
    host::Ref<Action> skipActionActual;
    host::Ref<Cutscene> linkedCutscene;
    std::shared_ptr<ActionListAsset> linkedAsset;  ///< Holds over `linkedCutscene`.
    std::string to;  ///< The short form as content wrote it. Loading the list turns it into the fields above.
};

}  // namespace PW
