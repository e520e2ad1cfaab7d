/*
 * Adds the six Pipes classes to the registry, each under its full namespace name written with
 * dots, and describes StashHolder. Puzzle_Games::RegisterTypes calls it along with the other
 * games' functions.
 */
#include "puzzles/pipes/register_types.h"

#include "host/objects/type.h"
#include "puzzles/pipes/path_traverser.h"
#include "puzzles/pipes/pipe.h"
#include "puzzles/pipes/pipes_audio_panel.h"
#include "puzzles/pipes/puzzle_controller.h"
#include "puzzles/pipes/stash_holder.h"
#include "puzzles/pipes/test_gameplay.h"

namespace Puzzle_Games::Pipes::Scripts {

void RegisterPipesTypes(host::TypeRegistry& types) {
    types.Add<PuzzleController>("Puzzle_Games.Pipes.Scripts.PuzzleController")
        .Add<Pipe>("Puzzle_Games.Pipes.Scripts.Pipe")
        .Add<PathTraverser>("Puzzle_Games.Pipes.Scripts.PathTraverser")
        .Add<StashHolder>("Puzzle_Games.Pipes.Scripts.StashHolder")
        .Add<TestGameplay>("Puzzle_Games.Pipes.Scripts.TestGameplay")
        .Add<PipesAudioPanel>("Puzzle_Games.Pipes.Scripts.PipesAudioPanel");
}

}  // namespace Puzzle_Games::Pipes::Scripts

namespace Puzzle_Games::Pipes::Scripts {

// Only the base and a text are declared, as the class has no fields of its own;
// PuzzleController::OnPostStart asks each stash holder for its piece.
void StashHolder::Describe(host::Type<StashHolder>& type) {
    type.Base<BaseHolder>().About(
        "Where a Pipes piece waits before it is dragged onto the field; a piece dropped here goes back.");
}

}  // namespace Puzzle_Games::Pipes::Scripts
