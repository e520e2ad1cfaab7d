#pragma once

#include "host/objects/world.h"
#include "host/ui/canvas.h"

namespace host::ui {

/// Keeps the enabled canvases over their screens and the enabled rectangles in their places.
struct Layout : Service {
    void Run(Phase phase) override;

    Registry<Canvas> canvases;
    Registry<RectTransform> rects;
};

}  // namespace host::ui
