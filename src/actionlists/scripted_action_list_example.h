#pragma once

#include <string>

#include "actionlists/action_list.h"

namespace PW {

class Marker;

/// An example of lists that are built in code. Each operation fills the list on its own object, and runs it.
class ScriptedActionListExample : public host::Component {
public:
    static void Describe(host::Type<ScriptedActionListExample>& type);

    host::Ref<Marker> markerToMoveTo;
    int inventoryItemIDToAdd = 0;
    std::string playerSpeechText;
    int playerSpeechTranslationID = -1;
    int globalBoolVariableID = 0;

    /// Walks the player to the marker, adds the item and speaks the line.
    void RunSequence();
    /// Logs whether the variable is true.
    void RunBranch();

private:
    void Run(Actions actions);
};

}  // namespace PW
