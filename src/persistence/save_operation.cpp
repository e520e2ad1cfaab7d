/*
 * Encodes a game, has the file handler write it, and reports the outcome to `SaveSystem`.
 * `BeginOperation` does the work at once or starts a thread, which sets `saveThreadComplete` as
 * its last act; `OnFrame` then picks up the flag and calls `Complete` on the main thread.
 * `result_` links the two: while it is empty nothing has been written, and `Complete` does the
 * writing itself.
 */
#include "persistence/save_operation.h"

#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/settings_manager.h"
#include "host/objects/type.h"
#include "host/render/texture.h"
#include "persistence/save_system.h"
#include "persistence/serializer.h"

namespace PW {

void SaveOperation::BeginOperation(SaveData saveData, std::vector<SingleLevelData> allLevelData,
                                   const SaveFile& saveFile, bool intoNewSlot) {
    intoNewSlot_ = intoNewSlot;
    fileHandler_ = SaveSystem::SaveFileHandler();
    formatHandler_ = SaveSystem::FileFormatHandler();
    requestedSave = saveFile;
    requestedSave.fileName = fileHandler_->GetFileName(saveFile.saveID, saveFile.profileID);

    if (!KickStarter::settingsManager()->saveWithThreading) {
        EncodeScreenshot();
        SendSaveToFile(saveData, allLevelData, true);
        return Complete();
    }
    // The game and its scenes are moved into the thread, and the handler is asked about threading
    // before it starts.
    thread_ = std::jthread([this, game = std::move(saveData), scenes = std::move(allLevelData),
                            mayWrite = fileHandler_->SupportsSaveThreading()] {
        EncodeScreenshot();
        SendSaveToFile(game, scenes, mayWrite);
        saveThreadComplete = true;
    });
}

// Encoding takes longer than a frame, so it is left to the thread; the pixels are not touched elsewhere.
void SaveOperation::EncodeScreenshot() {
    if (requestedSave.screenShot) screenshot_ = requestedSave.screenShot->Pixels().EncodeJpeg();
}

void SaveOperation::SendSaveToFile(const SaveData& saveData, const std::vector<SingleLevelData>& allLevelData,
                                   bool mayWrite) {
    // An exception that left the thread's function would end the process, so it is turned into a
    // failed result here, as in `Write`.
    try {
        allData = Serializer::CreateSaveFileText(saveData, allLevelData, formatHandler_);
    } catch (const std::exception& error) {
        result_ = {false, fmt::format("Could not encode the game for '{}'. Exception: {}", requestedSave.fileName,
                                      error.what())};
    }
    // A result at this point means that encoding failed, and there is nothing to write. If writing
    // is not allowed here, `result_` stays empty for `Complete`.
    if (mayWrite && !result_) Write();
}

void SaveOperation::Write() {
    try {
        result_ =
            intoNewSlot_ ? fileHandler_->SaveNew(requestedSave, allData) : fileHandler_->Save(requestedSave, allData);
    } catch (const std::exception& error) {
        result_ = {false, fmt::format("Could not save data to file '{}'. Exception: {}", requestedSave.fileName,
                                      error.what())};
    }
}

void SaveOperation::WaitForThread() {
    if (thread_.joinable()) thread_.join();
}

void SaveOperation::OnFrame() {
    // The exchange takes the flag down as it reads it, so one save is completed once, even if
    // `Finish` follows a frame that has reported it.
    if (saveThreadComplete.exchange(false)) Complete();
}

// Once the thread is joined its flag is up, so `OnFrame` reports straight away; if that has
// happened already, nothing is done.
void SaveOperation::Finish() {
    WaitForThread();
    OnFrame();
}

void SaveOperation::OnAppQuit() { Finish(); }

void SaveOperation::Complete() {
    WaitForThread();
    const auto saveSystem = GetComponent<SaveSystem>();
    if (!result_) Write();
    // Another copy of the game has saved into the new slot since this one chose it.
    while (result_->wasTaken) {
        // Changes the slot in `requestedSave`, so the file name must be fetched again before the
        // next try. Each try may find its slot taken too, until no slot is left.
        if (!saveSystem->MoveToNextNewSlot(requestedSave)) {
            result_ = iSaveFileHandler::WriteResult{
                false, "Cannot save - maximum number of save files has already been reached."};
            break;
        }
        requestedSave.fileName = fileHandler_->GetFileName(requestedSave.saveID, requestedSave.profileID);
        Write();
    }
    allData = {};
    const bool wasSuccesful = result_->wasSuccesful;
    if (const auto& message = result_->message; !message.empty())
        wasSuccesful ? PWDebug::Log(message) : PWDebug::LogWarning(message);
    // Only with a save that landed, or the slot would show a moment that was never saved; and before the
    // outcome is told, since the list of saves reads it back.
    if (wasSuccesful && requestedSave.screenShot)
        fileHandler_->SaveScreenshot(requestedSave, std::exchange(screenshot_, {}));
    saveSystem->OnFinishSaveRequest(requestedSave, wasSuccesful);
}

}  // namespace PW

namespace PW {

void SaveOperation::Describe(host::Type<SaveOperation>& type) {
    type.About("Carries one write of a save file, on a thread of its own when the settings ask.");
}

}  // namespace PW
