/*
 * Turns a placed figure into a request for a test and passes the result on after a short wait. The
 * chain runs over the bus: figurePlaced raises testStarted, whoever tests answers with
 * testFinished, and that starts a routine ending in TestResultAction. The event names must
 * therefore match those of the puzzle's controller.
 */
#include "puzzles/common/drag_drop_test_gameplay.h"

#include "puzzles/common/event_bus.h"

namespace Puzzle_Games {

using Assets::Scripts::Events::EventBus;

void TestGameplayBase::Describe(host::Type<TestGameplayBase>& type) {
    type.About("Tests a drag-and-drop puzzle's arrangement after each move, and acts on the result.");
    type.Field("_testDelay", &TestGameplayBase::_testDelay);
    type.About("_testDelay", "shown only: the result is acted on 0.25 seconds after each test, whatever this says");
}

void TestGameplayBase::OnEnable() {
    EventBus::StartListening(names_.figurePlaced, this, &TestGameplayBase::OnFigurePlaced);
    EventBus::StartListening(names_.testFinished, this, &TestGameplayBase::OnTestFinished);
    EventBus::StartListening(names_.figureReset, this, &TestGameplayBase::OnFigureReset);
}

void TestGameplayBase::OnDisable() {
    EventBus::StopListening(names_.figurePlaced, this, &TestGameplayBase::OnFigurePlaced);
    EventBus::StopListening(names_.testFinished, this, &TestGameplayBase::OnTestFinished);
    EventBus::StopListening(names_.figureReset, this, &TestGameplayBase::OnFigureReset);
}

void TestGameplayBase::OnFigurePlaced() { EventBus::TriggerEvent(names_.testStarted); }

// Each result gets a routine of its own and none replaces an earlier one: tests at 0 s and 0.1 s
// lead to two actions, at about 0.25 s and 0.35 s.
void TestGameplayBase::OnTestFinished(bool isSucceeded) { StartRoutine(ReportResult(isSucceeded)); }

host::Routine TestGameplayBase::ReportResult(bool isSucceeded) {
    co_await host::Seconds(testWait);
    TestResultAction(isSucceeded);
}

}  // namespace Puzzle_Games
