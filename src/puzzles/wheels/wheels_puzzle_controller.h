#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "puzzles/common/drag_drop_puzzle_controller.h"
#include "puzzles/wheels/path_traverser.h"
#include "puzzles/wheels/wheel_placement_helper.h"

namespace Puzzle_Games::Wheels_Puzzle::Scripts {

class Wheel;
class WheelRotator;
class WheelSoundController;
class WheelsAudioPanel;

/// Wheels: toothed wheels are dropped on the dots of a staggered grid. The start wheel turns by
/// itself and drives every wheel that meshes with it; the puzzle is solved when the target wheel
/// turns and no two meshing wheels are forced the same way. Nothing is stored but the win.
class WheelsPuzzleController : public DragAndDropPuzzleController {
public:
    static void Describe(host::Type<WheelsPuzzleController>& type);

    WheelsPuzzleController();

    host::Ref<WheelSoundController> _wheelSoundController;
    host::Ref<WheelsAudioPanel> _audioPanel;
    std::vector<host::Ref<Wheel>> _additionalObjects;  ///< Wheels that content can add, by index.
    host::Ref<Wheel> _startNode;                       ///< The first holder's wheel.

    void SetUpPuzzle() override;
    void OnPostStart() override;
    /// Puts extra wheel `index` on the first free dot where it fits.
    void PlaceObject(int index) override;
    void OnDragStarted(const host::AnyRef& figure) override;
    void OnDragEnded(int cellIndex) override;
    bool GetPuzzleStatus() override;
    void OnPuzzleWon() override;
    void DisablePuzzle() override;

    /// The rotators of the figures, in figure order.
    const std::vector<host::Ref<WheelRotator>>& WheelRotators() const { return *_wheelRotators; }

private:
    void PlaceWheel(Wheel& wheel);
    void UpdateSoundOncePerRotator() const;
    host::Routine WinSequence();

    std::shared_ptr<std::vector<host::Ref<WheelRotator>>> _wheelRotators =
        std::make_shared<std::vector<host::Ref<WheelRotator>>>();
    std::optional<PathTraverser> _pathTraverser;
    std::optional<WheelPlacementHelper> _placementHelper;
};

}  // namespace Puzzle_Games::Wheels_Puzzle::Scripts
