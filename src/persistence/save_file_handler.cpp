/*
 * Keeps each saved game as a file whose name is a shared stem, a suffix for slot and profile, and
 * an extension. No list of saves is stored: a slot is taken when its file exists, and `Probe`
 * rebuilds label, time and screenshot from the file and the settings. `Gather` probes each slot in
 * turn, with this game's stem or with that of another game for imports. `Save` and `SaveNew` may
 * run on a thread of `SaveOperation`, so they return their message in a `WriteResult` and do not
 * log it.
 */
#include "persistence/save_file_handler.h"

#include <cerrno>

#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/settings_manager.h"
#include "host/objects/time.h"
#include "host/render/texture.h"
#include "host/storage/files.h"
#include "host/text/date_format.h"
#include "persistence/file_format_handler.h"
#include "persistence/save_system.h"

namespace PW {

namespace {

// With no settings manager the prefix is empty, and the files are named by their suffix alone.
std::string OwnStem() {
    const auto settings = KickStarter::settingsManager();
    return fmt::format("{}/{}", host::Files::DataFolder().string(), settings ? settings->SavePrefix() : "");
}

std::string SaveName(const std::string& stem, int saveID, int profileID) {
    return stem + SaveSystem::GenerateSaveSuffix(saveID, profileID) +
           SaveSystem::FileFormatHandler()->GetSaveExtension();
}

std::string ScreenshotName(const std::string& stem, int saveID, int profileID) {
    return stem + SaveSystem::GenerateSaveSuffix(saveID, profileID) + ".jpg";
}

// The autosave has no number: slot 0 gives its label as it is, while slot 3 with the word "Save"
// gives "Save 3".
std::string PlainLabel(int saveID, const std::string& labelWord) {
    return saveID == 0 ? SaveSystem::AutosaveLabel() : fmt::format("{} {}", labelWord, saveID);
}

SaveTimeDisplay TimeDisplay() {
    const auto settings = KickStarter::settingsManager();
    return settings ? settings->saveTimeDisplay : SaveTimeDisplay::None;
}

// The month is left at 0, which is January, and -1 has `mktime` work out daylight saving itself.
// The origin is midnight in local time, so the count depends on the time zone of the machine.
std::int64_t SecondsSince2015(std::time_t time) {
    std::tm origin{};
    origin.tm_year = 2015 - 1900;
    origin.tm_mday = 1;
    origin.tm_isdst = -1;
    return time - std::mktime(&origin);
}

// A picture that is missing or cannot be decoded gives null, so that its save can still be listed
// without one.
std::shared_ptr<host::Texture> LoadScreenshot(const std::string& fileName) {
    const auto bytes = host::Files::Read(fileName);
    auto bitmap = bytes ? host::Bitmap::Decode(*bytes) : std::nullopt;
    return bitmap ? std::make_shared<host::Texture>(std::move(*bitmap)) : nullptr;
}

iSaveFileHandler::WriteResult Outcome(const SaveFile& saveFile, bool isWritten) {
    if (isWritten) return {true, "File written: " + saveFile.fileName};
    return {false, fmt::format("Could not save data to file '{}'. Exception: {}", saveFile.fileName,
                               host::Files::LastFailure())};
}

}  // namespace

bool SaveFileHandler_SystemFile::HasScreenshot(int saveID) {
    const auto settings = KickStarter::settingsManager();
    const auto wanted = settings ? settings->saveScreenshots : SaveScreenshots::Never;
    // With `ExceptWhenAutosaving`, slot 0 gives false and slot 1 true.
    return wanted == SaveScreenshots::Always || (wanted == SaveScreenshots::ExceptWhenAutosaving && saveID != 0);
}

std::string SaveFileHandler_SystemFile::GetTimeString(std::time_t time) {
    std::string pattern(host::shortDatePattern);
    switch (TimeDisplay()) {
        case SaveTimeDisplay::None: return {};
        case SaveTimeDisplay::DateOnly: break;
        case SaveTimeDisplay::TimeAndDate: pattern += fmt::format(" {}", host::shortTimePattern); break;
        // The settings manager needs no test here: without one, `TimeDisplay` gives `None`, which
        // has returned already.
        case SaveTimeDisplay::CustomFormat: pattern = KickStarter::settingsManager()->customSaveFormat; break;
    }
    return fmt::format(" ({})", host::FormatDate(time, pattern));
}

std::string SaveFileHandler_SystemFile::GetDefaultSaveLabel(int saveID) {
    // Uses the present moment, whereas `Probe` uses the time at which the file was written, so the
    // two labels of a save can differ slightly.
    return PlainLabel(saveID, SaveSystem::SaveLabel()) + GetTimeString(host::Time::WallClock());
}

void SaveFileHandler_SystemFile::DeleteAll(int profileID) {
    for (const auto& saveFile : GatherSaveFiles(profileID)) Delete(*saveFile);
    // A writer killed midway leaves a file beside the slot's, which no later write of the slot will take away.
    const auto stem = OwnStem();
    // Goes over every slot and not just the files found above, since a writer may have been
    // stopped before its slot ever had a file.
    for (int saveID = 0; saveID < SaveSystem::MAX_SAVES; ++saveID) {
        host::Files::RemoveLeftovers(SaveName(stem, saveID, profileID));
        host::Files::RemoveLeftovers(ScreenshotName(stem, saveID, profileID));
    }
}

bool SaveFileHandler_SystemFile::Delete(const SaveFile& saveFile) {
    // The save goes first, and its screenshot is touched only once that has worked. False means
    // that no save was deleted.
    if (saveFile.fileName.empty() || !host::Files::Exists(saveFile.fileName) || !host::Files::Delete(saveFile.fileName))
        return false;
    if (HasScreenshot(saveFile.saveID)) host::Files::Delete(saveFile.screenshotFilename);
    PWDebug::Log("File deleted: " + saveFile.fileName);
    return true;
}

std::string SaveFileHandler_SystemFile::GetFileName(int saveID, int profileID) {
    return SaveName(OwnStem(), saveID, profileID);
}

iSaveFileHandler::WriteResult SaveFileHandler_SystemFile::Save(const SaveFile& saveFile,
                                                               const std::string& dataToSave) {
    errno = 0;
    return Outcome(saveFile, host::Files::WriteAtomically(saveFile.fileName, dataToSave));
}

iSaveFileHandler::WriteResult SaveFileHandler_SystemFile::SaveNew(const SaveFile& saveFile,
                                                                  const std::string& dataToSave) {
    // Cleared so that an `EEXIST` left by some earlier call cannot make an ordinary failure look
    // like a taken slot.
    errno = 0;
    if (host::Files::WriteNew(saveFile.fileName, dataToSave)) return Outcome(saveFile, true);
    // A taken slot carries no message, because `SaveOperation` goes on to another slot and logs
    // only the final result.
    return errno == EEXIST ? WriteResult{.wasTaken = true} : Outcome(saveFile, false);
}

std::string SaveFileHandler_SystemFile::Load(const SaveFile& saveFile, bool doLog) {
    // A missing file and an empty one look the same to the caller, and neither is logged.
    auto text = host::Files::Read(saveFile.fileName).value_or("");
    if (doLog && !text.empty()) PWDebug::Log("File read: " + saveFile.fileName);
    return text;
}

iSaveFileHandler::SaveFiles SaveFileHandler_SystemFile::GatherSaveFiles(int profileID) {
    return Gather(OwnStem(), profileID, SaveSystem::SaveLabel());
}

std::shared_ptr<SaveFile> SaveFileHandler_SystemFile::GetSaveFile(int saveID, int profileID) {
    return Probe(OwnStem(), saveID, profileID, SaveSystem::SaveLabel());
}

iSaveFileHandler::SaveFiles SaveFileHandler_SystemFile::GatherImportFiles(int profileID, int boolID,
                                                                          const std::string& separateProjectName,
                                                                          const std::string& separateFilePrefix) {
    if (separateProjectName.empty() || separateFilePrefix.empty()) return {};
    // The other game's data folder is expected beside this one, under its project name.
    const auto stem =
        fmt::format("{}/../{}/{}", host::Files::DataFolder().string(), separateProjectName, separateFilePrefix);
    auto found = Gather(stem, profileID, SaveSystem::ImportLabel());
    if (boolID >= 0) {
        // The check needs the contents, so every candidate is read in full, without logging. A
        // negative `boolID` spares that.
        std::erase_if(found, [&](const auto& file) { return !SaveSystem::DoImportCheck(Load(*file, false), boolID); });
    }
    return found;
}

void SaveFileHandler_SystemFile::SaveScreenshot(const SaveFile& saveFile, std::string_view jpeg) {
    if (!saveFile.screenShot)
        return PWDebug::LogWarning("Cannot save screenshot - SaveFile's screenshot variable is null.");
    // Worked out from the slot and not read from `screenshotFilename`, so that it also fits a
    // request that has moved to another slot.
    const auto fileName = ScreenshotName(OwnStem(), saveFile.saveID, saveFile.profileID);
    if (!jpeg.empty() && host::Files::WriteAtomically(fileName, jpeg))
        return PWDebug::Log("Saved screenshot: " + fileName);
    PWDebug::LogWarning(fmt::format("Could not save screenshot to file '{}'.", fileName));
}

// The result is in order of slot, with any autosave first, and not in order of time.
iSaveFileHandler::SaveFiles SaveFileHandler_SystemFile::Gather(const std::string& stem, int profileID,
                                                               const std::string& labelWord) {
    SaveFiles found;
    for (int saveID = 0; saveID < SaveSystem::MAX_SAVES; ++saveID) {
        if (auto saveFile = Probe(stem, saveID, profileID, labelWord)) found.push_back(std::move(saveFile));
    }
    return found;
}

std::shared_ptr<SaveFile> SaveFileHandler_SystemFile::Probe(const std::string& stem, int saveID, int profileID,
                                                            const std::string& labelWord) {
    const auto fileName = SaveName(stem, saveID, profileID);
    if (!host::Files::Exists(fileName)) return nullptr;

    auto saveFile = std::make_shared<SaveFile>(SaveFile{
        .saveID = saveID, .profileID = profileID, .label = PlainLabel(saveID, labelWord), .fileName = fileName});
    // The time serves both the label and the sort key. If the settings show no time, or it cannot
    // be read, `updatedTime` stays 0.
    if (const auto time = host::Files::LastWriteTime(fileName); time && TimeDisplay() != SaveTimeDisplay::None) {
        if (!saveFile->IsAutoSave()) saveFile->updatedTime = SaveFile::SortKey(SecondsSince2015(*time));
        saveFile->label += GetTimeString(*time);
    }
    if (HasScreenshot(saveID)) {
        // The name is set even when the picture fails to load, and `Delete` relies on it.
        saveFile->screenshotFilename = ScreenshotName(stem, saveID, profileID);
        saveFile->screenShot = LoadScreenshot(saveFile->screenshotFilename);
    }
    return saveFile;
}

}  // namespace PW
