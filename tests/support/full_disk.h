#pragma once

#include <signal.h>
#include <sys/resource.h>

namespace support {

/// While it lives, no file of this process can grow, as when its disk is full: every write of a
/// byte fails, in every thread, whoever owns the folder. With `room`, a file fails to grow beyond
/// that many bytes, as when the disk has little room left.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = signal(SIGXFSZ, SIG_IGN);
        const rlimit none{room, old_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_{};
    sighandler_t oldSignal_ = SIG_DFL;
};

}  // namespace support
