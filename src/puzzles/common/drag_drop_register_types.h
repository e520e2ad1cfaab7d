#pragma once

namespace host {
class TypeRegistry;
}

namespace Puzzle_Games {

/// The drag-and-drop base: figures, holders, the controller, the test relay and the physics drag.
void RegisterDragDropTypes(host::TypeRegistry& types);

}  // namespace Puzzle_Games
