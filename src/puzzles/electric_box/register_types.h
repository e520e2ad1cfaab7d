/*
 * Declares the one call that registers the Electric Box's types.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace Puzzle_Games::Electric_Box::Scripts {

void RegisterElectricBoxTypes(host::TypeRegistry& types);

}  // namespace Puzzle_Games::Electric_Box::Scripts
