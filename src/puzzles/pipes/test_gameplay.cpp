/*
 * Connects the shared test logic to Pipes by giving it this puzzle's event names and an object to
 * show on success.
 */
#include "puzzles/pipes/test_gameplay.h"

#include "puzzles/pipes/event_constants.h"

namespace Puzzle_Games::Pipes::Scripts {

void TestGameplay::Describe(host::Type<TestGameplay>& type) {
    type.About("Tests the Pipes field after each move, and shows the full hatch while the water gets through.");
    type.Base<TestGameplayBase>().Field("_hatchFullGO", &TestGameplay::_hatchFullGO);
    type.About("_hatchFullGO", "shown 0.25 seconds after a test that the water passes, hidden after one it fails");
}

TestGameplay::TestGameplay()
    : TestGameplayBase({EventConstants::OnTestStartedEvent, EventConstants::OnTestFinishedEvent,
                        EventConstants::OnFigureResetEvent, EventConstants::OnFigurePlacedEvent}) {}

// Handles both results: a failed test passes false and hides the hatch again. Without a hatch
// assigned, the result changes nothing here.
void TestGameplay::TestResultAction(bool isSucceeded) {
    if (_hatchFullGO) _hatchFullGO->SetActive(isSucceeded);
}

}  // namespace Puzzle_Games::Pipes::Scripts
