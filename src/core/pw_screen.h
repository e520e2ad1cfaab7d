#pragma once

#include "host/math/math.h"

namespace PW {

/// The screen in pixels, as the settings want it seen.
class PWScreen {
public:
    static int width();
    static int height();
    /// The whole screen unless the settings rely on the device's safe area.
    static host::Rect safeArea();
};

}  // namespace PW
