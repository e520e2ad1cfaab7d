/*
 * Declares the single call that registers the code lock's component types.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace Puzzle_Games::Code_Locker::Scripts {

void RegisterCodeLockerTypes(host::TypeRegistry& types);

}  // namespace Puzzle_Games::Code_Locker::Scripts
