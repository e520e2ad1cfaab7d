/*
 * Holds the parts of the save system that the other operations lean on: registration with the
 * host, event subscriptions, choice of file handlers, and the exchange of the game's records. The
 * handlers live in per-run storage rather than in the component, so the static getters work
 * without an instance. Records are kept as shared pointers but leave and enter as plain values,
 * which lets a load take a snapshot with saveData() and put it back with SetSaveData().
 */
#include "persistence/save_system.h"

#include "core/event_manager.h"
#include "host/objects/fields.h"
#include "host/objects/scene.h"
#include "host/objects/world.h"
#include "persistence/file_format_handler.h"
#include "persistence/save_file_handler.h"

namespace PW {

namespace {

// A null member means that no override is set, and the matching getter then supplies the default.
struct Handlers {
    std::shared_ptr<iSaveFileHandler> saveFileHandlerOverride;
    std::shared_ptr<iFileFormatHandler> fileFormatHandlerOverride;
    std::shared_ptr<iFileFormatHandler> optionsFileFormatHandlerOverride;
};

}  // namespace

void SelectiveLoad::Describe(host::Type<SelectiveLoad>& type) {
    type.About("The parts of a saved game that a load puts back.");
    PW_FIELDS(type, loadVariables, loadInventory, loadPlayer, loadScene, loadSubScenes, loadSceneObjects);
    // These strings must match the field names given to PW_FIELDS, so a renamed field has to be
    // changed in both places.
    type.About("loadVariables", "the global variables and custom text tokens")
        .About("loadInventory", "the player's items, documents and objectives")
        .About("loadPlayer", "the players, where they stood and what they did")
        .About("loadScene", "the saved scene; off, the save is put back into the scene that is open")
        .About("loadSubScenes", "with loadScene, the scenes that were open beside it")
        .About("loadSceneObjects", "the state of each scene's objects, and the camera");
}

void SaveSystem::Describe(host::Type<SaveSystem>& type) {
    type.About("Runs every save, load and import, and lists the save slots.");
    // The lambdas drop the bool that the static methods return, so a caller of these operations
    // learns the outcome from the save and load events.
    type.Operation("SaveGame", [](SaveSystem&, int saveID) { SaveGame(saveID); })
        .Operation("SaveNewGame", [](SaveSystem&) { SaveNewGame(); })
        .Operation("SaveAutoSave", [](SaveSystem&) { SaveAutoSave(); })
        .Operation("LoadGame", [](SaveSystem&, int saveID) { LoadGame(saveID); })
        .Operation("LoadAutoSave", [](SaveSystem&) { LoadAutoSave(); })
        .Operation("ContinueGame", [](SaveSystem&) { ContinueGame(); })
        .Operation("DeleteSave", [](SaveSystem&, int saveID) { DeleteSave(saveID); });
}

void SaveSystem::OnEnable() {
    EventManager::OnAddSubScene().Subscribe(this, &SaveSystem::OnAddSubScene);
    // A load that waits for its scene depends on this: without it a failed scene change would
    // leave the new records in place and _loadingGame set.
    host::Scenes::LoadFailed().Subscribe(this, &SaveSystem::OnSceneLoadFailed);
}

void SaveSystem::OnDisable() {
    EventManager::OnAddSubScene().Unsubscribe(this, &SaveSystem::OnAddSubScene);
    host::Scenes::LoadFailed().Unsubscribe(this, &SaveSystem::OnSceneLoadFailed);
}

std::shared_ptr<iSaveFileHandler> SaveSystem::SaveFileHandler() {
    const auto& handler = host::PerRun<Handlers>().saveFileHandlerOverride;
    // Without an override each call makes a new handler, so two calls don't give the same object.
    return handler ? handler : std::make_shared<SaveFileHandler_SystemFile>();
}

std::shared_ptr<iFileFormatHandler> SaveSystem::FileFormatHandler() {
    const auto& handler = host::PerRun<Handlers>().fileFormatHandlerOverride;
    return handler ? handler : std::make_shared<FileFormatHandler_Binary>();
}

std::shared_ptr<iFileFormatHandler> SaveSystem::OptionsFileFormatHandler() {
    const auto& handler = host::PerRun<Handlers>().optionsFileFormatHandlerOverride;
    // Falls back to the save format in use, not straight to binary, so an override set for saves
    // also applies to options until options get their own.
    return handler ? handler : FileFormatHandler();
}

void SaveSystem::SetSaveFileHandler(std::shared_ptr<iSaveFileHandler> handler) {
    host::PerRun<Handlers>().saveFileHandlerOverride = std::move(handler);
}

void SaveSystem::SetFileFormatHandler(std::shared_ptr<iFileFormatHandler> handler) {
    host::PerRun<Handlers>().fileFormatHandlerOverride = std::move(handler);
}

void SaveSystem::SetOptionsFileFormatHandler(std::shared_ptr<iFileFormatHandler> handler) {
    host::PerRun<Handlers>().optionsFileFormatHandlerOverride = std::move(handler);
}

// Copies each record, so later changes to the live ones don't reach the result.
SaveData SaveSystem::saveData() const {
    SaveData data{mainData_, {}};
    for (const auto& record : playerData_) data.playerData.push_back(*record);
    return data;
}

void SaveSystem::SetSaveData(SaveData data) {
    mainData_ = std::move(data.mainData);
    playerData_.clear();
    // Makes new record objects: a pointer obtained earlier from GetPlayerData still works but
    // refers to a record that is no longer in the list.
    for (auto& record : data.playerData) playerData_.push_back(std::make_shared<PlayerData>(std::move(record)));
}

void SaveSystem::ClearAllData() { SetSaveData({}); }

}  // namespace PW
