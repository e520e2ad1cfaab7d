/*
 * Keeps two running times, one scaled and one not, and answers queries from the run's Clock.
 * Advance moves it on by one frame; SetScale changes just the factor that the next Advance uses.
 */
#include "host/objects/time.h"

#include "host/objects/clock.h"
#include "host/objects/world.h"

namespace host {

void Clock::Advance(float seconds, bool held) {
    unscaledDelta = seconds;
    delta = held ? 0 : seconds * scale;
    // The first frame sets its deltas but adds nothing: two calls with 0.02 at scale 1 leave `now`
    // at 0.02, not 0.04.
    if (++frame == 1) return;
    now += delta;
    unscaledNow += unscaledDelta;
}

float Time::Now() { return static_cast<float>(PerRun<Clock>().now); }

float Time::Delta() {
    const Clock& clock = PerRun<Clock>();
    return clock.inPhysicsStep ? fixedStep : clock.delta;
}

float Time::UnscaledNow() { return static_cast<float>(PerRun<Clock>().unscaledNow); }

float Time::UnscaledDelta() { return PerRun<Clock>().unscaledDelta; }

std::int64_t Time::FrameCount() { return PerRun<Clock>().frame; }

float Time::Scale() { return PerRun<Clock>().scale; }

void Time::SetScale(float scale) {
    // The limit bounds the physics steps of one frame.
    constexpr float fastest = 100;
    // NaN fails the comparison and becomes 0 too; 250 becomes 100.
    PerRun<Clock>().scale = scale > 0 ? std::min(scale, fastest) : 0;
}

std::time_t Time::WallClock() {
    const auto& wallClock = PerRun<Clock>().wallClock;
    return wallClock ? wallClock() : std::time(nullptr);
}

void Time::SetWallClock(std::function<std::time_t()> clock) { PerRun<Clock>().wallClock = std::move(clock); }

}  // namespace host
