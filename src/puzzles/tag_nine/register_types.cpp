/*
 * Registers the component types of Tag Nine under their full names, the cell and the test relay
 * included. The names are written out by hand, so renaming a class or namespace in C++ leaves them
 * unchanged.
 */
#include "puzzles/tag_nine/register_types.h"

#include "host/objects/type.h"
#include "puzzles/tag_nine/tag_nine_audio_panel.h"
#include "puzzles/tag_nine/tag_nine_puzzle_controller.h"
#include "puzzles/tag_nine/tile.h"
#include "puzzles/tag_nine/tile_holder.h"

namespace Puzzle_Games::Tag_Nine::Scripts {

void RegisterTagNineTypes(host::TypeRegistry& types) {
    types.Add<TagNinePuzzleController>("Puzzle_Games.Tag_Nine.Scripts.TagNinePuzzleController");
    types.Add<TagNineTestGameplay>("Puzzle_Games.Tag_Nine.Scripts.TagNineTestGameplay");
    types.Add<Tile>("Puzzle_Games.Tag_Nine.Scripts.Tile");
    types.Add<TileHolder>("Puzzle_Games.Tag_Nine.Scripts.TileHolder");
    types.Add<TagNineAudioPanel>("Puzzle_Games.Tag_Nine.Scripts.TagNineAudioPanel");
}

}  // namespace Puzzle_Games::Tag_Nine::Scripts
