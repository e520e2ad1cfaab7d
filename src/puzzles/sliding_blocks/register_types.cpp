/*
 * Enters the types of Sliding Blocks in the host's type registry: the puzzle controller, the types
 * for stages, doors, win check, sound and blocks, and the three assets that hold timings, stage
 * layouts and physics values.
 */
#include "puzzles/sliding_blocks/register_types.h"

#include "host/objects/type.h"
#include "puzzles/sliding_blocks/block.h"
#include "puzzles/sliding_blocks/doors_tween_controller.h"
#include "puzzles/sliding_blocks/sliding_blocks_assets.h"
#include "puzzles/sliding_blocks/sliding_blocks_puzzle_controller.h"
#include "puzzles/sliding_blocks/sliding_blocks_sound_controller.h"
#include "puzzles/sliding_blocks/stage_controller.h"
#include "puzzles/sliding_blocks/win_checker.h"

namespace Puzzle_Games::SlidingBlocks::Scripts {

void RegisterSlidingBlocksTypes(host::TypeRegistry& types) {
    // Each text is the C++ namespace and class name with dots for the double colons. The Add calls
    // are chained into one statement, so a new type goes in before the closing semicolon.
    types.Add<SlidingBlocksPuzzleController>("Puzzle_Games.SlidingBlocks.Scripts.SlidingBlocksPuzzleController")
        .Add<StageController>("Puzzle_Games.SlidingBlocks.Scripts.StageController")
        .Add<DoorsTweenController>("Puzzle_Games.SlidingBlocks.Scripts.DoorsTweenController")
        .Add<WinChecker>("Puzzle_Games.SlidingBlocks.Scripts.WinChecker")
        .Add<SlidingBlocksSoundController>("Puzzle_Games.SlidingBlocks.Scripts.SlidingBlocksSoundController")
        .Add<Block>("Puzzle_Games.SlidingBlocks.Scripts.Block")
        .Add<StageAnimationSettings>("Puzzle_Games.SlidingBlocks.Scripts.StageAnimationSettings")
        .Add<StageLayout>("Puzzle_Games.SlidingBlocks.Scripts.StageLayout")
        .Add<PuzzlePhysics2DSettings>("Puzzle_Games.SlidingBlocks.Scripts.PuzzlePhysics2DSettings");
}

}  // namespace Puzzle_Games::SlidingBlocks::Scripts
