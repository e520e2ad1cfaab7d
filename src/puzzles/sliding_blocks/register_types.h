/*
 * Declares the call that registers the types of Sliding Blocks.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace Puzzle_Games::SlidingBlocks::Scripts {

void RegisterSlidingBlocksTypes(host::TypeRegistry& types);

}  // namespace Puzzle_Games::SlidingBlocks::Scripts
