#pragma once

#include <optional>

#include "puzzles/common/drag_drop_puzzle_controller.h"
#include "puzzles/common/drag_drop_test_gameplay.h"
#include "puzzles/tag_nine/win_handler.h"

namespace Puzzle_Games::Tag_Nine::Scripts {

class TagNineAudioPanel;
class Tile;

/// Numbered tiles on a 3 x 3 field, moved until the middle row and the middle column each add up to 9.
/// Nothing is stored: the tiles keep their places in the scene.
class TagNinePuzzleController : public DragAndDropPuzzleController {
public:
    static void Describe(host::Type<TagNinePuzzleController>& type);

    TagNinePuzzleController();

    host::Ref<Tile> _additionalTile;  ///< A tile that the story may add, as from the inventory.
    host::Ref<TagNineAudioPanel> _audioPanel;

    /// Puts the extra tile into the first empty cell, which tests the field. It needs the field built by
    /// a first show, and adds the tile once.
    void SetUpAdditionalTile();

    void OnPostStart() override;
    void OnDragStarted(const host::AnyRef& figure) override;
    void OnDragEnded(int cellIndex) override;
    bool GetPuzzleStatus() override;
    void OnPuzzleWon() override;
    /// A hide in mid-drag sends the tile back, so that the field is whole at the next show.
    void DisablePuzzle() override;

private:
    host::Routine FinishPuzzle();

    std::optional<WinHandler> _winHandler;  ///< Built at the first set-up.
};

/// Relays the placed tiles to the test of the field.
class TagNineTestGameplay : public TestGameplayBase {
public:
    static void Describe(host::Type<TagNineTestGameplay>& type);
    TagNineTestGameplay();
};

}  // namespace Puzzle_Games::Tag_Nine::Scripts
