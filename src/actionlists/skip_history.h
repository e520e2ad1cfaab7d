#pragma once

#include "host/objects/world.h"

namespace PW {

/// What a skip has to know about the run that it replays. Kept per run.
struct SkipHistory {
    int backup = 0;            ///< Counts the backups of the variables; a replay starts from the last.
    bool isReplaying = false;  ///< Lists that were under way are being skipped from their start.
};

/// Marks a replay for as long as it lives.
class ReplayScope {
public:
    explicit ReplayScope(bool isReplay) : flag_(host::PerRun<SkipHistory>().isReplaying), before_(flag_) {
        flag_ |= isReplay;
    }
    ReplayScope(const ReplayScope&) = delete;
    ~ReplayScope() { flag_ = before_; }

private:
    bool& flag_;
    bool before_;
};

}  // namespace PW
