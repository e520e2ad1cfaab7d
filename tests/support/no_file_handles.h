#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace support {

/// While it lives, this process can open no more files, as when it has used up its handles: every
/// open fails with "Too many open files", whoever owns the file. Unlike a file's permissions, this
/// holds for root too.
class NoFileHandles {
public:
    NoFileHandles() {
        getrlimit(RLIMIT_NOFILE, &old_);
        // Open handles are numbered from the lowest free one, and none may be numbered from the limit up.
        const int lowestFree = open("/", O_RDONLY | O_CLOEXEC);
        if (lowestFree >= 0) close(lowestFree);
        const rlimit none{static_cast<rlim_t>(lowestFree >= 0 ? lowestFree : 0), old_.rlim_max};
        setrlimit(RLIMIT_NOFILE, &none);
    }
    NoFileHandles(const NoFileHandles&) = delete;
    ~NoFileHandles() { setrlimit(RLIMIT_NOFILE, &old_); }

private:
    rlimit old_{};
};

}  // namespace support
