/*
 * Carries a figure through a drag. Initialize supplies the canvas, puzzle rectangle and cell
 * number; the start marks the figure as dragged and lifts it on a sorting canvas of its own; each
 * drag event moves it; StandardEndDrag lowers it, clears the mark and announces the end. The mark
 * ties the steps together, since a figure whose start was refused ignores the later ones. This
 * class is never movable itself: subclasses decide that and call the Standard steps, which report
 * through the event bus.
 */
#include "puzzles/common/drag_drop_object.h"

#include <algorithm>

#include "host/render/camera.h"
#include "host/ui/canvas.h"
#include "host/ui/rect_transform.h"
#include "puzzles/common/drag_drop_canvas_utils.h"
#include "puzzles/common/drag_drop_holders.h"
#include "puzzles/common/drag_drop_puzzle_controller.h"
#include "puzzles/common/event_bus.h"

namespace Puzzle_Games {

using Assets::Scripts::Events::EventBus;

void DropObject::Describe(host::Type<DropObject>& type) {
    type.About("A figure of a drag-and-drop puzzle: something that a holder can take.");
}

void DraggableObject::Describe(host::Type<DraggableObject>& type) {
    type.About("A figure of a drag-and-drop puzzle that the pointer drags within the puzzle.");
    type.Base<DropObject>()
        .Field("_imageRectTransform", &DraggableObject::_imageRectTransform)
        .Field("_cellIndex", &DraggableObject::_cellIndex)
        .Field("_isFixed", &DraggableObject::_isFixed)
        .Field("_originalSprite", &DraggableObject::_originalSprite)
        .Field("_goalSprite", &DraggableObject::_goalSprite)
        .Field("_originalImage", &DraggableObject::_originalImage)
        .Field("_numberValue", &DraggableObject::_numberValue)
        .Field("UseObjectSizeBounds", &DraggableObject::UseObjectSizeBounds)
        .Operation("Reset", &DraggableObject::Reset)
        .Operation("NotifyObjectSet", &DraggableObject::NotifyObjectSet)
        .Operation("SetInteractable", &DraggableObject::SetInteractable);
    type.About("_imageRectTransform", "the rectangle of its picture, which some games turn")
        .About("_cellIndex", "the cell it stands on, counting from 1")
        .About("_isFixed", "it cannot be dragged")
        .About("_originalSprite", "its picture")
        .About("_goalSprite", "its picture once it is part of the solution")
        .About("_originalImage", "the image that shows its picture")
        .About("_numberValue", "its number, in games whose figures carry one; 0 or less for none")
        .About("UseObjectSizeBounds", "it is kept within the puzzle by its own size rather than by the pointer");
}

void DraggableObject::OnWake() {
    CanvasGroup = GetComponent<host::ui::CanvasGroup>();
    RectTransform = GetComponent<host::ui::RectTransform>();
    // Read once, at wake, and relative to the parent: a figure reset under another parent gets the
    // same offset there, not the same place on the screen.
    if (RectTransform) OriginalPosition = RectTransform->AnchoredPosition();
}

void DraggableObject::Initialize(host::ui::Canvas* canvas, int cellIndex, host::ui::RectTransform* puzzleRectTransform,
                                 bool /*shouldUseDebug*/) {
    _canvas = canvas;
    _puzzleRectTransform = puzzleRectTransform;
    _cellIndex = cellIndex;
    // A copy, so a later change to the rectangle reaches PuzzleRect only through another
    // Initialize.
    if (puzzleRectTransform) PuzzleRect = puzzleRectTransform->LocalRect();
    if (canvas) {
        _canvasRectTransform = &canvas->GetRectTransform();
        // One above the canvas: a canvas at order 3 lifts its dragged figures to 4. Without a
        // canvas the layer stays as it was, 1 at first.
        _draggedObjectLayer = canvas->sortingOrder + 1;
    }
}

void DraggableObject::OnBeginDrag(const host::ui::PointerEventData& /*event*/) {
    // The second test asks the controller class rather than this figure, so a drag elsewhere can
    // refuse this one.
    if (!IsMovable() || DragAndDropPuzzleController::IsDragging()) return;
    // Only this figure follows the pointer and drops until the drag ends.
    SetIsDragged(true);
    // Runs after the mark is set, so a listener to the drag-started event already sees the figure
    // as dragged.
    BeginDragLogic();
}

void DraggableObject::BeginDragLogic() {
    // Clears a canvas left from an earlier drag, so the figure never carries two of them.
    RemoveInnerCanvas();
    InnerCanvas = GetObject().AddComponent<host::ui::Canvas>();
    InnerCanvas->overrideSorting = true;
    InnerCanvas->sortingOrder = _draggedObjectLayer;
}

void DraggableObject::OnDrag(const host::ui::PointerEventData& event) {
    // A figure whose begin-drag was refused stays where it is.
    if (!IsMovable() || !IsDragged() || !_canvas || !_puzzleRectTransform) return;
    // The position helper dereferences these pointers without a test, which is why the guard above
    // covers the canvas and the puzzle rectangle.
    const DraggableUIElementDto dto{&event, _puzzleRectTransform.Get(), _canvas.Get(), UseObjectSizeBounds};
    GetObject().SetPosition(CanvasUtils::GetDraggedUIElementPosition(dto));
}

bool DraggableObject::IsInsidePuzzleBounds(host::Vec2 screenPoint) const {
    if (!_puzzleRectTransform) return false;
    // The camera that the canvas is seen through, which is the main camera unless the canvas names another.
    const auto camera = _canvas ? _canvas->EventCamera() : host::Camera::Main();
    // The box starts inside out, so the first corner replaces both ends. Corners (10, 40), (10,
    // 90), (60, 90) and (60, 40) end as low (10, 40) and high (60, 90). The order of the corners
    // does not matter, and a turned rectangle gets the upright box around it, which also takes in
    // points just outside its slanted sides.
    host::Vec2 low{std::numeric_limits<float>::max()};
    host::Vec2 high{std::numeric_limits<float>::lowest()};
    for (const host::Vec3& corner : _puzzleRectTransform->WorldCorners()) {
        const host::Vec2 screen = host::ui::RectTransform::WorldToScreen(corner, camera.Get());
        low = glm::min(low, screen);
        high = glm::max(high, screen);
    }
    return screenPoint.x >= low.x && screenPoint.x <= high.x && screenPoint.y >= low.y && screenPoint.y <= high.y;
}

bool DraggableObject::IsInsideFieldBounds() const {
    return RectTransform && CanvasUtils::IsObjectWithinBounds(*RectTransform, PuzzleRect, true);
}

void DraggableObject::StandardBeginDrag() {
    // The qualified name calls this class's version and not an override, so a subclass can use
    // StandardBeginDrag inside its own BeginDragLogic without calling itself for ever.
    DraggableObject::BeginDragLogic();
    EventBus::TriggerEventObject(events_.dragStarted, host::AnyRef(this));
}

void DraggableObject::StandardEndDrag(bool releasedOutside) {
    // A refused drag, or a second call for the same one, stops here and raises no drag-ended
    // event.
    if (!IsMovable() || !IsDragged()) return;
    RemoveInnerCanvas();
    // Cleared before the reset and the event, so code run by either sees the drag as over.
    SetIsDragged(false);
    if (releasedOutside) Reset();
    // The cell number is read after the reset, so if the reset put the figure in another cell, the
    // event carries the new number.
    EventBus::TriggerEvent(events_.dragEnded, _cellIndex);
}

bool DraggableObject::IsOutsidePuzzleRect(host::Vec2 screenPoint) const { return !PuzzleRect.Contains(screenPoint); }

void DraggableObject::StandardReset(BaseHolder* parentHolder) {
    // A figure that is not movable ignores the whole reset, its event included.
    if (!IsMovable()) return;
    if (RectTransform) RectTransform->SetAnchoredPosition(OriginalPosition);
    SetInteractable(true);
    EventBus::TriggerEvent(events_.figureReset, _cellIndex);
    // Comes after the old position is restored, so a holder that seats the figure has the last
    // word on where it stands.
    if (parentHolder) parentHolder->SetHoldObject(*this);
    RemoveInnerCanvas();
}

void DraggableObject::StandardNotifyObjectSet() const { EventBus::TriggerEvent(events_.figurePlaced); }

void DraggableObject::RemoveInnerCanvas() {
    // With no canvas there is nothing to do, so the start, the end and a reset can each call this
    // without a test.
    if (!InnerCanvas) return;
    InnerCanvas->overrideSorting = false;
    // Destroyed at once, since BeginDragLogic adds a new canvas to the same object right after
    // this call.
    InnerCanvas->DestroyNow();
    InnerCanvas = nullptr;
}

// A figure that had no canvas group when it woke is left unchanged by this and by
// SetBlocksRaycasts.
void DraggableObject::SetAlpha(float alpha) const {
    if (CanvasGroup) CanvasGroup->alpha = alpha;
}

void DraggableObject::SetBlocksRaycasts(bool interactable) const {
    if (CanvasGroup) CanvasGroup->blocksRaycasts = interactable;
}

}  // namespace Puzzle_Games
