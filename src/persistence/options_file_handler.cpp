/*
 * Stores each profile's options as one string in the host's preferences, under a key made from the
 * save prefix and the profile ID. Saving, loading, deleting and the existence test all take that
 * key from GetPrefKeyName, so they must agree. The active profile's ID has a fixed key without the
 * prefix.
 */
#include "persistence/options_file_handler.h"

#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/settings_manager.h"
#include "host/storage/preferences.h"
#include "host/text/strings.h"

namespace PW {

namespace {

constexpr std::string_view activeProfileKey = "PW_ActiveProfile";

}  // namespace

std::string OptionsFileHandler_PrefStore::GetPrefKeyName(int profileID) {
    const auto settings = KickStarter::settingsManager();
    const auto prefix = settings ? host::Replace(settings->SavePrefix(), " ", "_") : "";
    // With the prefix "My Game", profile 2 is kept under PW_My_Game_2; with an empty prefix or no
    // settings manager, under PW_Profile_2. Changing the prefix therefore hides the profiles
    // stored before.
    return fmt::format("PW_{}_{}", prefix.empty() ? "Profile" : prefix, profileID);
}

void OptionsFileHandler_PrefStore::SaveOptions(int profileID, const std::string& dataString, bool showLog) {
    const auto key = GetPrefKeyName(profileID);
    if (host::Preferences::SetString(key, dataString) && showLog)
        PWDebug::Log(fmt::format("PrefStore Key '{}' saved", key));
}

std::string OptionsFileHandler_PrefStore::LoadOptions(int profileID, bool showLog) {
    const auto key = GetPrefKeyName(profileID);
    auto dataString = host::Preferences::GetString(key);
    if (showLog && !dataString.empty()) PWDebug::Log(fmt::format("PrefStore Key '{}' loaded", key));
    return dataString;
}

void OptionsFileHandler_PrefStore::DeleteOptions(int profileID) {
    const auto key = GetPrefKeyName(profileID);
    // An absent key is passed over without a log line.
    if (host::Preferences::Has(key) && host::Preferences::Delete(key))
        PWDebug::Log(fmt::format("PrefStore Key '{}' deleted", key));
}

int OptionsFileHandler_PrefStore::GetActiveProfile() { return host::Preferences::GetInt(activeProfileKey); }

void OptionsFileHandler_PrefStore::SetActiveProfile(int profileID) {
    host::Preferences::SetInt(activeProfileKey, profileID);
}

bool OptionsFileHandler_PrefStore::DoesProfileExist(int profileID) {
    return host::Preferences::Has(GetPrefKeyName(profileID));
}

}  // namespace PW
