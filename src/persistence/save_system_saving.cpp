/*
 * Queues save requests and carries them out one at a time, from choosing a slot to reporting the
 * result. RequestSave checks a request and appends it to waitingSaves_, and a single
 * RunWaitingSaves routine waits out any load, takes the picture and hands the gathered records to
 * a SaveOperation. The request stays at the front of the queue until OnCompleteSaveOperation
 * removes it, so its slot counts as taken throughout. Game state is read before the operation
 * begins, because the writing may happen on another thread. OnAppQuit drains the same queue
 * without waiting for frames.
 */
#include "actionlists/action_list_asset_manager.h"
#include "actionlists/runtime_variables.h"
#include "cameras/main_camera.h"
#include "characters/player.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "host/objects/world.h"
#include "host/render/screen.h"
#include "interaction/active_input.h"
#include "interaction/player_input.h"
#include "inventory/runtime_inventory.h"
#include "menus/player_menus.h"
#include "persistence/level_storage.h"
#include "persistence/options.h"
#include "persistence/save_operation.h"
#include "persistence/save_system.h"
#include "persistence/scene_changer.h"
#include "speech_sound/runtime_languages.h"

namespace PW {

namespace {

// RequestSave insists on these only when saving with threading.
bool HasPersistentComponents() {
    return KickStarter::runtimeVariables() && KickStarter::stateHandler() && KickStarter::runtimeInventory() &&
           KickStarter::runtimeLanguages() && KickStarter::playerMenus() && KickStarter::sceneChanger();
}

void ConvertToLinear(host::Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Alpha is copied unchanged, since gamma encoding applies to the colour channels
            // alone.
            const auto [r, g, b, a] = bitmap.At(x, y);
            bitmap.Set(x, y, {host::GammaToLinear(r), host::GammaToLinear(g), host::GammaToLinear(b), a});
        }
    }
}

// Keeps the earlier IDs from oldest to newest, without the latest. With previous 1, 2 and last 3,
// saving to 2 gives previous 1, 3 and last 2. Saving to 3 again pushes 3 and removes it, leaving
// 1, 2.
void NoteLastSave(OptionsData& options, int saveID) {
    auto previous = options.GetPreviousSaveIDs();
    if (options.lastSaveID >= 0) previous.push_back(options.lastSaveID);
    options.lastSaveID = saveID;
    if (const auto earlier = std::ranges::find(previous, saveID); earlier != previous.end()) previous.erase(earlier);
    options.SetPreviousSaveIDs(previous);
}

}  // namespace

bool SaveSystem::SaveGame(int saveID, bool overwriteLabel, const std::string& newLabel) {
    return SaveGame(0, saveID, true, overwriteLabel, newLabel);
}

// With useSaveID false, elementSlot is a position in foundSaveFiles and saveID is ignored. A
// position that holds no file becomes -1, which asks for a new slot, just as an explicit -1 does.
bool SaveSystem::SaveGame(int elementSlot, int saveID, bool useSaveID, bool overwriteLabel,
                          const std::string& newLabel) {
    const auto saveSystem = KickStarter::saveSystem();
    if (!saveSystem) return false;
    if (!useSaveID) {
        const auto saveFile = Pick(saveSystem->foundSaveFiles, elementSlot, saveID, false);
        saveID = saveFile ? saveFile->saveID : -1;
    }
    if (saveID != -1) return saveSystem->SaveSaveGame(saveID, overwriteLabel, newLabel);
    // The final true marks the slot as newly chosen, which BeginSave passes on to the operation.
    return saveSystem->RequestSave({ChooseNewSlot(saveSystem->TakenSlots()), overwriteLabel, newLabel, true});
}

bool SaveSystem::SaveNewGame(bool overwriteLabel, const std::string& newLabel) {
    return SaveGame(-1, overwriteLabel, newLabel);
}

bool SaveSystem::SaveAutoSave() { return SaveGame(0); }

// Waiting requests count as well as files. If slots 1 and 2 have files and a new save is queued
// for 3, the next new save gets 4 even though 3 is not written yet.
std::set<int> SaveSystem::TakenSlots() const {
    std::set<int> slots;
    for (const auto& saveFile : foundSaveFiles) slots.insert(saveFile->saveID);
    for (const auto& request : waitingSaves_) {
        if (request.saveID >= 0) slots.insert(request.saveID);
    }
    return slots;
}

