#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

namespace host {

/// What `Time` reads, in the precision that long runs need. For the frame loop and the routines.
struct Clock {
    void Advance(float seconds, bool held);

    std::int64_t frame = 0;
    double now = 0;
    double unscaledNow = 0;
    double physicsNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    bool inPhysicsStep = false;
    std::function<std::time_t()> wallClock;
};

}  // namespace host
