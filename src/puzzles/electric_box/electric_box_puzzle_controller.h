#pragma once

#include <optional>

#include "puzzles/common/drag_drop_puzzle_controller.h"
#include "puzzles/common/drag_drop_test_gameplay.h"
#include "puzzles/electric_box/win_handler.h"

namespace Puzzle_Games::Electric_Box::Scripts {

class ElectricBoxAudioPanel;
class Fuse;
class FuseHolder;

/// Electric Box: fuses are moved between wired holders until current from the start holder reaches
/// an end terminal. The circuit hums while the puzzle is shown. Nothing is stored but the win.
class ElectricBoxPuzzleController : public DragAndDropPuzzleController {
public:
    static void Describe(host::Type<ElectricBoxPuzzleController>& type);

    ElectricBoxPuzzleController();

    host::Ref<Fuse> _additionalFuse;  ///< The fuse that content can add, as when the player brings one.
    host::Ref<ElectricBoxAudioPanel> _audioPanel;
    host::Ref<FuseHolder> _startNode;

    void SetUpPuzzle() override;
    void OnPostStart() override;
    void DisablePuzzle() override;
    /// Puts the extra fuse into the first empty holder.
    void SetUpAdditionalObject();
    void OnDragStarted(const host::AnyRef& figure) override;
    void OnDragEnded(int cellIndex) override;
    bool GetPuzzleStatus() override;
    void OnPuzzleWon() override;

    /// Empty before the first show.
    const std::optional<WinHandler>& Handler() const { return _winHandler; }

private:
    host::Routine WinSequence();

    std::optional<WinHandler> _winHandler;
};

/// Electric Box's test relay.
class ElectricBoxTestGameplay : public TestGameplayBase {
public:
    static void Describe(host::Type<ElectricBoxTestGameplay>& type);
    ElectricBoxTestGameplay();
};

}  // namespace Puzzle_Games::Electric_Box::Scripts
