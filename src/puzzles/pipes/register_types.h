/*
 * Declares the call that adds the Pipes types to a registry.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace Puzzle_Games::Pipes::Scripts {

void RegisterPipesTypes(host::TypeRegistry& types);

}  // namespace Puzzle_Games::Pipes::Scripts
