/*
 * Checks the contract between a puzzle controller and the router above it, using a controller that
 * only counts its calls. The router's show and hide operations reach the controller two levels
 * down, which sets up or disables itself and starts or stops following changes of the input
 * scheme. The tests also cover the win variable, the debug start and the warning about a missing
 * event system.
 */
#include "puzzles/common/base_puzzle_controller.h"

#include "actionlists/g_var.h"
#include "actionlists/global_variables.h"
#include "core/variables_manager.h"
#include "host/ui/event_system.h"
#include "interaction/input_system_integration.h"
#include "puzzles/common/puzzle_message_router.h"
#include "support/game_test.h"

namespace {

using Puzzle_Games::BasePuzzleController;

/// Counts what the contract calls.
struct Probe : BasePuzzleController {
    // Nothing resets these counts, so the tests compare running totals.
    int setUps = 0, disables = 0, schemeChanges = 0;
    void SetUpPuzzle() override { ++setUps; }
    void DisablePuzzle() override { ++disables; }
    void OnControlSchemeChanged() override { ++schemeChanges; }
};

// The scene has a router on the top object and the probe on its grandchild. It holds no event
// system, which the last test relies on.
class BasePuzzleControllerTest : public support::GameTest {
protected:
    BasePuzzleControllerTest() {
        Configure(*Managers().variablesManager,
                  R"({ "vars": [{ "id": 0, "label": "Safe open", "variableType": "Boolean" }] })");
        StartGame(R"({ "name": "Puzzle", "components": [{ "type": "Puzzle_Games.PuzzleMessageRouter" }],
                       "children": [{ "name": "Panel", "children": [{ "name": "Controller" }] }] })");
        probe = Find("Puzzle/Panel/Controller")->AddComponent<Probe>();
    }

    // Variable 0 is the only one defined, with the label "Safe open".
    static bool Won() { return PW::GlobalVariables::GetBooleanValue(0); }

    host::Ref<Probe> probe;
};

TEST_F(BasePuzzleControllerTest, TheRouterShowsAndHidesThePuzzleBelowIt) {
    host::CallOperation(*Find("Puzzle"), "ShowPuzzle");
    EXPECT_EQ(probe->setUps, 1);
    InputSystemIntegration::OnControlSchemeChanged().Raise();
    EXPECT_EQ(probe->schemeChanges, 1);

    // A second show without a hide follows the input twice.
    host::CallOperation(*Find("Puzzle"), "ShowPuzzle");
    InputSystemIntegration::OnControlSchemeChanged().Raise();
    // Each show subscribed once more, so a single raise is heard twice and the total goes from 1
    // to 3.
    EXPECT_EQ(probe->schemeChanges, 3);

    host::CallOperation(*Find("Puzzle"), "HidePuzzle");
    EXPECT_EQ(probe->disables, 1);
    // The second hide matches the second show. After both, a raise must reach nobody, so the total
    // stays at 3.
    host::CallOperation(*Find("Puzzle"), "HidePuzzle");
    InputSystemIntegration::OnControlSchemeChanged().Raise();
    EXPECT_EQ(probe->schemeChanges, 3);
}

TEST_F(BasePuzzleControllerTest, AWinSetsOnlyTheNamedVariable) {
    // A part of the label or the label in another case must not match: the name has to be the
    // whole label, letter for letter.
    for (const char* name : {"", "Safe", "safe open"}) {
        probe->PuzzleWonVariableName = name;
        probe->SetPuzzleWon();
        EXPECT_FALSE(Won()) << name;
    }
    probe->PuzzleWonVariableName = "Safe open";
    probe->SetPuzzleWon();
    EXPECT_TRUE(Won());
}

TEST_F(BasePuzzleControllerTest, ADebugStartSetsUpWhenTheComponentStarts) {
    const auto object = host::Object::Create("Standalone");
    // Kept inactive until the flag is set, since the component looks at it when it starts.
    object->SetActive(false);
    const auto standalone = object->AddComponent<Probe>();
    standalone->useDebugStart = true;
    object->SetActive(true);
    // Activation alone does not set the puzzle up; that waits for the start in the next step.
    EXPECT_EQ(standalone->setUps, 0);
    Step();
    EXPECT_EQ(standalone->setUps, 1);
    // The fixture's probe has started too, but without the flag it waits to be shown.
    EXPECT_EQ(probe->setUps, 0);
}

// Two shows with a hide between them must give one warning, not one for each show.
TEST_F(BasePuzzleControllerTest, APuzzleInAGameWithoutAnEventSystemSaysOnceThatItHearsNothing) {
    host::CallOperation(*Find("Puzzle"), "ShowPuzzle");
    host::CallOperation(*Find("Puzzle"), "HidePuzzle");
    host::CallOperation(*Find("Puzzle"), "ShowPuzzle");
    EXPECT_EQ(TakeLog("The puzzle Controller can receive no taps or drags: the game has no event system. Give the "
                      "menu manager (managers/menu.json) an \"eventSystem\" template holding a \"ui.EventSystem\" "
                      "and an \"OptionalMouseInputModule\"."),
              1);

    // Another puzzle says it for itself; with an event system, nothing is said.
    Find("Puzzle/Panel")->AddComponent<Probe>()->OnPuzzleShow();
    // The warning names the object that holds the controller, here Panel. Calling the probe
    // directly leaves the router and the first probe out of it.
    EXPECT_EQ(TakeLog("The puzzle Panel can receive no taps or drags"), 1);
    Spawn<host::ui::EventSystem>("Events");
    // A new probe is needed, because one that has already warned would be silent with or without
    // an event system.
    Find("Puzzle")->AddComponent<Probe>()->OnPuzzleShow();
    EXPECT_EQ(TakeLog("can receive no taps or drags"), 0);
}

}  // namespace
