/*
 * Declares the one call that registers the Wood Balls component types.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace Puzzle_Games::Wood_Balls::Scripts {

void RegisterWoodBallsTypes(host::TypeRegistry& types);

}  // namespace Puzzle_Games::Wood_Balls::Scripts
