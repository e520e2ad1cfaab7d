/*
 * Turns two operations into broadcasts by method name, so the router needs no reference to the
 * puzzle it shows or hides.
 */
#include "puzzles/common/puzzle_message_router.h"

namespace Puzzle_Games {

void PuzzleMessageRouter::Describe(host::Type<PuzzleMessageRouter>& type) {
    type.About("Shows and hides the puzzle below its object: call ShowPuzzle and HidePuzzle with ActionSendMessage.");
    type.Operation("ShowPuzzle", &PuzzleMessageRouter::ShowPuzzle)
        .Operation("HidePuzzle", &PuzzleMessageRouter::HidePuzzle);
}

// Receivers are matched by the string, so a handler must be named exactly as the constant says.
void PuzzleMessageRouter::ShowPuzzle() { GetObject().BroadcastMessage(PuzzleShowMethod); }

void PuzzleMessageRouter::HidePuzzle() { GetObject().BroadcastMessage(PuzzleHideMethod); }

}  // namespace Puzzle_Games
