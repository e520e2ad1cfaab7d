/*
 * Fills one type registry for all the puzzles by handing it to each group's own registration
 * function. The two shared groups come first, then the eleven games. A new game needs its include
 * above and its call here, or its types stay out of the registry.
 */
#include "puzzles/register_types.h"

#include "host/objects/type.h"
#include "puzzles/alarm/register_types.h"
#include "puzzles/code_locker/register_types.h"
#include "puzzles/common/drag_drop_register_types.h"
#include "puzzles/common/register_types.h"
#include "puzzles/electric_box/register_types.h"
#include "puzzles/pipes/register_types.h"
#include "puzzles/riddle/register_types.h"
#include "puzzles/safe/register_types.h"
#include "puzzles/sliding_blocks/register_types.h"
#include "puzzles/tag_nine/register_types.h"
#include "puzzles/towers/register_types.h"
#include "puzzles/wheels/register_types.h"
#include "puzzles/wood_balls/register_types.h"

namespace Puzzle_Games {

void RegisterTypes(host::TypeRegistry& types) {
    // Class names recur across games, so each game's types are named with their namespace.
    RegisterCommonTypes(types);
    RegisterDragDropTypes(types);
    Tag_Nine::Scripts::RegisterTagNineTypes(types);
    Safe::Scripts::RegisterSafeTypes(types);
    Code_Locker::Scripts::RegisterCodeLockerTypes(types);
    Alarm::Scripts::RegisterAlarmTypes(types);
    // The riddle game lives in a top-level namespace of its own, not inside Puzzle_Games, and its
    // registered names begin with RiddlePuzzle accordingly.
    RiddlePuzzle::RegisterRiddleTypes(types);
    Pipes::Scripts::RegisterPipesTypes(types);
    Towers::Scripts::RegisterTowersTypes(types);
    SlidingBlocks::Scripts::RegisterSlidingBlocksTypes(types);
    Electric_Box::Scripts::RegisterElectricBoxTypes(types);
    Wheels_Puzzle::Scripts::RegisterWheelsTypes(types);
    Wood_Balls::Scripts::RegisterWoodBallsTypes(types);
}

}  // namespace Puzzle_Games
