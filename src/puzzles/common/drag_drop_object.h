#pragma once

#include <string>

#include "host/objects/object.h"
#include "host/ui/graphic.h"
#include "host/ui/pointer_events.h"

namespace host::ui {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace host::ui

namespace Puzzle_Games {

class BaseHolder;

/// A figure of a drag-and-drop puzzle: something that a holder can take.
class DropObject : public host::Component {
public:
    static void Describe(host::Type<DropObject>& type);

    bool IsDragged() const { return isDragged_; }
    void SetIsDragged(bool dragged) { isDragged_ = dragged; }

    /// Called by the controller at its first set-up, once the figure's holder is known; `cellIndex` is 1-based.
    virtual void Initialize(host::ui::Canvas* canvas, int cellIndex, host::ui::RectTransform* puzzleRectTransform,
                            bool shouldUseDebug) = 0;
    /// Sends the figure back to where it started.
    virtual void Reset() = 0;
    virtual bool IsMovable() const = 0;
    virtual bool HasIndex(int cellIndex) const = 0;
    /// A holder took the figure.
    virtual void NotifyObjectSet() = 0;
    virtual void SetInteractable(bool interactable) = 0;
    virtual int CellIndex() const = 0;
    virtual void SetCellIndex(int cellIndex) = 0;
    virtual void UpdatePresentation() {}

private:
    bool isDragged_ = false;
};

/// The event names through which a game's figures speak to its controller and test relay.
struct FigureEventNames {
    std::string dragStarted;   ///< Carries the figure.
    std::string dragEnded;     ///< Carries the cell number.
    std::string figureReset;   ///< Carries the cell number.
    std::string figurePlaced;  ///< Carries nothing.
};

/// A figure on a canvas that the pointer drags. The base moves it with the pointer inside the puzzle
/// rectangle and lifts it above the others; each game's figure adds the rest, mostly by way of the
/// `Standard...` steps below, which are what the Tag Nine tile does.
class DraggableObject : public DropObject, public host::ui::DragHandler, public host::ui::PointerClickHandler {
public:
    static void Describe(host::Type<DraggableObject>& type);

    /// The alpha of a dragged wheel or pipe.
    static constexpr float TransparentImageAmount = 0.75f;

    host::Ref<host::ui::RectTransform> _imageRectTransform;
    int _cellIndex = 0;     ///< 1-based.
    bool _isFixed = false;  ///< A fixed figure cannot be dragged.
    std::shared_ptr<host::Sprite> _originalSprite;
    std::shared_ptr<host::Sprite> _goalSprite;
    host::Ref<host::ui::Image> _originalImage;
    int _numberValue = 0;

    /// Keeps the whole figure, not only the pointer, inside the puzzle while it is dragged.
    bool UseObjectSizeBounds = false;

    // DropObject
    void Initialize(host::ui::Canvas* canvas, int cellIndex, host::ui::RectTransform* puzzleRectTransform,
                    bool shouldUseDebug) override;
    void Reset() override {}
    bool IsMovable() const override { return false; }
    bool HasIndex(int /*cellIndex*/) const override { return false; }
    void NotifyObjectSet() override {}
    void SetInteractable(bool /*interactable*/) override {}
    int CellIndex() const override { return _cellIndex; }
    void SetCellIndex(int cellIndex) override { _cellIndex = cellIndex; }

    // The canvas's events
    void OnBeginDrag(const host::ui::PointerEventData& event) override;
    void OnDrag(const host::ui::PointerEventData& event) override;
    void OnEndDrag(const host::ui::PointerEventData& /*event*/) override {}
    void OnPointerClick(const host::ui::PointerEventData& /*event*/) override {}
    /// Lifts the figure above the others with a sorting canvas of its own.
    virtual void BeginDragLogic();

    /// The screen point lies inside the puzzle rectangle's corners seen through the main camera, borders included.
    bool IsInsidePuzzleBounds(host::Vec2 screenPoint) const;
    /// The figure lies inside the puzzle's local rectangle, in local coordinates.
    bool IsInsideFieldBounds() const;

    host::Ref<host::ui::Canvas> InnerCanvas;  ///< While dragged.
    host::Ref<host::ui::CanvasGroup> CanvasGroup;
    host::Ref<host::ui::RectTransform> RectTransform;
    host::Rect PuzzleRect;  ///< The puzzle rectangle's local rectangle at `Initialize`.
    host::Vec2 OriginalPosition{0};

protected:
    void OnWake() override;

    // The figure pattern of the games. A figure names its game's events in its constructor.
    explicit DraggableObject(FigureEventNames events = {}) : events_(std::move(events)) {}
    const FigureEventNames& Events() const { return events_; }

    /// The base, then the drag-started event with the figure.
    void StandardBeginDrag();
    /// Only for the figure being dragged, while it is movable: drops the sorting canvas; a release
    /// outside the puzzle resets; then the drag-ended event.
    void StandardEndDrag(bool releasedOutside);
    /// Whether a screen point lies outside the stored puzzle rectangle, as the Tag Nine tile tests it:
    /// the screen point against the local rectangle.
    bool IsOutsidePuzzleRect(host::Vec2 screenPoint) const;
    /// Back to where it woke, interactable, the figure-reset event, and into `parentHolder`: the game's
    /// holder on the figure's parent, if there is one (see `ParentHolder`).
    void StandardReset(BaseHolder* parentHolder);
    /// The raise of figure-placed.
    void StandardNotifyObjectSet() const;
    template <class Holder>
    Holder* ParentHolder() const {
        const auto parent = GetObject().Parent();
        return parent ? parent->template GetComponent<Holder>().Get() : nullptr;
    }
    /// Takes away the canvas that lifted the figure.
    void RemoveInnerCanvas();
    void SetAlpha(float alpha) const;
    /// The pointer hits the figure exactly when `interactable`.
    void SetBlocksRaycasts(bool interactable) const;

    host::Ref<host::ui::Canvas> _canvas;
    host::Ref<host::ui::RectTransform> _puzzleRectTransform;
    int _draggedObjectLayer = 1;  ///< The sorting order while dragged.
    host::Ref<host::ui::RectTransform> _canvasRectTransform;

private:
    FigureEventNames events_;
};

}  // namespace Puzzle_Games
