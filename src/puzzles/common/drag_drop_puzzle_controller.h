#pragma once

#include <string>
#include <vector>

#include "host/objects/object.h"
#include "puzzles/common/base_puzzle_controller.h"

namespace host::ui {
class Canvas;
class RectTransform;
}  // namespace host::ui

namespace Puzzle_Games {

class BaseHolder;
class DropObject;

/// The controller of a puzzle whose figures are dragged between holders on a canvas. The holders
/// under the game field panel, in hierarchy order, are the cells: a holder's place in that order plus
/// 1 is its cell number. After every move the arrangement is tested with `GetPuzzleStatus`.
class DragAndDropPuzzleController : public BasePuzzleController {
public:
    static void Describe(host::Type<DragAndDropPuzzleController>& type);

    /// A figure of a drag-and-drop puzzle is being dragged.
    static bool IsDragging();
    static void SetIsDragging(bool dragging);

    bool useDebugTrace = false;  ///< Passed to each figure; Pipes then shows cell numbers.
    host::Ref<host::Object> _gameFieldPanel;
    host::Ref<host::ui::RectTransform> puzzleRectTransform;

    // Built at the first set-up.
    std::vector<host::Ref<BaseHolder>> _holders;
    /// The figures found in the holders, in holder order; a game may add more.
    std::vector<host::Ref<DropObject>> figureObjects;
    host::Ref<host::ui::Canvas> canvas;  ///< The one on the controller's object.
    host::Ref<DropObject> draggedFigureObject;

    void SetUpPuzzle() override;
    void OnControlSchemeChanged() override;

    /// The game's set-up once its figures are known.
    virtual void OnPostStart() {}
    /// A figure was picked up: it leaves its holder, and the rest is tested without it.
    virtual void OnDragStarted(const host::AnyRef& figure);
    virtual void OnDragEnded(int cellIndex);
    /// The first holder that can let go of the figure of that cell does, and the arrangement is tested.
    virtual void OnObjectReset(int cellIndex);
    /// Gives each held figure its holder's cell number.
    virtual void SortCellIndexes();

protected:
    struct EventNames {
        std::string dragStarted;
        std::string dragEnded;
        std::string figureReset;
        std::string testStarted;
        std::string testFinished;
    };
    /// Each game's controller names its events here.
    explicit DragAndDropPuzzleController(EventNames names = {}) : names_(std::move(names)) {}
    const EventNames& Names() const { return names_; }

    void OnEnable() override;
    void OnDisable() override;

    /// Tests the arrangement, reports the result, and starts the win sequence once a show.
    void OnTestStarted();

private:
    void BuildFigureList();

    EventNames names_;
    bool _isInitialized = false;
    bool winStarted_ = false;
};

}  // namespace Puzzle_Games
