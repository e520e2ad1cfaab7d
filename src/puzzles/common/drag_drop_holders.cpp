/*
 * Decides what becomes of a figure dropped on a cell. The base sends it back, while ItemHolder
 * takes it and resets a movable occupant. For cells that exchange figures, SwapIn chooses who goes
 * where through the virtual SetHoldObject, and Seat does the placing for a holder that wants the
 * figure as its child. Who holds what is recorded in _holdObject, separately from the object tree.
 */
#include "puzzles/common/drag_drop_holders.h"

#include "host/ui/rect_transform.h"
#include "puzzles/common/base_puzzle_controller.h"
#include "puzzles/common/drag_drop_object.h"

namespace Puzzle_Games {

void BaseHolder::Describe(host::Type<BaseHolder>& type) {
    type.About("A cell of a drag-and-drop puzzle that holds at most one figure.");
    type.Field("_holdObject", &BaseHolder::_holdObject)
        .Operation("SyncHoldObject", &BaseHolder::SyncHoldObject)
        .Operation("TryGetDropObject", &BaseHolder::TryGetDropObject);
    type.About("_holdObject", "the figure it holds; when none, it takes the first active figure among its children");
}

void BaseHolder::OnDrop(const host::ui::PointerEventData& event) {
    if (const auto dropped = DroppedFigure<DropObject>(event)) dropped->Reset();
}

void BaseHolder::SyncHoldObject() {
    if (TryGetDropObject()) SetHoldObject(*_holdObject);
}

void BaseHolder::SetHoldObject(DropObject& /*figure*/) {}

bool BaseHolder::TryGetDropObject() {
    // A figure already held is kept without a look at the children, so a new search needs the
    // reference cleared first.
    if (_holdObject) return true;
    for (const auto& child : GetObject().Children()) {
        if (!child->IsActive()) continue;
        if (const auto figure = child->GetComponentInChildren<DropObject>()) {
            _holdObject = figure;
            return true;
        }
    }
    return false;
}

bool BaseHolder::TryReleaseObject(int cellIndex) {
    if (!_holdObject || !_holdObject->IsMovable() || !_holdObject->HasIndex(cellIndex)) return false;
    // Only the reference is cleared: the figure is neither moved nor notified, and it keeps its
    // parent.
    _holdObject = nullptr;
    return true;
}

void BaseHolder::SwapIn(DropObject& dropped) {
    if (!BasePuzzleController::IsInputAllowed() || !dropped.IsDragged()) return;
    // A figure dropped back on its own holder is no occupant to swap, so it goes straight to
    // SetHoldObject.
    if (const auto occupant = _holdObject; occupant && occupant.Get() != &dropped) {
        // Let go of the occupant first, or the test that its move runs sees it in both holders.
        _holdObject = nullptr;
        // The origin is read from the dropped figure's parent, so a drag must not reparent the
        // figure before the drop. Dragging from cell 1 to an occupied cell 2 hands the occupant to
        // cell 1, then the dropped figure to cell 2.
        const auto parent = dropped.GetObject().Parent();
        if (const auto origin = parent ? parent->GetComponent<BaseHolder>() : nullptr; origin && origin.Get() != this) {
            origin->SetHoldObject(*occupant);
        }
    }
    SetHoldObject(dropped);
}

void BaseHolder::Seat(DropObject& figure, host::Vec3 localPosition) {
    host::Object& object = figure.GetObject();
    // The parent comes first, because the local position and scale set next are relative to it.
    object.SetParent(&GetObject());
    object.SetLocalPosition(localPosition);
    object.SetLocalScale(host::Vec3(1));
    _holdObject = &figure;
    // Told last, so that whatever the notice sets off finds the figure placed and held.
    figure.NotifyObjectSet();
}

void ItemHolder::Describe(host::Type<ItemHolder>& type) {
    type.About("A holder of a drag-and-drop puzzle that takes any figure dropped on it.");
    type.Base<BaseHolder>().Field("_holderObject", &ItemHolder::_holderObject);
    type.About("_holderObject", "the rectangle to whose place a dropped figure moves");
}

void ItemHolder::OnDrop(const host::ui::PointerEventData& event) {
    if (!BasePuzzleController::IsInputAllowed()) return;
    const auto dropped = DroppedFigure<DropObject>(event);
    // Only the figure being dragged is taken: a figure whose drag was refused stays where it is.
    if (!dropped || !dropped->IsDragged()) return;
    // Moves the figure before the occupant is looked at; if that one turns out to be fixed, the
    // dropped figure's reset below has to take it back.
    if (_holderObject) dropped->GetObject().SetPosition(_holderObject->GetObject().Position());
    if (_holdObject && _holdObject.Get() != dropped.Get()) {
        if (!_holdObject->IsMovable()) {
            dropped->Reset();
            return;
        }
        _holdObject->Reset();
    }
    // Recorded after the occupant's reset, so whatever that reset does to this holder, the dropped
    // figure ends up as the one held.
    _holdObject = dropped;
    dropped->NotifyObjectSet();
}

}  // namespace Puzzle_Games
