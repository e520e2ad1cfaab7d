/*
 * Declares the one function that registers the Towers types.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace Puzzle_Games::Towers::Scripts {

void RegisterTowersTypes(host::TypeRegistry& types);

}  // namespace Puzzle_Games::Towers::Scripts