// Starts at the lowest taken slot and climbs to the first gap: with 3, 4 and 6 taken it gives 5,
// and with only 0 taken it gives 1. An empty set gives 1. The result can reach MAX_SAVES or more
// when nothing is free, so the caller has to check it.
int SaveSystem::ChooseNewSlot(const std::set<int>& taken) {
    const auto firstFreeFrom = [&](int slot) {
        while (taken.contains(slot)) ++slot;
        return slot;
    };
    // Gaps below the lowest save are filled only when the slots above have run out.
    const int slot = firstFreeFrom(taken.empty() ? 1 : *taken.begin());
    return slot < MAX_SAVES ? slot : firstFreeFrom(1);
}

// Looks at the disk as well as the list, since files may exist that foundSaveFiles does not show
// yet. On false the save file is left unchanged.
bool SaveSystem::MoveToNextNewSlot(SaveFile& saveFile) const {
    auto taken = TakenSlots();
    // The present slot is excluded too, so that the search cannot offer it again.
    taken.insert(saveFile.saveID);
    int onDisk = 0;
    for (const auto& found : SaveFileHandler()->GatherSaveFiles(saveFile.profileID)) {
        taken.insert(found->saveID);
        ++onDisk;
    }
    const int slot = ChooseNewSlot(taken);
    if (onDisk >= KickStarter::settingsManager()->maxSaves || slot >= MAX_SAVES || taken.contains(slot)) return false;

    saveFile.saveID = slot;
    // A default label names its slot.
    const bool hasDefaultLabel =
        !waitingSaves_.empty() && waitingSaves_.front().overwriteLabel && waitingSaves_.front().newLabel.empty();
    if (hasDefaultLabel) saveFile.label = SaveFileHandler()->GetDefaultSaveLabel(slot);
    return true;
}

bool SaveSystem::SaveSaveGame(int saveID, bool overwriteLabel, const std::string& newLabel) {
    return RequestSave({saveID, overwriteLabel, newLabel});
}

bool SaveSystem::RequestSave(SaveRequest request) {
    const int saveID = request.saveID;
    const auto settings = KickStarter::settingsManager();
    const auto taken = TakenSlots();
    // A full set still allows overwriting. With maxSaves 10 and ten slots taken, a save to one of
    // those ten passes while an eleventh slot is refused.
    if (saveID >= MAX_SAVES || (std::ssize(taken) >= settings->maxSaves && !taken.contains(saveID))) {
        PWDebug::LogWarning("Cannot save - maximum number of save files has already been reached.");
        EventManager::Call_OnSave(FileAccessState::Fail, saveID);
        return true;
    }
    if (settings->saveWithThreading && !HasPersistentComponents()) {
        PWDebug::LogWarning("Cannot save using threading - not all Persistent components found.");
        return false;
    }

    EventManager::Call_OnSave(FileAccessState::Before, saveID);
    // Queued before the routine starts, because RunWaitingSaves ends at once on an empty queue. If
    // the routine is already running it will reach this request in turn.
    waitingSaves_.push_back(std::move(request));
    if (!isRunningSaves_) StartRoutine(RunWaitingSaves());
    return true;
}

host::Routine SaveSystem::RunWaitingSaves() {
    isRunningSaves_ = true;
    while (!waitingSaves_.empty()) {
        // A copy, because the queue entry is removed while the save is still being completed.
        const auto request = waitingSaves_.front();
        co_await RunSave(request);
        while (saveOperation) co_await host::NextFrame();
    }
    isRunningSaves_ = false;
}

/// A game that is half loaded, or stands in the loading scene, could not be loaded again.
bool SaveSystem::MustDelaySaving() const {
    return _loadingGame != LoadingGame::No || KickStarter::settingsManager()->IsInLoadingScene();
}

// Returns without losing a frame when no load is under way. The loop checks again after the extra
// frame, in case another load has begun meanwhile.
host::Routine SaveSystem::WaitForLoad() const {
    if (!MustDelaySaving()) co_return;
    PWDebug::Log("Delaying request to save due to the game currently loading.");
    while (MustDelaySaving()) {
        co_await host::EndOfFrame();
        // The loaded game's sub-scenes open after its first frame.
        if (!MustDelaySaving()) co_await host::NextFrame();
    }
}

