/*
 * Enters the Electric Box's component types in the host's registry, each under a full dotted name.
 */
#include "puzzles/electric_box/register_types.h"

#include "host/objects/type.h"
#include "puzzles/electric_box/electric_box_audio_panel.h"
#include "puzzles/electric_box/electric_box_puzzle_controller.h"
#include "puzzles/electric_box/fuse.h"
#include "puzzles/electric_box/fuse_holder.h"

namespace Puzzle_Games::Electric_Box::Scripts {

void RegisterElectricBoxTypes(host::TypeRegistry& types) {
    // The names are plain strings, independent of the C++ identifiers: renaming a class here
    // leaves its registered name as it was, and the two must be kept in step by hand.
    types.Add<ElectricBoxPuzzleController>("Puzzle_Games.Electric_Box.Scripts.ElectricBoxPuzzleController")
        .Add<ElectricBoxTestGameplay>("Puzzle_Games.Electric_Box.Scripts.ElectricBoxTestGameplay")
        .Add<ElectricBoxAudioPanel>("Puzzle_Games.Electric_Box.Scripts.ElectricBoxAudioPanel")
        .Add<Fuse>("Puzzle_Games.Electric_Box.Scripts.Fuse")
        .Add<FuseHolder>("Puzzle_Games.Electric_Box.Scripts.FuseHolder");
}

}  // namespace Puzzle_Games::Electric_Box::Scripts
