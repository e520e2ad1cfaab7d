/*
 * Builds the record of one profile's options, and turns its list of earlier save IDs into stored
 * text and back.
 */
#include "persistence/options_data.h"

#include <fmt/format.h>

#include "core/kick_starter.h"
#include "core/settings_manager.h"
#include "host/objects/fields.h"
#include "host/text/strings.h"

namespace PW {

void OptionsData::Describe(host::Type<OptionsData>& type) {
    type.Name("PW.OptionsData");
    PW_FIELDS(type, language, voiceLanguage, showSubtitles, sfxVolume, musicVolume, speechVolume, linkedVariables,
              saveFileNames, lastSaveID, previousSaveIDs, label, ID);
}

// The label counts from one, so ID 0 gives "Profile 1"; adding 1LL widens the sum, so the largest
// int cannot overflow. Without a settings manager the header's initial values stand.
OptionsData::OptionsData(int profileID) : label(fmt::format("Profile {}", profileID + 1LL)), ID(profileID) {
    const auto settings = KickStarter::settingsManager();
    if (!settings) return;
    language = settings->defaultLanguage;
    voiceLanguage = settings->defaultVoiceLanguage;
    showSubtitles = settings->defaultShowSubtitles;
    sfxVolume = settings->defaultSfxVolume;
    musicVolume = settings->defaultMusicVolume;
    speechVolume = settings->defaultSpeechVolume;
}

// Delegating gives the copy a label and ID of its own. The save history is not taken over, so
// lastSaveID stays -1.
OptionsData::OptionsData(const OptionsData& other, int profileID) : OptionsData(profileID) {
    language = other.language;
    voiceLanguage = other.voiceLanguage;
    showSubtitles = other.showSubtitles;
    sfxVolume = other.sfxVolume;
    musicVolume = other.musicVolume;
    speechVolume = other.speechVolume;
    linkedVariables = other.linkedVariables;
    saveFileNames = other.saveFileNames;
}

std::vector<int> OptionsData::GetPreviousSaveIDs() const {
    std::vector<int> saveIDs;
    // Pieces that do not parse as a number are dropped: "4;x;7" gives 4 and 7.
    for (const auto& piece : host::Split(previousSaveIDs, ';')) {
        if (const auto saveID = host::ParseInt(piece)) saveIDs.push_back(*saveID);
    }
    return saveIDs;
}

void OptionsData::SetPreviousSaveIDs(const std::vector<int>& saveIDs) {
    previousSaveIDs = fmt::format("{}", fmt::join(saveIDs, ";"));
}

}  // namespace PW
