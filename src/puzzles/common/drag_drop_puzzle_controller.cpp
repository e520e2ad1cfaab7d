/*
 * Runs the shared part of a drag-and-drop puzzle: it numbers the cells, follows a drag from
 * pick-up to drop, and tests the arrangement. SetUpPuzzle prepares each show and builds the holder
 * and figure lists once. After that the bus drives the work: a drag start locks the figures and
 * frees the picked one from its holder, a reset frees a figure by its cell number, and a drag end
 * unlocks the figures and renumbers them. Bus events reach this object only between OnEnable and
 * OnDisable.
 */
#include "puzzles/common/drag_drop_puzzle_controller.h"

#include "actionlists/g_var.h"
#include "actionlists/global_variables.h"
#include "host/objects/world.h"
#include "host/text/log.h"
#include "host/ui/canvas.h"
#include "host/ui/rect_transform.h"
#include "puzzles/common/drag_drop_holders.h"
#include "puzzles/common/drag_drop_object.h"
#include "puzzles/common/event_bus.h"

namespace Puzzle_Games {

using Assets::Scripts::Events::EventBus;

namespace {

// One flag for the whole run, not one per controller, which is why IsDragging and SetIsDragging
// can be static.
struct DragState {
    bool isDragging = false;
};

}  // namespace

void DragAndDropPuzzleController::Describe(host::Type<DragAndDropPuzzleController>& type) {
    type.About("The base of a puzzle whose figures are dragged between holders on a canvas.");
    type.Base<BasePuzzleController>()
        .Field("useDebugTrace", &DragAndDropPuzzleController::useDebugTrace)
        .Field("_gameFieldPanel", &DragAndDropPuzzleController::_gameFieldPanel)
        .Field("puzzleRectTransform", &DragAndDropPuzzleController::puzzleRectTransform)
        .Operation("SortCellIndexes", &DragAndDropPuzzleController::SortCellIndexes)
        .Operation("OnDragEnded", &DragAndDropPuzzleController::OnDragEnded)
        .Operation("OnObjectReset", &DragAndDropPuzzleController::OnObjectReset);
    type.About("useDebugTrace", "shows how each figure is tested; in Pipes, the cell numbers")
        .About("_gameFieldPanel", "the panel whose holders, in order, are the field's cells")
        .About("puzzleRectTransform", "the rectangle within which figures can be dragged");
}

bool DragAndDropPuzzleController::IsDragging() { return host::PerRun<DragState>().isDragging; }

void DragAndDropPuzzleController::SetIsDragging(bool dragging) { host::PerRun<DragState>().isDragging = dragging; }

void DragAndDropPuzzleController::OnEnable() {
    // The listener's parameter picks the bus table, so these four sit in three tables: object,
    // integer and no payload. OnDisable must stop the same pairs of name and method.
    EventBus::StartListeningObject(names_.dragStarted, this, &DragAndDropPuzzleController::OnDragStarted);
    EventBus::StartListening(names_.dragEnded, this, &DragAndDropPuzzleController::OnDragEnded);
    EventBus::StartListening(names_.figureReset, this, &DragAndDropPuzzleController::OnObjectReset);
    EventBus::StartListening(names_.testStarted, this, &DragAndDropPuzzleController::OnTestStarted);
}

void DragAndDropPuzzleController::OnDisable() {
    EventBus::StopListeningObject(names_.dragStarted, this, &DragAndDropPuzzleController::OnDragStarted);
    EventBus::StopListening(names_.dragEnded, this, &DragAndDropPuzzleController::OnDragEnded);
    EventBus::StopListening(names_.figureReset, this, &DragAndDropPuzzleController::OnObjectReset);
    EventBus::StopListening(names_.testStarted, this, &DragAndDropPuzzleController::OnTestStarted);
}

// Runs at every show. The drag state is cleared first, so a drag cut short by the last hide does
// not carry over, and clearing winStarted_ lets the win sequence run again.
void DragAndDropPuzzleController::SetUpPuzzle() {
    draggedFigureObject = nullptr;
    SetIsDragging(false);
    winStarted_ = false;
    for (const auto& figure : figureObjects) {
        if (figure) figure->SetIsDragged(false);
    }
    // The lists are built once and kept for later shows. OnPostStart comes after BuildFigureList
    // because it may rely on the figures.
    if (!_isInitialized) {
        _isInitialized = true;
        BuildFigureList();
        OnPostStart();
    }
    // Every show, not only the first: another puzzle may have ended with input off.
    const auto won = PW::GlobalVariables::GetVariable(PuzzleWonVariableName);
    // A missing variable counts as not won, so input is then allowed.
    SetIsInputAllowed(!(won && won->BooleanValue()));
}

void DragAndDropPuzzleController::BuildFigureList() {
    canvas = GetComponent<host::ui::Canvas>();
    _holders.clear();
    if (_gameFieldPanel) {
        for (const auto& holder : _gameFieldPanel->GetComponentsInChildren<BaseHolder>()) {
            // Holders inactive at this moment are left out for good and take no cell number.
            if (holder->GetObject().IsActive()) _holders.push_back(holder);
        }
    } else {
        host::Log::Warning("The puzzle has no game field panel, so it has no cells.", this);
    }
    figureObjects.clear();
    figureObjects.reserve(_holders.size());
    // Empty holders are skipped but still use up a number: with three holders and the second one
    // empty, the figures get cells 1 and 3.
    for (std::size_t index = 0; index < _holders.size(); ++index) {
        BaseHolder& holder = *_holders[index];
        if (!holder.TryGetDropObject()) continue;
        const auto figure = holder.GetHoldObject();
        figure->Initialize(canvas.Get(), static_cast<int>(index) + 1, puzzleRectTransform.Get(), useDebugTrace);
        figureObjects.push_back(figure);
    }
}

// The cast gives null when the event carries something other than a DropObject. The figures are
// then still locked and the drag flag set, but no holder is asked to release anything.
void DragAndDropPuzzleController::OnDragStarted(const host::AnyRef& figure) {
    SetIsDragging(true);
    draggedFigureObject = dynamic_cast<DropObject*>(figure.Get());
    for (const auto& each : figureObjects) {
        if (each) each->SetInteractable(false);
    }
    // The figure's number is still that of the cell it was picked from, which is how its holder is
    // found.
    if (draggedFigureObject) OnObjectReset(draggedFigureObject->CellIndex());
}

void DragAndDropPuzzleController::OnObjectReset(int cellIndex) {
    for (const auto& holder : _holders) {
        if (holder && holder->TryReleaseObject(cellIndex)) {
            OnTestStarted();
            // At most one holder lets go per call. When none does, no test runs, yet the cells are
            // still renumbered below.
            break;
        }
    }
    SortCellIndexes();
}

// Also called directly when a drag is broken off, so it must bring everything back to rest by
// itself. The cell number is not used.
void DragAndDropPuzzleController::OnDragEnded(int /*cellIndex*/) {
    draggedFigureObject = nullptr;
    for (const auto& holder : _holders) {
        // Empty holders are synchronised before the sort, so that a figure they take up here is
        // numbered with the rest.
        if (holder && !holder->HasObject()) holder->SyncHoldObject();
    }
    for (const auto& figure : figureObjects) {
        if (figure) figure->SetInteractable(true);
    }
    SortCellIndexes();
    SetIsDragging(false);
}

// A figure that no holder has keeps its old number. One that moved from cell 2 to the holder at
// index 4 gets 5.
void DragAndDropPuzzleController::SortCellIndexes() {
    for (std::size_t index = 0; index < _holders.size(); ++index) {
        const auto& holder = _holders[index];
        if (!holder || !holder->HasObject()) continue;
        const int cell = static_cast<int>(index) + 1;
        const auto figure = holder->GetHoldObject();
        if (figure->CellIndex() != cell) figure->SetCellIndex(cell);
    }
}

void DragAndDropPuzzleController::OnTestStarted() {
    // Input stays off while the test and the listeners of its result run; the bus calls them
    // before TriggerEvent returns.
    SetIsInputAllowed(false);
    const bool solved = GetPuzzleStatus();
    EventBus::TriggerEvent(names_.testFinished, solved);
    // A swap tests twice, and both tests may pass: the win sequence runs once.
    if (solved && !winStarted_) {
        // Set before the call, so a test started from within OnPuzzleWon cannot start the sequence
        // again.
        winStarted_ = true;
        OnPuzzleWon();
    }
    SetIsInputAllowed(!solved);
}

void DragAndDropPuzzleController::OnControlSchemeChanged() {
    // A copy is needed because OnDragEnded clears draggedFigureObject, while the figure is still
    // used after it may have been cleared.
    const auto figure = draggedFigureObject;
    if (!figure) return;
    figure->Reset();
    // The rest of this drag is not the figure's.
    figure->SetIsDragged(false);
    OnDragEnded(figure->CellIndex());
}

}  // namespace Puzzle_Games