host::Routine SaveSystem::RunSave(SaveRequest request) {
    co_await WaitForLoad();
    // Fixes the active profile now, so a profile change during the screenshot does not redirect
    // the save.
    SaveFile saveFile = RequestedFile(request);
    if (SaveFileHandler_SystemFile::HasScreenshot(request.saveID)) {
        co_await TakeScreenshot();
        saveFile.screenShot = std::exchange(takenScreenshot_, nullptr);
        // Taking the picture lets a frame pass, in which a load may have started, so the wait is
        // repeated before any records are gathered.
        co_await WaitForLoad();
    }
    BeginSave(request, saveFile);
}

// Without overwriteLabel the label stays empty, which NoteFinishedSave takes to mean that the old
// label is kept.
SaveFile SaveSystem::RequestedFile(const SaveRequest& request) const {
    SaveFile saveFile{.saveID = request.saveID, .profileID = Options::GetActiveProfileID()};
    if (request.overwriteLabel) {
        saveFile.label =
            request.newLabel.empty() ? SaveFileHandler()->GetDefaultSaveLabel(request.saveID) : request.newLabel;
    }
    return saveFile;
}

void SaveSystem::BeginSave(const SaveRequest& request, const SaveFile& saveFile) {
    const auto operation = saveOperation = GetObject().AddComponent<SaveOperation>();
    try {
        GatherRecords();
        operation->BeginOperation(saveData(), KickStarter::levelStorage()->allLevelData, saveFile, request.isNewSlot);
    } catch (const std::exception& failure) {
        // Whoever waits for this save must hear of it, and later saves must still get their turn.
        host::ReportFailure(this, failure);
        if (operation) OnCompleteSaveOperation(saveFile, false, *operation);
    }
}

void SaveSystem::OnAppQuit() {
    // The save under way may wait for the end of a frame that will not come: it goes without its picture.
    if (std::exchange(isTakingSaveScreenshot, false)) {
        host::Guarded(this, [] { KickStarter::playerMenus()->PostScreenshotBackup(); });
    }
    while (!waitingSaves_.empty()) {
        const SaveRequest request = waitingSaves_.front();
        if (!saveOperation && MustDelaySaving()) {
            // The game that it would record has not finished loading, so the slot keeps what it had.
            PWDebug::LogWarning(fmt::format(
                "Could not save to slot {} before quitting, because the game was still loading.", request.saveID));
            // Removed before the event is raised, so that a listener no longer sees this slot as
            // waiting.
            waitingSaves_.pop_front();
            EventManager::Call_OnSave(FileAccessState::Fail, request.saveID);
            continue;
        }
        // An operation already under way belongs to the front request and is only finished.
        // Otherwise one is begun here, without a screenshot.
        if (!saveOperation) BeginSave(request, RequestedFile(request));
        if (saveOperation) saveOperation->Finish();
        // A handler that has not reported must not keep the process from ending.
        if (saveOperation) OnCompleteSaveOperation(saveOperation->RequestedSave(), false, *saveOperation);
    }
}

host::Routine SaveSystem::TakeScreenshot() {
    isTakingSaveScreenshot = true;
    // Has to run before the frame ends, because the capture reads what that frame has drawn.
    host::Guarded(this, [] { KickStarter::playerMenus()->PreScreenshotBackup(); });
    co_await host::EndOfFrame();
    // Only the pixels are read here; the save's operation encodes and writes them.
    host::Guarded(this, [&] { takenScreenshot_ = GetScreenshotTexture(); });
    host::Guarded(this, [] { KickStarter::playerMenus()->PostScreenshotBackup(); });
    isTakingSaveScreenshot = false;
}

