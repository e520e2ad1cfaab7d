#pragma once

#include <cstdint>

#include "host/objects/time.h"

namespace PW {

/// A count that begins at 0 in every frame.
class FrameCounter {
public:
    int Increase() {
        if (const std::int64_t now = host::Time::FrameCount(); now != frame_) {
            frame_ = now;
            count_ = 0;
        }
        return ++count_;
    }

private:
    std::int64_t frame_ = 0;
    int count_ = 0;
};

}  // namespace PW
