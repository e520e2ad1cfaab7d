#pragma once

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "persistence/save_file.h"

namespace PW {

/// Where saved games are kept.
class iSaveFileHandler {
public:
    using SaveFiles = std::vector<std::shared_ptr<SaveFile>>;

    struct WriteResult {
        bool wasSuccesful = false;
        std::string message;    ///< For the log, which only the main thread may write to.
        bool wasTaken = false;  ///< The slot of a new save had a file by the time it was written, which stays.
    };

    virtual ~iSaveFileHandler() = default;

    virtual std::string GetDefaultSaveLabel(int saveID) = 0;
    virtual void DeleteAll(int profileID) = 0;
    virtual bool Delete(const SaveFile& saveFile) = 0;
    /// Whether `Save` may be called on another thread, where it must not touch the game.
    virtual bool SupportsSaveThreading() = 0;
    /// The `fileName` that a request is given before it is passed to `Save`.
    virtual std::string GetFileName(int saveID, int profileID) = 0;
    virtual WriteResult Save(const SaveFile& saveFile, const std::string& dataToSave) = 0;
    /// As `Save`, into a slot that must have no file yet: another copy of the game may have saved there
    /// since this one chose it.
    virtual WriteResult SaveNew(const SaveFile& saveFile, const std::string& dataToSave) = 0;
    /// Empty when there is no such file.
    virtual std::string Load(const SaveFile& saveFile, bool doLog) = 0;
    virtual SaveFiles GatherSaveFiles(int profileID) = 0;
    /// Null for an empty slot.
    virtual std::shared_ptr<SaveFile> GetSaveFile(int saveID, int profileID) = 0;
    /// Another game's saves; with a `boolID` of 0 or more, only those in which that global variable is true.
    virtual SaveFiles GatherImportFiles(int profileID, int boolID, const std::string& separateProjectName,
                                        const std::string& separateFilePrefix) = 0;
    /// Writes the screenshot of `saveFile`, already encoded as JPEG.
    virtual void SaveScreenshot(const SaveFile& saveFile, std::string_view jpeg) = 0;
};

/// Keeps each slot as a file of the data folder, with its screenshot beside it.
class SaveFileHandler_SystemFile : public iSaveFileHandler {
public:
    /// Whether the settings want a screenshot for that slot.
    static bool HasScreenshot(int saveID);
    /// As it is appended to a label: " (12/26/2026)", or nothing.
    static std::string GetTimeString(std::time_t time);

    std::string GetDefaultSaveLabel(int saveID) override;
    void DeleteAll(int profileID) override;
    bool Delete(const SaveFile& saveFile) override;
    bool SupportsSaveThreading() override { return true; }
    std::string GetFileName(int saveID, int profileID) override;
    WriteResult Save(const SaveFile& saveFile, const std::string& dataToSave) override;
    WriteResult SaveNew(const SaveFile& saveFile, const std::string& dataToSave) override;
    std::string Load(const SaveFile& saveFile, bool doLog) override;
    SaveFiles GatherSaveFiles(int profileID) override;
    std::shared_ptr<SaveFile> GetSaveFile(int saveID, int profileID) override;
    SaveFiles GatherImportFiles(int profileID, int boolID, const std::string& separateProjectName,
                                const std::string& separateFilePrefix) override;
    void SaveScreenshot(const SaveFile& saveFile, std::string_view jpeg) override;

private:
    /// `stem` is the folder and prefix that the slots' files share.
    static SaveFiles Gather(const std::string& stem, int profileID, const std::string& labelWord);
    static std::shared_ptr<SaveFile> Probe(const std::string& stem, int saveID, int profileID,
                                           const std::string& labelWord);
};

}  // namespace PW
