#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

namespace host {

/// The run's clock, in seconds.
class Time {
public:
    static constexpr float fixedStep = 0.02f;

    /// Scaled running time; exactly 0 in the first frame.
    static float Now();
    /// The frame's scaled length, or `fixedStep` inside a physics step.
    static float Delta();
    static float UnscaledNow();
    static float UnscaledDelta();
    /// 1 in the first frame, 0 before it.
    static std::int64_t FrameCount();

    static float Scale();
    /// Takes effect from the next frame. Anything below 0 is 0.
    static void SetScale(float scale);

    /// The calendar time, which a test may replace.
    static std::time_t WallClock();
    static void SetWallClock(std::function<std::time_t()> clock);
};

}  // namespace host
