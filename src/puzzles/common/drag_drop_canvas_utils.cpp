/*
 * Turns pointer positions and canvas rectangles into drag positions and bounds tests. A drag works
 * in screen pixels first, clamping the pointer to the area's bounds, and only then converts the
 * result to a world point. The bounds tests use no camera: they compare an object's size around a
 * position with an area, so both must be in the same coordinate space. Nothing is kept between
 * calls.
 */
#include "puzzles/common/drag_drop_canvas_utils.h"

#include <algorithm>

#include "host/render/camera.h"
#include "host/ui/canvas.h"
#include "host/ui/pointer_events.h"
#include "host/ui/rect_transform.h"

namespace Puzzle_Games {

namespace {

host::Vec2 PlacedAt(const host::ui::RectTransform& placed, bool useLocalCoords) {
    const host::Object& object = placed.GetObject();
    const host::Vec3 local = object.LocalPosition();
    return useLocalCoords ? host::Vec2(local) : host::Vec2(object.TransformPoint(local));
}

}  // namespace

ObjectBounds CanvasUtils::GetObjectBounds(const host::ui::RectTransform& rectangle, const host::ui::Canvas& canvas) {
    const auto camera = canvas.EventCamera();
    const auto corners = rectangle.WorldCorners();
    const auto onScreen = [&](int corner) {
        return host::ui::RectTransform::WorldToScreen(corners[corner], camera.Get());
    };
    const host::Vec2 bottomLeft = onScreen(0);
    // Corner 0 gives both minimums, corner 3 the right edge and corner 1 the top, which are the
    // true extremes only while the rectangle's sides run along the screen's.
    return {.MinX = bottomLeft.x, .MaxX = onScreen(3).x, .MinY = bottomLeft.y, .MaxY = onScreen(1).y};
}

// The event, the bounding area and the canvas are dereferenced without a test, so the caller must
// set all three.
host::Vec3 CanvasUtils::GetDraggedUIElementPosition(const DraggableUIElementDto& dto) {
    ObjectBounds bounds = GetObjectBounds(*dto.BoundingArea, *dto.Canvas);
    const host::ui::PointerEventData& event = *dto.EventData;
    if (dto.UseObjectSize && event.pointerDrag) {
        const auto dragged = event.pointerDrag->GetComponent<host::ui::RectTransform>();
        const auto areaCanvas = dto.BoundingArea->GetComponentInParent<host::ui::Canvas>();
        if (dragged && areaCanvas) {
            const ObjectBounds own = GetObjectBounds(*dragged, *areaCanvas);
            const float halfWidth = (own.MaxX - own.MinX) / 2;
            const float halfHeight = (own.MaxY - own.MinY) / 2;
            // Moves each border inwards by half the figure's size. An area from x 100 to 500 and a
            // figure 80 wide leave 140 to 460 for the pointer, so a figure centred on the pointer
            // touches the border without crossing it.
            bounds = {bounds.MinX + halfWidth, bounds.MaxX - halfWidth, bounds.MinY + halfHeight,
                      bounds.MaxY - halfHeight};
        }
    }
    host::Vec2 point = event.position;
    if (point.x < bounds.MinX) {
        point.x = bounds.MinX;
    } else if (point.x > bounds.MaxX) {
        point.x = bounds.MaxX;
    }
    if (point.y < bounds.MinY) {
        point.y = bounds.MinY;
    } else if (point.y > bounds.MaxY) {
        point.y = bounds.MaxY;
    }
    host::Vec3 position = GetDraggedPosition(*dto.Canvas, point, event.delta);
    // The depth found on the canvas's plane is dropped: only x and y follow the pointer.
    position.z = 0;
    return position;
}

host::Vec3 CanvasUtils::GetDraggedPosition(const host::ui::Canvas& canvas, host::Vec2 position, host::Vec2 /*delta*/) {
    if (canvas.EffectiveMode() == host::ui::RenderMode::ScreenSpaceOverlay) return {position, 0};
    const auto camera = canvas.EventCamera();
    const auto onPlane = canvas.GetRectTransform().ScreenToWorld(position, camera.Get());
    // Seen edge on, the plane has no such point: the canvas's own place is the nearest sensible one.
    return onPlane ? *onPlane : canvas.GetObject().Position();
}

bool CanvasUtils::IsInBounds(const host::ui::RectTransform& object, host::Vec2 position, const host::Rect& area) {
    // Takes the position as the object's centre. For a size of 100 by 100 and an area from 0 to
    // 300 on both axes, centres from 50 to 250 pass, both ends included.
    const host::Vec2 half = object.Size() / 2.f;
    return area.x <= position.x - half.x && position.x + half.x <= area.XMax() && area.y <= position.y - half.y &&
           position.y + half.y <= area.YMax();
}

// With local coordinates the position is relative to the object's parent, so the area has to be
// given in that parent's space.
bool CanvasUtils::IsObjectWithinBounds(const host::ui::RectTransform& object, const host::Rect& area,
                                       bool useLocalCoords) {
    return IsInBounds(object, PlacedAt(object, useLocalCoords), area);
}

bool CanvasUtils::IsRemoteObjectWithinBounds(const host::ui::RectTransform& pointCenter,
                                             const host::ui::RectTransform& object, const host::Rect& area,
                                             bool useLocalCoords) {
    // Only the size comes from the object and only the place from the other rectangle, so a fit
    // can be tested without moving the object there.
    return IsInBounds(object, PlacedAt(pointCenter, useLocalCoords), area);
}

}  // namespace Puzzle_Games
