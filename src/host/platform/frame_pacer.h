#pragma once

#include <chrono>

namespace host {

/// Keeps a window from drawing faster than its display shows. Showing a frame should wait for the
/// display; where it turns out not to (a virtual display, some drivers), frames are held apart by the
/// display's refresh instead.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// `refreshRate` in frames a second, 0 or less when it is not known. `mayWait` is false when the
    /// display was not even asked to wait.
    FramePacer(int refreshRate, bool mayWait);

    /// Notes that a frame was shown, and learns from how soon it came after the one before.
    void Shown(Clock::time_point when);
    /// The earliest start of the frame after one that began at `start` and showed something.
    Clock::time_point NextAfter(Clock::time_point start);
    /// The same after a frame that showed nothing, which no display holds back.
    Clock::time_point NextAfterIdle(Clock::time_point start) const { return start + period_; }

    bool Paces() const { return paces_; }
    Clock::duration Period() const { return period_; }

private:
    Clock::duration period_;
    bool paces_;
    Clock::time_point lastShown_{};
    Clock::time_point due_{};  ///< When the frame last held back is due to start.
    int quickFrames_ = 0;      ///< Shown one after another, each sooner than a display that waits would show it.
};

}  // namespace host
