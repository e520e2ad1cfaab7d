#pragma once

namespace host {
class TypeRegistry;
}

namespace Puzzle_Games {

/// The event bus, the controller contract and the other pieces that every game shares.
void RegisterCommonTypes(host::TypeRegistry& types);

}  // namespace Puzzle_Games
