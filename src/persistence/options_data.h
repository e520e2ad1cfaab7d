#pragma once

#include <string>
#include <vector>

#include "host/objects/type.h"

namespace PW {

/// One profile's options. The names and types of its fields are the stored format.
struct OptionsData {
    static void Describe(host::Type<OptionsData>& type);

    OptionsData() = default;
    /// A new profile with the settings' defaults.
    explicit OptionsData(int profileID);
    /// A new profile with another's options and slot labels.
    OptionsData(const OptionsData& other, int profileID);

    int language = 0;
    int voiceLanguage = 0;
    bool showSubtitles = false;
    float sfxVolume = 0.9f;
    float musicVolume = 0.6f;
    float speechVolume = 1;
    std::string linkedVariables;
    std::string saveFileNames;  ///< "ID:label" for each slot, joined by "|".
    int lastSaveID = -1;
    std::string previousSaveIDs;  ///< The earlier values of `lastSaveID`, oldest first, joined by ";".
    std::string label = "Profile 1";
    int ID = 0;

    std::vector<int> GetPreviousSaveIDs() const;
    void SetPreviousSaveIDs(const std::vector<int>& saveIDs);
};

}  // namespace PW