std::shared_ptr<host::Texture> SaveSystem::GetScreenshotTexture() {
    const auto mainCamera = KickStarter::mainCamera();
    if (!mainCamera) {
        PWDebug::LogWarning("Cannot take screenshot - no main Camera found!");
        return nullptr;
    }
    const auto settings = KickStarter::settingsManager();
    const auto area = mainCamera->GetPlayableScreenArea(false);
    // A playable area 1920 wide with a factor of 0.5 gives 960. A factor above 1 cannot take the
    // picture beyond the screen's own size.
    const int width = std::min(host::ToInt(area.width * settings->screenshotResolutionFactor), host::Screen::Width());
    const int height =
        std::min(host::ToInt(area.height * settings->screenshotResolutionFactor), host::Screen::Height());
    // A very small factor or an empty area can round to zero, and then the save goes without a
    // picture.
    if (width <= 0 || height <= 0) return nullptr;

    auto bitmap = host::Screen::Capture(area).Scaled(width, height);
    if (settings->linearColorTextures) ConvertToLinear(bitmap);
    return std::make_shared<host::Texture>(std::move(bitmap));
}

/// All of it reads the live game, so none of it may be left to the writing thread.
void SaveSystem::GatherRecords() {
    const auto settings = KickStarter::settingsManager();
    KickStarter::levelStorage()->StoreAllOpenLevelData();
    // The live state goes into the player records first, and the main data is filled in
    // afterwards.
    SaveCurrentPlayerData();
    // False leaves followers following, since saving must not alter the game being played.
    SaveNonPlayerData(false);

    KickStarter::playerInput()->SaveMainData(mainData_);
    mainData_.activeAssetLists = KickStarter::actionListAssetManager()->GetSaveData();
    LevelStorage::SavePersistentData(mainData_);
    KickStarter::stateHandler()->SaveMainData(mainData_);
    mainData_.movementMethod = static_cast<int>(settings->movementMethod);
    mainData_.activeInputsData = ActiveInput::CreateSaveData(settings->activeInputs);
    mainData_.currentPlayerID = ActivePlayerID();
    KickStarter::runtimeInventory()->SaveMainData(mainData_);
    KickStarter::runtimeVariables()->SaveMainData(mainData_);
    KickStarter::playerMenus()->SaveMainData(mainData_);
    KickStarter::runtimeLanguages()->SaveMainData(mainData_);
    KickStarter::sceneChanger()->SaveMainData(mainData_);
}

// Ignores a report whose slot or profile differs from the operation under way, so that a late one
// cannot complete the wrong save.
void SaveSystem::OnFinishSaveRequest(const SaveFile& saveFile, bool wasSuccesful) {
    if (!saveOperation) return;
    // A copy, because completing the save destroys the operation that it came from.
    const SaveFile request = saveOperation->RequestedSave();
    if (request.saveID != saveFile.saveID || request.profileID != saveFile.profileID) return;
    OnCompleteSaveOperation(request, wasSuccesful, *saveOperation);
}

void SaveSystem::OnCompleteSaveOperation(const SaveFile& saveFile, bool wasSuccesful, SaveOperation& operation) {
    // RunWaitingSaves holds back the next request while saveOperation is set, so the operation
    // goes before the result is announced.
    operation.DestroyNow();
    if (!waitingSaves_.empty()) waitingSaves_.pop_front();
    if (!wasSuccesful) return EventManager::Call_OnSave(FileAccessState::Fail, saveFile.saveID);

    // The slot list and the options are the active profile's, which may have changed during the write.
    const bool isActiveProfile = saveFile.profileID == Options::GetActiveProfileID();
    if (isActiveProfile) NoteFinishedSave(saveFile);
    const auto found = isActiveProfile ? GetSaveFile(saveFile.saveID) : nullptr;
    // Listeners get the entry from the refreshed list when there is one, and otherwise the file as
    // it was requested.
    EventManager::Call_OnSave(FileAccessState::After, saveFile.saveID, found ? found.get() : &saveFile);
}

void SaveSystem::NoteFinishedSave(const SaveFile& saveFile) {
    // The refresh applies the labels stored in the options, which are still the old ones. The new
    // label is therefore set after it and stored by UpdateSaveLabels.
    GatherSaveFiles();
    if (const auto found = GetSaveFile(saveFile.saveID); found && !saveFile.label.empty())
        found->label = saveFile.label;
    if (const auto options = Options::optionsData()) NoteLastSave(*options, saveFile.saveID);
    Options::UpdateSaveLabels(foundSaveFiles);
}

}  // namespace PW
