#pragma once

#include <cstdint>

#include "host/math/math.h"

namespace host {

/// The run's random numbers: the same for the same seed, on every machine.
class Random {
public:
    static void Seed(std::uint32_t seed);

    /// From `low` up to but without `high`; `low` when that leaves nothing.
    static int Range(int low, int high);
    /// With both ends.
    static float Range(float low, float high);
    /// 0..1.
    static float Value();
    static Vec2 InsideUnitCircle();
};

}  // namespace host
