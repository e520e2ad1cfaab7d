/*
 * Declares the single call that registers every puzzle's types.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace Puzzle_Games {

void RegisterTypes(host::TypeRegistry& types);

}  // namespace Puzzle_Games
