#include "host/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "host/objects/world.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view uniquePart = "XXXXXX";
constexpr std::string_view temporarySuffix = ".tmp";

/// Whether `name` still names the file that `file` has open.
bool Names(const std::string& name, int file) {
    struct stat named {};
    struct stat opened {};
    return stat(name.c_str(), &named) == 0 && fstat(file, &opened) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

int Lock(int file, int how) {
    int locked = 0;
    while ((locked = flock(file, how)) != 0 && errno == EINTR) {
    }
    return locked;
}

/// A new file of its own beside `path`, so that writers of the same file at the same time, in
/// threads or in processes, never write into each other's. Its name is in `temporary`. Its writer
/// holds a lock on it for as long as it lives: that tells it from a file that a killed writer left.
int CreateTemporary(const fs::path& path, std::string& temporary) {
    for (;;) {
        temporary = path.string() + "." + std::string(uniquePart) + std::string(temporarySuffix);
        const int file = mkostemps(temporary.data(), static_cast<int>(temporarySuffix.size()), O_CLOEXEC);
        if (file < 0) return file;
        // Where the file system has no locks, nobody can take it for a dead writer's either.
        if (Lock(file, LOCK_EX) != 0 || Names(temporary, file)) {
            // Such a file is made for its owner alone, but a save or the preferences are read as any other file.
            fchmod(file, 0644);
            return file;
        }
        // Between its making and its locking, another writer of the file took it for a dead writer's.
        close(file);
    }
}

bool WriteAndFlush(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        bytes.remove_prefix(written);
    }
    return bytes.empty() && fsync(file) == 0;
}

/// So that the rename itself outlives a loss of power.
void FlushFolder(const fs::path& folder) {
    const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    fsync(handle);
    close(handle);
}

bool Replace(const std::string& temporary, const fs::path& path) {
    return rename(temporary.c_str(), path.c_str()) == 0;
}

bool PlaceNew(const std::string& temporary, const fs::path& path) {
    if (renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // Some file systems cannot rename without replacing, but can link.
    if (link(temporary.c_str(), path.c_str()) != 0) return false;
    unlink(temporary.c_str());
    return true;
}

bool WriteThrough(const fs::path& path, std::string_view bytes, bool (*place)(const std::string&, const fs::path&)) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    Files::RemoveLeftovers(path);
    std::string temporary;
    const int file = CreateTemporary(path, temporary);
    if (file < 0) return false;
    // The lock is held until the file has its name, or another writer could take it for a dead one's.
    const bool isWritten = WriteAndFlush(file, bytes) && place(temporary, path);
    // The caller reports errno: the failure's, not that of removing what it left behind.
    const int failure = errno;
    if (!isWritten) unlink(temporary.c_str());
    close(file);
    if (isWritten) FlushFolder(path.parent_path());
    errno = failure;
    return isWritten;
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

bool Files::WriteAtomically(const fs::path& path, std::string_view bytes) { return WriteThrough(path, bytes, Replace); }

bool Files::WriteNew(const fs::path& path, std::string_view bytes) { return WriteThrough(path, bytes, PlaceNew); }

bool Files::Delete(const fs::path& path) {
    const bool isDeleted = unlink(path.c_str()) == 0;
    const int failure = errno;
    RemoveLeftovers(path);
    errno = failure;
    return isDeleted;
}

void Files::RemoveLeftovers(const fs::path& path) {
    const std::string stem = path.filename().string() + ".";
    const auto folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::error_code error;
    for (auto entry = fs::directory_iterator(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.size() != stem.size() + uniquePart.size() + temporarySuffix.size() || !name.starts_with(stem) ||
            !name.ends_with(temporarySuffix))
            continue;
        const std::string leftover = entry->path().string();
        const int file = open(leftover.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (file < 0) continue;
        // A live writer holds its lock, and a killed one holds nothing.
        if (Lock(file, LOCK_EX | LOCK_NB) == 0 && Names(leftover, file)) unlink(leftover.c_str());
        close(file);
    }
}

std::optional<std::time_t> Files::LastWriteTime(const fs::path& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? std::optional(status.st_mtime) : std::nullopt;
}

std::string Files::LastFailure() {
    // A failure that the system gave no reason for is told as the generic one.
    return std::generic_category().message(errno != 0 ? errno : EIO);
}

}  // namespace host
