#pragma once

#include <vector>

#include "puzzles/common/drag_drop_puzzle_controller.h"

namespace Puzzle_Games::Pipes::Scripts {

class PathTraverser;
class PipesAudioPanel;

/// Pipes: pieces wait in a stash; the player drags them onto a 5 by 5 field and turns them, until water
/// entering from below at the input cells reaches the top edge with no open end. The holders under the
/// game field panel are exactly the 25 cells, in cell order; the stash holders lie outside it. The win
/// is reported at once.
class PuzzleController : public DragAndDropPuzzleController {
public:
    static void Describe(host::Type<PuzzleController>& type);

    PuzzleController();

    host::Ref<host::Object> _stashPanel;
    host::Ref<host::Object> _puzzlePanel;
    std::vector<int> _inputNodeIndexes;  ///< The field cells, 0 to 24, where water enters.
    host::Ref<PipesAudioPanel> _audioPanel;

    void OnPostStart() override;
    /// Numbers are the pieces' identities, so they never change.
    void SortCellIndexes() override {}
    void OnDragStarted(const host::AnyRef& figure) override;
    void OnDragEnded(int cellIndex) override;
    bool GetPuzzleStatus() override;
    void OnPuzzleWon() override;

private:
    host::Ref<PathTraverser> _pathTraverser;
};

}  // namespace Puzzle_Games::Pipes::Scripts
