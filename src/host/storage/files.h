#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace host {

/// Whole files. None of these throws, and all but the two folders may be used from any thread.
class Files {
public:
    /// Where this game's saves and preferences live.
    static const std::filesystem::path& DataFolder();
    static const std::filesystem::path& GameFolder();

    static bool Exists(const std::filesystem::path& path);
    /// Nothing for a missing file, or for one that cannot be read, and then errno says why.
    static std::optional<std::string> Read(const std::filesystem::path& path);
    /// Makes the folder if need be. Whatever fails, and whenever, the file is either the old or the new.
    /// Writers of one file at the same time, in threads or processes, each write a whole file of their
    /// own and are each told so; the last to finish is what stays. A writer that is killed midway leaves
    /// a file beside `path`, which the next write of `path`, or its deletion, removes.
    [[nodiscard]] static bool WriteAtomically(const std::filesystem::path& path, std::string_view bytes);
    /// The same, but only where there is no file yet: with one there, that one stays as it is, and this
    /// fails with errno EEXIST. Of writers that race for one new file, exactly one succeeds.
    [[nodiscard]] static bool WriteNew(const std::filesystem::path& path, std::string_view bytes);
    /// Deletes the file, and what killed writers of it left.
    static bool Delete(const std::filesystem::path& path);
    /// Deletes what writers of `path` that were killed midway left, and nothing that a live one is writing.
    static void RemoveLeftovers(const std::filesystem::path& path);
    static std::optional<std::time_t> LastWriteTime(const std::filesystem::path& path);
    /// Why the last call on this thread that failed did, in the system's words.
    static std::string LastFailure();
};

}  // namespace host
