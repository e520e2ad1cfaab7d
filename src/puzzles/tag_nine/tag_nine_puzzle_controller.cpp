/*
 * Adds the sounds, the win test and the extra tile to the shared drag-and-drop base. OnPostStart
 * builds the win handler from the holders, and until then the puzzle never counts as solved and
 * takes no extra tile. A win shows the goal sprites at once, then waits, plays the solved sound
 * and reports the win.
 */
#include "puzzles/tag_nine/tag_nine_puzzle_controller.h"

#include <algorithm>

#include "host/objects/fields.h"
#include "host/text/log.h"
#include "puzzles/common/drag_drop_holders.h"
#include "puzzles/tag_nine/event_constants.h"
#include "puzzles/tag_nine/tag_nine_audio_panel.h"
#include "puzzles/tag_nine/tile.h"

namespace Puzzle_Games::Tag_Nine::Scripts {

void TagNinePuzzleController::Describe(host::Type<TagNinePuzzleController>& type) {
    type.About("The Tag Nine puzzle: numbered tiles are moved until the middle row and column each add up to 9.");
    PW_FIELDS(type.Base<DragAndDropPuzzleController>(), _additionalTile, _audioPanel)
        .Operation("SetUpAdditionalTile", &TagNinePuzzleController::SetUpAdditionalTile);
    type.About("_additionalTile", "a tile that the story adds, as from the inventory")
        .About("_audioPanel", "the game's sounds");
}

// The names go to the base by position and are all strings, so a swapped pair would still compile.
// The test class below lists its own in another order.
TagNinePuzzleController::TagNinePuzzleController()
    : DragAndDropPuzzleController(
          {std::string(EventConstants::OnDragStartedEvent), std::string(EventConstants::OnDragEndedEvent),
           std::string(EventConstants::OnFigureResetEvent), std::string(EventConstants::OnTestStartedEvent),
           std::string(EventConstants::OnTestFinishedEvent)}) {}

void TagNinePuzzleController::OnPostStart() { _winHandler.emplace(_holders); }

void TagNinePuzzleController::SetUpAdditionalTile() {
    if (!_additionalTile) {
        host::Log::Warning("Tag Nine has no additional tile to set up.", this);
        return;
    }
    if (!_winHandler) {
        host::Log::Warning("Tag Nine cannot take its additional tile before it has been shown.", this);
        return;
    }
    // Without this check a second call would enter the tile twice in figureObjects.
    if (std::ranges::find(figureObjects, host::Ref<DropObject>(_additionalTile.Get())) != figureObjects.end()) {
        host::Log::Warning("Tag Nine's additional tile is on the field already.", this);
        return;
    }
    const auto empty = std::ranges::find_if(
        _holders, [](const host::Ref<BaseHolder>& holder) { return holder && !holder->HasObject(); });
    // A full field ends the call with the tile untouched: it is not switched on, and no sound
    // plays.
    if (empty == _holders.end()) return;

    const auto position = static_cast<std::size_t>(empty - _holders.begin());
    Tile& tile = *_additionalTile;
    tile.GetObject().SetActive(true);
    // Holders count from 0 but the cell number passed here from 1: if the first empty holder has
    // index 3, the tile gets cell 4.
    tile.Initialize(canvas.Get(), static_cast<int>(position) + 1, puzzleRectTransform.Get(), useDebugTrace);
    // The tile enters the list at its cell's position, but no further than the end, beyond which
    // insert is undefined: position 8 with five figures gives 5.
    figureObjects.insert(figureObjects.begin() + static_cast<std::ptrdiff_t>(std::min(position, figureObjects.size())),
                         &tile);
    (*empty)->SetHoldObject(tile);
    if (_audioPanel) _audioPanel->PlayPutSound();
}

void TagNinePuzzleController::OnDragStarted(const host::AnyRef& figure) {
    DragAndDropPuzzleController::OnDragStarted(figure);
    if (_audioPanel) _audioPanel->PlayPickSound();
}

void TagNinePuzzleController::OnDragEnded(int cellIndex) {
    DragAndDropPuzzleController::OnDragEnded(cellIndex);
    if (_audioPanel) _audioPanel->PlayPutSound();
}

bool TagNinePuzzleController::GetPuzzleStatus() { return _winHandler && _winHandler->IsPuzzleSolved(); }

void TagNinePuzzleController::OnPuzzleWon() {
    if (_winHandler) _winHandler->ShowGoalSprites();
    StartRoutine(FinishPuzzle());
}

// SetPuzzleWon comes last, so the goal sprites get the whole wait and the sound starts before the
// win is reported.
host::Routine TagNinePuzzleController::FinishPuzzle() {
    co_await host::Seconds(waitUntilFinishInterval);
    if (_audioPanel) _audioPanel->PlaySolvedSound();
    SetPuzzleWon();
}

// Shares the path of a control scheme change, so altering that handler also alters what a hide
// does.
void TagNinePuzzleController::DisablePuzzle() { OnControlSchemeChanged(); }

TagNineTestGameplay::TagNineTestGameplay()
    : TestGameplayBase(
          {std::string(EventConstants::OnTestStartedEvent), std::string(EventConstants::OnTestFinishedEvent),
           std::string(EventConstants::OnFigureResetEvent), std::string(EventConstants::OnFigurePlacedEvent)}) {}

}  // namespace Puzzle_Games::Tag_Nine::Scripts

namespace Puzzle_Games::Tag_Nine::Scripts {

void TagNineTestGameplay::Describe(host::Type<TagNineTestGameplay>& type) {
    type.Base<TestGameplayBase>().About("Tests the Tag Nine field after each move.");
}

}  // namespace Puzzle_Games::Tag_Nine::Scripts
