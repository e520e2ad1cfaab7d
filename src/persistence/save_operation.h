#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host/objects/object.h"
#include "persistence/save_data.h"
#include "persistence/save_file_handler.h"
#include "persistence/single_level_data.h"

namespace PW {

class iFileFormatHandler;

/// Carries one write of a save file, on a thread of its own when the settings ask for that.
/// The thread sees only the copies that are made here, and reports through one flag.
class SaveOperation : public host::Component {
public:
    static void Describe(host::Type<SaveOperation>& type);
    /// The outcome goes to `SaveSystem::OnFinishSaveRequest`, on the main thread: without threading, at once.
    /// A save `intoNewSlot` moves on to another new slot when one that it tries has a file by then.
    void BeginOperation(SaveData saveData, std::vector<SingleLevelData> allLevelData, const SaveFile& saveFile,
                        bool intoNewSlot = false);
    const SaveFile& RequestedSave() const { return requestedSave; }
    /// Blocks until the thread, if there is one, has done its part.
    void WaitForThread();
    /// Blocks until the file is written and the outcome reported, as it must be before the process ends.
    void Finish();

protected:
    void OnAppQuit() override;

private:
    void OnFrame() override;
    void EncodeScreenshot();
    void SendSaveToFile(const SaveData& saveData, const std::vector<SingleLevelData>& allLevelData, bool mayWrite);
    void Write();
    void Complete();

    SaveFile requestedSave;
    bool intoNewSlot_ = false;
    std::shared_ptr<iSaveFileHandler> fileHandler_;
    std::shared_ptr<const iFileFormatHandler> formatHandler_;

    // The thread's until it sets the flag.
    std::string allData;
    std::string screenshot_;  ///< As JPEG.
    std::optional<iSaveFileHandler::WriteResult> result_;

    std::atomic<bool> saveThreadComplete = false;
    std::jthread thread_;  ///< Last, so that it is joined before what it uses is destroyed.
};

}  // namespace PW
