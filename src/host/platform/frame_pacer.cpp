#include "host/platform/frame_pacer.h"

#include <utility>

namespace host {
namespace {

constexpr int unknownRate = 60;
/// A display that waits can let a frame or two through early, while its queue fills, but never this many.
constexpr int quickFramesOfADisplayThatDoesNotWait = 5;

}  // namespace

FramePacer::FramePacer(int refreshRate, bool mayWait)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / (refreshRate > 0 ? refreshRate : unknownRate)))),
      paces_(!mayWait) {}

void FramePacer::Shown(Clock::time_point when) {
    const bool isFirst = lastShown_ == Clock::time_point{};
    const auto gap = when - std::exchange(lastShown_, when);
    if (paces_ || isFirst) return;
    // Four fifths, so that a waiting display's own unevenness never counts.
    quickFrames_ = gap * 5 < period_ * 4 ? quickFrames_ + 1 : 0;
    paces_ = quickFrames_ >= quickFramesOfADisplayThatDoesNotWait;
}

FramePacer::Clock::time_point FramePacer::NextAfter(Clock::time_point start) {
    if (!paces_) return start;
    // Counted from when the frame was due rather than from when it woke, since waking is always a
    // little late and that would add up to frames missing from every second. A frame that fell a whole
    // refresh behind, as after a stall, counts afresh, so that no burst of frames follows it.
    due_ += period_;
    if (due_ < start) due_ = start + period_;
    return due_;
}

}  // namespace host
