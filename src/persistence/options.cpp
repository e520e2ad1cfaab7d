/*
 * Keeps the active profile's options in one shared record and stores the whole record whenever a
 * setter changes it. A setter changes the record, saves it and then raises its event, so listeners
 * find the new value already stored. Text passes through the serializer to a file handler that can
 * be replaced. Profiles are addressed by ID or by position among the existing ones, and
 * ProfileIndexToID turns the second into the first; with profiles off, ID 0 is the active one.
 * Switching loads another record, then brings variables, voices, volumes and menus into line
 * before announcing it.
 */
#include "persistence/options.h"

#include "actionlists/global_variables.h"
#include "actionlists/runtime_variables.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "core/settings_manager.h"
#include "host/objects/world.h"
#include "host/render/gui.h"
#include "host/storage/files.h"
#include "host/storage/format_error.h"
#include "menus/player_menus.h"
#include "persistence/options_file_handler.h"
#include "persistence/save_file_handler.h"
#include "persistence/save_system.h"
#include "persistence/serializer.h"
#include "speech_sound/runtime_languages.h"
#include "speech_sound/speech_manager.h"

namespace PW {

namespace {

// The record is null until one is loaded or created, and a null handler stands for the default
// one.
struct OptionsState {
    std::shared_ptr<OptionsData> optionsData;
    std::shared_ptr<iOptionsFileHandler> optionsFileHandlerOverride;
};

OptionsState& State() { return host::PerRun<OptionsState>(); }

// Also false when there is no settings manager, which makes ID 0 the active profile.
bool UsesProfiles() {
    const auto settings = KickStarter::settingsManager();
    return settings && settings->useProfiles;
}

bool HasSeparateVoiceLanguage() {
    const auto speech = KickStarter::speechManager();
    return speech && speech->separateVoiceAndTextLanguages;
}

/// The active record, with a warning when there is none.
std::shared_ptr<OptionsData> DataToChange() {
    if (!State().optionsData) PWDebug::LogWarning("Could not find Options data!");
    return State().optionsData;
}

void GatherSaves() {
    if (const auto saveSystem = KickStarter::saveSystem()) saveSystem->GatherSaveFiles();
}

void RecalculateMenus() {
    if (const auto playerMenus = KickStarter::playerMenus()) playerMenus->RecalculateAll();
}

// GetVoiceLanguage falls back to the text language when the two are not separate, so this is
// needed after a change of either.
void LoadVoices() {
    if (const auto languages = KickStarter::runtimeLanguages()) languages->LoadAssetBundle(Options::GetVoiceLanguage());
}

/// Says whether it had to change `language`.
bool CorrectLanguage(int& language, const SpeechManager& speech, std::string_view kind) {
    // With three languages, a stored 5 becomes 0 with a warning. An empty language list also gives
    // 0, but silently.
    const int before = language;
    const auto count = std::ssize(speech.languages);
    if (language < 0 || language >= count) {
        if (count != 0)
            PWDebug::LogWarning(fmt::format("{} set to an invalid index - reverting to original language.", kind));
        language = 0;
    }
    // Index 0 is the original language. If its text is to be ignored and there is another
    // language, 1 takes its place, whether the 0 was stored or came from the correction above.
    if (language == 0 && speech.ignoreOriginalText && count >= 2) language = 1;
    return language != before;
}

// Gives an empty string when the languages are not there or the index is out of range.
std::string LanguageName(int language) {
    const auto languages = KickStarter::runtimeLanguages();
    if (!languages || language < 0 || language >= std::ssize(languages->Languages())) return {};
    return languages->Languages()[static_cast<std::size_t>(language)];
}

// Reads the volume back from the active record, so the record must be up to date before this is
// called. Types other than music and speech use the effects volume, as in Options::SetVolume.
void ApplyMixerVolume(SoundType soundType) {
    const auto settings = KickStarter::settingsManager();
    if (!settings) return;
    if (soundType == SoundType::Music) {
        PWGame::SetMixerVolume(settings->musicMixerGroup, settings->musicAttentuationParameter,
                               Options::GetMusicVolume());
    } else if (soundType == SoundType::Speech) {
        PWGame::SetMixerVolume(settings->speechMixerGroup, settings->speechAttentuationParameter,
                               Options::GetSpeechVolume());
    } else {
        PWGame::SetMixerVolume(settings->sfxMixerGroup, settings->sfxAttentuationParameter, Options::GetSFXVolume());
    }
}

void SetVolumeAndMixer(SoundType soundType, float newVolume) {
    // Stored first, since the mixer step reads it back. A negative volume is refused by SetVolume,
    // and the mixer then gets the stored one again.
    Options::SetVolume(soundType, newVolume);
    ApplyMixerVolume(soundType);
}

/// Gives what plays now the active record's three volumes, as changing each of them would.
void ApplyVolumes() {
    // Read before the first event is raised, so the events report the volumes as they stood at the
    // start even if a listener changes one.
    const std::pair<SoundType, float> volumes[] = {{SoundType::Music, Options::GetMusicVolume()},
                                                   {SoundType::SFX, Options::GetSFXVolume()},
                                                   {SoundType::Speech, Options::GetSpeechVolume()}};
    for (const auto& [soundType, volume] : volumes) {
        ApplyMixerVolume(soundType);
        EventManager::Call_OnChangeVolume(soundType, volume);
    }
}

/// Whether saves that carry this profile's number are on disk, as a profile's are once its options are lost.
bool HasSavesOnDisk(int profileID) {
    // Builds the file name for each save ID below MAX_SAVES and stops at the first file that
    // exists.
    const auto handler = SaveSystem::SaveFileHandler();
    for (int saveID = 0; saveID < SaveSystem::MAX_SAVES; ++saveID) {
        if (host::Files::Exists(handler->GetFileName(saveID, profileID))) return true;
    }
    return false;
}

/// A free profile ID that no saves on disk carry, so that a new profile lists no one else's; the first
/// free one when every free one has some.
int FreshProfileID() {
    // If 0 and 2 exist and the free ID 1 has old saves, 3 is chosen when it is free and has none.
    // If the free ones all have saves, the result is 1. If none is free, the result is 0, which
    // exists, and CreateProfile takes that as its sign to stop.
    const int firstFree = Options::FindFirstEmptyProfileID();
    for (int profileID = firstFree; profileID < Options::maxProfiles; ++profileID) {
        if (!Options::DoesProfileIDExist(profileID) && !HasSavesOnDisk(profileID)) return profileID;
    }
    return firstFree;
}

// Reads one field of the active record, or gives the fallback while there is no record, so the
// getters work before the options are loaded.
template <class T>
T Read(T OptionsData::*field, T fallback) {
    const auto& data = State().optionsData;
    return data ? (*data).*field : fallback;
}

}  // namespace

void Options::Describe(host::Type<Options>& type) {
    type.About("The player's options and profiles, each change stored at once.");
    type.Operation("SetLanguage", [](Options&, int language) { SetLanguage(language); })
        .Operation("SetVoiceLanguage", [](Options&, int language) { SetVoiceLanguage(language); })
        .Operation("SetSubtitles", [](Options&, bool value) { SetSubtitles(value); })
        .Operation("SetSFXVolume", [](Options&, float volume) { SetSFXVolume(volume); })
        .Operation("SetMusicVolume", [](Options&, float volume) { SetMusicVolume(volume); })
        .Operation("SetSpeechVolume", [](Options&, float volume) { SetSpeechVolume(volume); });
}

// Hands out the live record, not a copy. Changes made through it are stored at the next SavePrefs,
// and a pointer kept across a profile switch still refers to the former profile's record.
std::shared_ptr<OptionsData> Options::optionsData() { return State().optionsData; }

std::shared_ptr<iOptionsFileHandler> Options::OptionsFileHandler() {
    const auto& handler = State().optionsFileHandlerOverride;
    return handler ? handler : std::make_shared<OptionsFileHandler_PrefStore>();
}

// Passing null brings back the default handler.
void Options::SetOptionsFileHandler(std::shared_ptr<iOptionsFileHandler> handler) {
    State().optionsFileHandlerOverride = std::move(handler);
}

void Options::OnEnable() { EventManager::OnInitialiseScene().Subscribe(this, &Options::OnInitialiseScene); }

void Options::OnDisable() { EventManager::OnInitialiseScene().Unsubscribe(this, &Options::OnInitialiseScene); }

void Options::OnInitPersistentEngine() {
    // Must come before the voices, whose language is read from the record.
    LoadPrefs();
    LoadVoices();
}

void Options::OnInitialiseScene() {
    const auto settings = KickStarter::settingsManager();
    if (settings && settings->volumeControl == VolumeControl::AudioMixerGroups) StartRoutine(UpdateMixerVolumes());
}

host::Routine Options::UpdateMixerVolumes() {
    co_await host::NextFrame();
    // Without a record the getters would give full volume instead of the player's own settings.
    if (!optionsData()) LoadPrefs();
    for (const auto soundType : {SoundType::Music, SoundType::SFX, SoundType::Speech}) ApplyMixerVolume(soundType);
}

void Options::DrawStatus() {
    if (UsesProfiles()) host::Gui::RowLabel(fmt::format("Current profile ID: {}", GetActiveProfileID()));
}

// Storage

void Options::SavePrefs(bool updateVariables) {
    const auto data = optionsData();
    if (!data) return;
    // The current values are fetched before they are written into the record. Without runtime
    // variables the record keeps the linked variables it had.
    if (updateVariables && KickStarter::runtimeVariables()) {
        GlobalVariables::DownloadAll();
        data->linkedVariables =
            SaveSystem::CreateVariablesData(GlobalVariables::GetAllVars(), true, VariableLocation::Global);
    }
    SavePrefsToID(GetActiveProfileID(), *data, true);
}

void Options::SavePrefsToID(int profileID, const OptionsData& data, bool showLog) {
    const auto text = Serializer::SerializeObject(data, true, SaveSystem::OptionsFileFormatHandler());
    // An empty text means there is nothing to write, and the options already stored are left in
    // place.
    if (!text.empty()) OptionsFileHandler()->SaveOptions(profileID, text, showLog);
}

// Reads the record of whichever profile is active, so a caller that changes profile must set the
// active ID first.
void Options::LoadPrefs() {
    const auto data = State().optionsData = LoadPrefsFromID(GetActiveProfileID(), true, true);
    if (!data) {
        PWDebug::LogWarning("No Options Data found!");
    } else if (const auto speech = KickStarter::speechManager()) {
        bool corrected = CorrectLanguage(data->language, *speech, "Language");
        // The voice index is checked only when it is in use. The |= still runs the check when the
        // text language was already corrected.
        if (speech->separateVoiceAndTextLanguages)
            corrected |= CorrectLanguage(data->voiceLanguage, *speech, "Voice language");
        // The linked variables have not been read from this record yet, so they must not be written to it.
        if (corrected) SavePrefs(false);
    }
    // Save file names depend on the profile number, so the list is gathered again with the record.
    GatherSaves();
}

// Returns the stored record, or a new one when the profile has none. The result is separate from
// the active record unless doSave is set, which installs it.
std::shared_ptr<OptionsData> Options::LoadPrefsFromID(int profileID, bool showLog, bool doSave) {
    const auto text = DoesProfileIDExist(profileID) ? OptionsFileHandler()->LoadOptions(profileID, showLog) : "";
    if (!text.empty()) {
        try {
            return std::make_shared<OptionsData>(Serializer::DeserializeOptionsData(text));
        } catch (const host::FormatError& error) {
            PWDebug::LogWarning(fmt::format(
                "Error retrieving OptionsData for profile #{} - rebuilding..\nException: {}", profileID, error.what()));
            // Text that cannot be read is replaced by default options, and these are written back
            // whatever doSave says, so that the next load succeeds.
            auto rebuilt = std::make_shared<OptionsData>(profileID);
            SavePrefsToID(profileID, *rebuilt);
            return rebuilt;
        }
    }

    // The one case that gives null, so callers without a settings manager must expect it.
    if (!KickStarter::settingsManager()) return nullptr;
    auto created = std::make_shared<OptionsData>(profileID);
    if (doSave) {
        // SavePrefs writes the active record under the active ID, so the new record has to be
        // installed first. For the same reason doSave suits only the active profile, and LoadPrefs
        // is the one caller here that sets it.
        State().optionsData = created;
        SavePrefs();
    }
    return created;
}

void Options::SaveDefaultPrefs(const OptionsData& data) { SavePrefsToID(0, data, false); }

// Does not touch the active record, and a missing profile gives defaults that are not stored.
std::shared_ptr<OptionsData> Options::LoadDefaultPrefs() { return LoadPrefsFromID(0, false, false); }

void Options::DeleteDefaultProfile() { DeleteProfilePrefs(0); }

// Deleting a profile other than the active one ends after the deletion. Otherwise another profile
// has to take over, and a new one is made if none is left.
void Options::DeleteProfilePrefs(int profileID) {
    OptionsFileHandler()->DeleteOptions(profileID);
    if (profileID != GetActiveProfileID()) return;

    // The deleted profile no longer counts here. With 0 and 3 left the successor is 0; with none
    // left the -1 is raised to 0.
    const int successor = std::max(ProfileIndexToID(0), 0);
    // SwitchProfileID refuses a profile that does not exist, so loading it first creates and
    // stores its record.
    if (!DoesProfileIDExist(successor)) {
        SetActiveProfileID(successor);
        LoadPrefs();
    }
    SwitchProfileID(successor);
}

void Options::UpdateSaveLabels(const std::vector<std::shared_ptr<SaveFile>>& saveFiles) {
    const auto data = optionsData();
    if (!data) return;
    std::vector<std::string> entries;
    entries.reserve(saveFiles.size());
    // Each entry is the save ID, a colon and the label, so save 2 labelled Cellar becomes
    // "2:Cellar".
    for (const auto& saveFile : saveFiles)
        entries.push_back(fmt::format("{}:{}", saveFile->saveID, saveFile->GetSafeLabel()));
    data->saveFileNames = host::Join(entries, SaveSystem::pipe);
    SavePrefs();
}

// Profiles

int Options::GetActiveProfileID() { return UsesProfiles() ? OptionsFileHandler()->GetActiveProfile() : 0; }

// Changes only which profile is active. The record in memory stays the old one until LoadPrefs
// runs or the caller installs another.
void Options::SetActiveProfileID(int profileID) { OptionsFileHandler()->SetActiveProfile(profileID); }

// With profiles off, the question is put for ID 0 whatever ID is given.
bool Options::DoesProfileIDExist(int profileID) {
    return OptionsFileHandler()->DoesProfileExist(UsesProfiles() ? profileID : 0);
}

bool Options::DoesProfileExist(int index, bool includeActive) { return ProfileIndexToID(index, includeActive) >= 0; }

bool Options::DoesProfileExist(const std::string& label) {
    if (!UsesProfiles() || label.empty()) return false;
    // Names are compared exactly, and each inactive profile has its record loaded to learn its
    // name.
    for (int profileID = 0; profileID < maxProfiles; ++profileID) {
        if (DoesProfileIDExist(profileID) && GetProfileIDName(profileID) == label) return true;
    }
    return false;
}

int Options::ProfileIndexToID(int index, bool includeActive) {
    // No profile has ID -1, so that value skips nothing.
    const int skipped = includeActive ? -1 : GetActiveProfileID();
    int position = 0;
    for (int profileID = 0; profileID < maxProfiles; ++profileID) {
        // The position advances only for profiles that exist and are not skipped. With IDs 0, 2
        // and 5 and profile 2 active, index 1 gives 2 when the active one is included and 5 when
        // it is not. An index past the end gives -1.
        if (profileID != skipped && DoesProfileIDExist(profileID) && position++ == index) return profileID;
    }
    return -1;
}

int Options::GetNumProfiles() {
    if (!UsesProfiles()) return 1;
    int count = 0;
    for (int profileID = 0; profileID < maxProfiles; ++profileID) count += DoesProfileIDExist(profileID) ? 1 : 0;
    // At least one is reported even before any profile has been stored.
    return std::max(count, 1);
}

int Options::FindFirstEmptyProfileID() {
    for (int profileID = 0; profileID < maxProfiles; ++profileID) {
        if (!DoesProfileIDExist(profileID)) return profileID;
    }
    // A full set also gives 0, so a caller must check whether that ID exists before using it.
    return 0;
}

int Options::CreateProfile(const std::string& label) {
    const int profileID = FreshProfileID();
    if (DoesProfileIDExist(profileID)) {
        PWDebug::LogWarning("Cannot create profile - the maximum number of profiles has already been reached.");
        return -1;
    }

    // The new profile starts with a copy of the active one's options, or with defaults if none are
    // loaded.
    const auto active = optionsData();
    const auto data =
        active ? std::make_shared<OptionsData>(*active, profileID) : std::make_shared<OptionsData>(profileID);
    if (!label.empty()) data->label = label;
    // The new record and the new active ID must both be in place before SavePrefs. With the old ID
    // still active, the copy would overwrite the former profile.
    State().optionsData = data;
    SetActiveProfileID(profileID);
    SavePrefs();
    GatherSaves();
    RecalculateMenus();
    return profileID;
}

bool Options::SwitchProfile(int index, bool includeActive) {
    if (!UsesProfiles()) return false;
    const int profileID = ProfileIndexToID(index, includeActive);
    if (profileID >= 0) return SwitchProfileID(profileID);
    PWDebug::Log(fmt::format("Profile switch failed - {} doesn't exist", index));
    return false;
}

bool Options::SwitchProfileID(int profileID) {
    // Tested before anything changes, so a failed switch leaves the current profile and its record
    // as they were.
    if (!DoesProfileIDExist(profileID)) {
        PWDebug::LogWarning(fmt::format("Cannot switch to profile ID {}, as it has not been created.", profileID));
        return false;
    }
    // LoadPrefs reads the active ID, so this has to come first.
    SetActiveProfileID(profileID);
    LoadPrefs();
    PWDebug::Log(fmt::format("Switched to profile {}: '{}'", profileID, GetProfileName()));
    // Before the menus, some of whose elements write their variable back as they are refreshed.
    if (const auto runtimeVariables = KickStarter::runtimeVariables()) runtimeVariables->AssignOptionsLinkedVariables();
    LoadVoices();
    // Sounds read the volumes only when told of a change, and the new record's may differ.
    ApplyVolumes();
    RecalculateMenus();
    // Raised last, so that listeners find the record, variables, voices, volumes and menus already
    // those of the new profile.
    EventManager::Call_OnSwitchProfile(profileID);
    return true;
}

void Options::RenameProfile(const std::string& newProfileLabel, int profileIndex, bool includeActive) {
    if (!UsesProfiles() || newProfileLabel.empty()) return;
    // The special value activeProfileIndex names the active profile directly, whatever
    // includeActive says.
    const int profileID =
        profileIndex == activeProfileIndex ? GetActiveProfileID() : ProfileIndexToID(profileIndex, includeActive);
    if (profileID >= 0) return RenameProfileID(newProfileLabel, profileID);
    PWDebug::LogWarning(fmt::format("Invalid profile index: {} - nothing to delete!", profileIndex));
}

void Options::RenameProfileID(const std::string& newProfileLabel, int profileID) {
    if (!UsesProfiles() || newProfileLabel.empty()) return;
    // The active profile is renamed in the live record. Changing only a loaded copy would be
    // undone by the next SavePrefs, which writes the live one.
    if (profileID == GetActiveProfileID() && optionsData()) {
        optionsData()->label = newProfileLabel;
        SavePrefs();
    } else if (DoesProfileIDExist(profileID)) {
        // Works on a separate copy, so the active options are not disturbed.
        const auto data = LoadPrefsFromID(profileID, false, false);
        data->label = newProfileLabel;
        SavePrefsToID(profileID, *data, true);
    } else {
        return PWDebug::LogWarning(fmt::format("Cannot rename profile {} as it does not exist!", profileID));
    }
    RecalculateMenus();
}

std::string Options::GetProfileName(int index, bool includeActive) {
    // A negative index stands for the active profile.
    return GetProfileIDName(index < 0 ? GetActiveProfileID() : ProfileIndexToID(index, includeActive));
}

std::string Options::GetProfileIDName(int profileID) {
    // The active name comes from memory without reading storage, and is empty while there is no
    // record.
    if (!UsesProfiles() || profileID == GetActiveProfileID()) return Read(&OptionsData::label, {});
    return DoesProfileIDExist(profileID) ? LoadPrefsFromID(profileID, false, false)->label : "";
}

// Reads a variable as another profile stored it, without switching to that profile. Gives null if
// the variable is unknown or not linked to the options, or if the profile does not exist.
std::shared_ptr<GVar> Options::GetProfileVariable(int profileID, int variableID) {
    const auto variable = GlobalVariables::GetVariable(variableID);
    if (!variable || variable->link != VarLink::OptionsData || !DoesProfileIDExist(profileID)) return nullptr;
    const auto data = LoadPrefsFromID(profileID, false, false);
    return data ? SaveSystem::UnloadVariablesData(data->linkedVariables, false, {variable}, true).front() : nullptr;
}

// The options themselves

void Options::SetLanguage(int i) {
    const auto data = DataToChange();
    if (!data) return;
    // The index is not checked here; LoadPrefs corrects one that is out of range when the record
    // is next loaded.
    data->language = i;
    SavePrefs();
    EventManager::Call_OnChangeLanguage(i);
    // Needed for the text language too, as the voices follow it unless they are set separately.
    LoadVoices();
}

void Options::SetVoiceLanguage(int i) {
    const auto data = DataToChange();
    if (!data) return;
    // Stored even when voices are not separate, though GetVoiceLanguage then ignores it.
    data->voiceLanguage = i;
    SavePrefs();
    EventManager::Call_OnChangeVoiceLanguage(i);
    LoadVoices();
}

void Options::SetSubtitles(bool value) {
    const auto data = DataToChange();
    if (!data) return;
    data->showSubtitles = value;
    SavePrefs();
    EventManager::Call_OnChangeSubtitles(value);
}

void Options::SetSFXVolume(float newVolume) { SetVolumeAndMixer(SoundType::SFX, newVolume); }

void Options::SetMusicVolume(float newVolume) { SetVolumeAndMixer(SoundType::Music, newVolume); }

void Options::SetSpeechVolume(float newVolume) { SetVolumeAndMixer(SoundType::Speech, newVolume); }

void Options::SetVolume(SoundType soundType, float newVolume) {
    // Negative volumes are ignored without a warning, before the record is touched. There is no
    // upper limit here.
    if (newVolume < 0) return;
    const auto data = DataToChange();
    if (!data) return;
    if (soundType == SoundType::Music) {
        data->musicVolume = newVolume;
    } else if (soundType == SoundType::Speech) {
        data->speechVolume = newVolume;
    } else {
        data->sfxVolume = newVolume;
    }
    SavePrefs();
    EventManager::Call_OnChangeVolume(soundType, newVolume);
}

int Options::GetLanguage() { return Read(&OptionsData::language, 0); }

int Options::GetVoiceLanguage() {
    return HasSeparateVoiceLanguage() ? Read(&OptionsData::voiceLanguage, 0) : GetLanguage();
}

std::string Options::GetLanguageName() { return LanguageName(GetLanguage()); }

std::string Options::GetVoiceLanguageName() { return LanguageName(GetVoiceLanguage()); }

bool Options::AreSubtitlesOn() { return Read(&OptionsData::showSubtitles, false); }

// Full volume is the fallback for all three volumes, so sound is not silenced while no record is
// loaded.
float Options::GetSFXVolume() { return Read(&OptionsData::sfxVolume, 1.f); }

float Options::GetMusicVolume() { return Read(&OptionsData::musicVolume, 1.f); }

float Options::GetSpeechVolume() { return Read(&OptionsData::speechVolume, 1.f); }

}  // namespace PW
