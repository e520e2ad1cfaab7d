/*
 * Declares the one call that registers the Wheels puzzle's component types.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace Puzzle_Games::Wheels_Puzzle::Scripts {

void RegisterWheelsTypes(host::TypeRegistry& types);

}  // namespace Puzzle_Games::Wheels_Puzzle::Scripts
