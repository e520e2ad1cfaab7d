#pragma once

#include "host/objects/object.h"
#include "host/ui/pointer_events.h"

namespace host::ui {
class RectTransform;
}

namespace Puzzle_Games {

class DropObject;

/// A cell of a drag-and-drop puzzle that holds at most one figure. The base refuses drops.
class BaseHolder : public host::Component, public host::ui::DropHandler {
public:
    static void Describe(host::Type<BaseHolder>& type);

    /// Sends a dropped figure back.
    void OnDrop(const host::ui::PointerEventData& event) override;
    /// Adopts a figure, when holding none, and passes the one held to `SetHoldObject`.
    virtual void SyncHoldObject();
    /// Makes `figure` the one held, as each game does it; the base does nothing.
    virtual void SetHoldObject(DropObject& figure);

    bool HasObject() const { return static_cast<bool>(_holdObject); }
    /// `GetObject` would hide the component's own.
    host::Ref<DropObject> GetHoldObject() const { return _holdObject; }
    /// When holding none, takes the first active figure among the descendants. Says whether it holds one.
    bool TryGetDropObject();
    bool UpdateDropObject() { return TryGetDropObject(); }
    /// Lets go of a movable figure of that cell number.
    bool TryReleaseObject(int cellIndex);

protected:
    /// The figure on the object that a drop event carries, if it is a `Figure`.
    template <class Figure>
    static host::Ref<Figure> DroppedFigure(const host::ui::PointerEventData& event) {
        return event.pointerDrag ? event.pointerDrag->GetComponent<Figure>() : nullptr;
    }
    /// The swap of the games whose cells exchange figures: an occupant goes to the holder that the
    /// dropped figure came from, then this holder takes the dropped one. Only while input is allowed,
    /// and only for the figure being dragged.
    void SwapIn(DropObject& dropped);
    /// Makes the figure a child placed at `localPosition`, at scale 1, and the one held; tells it so.
    void Seat(DropObject& figure, host::Vec3 localPosition);
    void Forget() { _holdObject = nullptr; }

    host::Ref<DropObject> _holdObject;
};

/// A holder that takes any dropped figure into its place, sending back a movable occupant.
class ItemHolder : public BaseHolder {
public:
    static void Describe(host::Type<ItemHolder>& type);

    host::Ref<host::ui::RectTransform> _holderObject;  ///< Where a dropped figure goes.

    void OnDrop(const host::ui::PointerEventData& event) override;
};

}  // namespace Puzzle_Games
