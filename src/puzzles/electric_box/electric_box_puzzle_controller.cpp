/*
 * Adds the Electric Box's win test, sounds and extra fuse to the shared drag-and-drop controller.
 * `OnPostStart` creates the win handler, `GetPuzzleStatus` has it trace the circuit anew, and
 * `OnPuzzleWon` starts the routine that ends in `SetPuzzleWon`. The overrides of set-up, disabling
 * and dragging run the base's version first and then handle the sound. The audio panel is optional
 * throughout.
 */
#include "puzzles/electric_box/electric_box_puzzle_controller.h"

#include <algorithm>

#include "host/objects/type.h"
#include "host/text/log.h"
#include "puzzles/common/drag_drop_holders.h"
#include "puzzles/electric_box/electric_box_audio_panel.h"
#include "puzzles/electric_box/event_constants.h"
#include "puzzles/electric_box/fuse.h"
#include "puzzles/electric_box/fuse_holder.h"

namespace Puzzle_Games::Electric_Box::Scripts {

void ElectricBoxPuzzleController::Describe(host::Type<ElectricBoxPuzzleController>& type) {
    type.About("The Electric Box puzzle: fuses are moved between holders until the current reaches an end.");
    type.Base<DragAndDropPuzzleController>()
        .Field("_additionalFuse", &ElectricBoxPuzzleController::_additionalFuse)
        .Field("_audioPanel", &ElectricBoxPuzzleController::_audioPanel)
        .Field("_startNode", &ElectricBoxPuzzleController::_startNode)
        .Operation("SetUpAdditionalObject", &ElectricBoxPuzzleController::SetUpAdditionalObject);
    type.About("_additionalFuse", "the fuse that the story adds, as when the player brings one")
        .About("_audioPanel", "the box's sounds and the hum")
        .About("_startNode", "the holder from which the current starts");
}

// The names are matched by position: drag started, drag ended, reset, test started, test finished.
// All have the same type, so two swapped names would still compile.
ElectricBoxPuzzleController::ElectricBoxPuzzleController()
    : DragAndDropPuzzleController({EventConstants::OnDragStartedEvent, EventConstants::OnDragEndedEvent,
                                   EventConstants::OnFigureResetEvent, EventConstants::OnTestStartedEvent,
                                   EventConstants::OnTestFinishedEvent}) {}

// The order differs from the controller's: both test events come first, then reset, then placed.
ElectricBoxTestGameplay::ElectricBoxTestGameplay()
    : TestGameplayBase({EventConstants::OnTestStartedEvent, EventConstants::OnTestFinishedEvent,
                        EventConstants::OnFigureResetEvent, EventConstants::OnFigurePlacedEvent}) {}

void ElectricBoxPuzzleController::SetUpPuzzle() {
    DragAndDropPuzzleController::SetUpPuzzle();
    if (_audioPanel) _audioPanel->PlayElectricCircuitSound();
}

// The handler takes its own reference to the start holder, so a later change of `_startNode`
// counts only when this runs again.
void ElectricBoxPuzzleController::OnPostStart() { _winHandler.emplace(_startNode); }

void ElectricBoxPuzzleController::DisablePuzzle() {
    DragAndDropPuzzleController::DisablePuzzle();
    if (_audioPanel) _audioPanel->StopElectricCircuitSound();
}

void ElectricBoxPuzzleController::SetUpAdditionalObject() {
    if (!_additionalFuse) return;
    if (_holders.empty()) {
        host::Log::Warning("The extra fuse can only be added once the puzzle has been shown.", this);
        return;
    }
    if (std::ranges::find(figureObjects, _additionalFuse.As<DropObject>()) != figureObjects.end()) {
        host::Log::Warning("The extra fuse is already in the box.", this);
        return;
    }
    // Missing holders are skipped, so the search ends at the first real holder without a fuse.
    const auto empty =
        std::ranges::find_if(_holders, [](const auto& holder) { return holder && !holder->HasObject(); });
    // A full box leaves the spare untouched, because it is shown only after a place has been
    // found.
    if (empty == _holders.end()) return;
    const int position = static_cast<int>(empty - _holders.begin());
    // The spare waits hidden until the player brings it.
    _additionalFuse->GetObject().SetActive(true);
    // Cell numbers start at one while positions in `_holders` start at zero: a spare for
    // `_holders[2]` gets cell 3.
    _additionalFuse->Initialize(canvas.Get(), position + 1, puzzleRectTransform.Get(), useDebugTrace);
    // There can be fewer figures than holders, so the place is capped at the end of the list:
    // position 4 with three figures inserts at 3. An uncapped iterator would point past the end.
    figureObjects.insert(figureObjects.begin() + std::min<std::size_t>(position, figureObjects.size()),
                         _additionalFuse.As<DropObject>());
    (*empty)->SetHoldObject(*_additionalFuse);
    if (_audioPanel) _audioPanel->PlayPutSound();
}

void ElectricBoxPuzzleController::OnDragStarted(const host::AnyRef& figure) {
    DragAndDropPuzzleController::OnDragStarted(figure);
    if (_audioPanel) _audioPanel->PlayPickSound();
}

void ElectricBoxPuzzleController::OnDragEnded(int cellIndex) {
    DragAndDropPuzzleController::OnDragEnded(cellIndex);
    if (_audioPanel) _audioPanel->PlayPutSound();
}

// Before `OnPostStart` there is no handler, and the puzzle counts as unsolved.
bool ElectricBoxPuzzleController::GetPuzzleStatus() { return _winHandler && _winHandler->IsPuzzleSolved(); }

void ElectricBoxPuzzleController::OnPuzzleWon() { StartRoutine(WinSequence()); }

// The hum stops at once, but the solved sound and `SetPuzzleWon` wait for
// `waitUntilFinishInterval` seconds. `OnPuzzleWon` therefore returns before the win is set.
host::Routine ElectricBoxPuzzleController::WinSequence() {
    if (_audioPanel) _audioPanel->StopElectricCircuitSound();
    co_await host::Seconds(waitUntilFinishInterval);
    if (_audioPanel) _audioPanel->PlaySolvedSound();
    host::Log::Info("Puzzle solved!");
    SetPuzzleWon();
}

}  // namespace Puzzle_Games::Electric_Box::Scripts

namespace Puzzle_Games::Electric_Box::Scripts {

void ElectricBoxTestGameplay::Describe(host::Type<ElectricBoxTestGameplay>& type) {
    type.Base<TestGameplayBase>().About("Tests the Electric Box's circuit after each move.");
}

}  // namespace Puzzle_Games::Electric_Box::Scripts
