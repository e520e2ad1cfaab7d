/*
 * Enters the drag-and-drop types in the host's registry, each under a fixed string name.
 */
#include "puzzles/common/drag_drop_register_types.h"

#include "host/objects/type.h"
#include "puzzles/common/drag_drop_holders.h"
#include "puzzles/common/drag_drop_object.h"
#include "puzzles/common/drag_drop_physics.h"
#include "puzzles/common/drag_drop_puzzle_controller.h"
#include "puzzles/common/drag_drop_test_gameplay.h"

namespace Puzzle_Games {

void RegisterDragDropTypes(host::TypeRegistry& types) {
    // The names are literals, not derived from the classes, so renaming a class in C++ leaves its
    // registered name unchanged. Keep the two in step by hand, and keep each name unique.
    types.Add<DropObject>("Puzzle_Games.DropObject")
        .Add<DraggableObject>("Puzzle_Games.DraggableObject")
        .Add<BaseHolder>("Puzzle_Games.BaseHolder")
        .Add<ItemHolder>("Puzzle_Games.ItemHolder")
        .Add<DragAndDropPuzzleController>("Puzzle_Games.DragAndDropPuzzleController")
        .Add<TestGameplayBase>("Puzzle_Games.TestGameplayBase")
        .Add<PhysicsDraggable>("Puzzle_Games.PhysicsDraggable");
}

}  // namespace Puzzle_Games
