/*
 * Keeps the preferences in a map that is loaded from one JSON file when the Store is made. Reads
 * are answered from the map, while a change goes through Set, which updates the map first and then
 * rewrites the whole file. Deleting is setting a null. Without a data folder the map works alone,
 * and a file that fails to parse is set aside before a later write can replace it.
 */
#include "host/storage/preferences.h"

#include <fmt/format.h>

#include <unistd.h>

#include <cerrno>
#include <map>
#include <optional>
#include <system_error>

#include "host/objects/world.h"
#include "host/storage/files.h"
#include "host/text/log.h"

namespace host {
namespace {

class Store {
public:
    Store() {
        // With no data folder, path_ is a bare relative name, so this check keeps a file in the
        // working folder from being read.
        const auto text = Files::DataFolder().empty() ? std::nullopt : Files::Read(path_);
        if (!text) return;
        try {
            // A key written twice by hand must not cost the player the rest.
            std::vector<std::string> repeated;
            const Json json = Json::Parse(*text, repeated);
            for (const std::string& place : repeated) {
                Log::Warning(fmt::format("{}: {}; the later is kept", path_.string(), place));
            }
            values_.insert(json.AsObject().begin(), json.AsObject().end());
        } catch (const ContentError& error) {
            if (const auto kept = SetAside()) {
                Log::Warning(fmt::format("The preferences are damaged ({}); the file is kept as {}", error.what(),
                                         kept->string()));
            } else {
                Log::Warning(fmt::format("The preferences are damaged ({}), and cannot be kept: {}", error.what(),
                                         Files::LastFailure()));
            }
        }
    }

    const Json* Find(std::string_view key) const {
        // The pointer leads into the map, so it must not be used after its key is erased.
        const auto found = values_.find(key);
        return found == values_.end() ? nullptr : &found->second;
    }

    /// A null value deletes the key.
    bool Set(std::string_view key, Json value) {
        // An unchanged value costs no write, but only while the file matches the map: after a
        // failed write, setting the same value again tries once more.
        if (const Json* old = Find(key); isStored_ && (old ? old->Dump() == value.Dump() : value.IsNull())) return true;
        if (value.IsNull()) {
            values_.erase(std::string(key));
        } else {
            values_[std::string(key)] = std::move(value);
        }
        if (Files::DataFolder().empty()) return true;
        // LastFailure reads errno, so an older error must not pass for the reason of this one.
        errno = 0;
        isStored_ = Files::WriteAtomically(path_, Json(Json::Members(values_.begin(), values_.end())).Dump());
        if (!isStored_) {
            Log::Error(fmt::format("Cannot write the preferences to {}: {}", path_.string(), Files::LastFailure()));
        }
        return isStored_;
    }

private:
    /// Keeps the damaged file rather than letting it be overwritten, in case somebody can mend it, under a
    /// name that no earlier damaged file has. A link is refused rather than replacing one, even where two
    /// copies of the game start at once.
    std::optional<std::filesystem::path> SetAside() const {
        constexpr int mostKept = 1000;
        for (int copy = 1; copy <= mostKept; ++copy) {
            const std::filesystem::path kept = path_.string() + ".damaged" + (copy > 1 ? fmt::format(".{}", copy) : "");
            // The file gets its second name before it loses the first, so its content has a name
            // throughout.
            if (link(path_.c_str(), kept.c_str()) == 0) {
                Files::Delete(path_);
                return kept;
            }
            // Only a taken name leads on to the next: .damaged, then .damaged.2, up to
            // .damaged.1000. Another error would meet each name alike.
            if (errno != EEXIST) return std::nullopt;
        }
        return std::nullopt;
    }

    std::filesystem::path path_ = Files::DataFolder() / "preferences.json";
    std::map<std::string, Json, std::less<>> values_;
    // False after a failed write, when the map is ahead of the file.
    bool isStored_ = true;
};

}  // namespace

bool Preferences::Has(std::string_view key) { return PerRun<Store>().Find(key) != nullptr; }

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json* value = PerRun<Store>().Find(key);
    return value && value->IsInteger() ? ToInt(value->AsDouble()) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json* value = PerRun<Store>().Find(key);
    return value && value->IsString() ? value->AsString() : std::string(fallback);
}

bool Preferences::SetInt(std::string_view key, int value) { return PerRun<Store>().Set(key, value); }

bool Preferences::SetString(std::string_view key, std::string_view value) {
    return PerRun<Store>().Set(key, std::string(value));
}

bool Preferences::Delete(std::string_view key) { return PerRun<Store>().Set(key, Json()); }

}  // namespace host
