#include "host/platform/frame_pacer.h"

#include <utility>

namespace host {
namespace {

/// What a display that does not wait is held to when it does not tell its rate.
constexpr int unknownRate = 60;
/// A display that waits can let a frame or two through early, while its queue fills, but never this many.
constexpr int quickFramesOfADisplayThatDoesNotWait = 5;
/// Held frames leave the display's queue empty, so a display that waits again lets two through at most.
constexpr int quickFramesOfATrial = 3;
/// How often held frames are let go for a trial, in seconds: each trial of a display that still does not
/// wait shows a few frames more than its rate.
constexpr double trialEvery = 4;
/// A game that waits for its display is idle for most of a frame that comes early for it.
constexpr double busyShareOfADisplayThatDoesNotWait = 0.5;

FramePacer::Clock::duration PeriodOf(int refreshRate) {
    return std::chrono::duration_cast<FramePacer::Clock::duration>(
        std::chrono::duration<double>(1.0 / (refreshRate > 0 ? refreshRate : unknownRate)));
}

}  // namespace

FramePacer::FramePacer(int refreshRate, bool mayWait)
    : period_(PeriodOf(refreshRate)), knowsRate_(refreshRate > 0), mayWait_(mayWait), paces_(!mayWait) {}

void FramePacer::SetRefreshRate(int refreshRate) {
    if (PeriodOf(refreshRate) == period_ && knowsRate_ == (refreshRate > 0)) return;
    *this = FramePacer(refreshRate, mayWait_);
}

void FramePacer::Shown(Clock::time_point when, double busyShare) {
    const bool isFirst = lastShown_ == Clock::time_point{};
    const auto gap = when - std::exchange(lastShown_, when);
    if (!mayWait_ || isFirst) return;
    const bool quick = IsQuick(gap, busyShare);
    paces_ ? LearnPaced(quick) : LearnUnpaced(quick);
}

bool FramePacer::IsQuick(Clock::duration gap, double busyShare) const {
    // Four fifths, so that a waiting display's own unevenness never counts.
    if (gap * 5 >= period_ * 4) return false;
    // A display of a rate that is not known may well be faster than the rate assumed for it, and is told
    // by the game's waiting for it instead.
    return knowsRate_ || busyShare >= busyShareOfADisplayThatDoesNotWait;
}

void FramePacer::LearnUnpaced(bool quick) {
    quickFrames_ = quick ? quickFrames_ + 1 : 0;
    if (quickFrames_ < quickFramesOfADisplayThatDoesNotWait) return;
    paces_ = true;
    pacedFrames_ = 0;
}

void FramePacer::LearnPaced(bool quick) {
    if (!isTrying_) {
        isTrying_ = ++pacedFrames_ * period_ >= std::chrono::duration<double>(trialEvery);
        quickFrames_ = 0;
        return;
    }
    if (!quick) {
        // The display holds frames itself again, as when a covered window is shown once more.
        paces_ = isTrying_ = false;
        quickFrames_ = 0;
        return;
    }
    if (++quickFrames_ < quickFramesOfATrial) return;
    isTrying_ = false;
    pacedFrames_ = 0;
}

FramePacer::Clock::time_point FramePacer::NextAfter(Clock::time_point start) {
    return paces_ && !isTrying_ ? HeldAfter(start) : start;
}

FramePacer::Clock::time_point FramePacer::HeldAfter(Clock::time_point start) {
    // Counted from when the frame was due rather than from when it woke, since waking is always a
    // little late and that would add up to frames missing from every second. A frame that fell a whole
    // refresh behind, as after a stall or a trial, counts afresh, so that no burst of frames follows it.
    due_ += period_;
    if (due_ < start) due_ = start + period_;
    return due_;
}

}  // namespace host
