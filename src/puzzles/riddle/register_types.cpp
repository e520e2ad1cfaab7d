/*
 * Registers the riddle puzzle and its pack class, both under names prefixed with their namespace.
 */
#include "puzzles/riddle/register_types.h"

#include "host/objects/type.h"
#include "puzzles/riddle/riddle_puzzle.h"

namespace RiddlePuzzle {

void RegisterRiddleTypes(host::TypeRegistry& types) {
    types.Add<RiddlePuzzle>("RiddlePuzzle.RiddlePuzzle");
    types.Add<RiddlePack>("RiddlePuzzle.RiddlePack");
}

}  // namespace RiddlePuzzle
