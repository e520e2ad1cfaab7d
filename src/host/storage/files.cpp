#include "host/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "host/objects/world.h"

namespace host {
namespace {

namespace fs = std::filesystem;

/// A new file of its own beside `path`, so that writers of the same file at the same time, in
/// threads or in processes, never write into each other's. Its name is in `temporary`.
int CreateTemporary(const fs::path& path, std::string& temporary) {
    constexpr std::string_view suffix = ".tmp";
    temporary = path.string() + ".XXXXXX" + std::string(suffix);
    const int file = mkostemps(temporary.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
    // Such a file is made for its owner alone, but a save or the preferences are read as any other file.
    if (file >= 0) fchmod(file, 0644);
    return file;
}

bool WriteAndFlush(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        bytes.remove_prefix(written);
    }
    const bool flushed = bytes.empty() && fsync(file) == 0;
    return close(file) == 0 && flushed;
}

/// So that the rename itself outlives a loss of power.
void FlushFolder(const fs::path& folder) {
    const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

}  // namespace

const fs::path& Files::DataFolder() { return World::Current().Options().dataFolder; }

const fs::path& Files::GameFolder() { return World::Current().Options().gameFolder; }

bool Files::Exists(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> Files::Read(const fs::path& path) {
    if (!Exists(path)) return std::nullopt;
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return std::nullopt;
    std::string bytes;
    if (struct stat status{}; fstat(file, &status) == 0 && status.st_size > 0) bytes.reserve(status.st_size);
    // To the end, whatever the size said: some files do not know theirs.
    char chunk[1 << 16];
    ssize_t got = 0;
    while ((got = read(file, chunk, sizeof chunk)) != 0) {
        if (got > 0) {
            bytes.append(chunk, got);
        } else if (errno != EINTR) {
            break;
        }
    }
    // The caller reports errno: the read's, not that of closing.
    const int failure = errno;
    close(file);
    errno = failure;
    return got == 0 ? std::optional(std::move(bytes)) : std::nullopt;
}

bool Files::WriteAtomically(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::string temporary;
    const int file = CreateTemporary(path, temporary);
    if (file < 0) return false;
    if (WriteAndFlush(file, bytes) && rename(temporary.c_str(), path.c_str()) == 0) {
        FlushFolder(path.parent_path());
        return true;
    }
    // The caller reports errno: the failure's, not that of removing what it left behind.
    const int failure = errno;
    unlink(temporary.c_str());
    errno = failure;
    return false;
}

bool Files::Delete(const fs::path& path) { return unlink(path.c_str()) == 0; }

std::optional<std::time_t> Files::LastWriteTime(const fs::path& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? std::optional(status.st_mtime) : std::nullopt;
}

std::string Files::LastFailure() {
    // A failure that the system gave no reason for is told as the generic one.
    return std::generic_category().message(errno != 0 ? errno : EIO);
}

}  // namespace host
