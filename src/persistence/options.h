#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/objects/object.h"
#include "persistence/options_data.h"

namespace PW {

class GVar;
class iOptionsFileHandler;
struct SaveFile;
enum class SoundType;

/// The player's options and profiles. Every change is stored at once.
///
/// A profile's index is its position among those that exist; its ID never changes.
class Options : public host::Component {
public:
    static constexpr int maxProfiles = 50;
    /// The index that stands for the active profile.
    static constexpr int activeProfileIndex = -2;

    static void Describe(host::Type<Options>& type);

    /// The active profile's record; null until the options are loaded.
    static std::shared_ptr<OptionsData> optionsData();
    static std::shared_ptr<iOptionsFileHandler> OptionsFileHandler();
    /// Null puts the preference store back.
    static void SetOptionsFileHandler(std::shared_ptr<iOptionsFileHandler> handler);

    void OnInitPersistentEngine();
    static void DrawStatus();

    // Storage

    static void SavePrefs(bool updateVariables = true);
    static void SavePrefsToID(int profileID, const OptionsData& data, bool showLog = false);
    static void LoadPrefs();
    static std::shared_ptr<OptionsData> LoadPrefsFromID(int profileID, bool showLog = false, bool doSave = true);
    static void SaveDefaultPrefs(const OptionsData& data);
    static std::shared_ptr<OptionsData> LoadDefaultPrefs();
    static void DeleteDefaultProfile();
    static void DeleteProfilePrefs(int profileID);
    static void UpdateSaveLabels(const std::vector<std::shared_ptr<SaveFile>>& saveFiles);

    // Profiles

    static int GetActiveProfileID();
    static void SetActiveProfileID(int profileID);
    static bool DoesProfileIDExist(int profileID);
    static bool DoesProfileExist(int index, bool includeActive = true);
    static bool DoesProfileExist(const std::string& label);
    /// -1 when there are not that many profiles.
    static int ProfileIndexToID(int index, bool includeActive = true);
    static int GetNumProfiles();
    /// 0 when all are taken.
    static int FindFirstEmptyProfileID();
    /// Makes a copy of the active profile the active one. Gives its ID, or -1 when there is no room.
    static int CreateProfile(const std::string& label = "");
    static bool SwitchProfile(int index, bool includeActive);
    static bool SwitchProfileID(int profileID);
    static void RenameProfile(const std::string& newProfileLabel, int profileIndex = activeProfileIndex,
                              bool includeActive = true);
    static void RenameProfileID(const std::string& newProfileLabel, int profileID);
    /// A negative index gives the active profile's.
    static std::string GetProfileName(int index = -1, bool includeActive = true);
    static std::string GetProfileIDName(int profileID);
    /// A copy of an options-linked global variable, with the value that it has in that profile.
    static std::shared_ptr<GVar> GetProfileVariable(int profileID, int variableID);

    // The options themselves

    static void SetLanguage(int i);
    static void SetVoiceLanguage(int i);
    static void SetSubtitles(bool value);
    static void SetSFXVolume(float newVolume);
    static void SetMusicVolume(float newVolume);
    static void SetSpeechVolume(float newVolume);
    static void SetVolume(SoundType soundType, float newVolume);

    static int GetLanguage();
    static int GetVoiceLanguage();
    static std::string GetLanguageName();
    static std::string GetVoiceLanguageName();
    static bool AreSubtitlesOn();
    static float GetSFXVolume();
    static float GetMusicVolume();
    static float GetSpeechVolume();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInitialiseScene();
    host::Routine UpdateMixerVolumes();
};

}  // namespace PW
