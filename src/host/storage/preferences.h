#pragma once

#include <string>
#include <string_view>

namespace host {

/// The key-value store in the data folder. Every change is written at once, and says whether that
/// worked; a failure is also logged. A key that holds the other kind of value reads as the fallback.
class Preferences {
public:
    static bool Has(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static bool SetInt(std::string_view key, int value);
    static bool SetString(std::string_view key, std::string_view value);
    static bool Delete(std::string_view key);
};

}  // namespace host
