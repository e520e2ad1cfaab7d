#pragma once

#include "host/math/math.h"
#include "host/objects/object.h"

namespace host::ui {
class Canvas;
class RectTransform;
struct PointerEventData;
}  // namespace host::ui

namespace Puzzle_Games {

/// A rectangle on the screen, in pixels with y up.
struct ObjectBounds {
    float MinX = 0;
    float MaxX = 0;
    float MinY = 0;
    float MaxY = 0;
};

/// What a dragged canvas element needs to find where it goes.
struct DraggableUIElementDto {
    const host::ui::PointerEventData* EventData = nullptr;
    host::ui::RectTransform* BoundingArea = nullptr;  ///< The pointer is kept inside it.
    host::ui::Canvas* Canvas = nullptr;
    bool UseObjectSize = false;  ///< Keeps the whole dragged element inside, not only the pointer.
};

/// Positions of canvas elements on the screen and in the world.
class CanvasUtils {
public:
    /// The rectangle's world corners seen through the canvas's camera.
    static ObjectBounds GetObjectBounds(const host::ui::RectTransform& rectangle, const host::ui::Canvas& canvas);
    /// Where the dragged element goes: the pointer clamped into the bounding area, as a world point with z 0.
    static host::Vec3 GetDraggedUIElementPosition(const DraggableUIElementDto& dto);
    /// The world point of a screen point on the canvas. A canvas seen through a camera gives the point
    /// of its own plane; an overlay canvas is laid out in pixels, so the point is the position itself.
    static host::Vec3 GetDraggedPosition(const host::ui::Canvas& canvas, host::Vec2 position, host::Vec2 delta);

    /// The object's rectangle centred on `position` lies inside `area`, borders included.
    static bool IsInBounds(const host::ui::RectTransform& object, host::Vec2 position, const host::Rect& area);
    /// `IsInBounds` at the object's local position, or else at its transform applied to that position.
    static bool IsObjectWithinBounds(const host::ui::RectTransform& object, const host::Rect& area,
                                     bool useLocalCoords);
    /// The same test for the object's size centred on another object's position.
    static bool IsRemoteObjectWithinBounds(const host::ui::RectTransform& pointCenter,
                                           const host::ui::RectTransform& object, const host::Rect& area,
                                           bool useLocalCoords);
};

}  // namespace Puzzle_Games
