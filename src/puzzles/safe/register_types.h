/*
 * Declares the call that registers the Safe puzzle's component types.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace Puzzle_Games::Safe::Scripts {

void RegisterSafeTypes(host::TypeRegistry& types);

}  // namespace Puzzle_Games::Safe::Scripts
