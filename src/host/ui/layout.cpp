#include "host/ui/layout.h"

namespace host::ui {

void Layout::Run(Phase phase) {
    // Once before the input is read too, because the window may have been resized between two frames.
    if (phase != Phase::Input && phase != Phase::Layout) return;
    for (Canvas* canvas : canvases) canvas->Fit();
    if (phase != Phase::Layout) return;
    for (RectTransform* rect : rects) rect->Place();
}

}  // namespace host::ui
