/*
 * Maintains the list of save files for the active profile and answers questions about its slots,
 * labels and pictures. GatherSaveFiles replaces the whole list from the handler and then applies
 * the labels kept in the options. Lookups go through Pick, either by position in the list or by
 * save ID. Renaming and deleting refresh the list and then store its labels back in the options,
 * so a position obtained earlier may no longer name the same file. Deletions wait for a running
 * write before they touch the disk.
 */
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/settings_manager.h"
#include "host/text/strings.h"
#include "menus/player_menus.h"
#include "persistence/options.h"
#include "persistence/save_file_handler.h"
#include "persistence/save_operation.h"
#include "persistence/save_system.h"
#include "speech_sound/runtime_languages.h"

namespace PW {

namespace {

// The member pointer chooses between the found saves and the found imports, so one lookup serves
// both. Without a save system the answer is null.
std::shared_ptr<SaveFile> PickFrom(SaveSystem::SaveFiles SaveSystem::*list, int elementSlot, int saveID,
                                   bool useSaveID) {
    const auto saveSystem = KickStarter::saveSystem();
    return saveSystem ? SaveSystem::Pick((*saveSystem).*list, elementSlot, saveID, useSaveID) : nullptr;
}

// The indices are 0 for saves, 1 for imports and 2 for autosaves. Default labels are used until
// both languages and settings exist.
std::string TranslatedLabel(int index) {
    const auto languages = KickStarter::runtimeLanguages();
    const auto settings = KickStarter::settingsManager();
    return languages && settings ? languages->GetTranslatableText(settings->saveLabels, index)
                                 : SaveLabels().GetTranslatableString(index);
}

void RecalculateMenus() {
    if (const auto playerMenus = KickStarter::playerMenus()) playerMenus->RecalculateAll();
}

// The counterpart of NoteLastSave. With previous 1, 3 and last 2, deleting 2 makes 3 the last save
// and leaves 1 as previous. Deleting 1 instead leaves last at 2, and deleting the sole save sets
// last to -1.
void ForgetSave(OptionsData& options, int saveID) {
    auto previous = options.GetPreviousSaveIDs();
    std::erase(previous, saveID);
    if (options.lastSaveID == saveID) {
        options.lastSaveID = previous.empty() ? -1 : previous.back();
        if (!previous.empty()) previous.pop_back();
    }
    options.SetPreviousSaveIDs(previous);
}

}  // namespace

std::string SaveSystem::SaveLabel() { return TranslatedLabel(0); }

std::string SaveSystem::ImportLabel() { return TranslatedLabel(1); }

std::string SaveSystem::AutosaveLabel() { return TranslatedLabel(2); }

// Save 3 gives _3 without profiles and _3_2 for profile 2. A profileID of -1 stands for the active
// profile, and the ID is ignored when profiles are off.
std::string SaveSystem::GenerateSaveSuffix(int saveID, int profileID) {
    const auto settings = KickStarter::settingsManager();
    if (!settings || !settings->useProfiles) return fmt::format("_{}", saveID);
    return fmt::format("_{}_{}", saveID, profileID == -1 ? Options::GetActiveProfileID() : profileID);
}

// With useSaveID false, elementSlot is a zero-based position and anything outside the list gives
// null. Otherwise the first file with that saveID is returned, and elementSlot plays no part.
std::shared_ptr<SaveFile> SaveSystem::Pick(const SaveFiles& files, int elementSlot, int saveID, bool useSaveID) {
    if (!useSaveID)
        return elementSlot >= 0 && elementSlot < std::ssize(files) ? files[static_cast<std::size_t>(elementSlot)]
                                                                   : nullptr;
    const auto found = std::ranges::find(files, saveID, &SaveFile::saveID);
    return found == files.end() ? nullptr : *found;
}

void SaveSystem::GatherSaveFiles() {
    foundSaveFiles = SaveFileHandler()->GatherSaveFiles(Options::GetActiveProfileID());
    const auto settings = KickStarter::settingsManager();
    // Puts the oldest update first. The sort is stable, so files with equal times keep the order
    // in which the handler gave them.
    if (settings && settings->orderSavesByUpdateTime)
        std::ranges::stable_sort(foundSaveFiles, {}, &SaveFile::updatedTime);
    UpdateSaveFileLabels();
}

void SaveSystem::UpdateSaveFileLabels() {
    const auto options = Options::optionsData();
    if (!options) return;
    for (const auto& piece : host::Split(options->saveFileNames, pipe)) {
        const auto fields = host::Split(piece, colon);
        const auto saveID = host::ParseInt(fields[0]);
        // A piece without a numeric ID or without a label is passed over, and so is an ID that has
        // no file. Those files keep the label they came with.
        if (!saveID || fields.size() < 2) continue;
        if (const auto saveFile = GetSaveFile(*saveID)) saveFile->SetLabel(fields[1]);
    }
}

// Only logs that importing is unavailable, and leaves foundImportFiles as it is.
void SaveSystem::GatherImportFiles(const std::string& /*projectName*/, const std::string& /*filePrefix*/,
                                   int /*boolID*/) {
    PWDebug::LogWarning("Cannot import save files unless running on Windows, Mac or Linux standalone platforms.");
}

int SaveSystem::GetNumSlots() {
    const auto saveSystem = KickStarter::saveSystem();
    return saveSystem ? saveSystem->GetNumSaves() : 0;
}

int SaveSystem::GetNumImportSlots() {
    const auto saveSystem = KickStarter::saveSystem();
    return saveSystem ? static_cast<int>(saveSystem->foundImportFiles.size()) : 0;
}

int SaveSystem::GetNumSaves(bool includeAutoSaves) const {
    // Autosaves are counted only on request, so the result can be smaller than the list's size and
    // is then no bound for positions in it.
    return static_cast<int>(std::ranges::count_if(
        foundSaveFiles, [&](const auto& file) { return includeAutoSaves || !file->IsAutoSave(); }));
}

bool SaveSystem::DoesSaveExist(int saveID) { return DoesSaveExist(0, saveID, true); }

bool SaveSystem::DoesSaveExist(int elementSlot, int saveID, bool useSaveID) {
    return PickFrom(&SaveSystem::foundSaveFiles, elementSlot, saveID, useSaveID) != nullptr;
}

bool SaveSystem::DoesImportExist(int saveID) {
    return PickFrom(&SaveSystem::foundImportFiles, 0, saveID, true) != nullptr;
}

std::shared_ptr<SaveFile> SaveSystem::GetSaveFile(int saveID) const { return Pick(foundSaveFiles, 0, saveID, true); }

// Without a save system a sample text is returned. An empty string means that there is one but the
// slot has no file.
std::string SaveSystem::GetSaveSlotLabel(int elementSlot, int saveID, bool useSaveID) {
    if (!KickStarter::saveSystem()) return "Save game file";
    const auto saveFile = PickFrom(&SaveSystem::foundSaveFiles, elementSlot, saveID, useSaveID);
    return saveFile ? saveFile->label : "";
}

std::string SaveSystem::GetImportSlotLabel(int elementSlot, int saveID, bool useSaveID) {
    if (!KickStarter::saveSystem()) return "Save test (01/01/2001 12:00:00)";
    const auto saveFile = PickFrom(&SaveSystem::foundImportFiles, elementSlot, saveID, useSaveID);
    return saveFile ? saveFile->label : "";
}

std::shared_ptr<host::Texture> SaveSystem::GetSaveSlotScreenshot(int elementSlot, int saveID, bool useSaveID) {
    const auto saveFile = PickFrom(&SaveSystem::foundSaveFiles, elementSlot, saveID, useSaveID);
    return saveFile ? saveFile->screenShot : nullptr;
}

std::shared_ptr<host::Texture> SaveSystem::GetImportSlotScreenshot(int elementSlot, int saveID, bool useSaveID) {
    const auto saveFile = PickFrom(&SaveSystem::foundImportFiles, elementSlot, saveID, useSaveID);
    return saveFile ? saveFile->screenShot : nullptr;
}

// Takes a position in the list, whereas RenameSaveByID takes the save's own ID.
void SaveSystem::RenameSave(const std::string& newLabel, int saveIndex) { Rename(newLabel, saveIndex, 0, false); }

void SaveSystem::RenameSaveByID(const std::string& newLabel, int saveID) { Rename(newLabel, 0, saveID, true); }

void SaveSystem::Rename(const std::string& newLabel, int elementSlot, int saveID, bool useSaveID) {
    if (newLabel.empty()) return;
    // The refresh comes before the lookup, so a position is read against the new list and the
    // label is set on an entry that is still in it. Done the other way round, the refresh would
    // discard the change.
    GatherSaveFiles();
    const auto saveFile = Pick(foundSaveFiles, elementSlot, saveID, useSaveID);
    if (!saveFile) return;
    saveFile->label = newLabel;
    // The name is kept in the options; the save file itself is not rewritten.
    Options::UpdateSaveLabels(foundSaveFiles);
}

void SaveSystem::DeleteSave(int saveID) {
    if (const auto saveSystem = KickStarter::saveSystem()) saveSystem->DeleteSave(0, saveID, true);
}

void SaveSystem::DeleteSave(int elementSlot, int saveID, bool useSaveID) {
    // This pointer keeps the entry alive after GatherSaveFiles has replaced the list, so its ID
    // and file name can still be used below.
    const auto saveFile = Pick(foundSaveFiles, elementSlot, saveID, useSaveID);
    if (!saveFile) return;
    // A write still running on its thread could otherwise overlap with the deletion.
    if (saveOperation) saveOperation->WaitForThread();
    SaveFileHandler()->Delete(*saveFile);
    GatherSaveFiles();
    // The refreshed list shows whether the file is really gone. If it is still there, the options
    // keep their record of it and the menus are not recalculated.
    if (GetSaveFile(saveFile->saveID))
        return PWDebug::LogWarning(fmt::format("Could not delete file '{}'.", saveFile->fileName));

    if (const auto options = Options::optionsData()) ForgetSave(*options, saveFile->saveID);
    Options::UpdateSaveLabels(foundSaveFiles);
    RecalculateMenus();
}

void SaveSystem::DeleteProfile(int profileIndex, bool includeActive) {
    if (!KickStarter::settingsManager()->useProfiles) return;
    // The active profile is resolved directly and does not depend on includeActive. Another index
    // goes through ProfileIndexToID, and a negative result means that there is no such profile.
    const int profileID = profileIndex == Options::activeProfileIndex
                              ? Options::GetActiveProfileID()
                              : Options::ProfileIndexToID(profileIndex, includeActive);
    if (profileID >= 0) return DeleteProfileID(profileID);
    PWDebug::LogWarning(fmt::format("Invalid profile index: {} - nothing to delete!", profileIndex));
}

// Does nothing when profiles are off or the ID is negative. An ID that does not exist is reported
// before any file is touched.
void SaveSystem::DeleteProfileID(int profileID) {
    if (!KickStarter::settingsManager()->useProfiles || profileID < 0) return;
    if (!Options::DoesProfileIDExist(profileID)) {
        return PWDebug::LogWarning(fmt::format("Cannot delete profile ID {} as it does not exist!", profileID));
    }
    if (saveOperation) saveOperation->WaitForThread();
    // The profile's saves go first and its preferences after them, and the menus are recalculated
    // once both are done.
    SaveFileHandler()->DeleteAll(profileID);
    Options::DeleteProfilePrefs(profileID);
    RecalculateMenus();
    PWDebug::Log(fmt::format("Profile ID {} deleted.", profileID));
}

}  // namespace PW
