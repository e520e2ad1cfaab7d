#pragma once

#include <chrono>

namespace host {

/// Keeps a window from drawing faster than its display shows. Showing a frame should wait for the
/// display; where it turns out not to (a virtual display, some drivers, a covered window), frames are
/// held apart by the display's refresh instead, until the display is seen to wait again.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// `refreshRate` in frames a second, 0 or less when it is not known. `mayWait` is false when the
    /// display was not even asked to wait.
    FramePacer(int refreshRate, bool mayWait);

    /// For a window that has moved to another display: what was learnt of the last one no longer holds.
    void SetRefreshRate(int refreshRate);
    /// Notes that a frame was shown, and learns from how soon it came after the one before. `busyShare`
    /// is the part of the time from the frame's start until it was shown in which the game was busy
    /// rather than waiting: what tells a display that waits where its rate is not known.
    void Shown(Clock::time_point when, double busyShare = 1);
    /// The earliest start of the frame after one that began at `start` and showed something.
    Clock::time_point NextAfter(Clock::time_point start);
    /// The same after a frame that showed nothing, which no display holds back.
    Clock::time_point NextAfterIdle(Clock::time_point start) { return HeldAfter(start); }

    bool Paces() const { return paces_; }
    Clock::duration Period() const { return period_; }

private:
    /// Sooner than a display that waits would show it.
    bool IsQuick(Clock::duration gap, double busyShare) const;
    void LearnUnpaced(bool quick);
    void LearnPaced(bool quick);
    Clock::time_point HeldAfter(Clock::time_point start);

    Clock::duration period_;
    bool knowsRate_;
    bool mayWait_;
    bool paces_;
    Clock::time_point lastShown_{};
    Clock::time_point due_{};  ///< When the frame last held back is due to start.
    int quickFrames_ = 0;      ///< Shown one after another, each sooner than a display that waits would show it.
    int pacedFrames_ = 0;      ///< Held back since the display was last tried without holding.
    bool isTrying_ = false;    ///< Frames go unheld for a moment, to see whether the display waits again.
};

}  // namespace host
