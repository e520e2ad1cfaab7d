#pragma once

#include "core/pw_game.h"

namespace PW {

/// How strong a shake is now: 0 once it is over, and until then never less than 0.001. Without keys
/// in `curve` it dies down evenly.
inline float ShakeIntensityNow(float startIntensity, float startTime, float duration, const host::Curve& curve) {
    const float progress = duration > 0 ? PWGame::Interpolate(startTime, duration, MoveMethod::Linear) : 1;
    if (progress >= 1) return 0;
    const float share = curve.keys.empty() ? 1 - host::Clamp01(progress) : curve.Evaluate(progress);
    return std::max(startIntensity * share, 0.001f);
}

}  // namespace PW
