/*
 * Runs the Pipes puzzle on top of the shared drag-and-drop controller. OnPostStart gathers the
 * pieces waiting in the stash, numbers all the pieces and prepares the PathTraverser found on the
 * same object. From then on the drag handlers add sounds to the base's behaviour, and
 * GetPuzzleStatus leaves the verdict to the traverser, which is given the holders.
 */
#include "puzzles/pipes/puzzle_controller.h"

#include "host/text/log.h"
#include "puzzles/common/drag_drop_object.h"
#include "puzzles/pipes/event_constants.h"
#include "puzzles/pipes/path_traverser.h"
#include "puzzles/pipes/pipes_audio_panel.h"
#include "puzzles/pipes/stash_holder.h"

namespace Puzzle_Games::Pipes::Scripts {

void PuzzleController::Describe(host::Type<PuzzleController>& type) {
    type.About("The Pipes puzzle: pieces are laid and turned on a 5 by 5 field until the water gets through.");
    type.Base<DragAndDropPuzzleController>()
        .Field("_stashPanel", &PuzzleController::_stashPanel)
        .Field("_puzzlePanel", &PuzzleController::_puzzlePanel)
        .Field("_inputNodeIndexes", &PuzzleController::_inputNodeIndexes)
        .Field("_audioPanel", &PuzzleController::_audioPanel);
    type.About("_stashPanel", "the panel that holds the stash's holders")
        .About("_puzzlePanel", "the puzzle's panel; kept for older files, nothing reads it")
        .About("_inputNodeIndexes", "the field cells, 0 to 24, where water enters from below")
        .About("_audioPanel", "the game's sounds");
}

PuzzleController::PuzzleController()
    : DragAndDropPuzzleController({EventConstants::OnDragStartedEvent, EventConstants::OnDragEndedEvent,
                                   EventConstants::OnFigureResetEvent, EventConstants::OnTestStartedEvent,
                                   EventConstants::OnTestFinishedEvent}) {}

void PuzzleController::OnPostStart() {
    std::vector<host::Ref<DropObject>> stashed;
    if (_stashPanel) {
        for (const auto& holder : _stashPanel->GetComponentsInChildren<StashHolder>()) {
            // An empty stash holder gives nothing.
            if (const auto piece = holder->GetHoldObject()) stashed.push_back(piece);
        }
    }
    // Stash pieces go in front of those already listed, keeping their order, and must be in before
    // the loop below so that they are initialised too.
    figureObjects.insert(figureObjects.begin(), stashed.begin(), stashed.end());
    // Numbers start at 1 and follow list positions: with three stash pieces ahead of two others,
    // the stash gets 1 to 3 and the rest 4 and 5. A null entry is skipped but still uses up its
    // number.
    for (std::size_t index = 0; index < figureObjects.size(); ++index) {
        if (const auto& piece = figureObjects[index]) {
            piece->Initialize(canvas.Get(), static_cast<int>(index) + 1, puzzleRectTransform.Get(), useDebugTrace);
        }
    }
    _pathTraverser = GetComponent<PathTraverser>();
    if (_pathTraverser) {
        // The traverser gets its input cells here, before any status can be asked of it through
        // _pathTraverser, which is null until this method runs.
        _pathTraverser->Initialize(_inputNodeIndexes, useDebugTrace);
    } else {
        host::Log::Warning("The Pipes controller has no PathTraverser beside it, so no path can be completed.", this);
    }
}

void PuzzleController::OnDragStarted(const host::AnyRef& figure) {
    // The base handles the drag first; the sound is an extra, and a missing panel only makes the
    // game silent.
    DragAndDropPuzzleController::OnDragStarted(figure);
    if (_audioPanel) _audioPanel->PlayPickSound();
}

void PuzzleController::OnDragEnded(int cellIndex) {
    DragAndDropPuzzleController::OnDragEnded(cellIndex);
    if (_audioPanel) _audioPanel->PlayPutSound();
}

// Without a traverser the answer is false, so the puzzle stays unsolved and nothing fails.
bool PuzzleController::GetPuzzleStatus() { return _pathTraverser && _pathTraverser->IsPathCompleted(_holders); }

void PuzzleController::OnPuzzleWon() {
    if (_audioPanel) _audioPanel->PlaySolvedSound();
    SetPuzzleWon();
}

}  // namespace Puzzle_Games::Pipes::Scripts
