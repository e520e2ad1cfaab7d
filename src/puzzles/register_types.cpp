#include "puzzles/register_types.h"

#include "host/objects/type.h"
#include "puzzles/common/drag_drop_register_types.h"
#include "puzzles/common/register_types.h"
#include "puzzles/pipes/register_types.h"
#include "puzzles/sliding_blocks/register_types.h"
#include "puzzles/towers/register_types.h"

namespace Puzzle_Games {

void RegisterTypes(host::TypeRegistry& types) {
    // Class names recur across games, so each game's types are named with their namespace.
    RegisterCommonTypes(types);
    RegisterDragDropTypes(types);
    Pipes::Scripts::RegisterPipesTypes(types);
    Towers::Scripts::RegisterTowersTypes(types);
    SlidingBlocks::Scripts::RegisterSlidingBlocksTypes(types);
}

}  // namespace Puzzle_Games
