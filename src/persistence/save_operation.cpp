#include "persistence/save_operation.h"

#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/settings_manager.h"
#include "persistence/save_system.h"
#include "persistence/serializer.h"

namespace PW {

void SaveOperation::BeginOperation(SaveData saveData, std::vector<SingleLevelData> allLevelData,
                                   const SaveFile& saveFile) {
    fileHandler_ = SaveSystem::SaveFileHandler();
    formatHandler_ = SaveSystem::FileFormatHandler();
    requestedSave = saveFile;
    requestedSave.fileName = fileHandler_->GetFileName(saveFile.saveID, saveFile.profileID);

    if (!KickStarter::settingsManager()->saveWithThreading) {
        SendSaveToFile(saveData, allLevelData, true);
        return Complete();
    }
    thread_ = std::jthread([this, game = std::move(saveData), scenes = std::move(allLevelData),
                            mayWrite = fileHandler_->SupportsSaveThreading()] {
        SendSaveToFile(game, scenes, mayWrite);
        saveThreadComplete = true;
    });
}

void SaveOperation::SendSaveToFile(const SaveData& saveData, const std::vector<SingleLevelData>& allLevelData,
                                   bool mayWrite) {
    try {
        allData = Serializer::CreateSaveFileText(saveData, allLevelData, formatHandler_);
    } catch (const std::exception& error) {
        result_ = {false, fmt::format("Could not encode the game for '{}'. Exception: {}", requestedSave.fileName,
                                      error.what())};
    }
    if (mayWrite && !result_) Write();
}

void SaveOperation::Write() {
    try {
        result_ = fileHandler_->Save(requestedSave, std::exchange(allData, {}));
    } catch (const std::exception& error) {
        result_ = {false, fmt::format("Could not save data to file '{}'. Exception: {}", requestedSave.fileName,
                                      error.what())};
    }
}

void SaveOperation::WaitForThread() {
    if (thread_.joinable()) thread_.join();
}

void SaveOperation::OnFrame() {
    if (saveThreadComplete.exchange(false)) Complete();
}

void SaveOperation::Finish() {
    WaitForThread();
    OnFrame();
}

void SaveOperation::OnAppQuit() { Finish(); }

void SaveOperation::Complete() {
    WaitForThread();
    if (!result_) Write();
    const auto [wasSuccesful, message] = result_.value();
    if (!message.empty()) wasSuccesful ? PWDebug::Log(message) : PWDebug::LogWarning(message);
    GetComponent<SaveSystem>()->OnFinishSaveRequest(requestedSave, wasSuccesful);
}

}  // namespace PW
