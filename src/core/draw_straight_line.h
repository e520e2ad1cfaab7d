#pragma once

#include "host/math/math.h"

namespace PW {

/// Lines for the drawing pass, in pixels with y down.
class DrawStraightLine {
public:
    static void Draw(host::Vec2 pointA, host::Vec2 pointB, host::Color color, float width, bool antiAlias);
    /// The rectangle's edges, pushed outwards by `offset`.
    static void DrawBox(host::Rect rect, host::Color color, float width, bool antiAlias, float offset = 0);
};

}  // namespace PW
