#pragma once

#include <string_view>

#include "actionlists/global_variables.h"
#include "core/variables_manager.h"
#include "support/game_test.h"

namespace interaction_tests {

/// A game with a few named buttons and axes, and a global integer "Runs" that the lists of the tests count with.
class InteractionTest : public support::GameTest {
public:
    /// An action that adds one to "Runs".
    static constexpr std::string_view countRun =
        R"({ "type": "ActionVarSet", "variableID": 1, "setVarMethod": "IncreaseByValue", "intValue": 1 })";

protected:
    InteractionTest() {
        WriteFile("game.json", R"({ "name": "Test",
            "layers": ["Default", "Ignore Raycast", "DistantHotspot", "NavMesh", "BackgroundImage"],
            "scenes": ["scenes/main.json", "scenes/second.json", "scenes/third.json", "scenes/loading.json"],
            "input": [
                { "name": "Jump", "positive": ["J"] },
                { "name": "Horizontal", "positive": ["RightArrow", "PadLeftX"], "negative": ["LeftArrow"], "smoothing": 0 },
                { "name": "Vertical", "positive": ["UpArrow", "PadLeftY"], "negative": ["DownArrow"], "smoothing": 0 },
                { "name": "InteractionA", "positive": ["PadSouth"] },
                { "name": "CursorHorizontal", "positive": ["PadRightX"], "smoothing": 0 },
                { "name": "CursorVertical", "positive": ["PadRightY"], "smoothing": 0 } ] })");
        Relaunch();
        Configure(*Managers().variablesManager,
                  R"({ "vars": [{ "id": 1, "label": "Runs", "variableType": "Integer" }] })");
    }

    static int Runs() { return PW::GlobalVariables::GetIntegerValue(1); }
};

}  // namespace interaction_tests
