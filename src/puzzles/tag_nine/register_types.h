/*
 * Declares the call that adds Tag Nine's component types to a registry.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace Puzzle_Games::Tag_Nine::Scripts {

void RegisterTagNineTypes(host::TypeRegistry& types);

}  // namespace Puzzle_Games::Tag_Nine::Scripts
