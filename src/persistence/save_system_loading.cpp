/*
 * Loads saved games, and imports global variables from another game's save. A load runs in two
 * stages: LoadSaveGame reads and checks the file, swaps in its records and opens the scene, then
 * InitAfterLoad gives the state back once that scene is there. _loadingGame tells the second stage
 * what kind of start it is, and abandoned_ holds the replaced game so that a failed scene change
 * can undo the swap. When the scene stays the same, the first stage calls the second directly. An
 * import is simpler, as it touches no records and changes no scene.
 */
#include <cerrno>

#include "actionlists/action_list_asset_manager.h"
#include "actionlists/action_list_manager.h"
#include "actionlists/global_variables.h"
#include "actionlists/runtime_variables.h"
#include "cameras/main_camera.h"
#include "characters/player.h"
#include "core/asset_loader.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/scene_settings.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "host/objects/world.h"
#include "host/storage/files.h"
#include "host/storage/format_error.h"
#include "interaction/active_input.h"
#include "interaction/player_input.h"
#include "inventory/inv_collection.h"
#include "inventory/runtime_documents.h"
#include "inventory/runtime_inventory.h"
#include "inventory/runtime_objectives.h"
#include "menus/player_menus.h"
#include "persistence/level_storage.h"
#include "persistence/options.h"
#include "persistence/save_operation.h"
#include "persistence/save_system.h"
#include "persistence/scene_changer.h"
#include "persistence/serializer.h"
#include "scene_objects/moveable.h"
#include "speech_sound/runtime_languages.h"
#include "speech_sound/sound.h"

namespace PW {

namespace {

/// The scene that a saved game's current player stands in.
class TargetScene {
public:
    // When no record matches the current player, the index stays -1 and the name empty, and
    // CanOpen is left to judge that target.
    explicit TargetScene(const SaveData& data) {
        const auto record = std::ranges::find(data.playerData, data.mainData.currentPlayerID, &PlayerData::playerID);
        if (record == data.playerData.end()) return;
        index_ = record->currentScene;
        name_ = record->currentSceneName;
    }

    bool IsCurrent() const {
        return byName_ ? name_ == SceneChanger::CurrentSceneName() : index_ == SceneChanger::CurrentSceneIndex();
    }
    bool CanOpen(const SceneChanger& changer, bool forceReload) const {
        return byName_ ? changer.CanChangeScene(name_, forceReload) : changer.CanChangeScene(index_, forceReload);
    }
    bool Open(SceneChanger& changer, bool forceReload) const {
        return byName_ ? changer.ChangeScene(name_, false, forceReload)
                       : changer.ChangeScene(index_, false, forceReload);
    }

private:
    // Decides once whether the name or the index counts, so that the check, the permission and the
    // opening go by the same key.
    bool byName_ = SceneChanger::ReferencesScenesByName();
    int index_ = -1;
    std::string name_;
};

void ReportDamage(const SaveFile& saveFile, std::string_view damage) {
    PWDebug::LogWarning(fmt::format("Could not read save file '{}': {}.", saveFile.fileName, damage));
}

/// Why a file that is there gave no text, from the failure that reading it left in errno.
std::string WhyEmpty(int failure) {
    if (failure == 0) return "the file is empty";
    // Calls made since the read may have changed errno, so the saved value is put back before the
    // failure is described.
    errno = failure;
    return fmt::format("the file cannot be read ({})", host::Files::LastFailure());
}

/// Empty for a file that is missing, empty or unreadable. A missing file is an empty slot, but the others
/// are damaged.
std::string ReadText(const SaveFile& saveFile, bool doLog) {
    // A successful call need not reset errno, so an old failure would otherwise be blamed for a
    // file that is merely empty.
    errno = 0;
    auto text = SaveSystem::SaveFileHandler()->Load(saveFile, doLog);
    // Taken before the Exists check below, which may set errno itself.
    const int failure = errno;
    if (text.empty() && host::Files::Exists(saveFile.fileName)) ReportDamage(saveFile, WhyEmpty(failure));
    return text;
}

/// Nothing for a file that is missing or damaged.
std::optional<MainData> ReadMainData(const SaveFile& saveFile, bool doLog) {
    const auto text = ReadText(saveFile, doLog);
    if (text.empty()) return std::nullopt;
    try {
        // Only a format error is turned into an empty result; other exceptions pass through to the
        // caller.
        return Serializer::ExtractMainData(text).mainData;
    } catch (const host::FormatError& error) {
        ReportDamage(saveFile, error.what());
        return std::nullopt;
    }
}

void StopListsAndMoveables() {
    if (const auto lists = KickStarter::actionListManager()) lists->KillAllLists();
    for (const auto& moveable : host::FindAll<Moveable>()) {
        if (moveable) moveable->StopMoving();
    }
}

void StopPassingSounds() {
    // The scene stays open here, so its sounds would play on into the restored game. Music and
    // looping sources are left running, and a sound without an audio source is skipped.
    for (Sound* sound : KickStarter::stateHandler()->Sounds()) {
        const auto source = sound->audioSource();
        if (source && sound->soundType != SoundType::Music && !source->loop) sound->Stop();
    }
}

bool CanReturnMainData() {
    const auto require = [](bool isPresent, std::string_view name) {
        if (!isPresent) PWDebug::LogWarning(fmt::format("Load failed - no {} found.", name));
        return isPresent;
    };
    // Uses &= rather than && so that each missing part gets its own warning instead of just the
    // first. A missing state handler also stops the restore, but without a warning.
    bool canReturn = require(KickStarter::playerInput(), "PlayerInput");
    canReturn &= require(KickStarter::runtimeInventory(), "RuntimeInventory");
    canReturn &= require(KickStarter::sceneChanger(), "SceneChanger");
    canReturn &= require(KickStarter::settingsManager(), "Settings Manager");
    return canReturn && KickStarter::stateHandler();
}

}  // namespace

bool SaveSystem::LoadGame(int saveID) { return LoadGame(0, saveID, true); }

// A negative ID bypasses the list of found saves and is asked of the file handler for the active
// profile. If that gives nothing, the result is still true, because FailLoad raises the event. A
// listed slot that can't be found gives false and a warning, with no event. So LoadGame(0, -1,
// true) reports through OnLoad either way, while LoadGame(3, 0, false) with two saves found just
// returns false.
bool SaveSystem::LoadGame(int elementSlot, int saveID, bool useSaveID) {
    const auto saveSystem = KickStarter::saveSystem();
    if (!saveSystem) return false;
    const bool isUnlisted = useSaveID && saveID < 0;
    const auto saveFile = isUnlisted ? SaveFileHandler()->GetSaveFile(saveID, Options::GetActiveProfileID())
                                     : Pick(saveSystem->foundSaveFiles, elementSlot, saveID, useSaveID);
    if (saveFile) {
        saveSystem->LoadSaveGame(*saveFile);
        return true;
    }
    if (isUnlisted) {
        saveSystem->FailLoad(saveID);
        return true;
    }

    saveSystem->activeSelectiveLoad = {};
    if (useSaveID) {
        PWDebug::LogWarning(fmt::format("Could not load game: file with ID {} does not exist.", saveID));
    } else {
        PWDebug::LogWarning(
            fmt::format("Can't select save slot {} because only {} have been found!", elementSlot, GetNumSlots()));
    }
    return false;
}

bool SaveSystem::LoadAutoSave() {
    // The autosave is the save with ID 0. Asking first gives the warning its own wording instead
    // of the one about a missing ID.
    if (DoesSaveExist(0)) return LoadGame(0);
    if (KickStarter::saveSystem()) PWDebug::LogWarning("Could not load autosave - file does not exist.");
    return false;
}

bool SaveSystem::ContinueGame() {
    const auto options = Options::optionsData();
    // A last ID of 0 passes the test and loads the autosave; a negative one gives false without
    // raising an event.
    return options && options->lastSaveID >= 0 && LoadGame(options->lastSaveID);
}

void SaveSystem::LoadSaveGame(const SaveFile& saveFile) {
    // A listener may gather the slots again, which would free the caller's record.
    const SaveFile requestedLoad = saveFile;
    // Lets a write that is under way end first, since it may be writing the very file that is
    // about to be read.
    if (saveOperation) saveOperation->WaitForThread();
    const auto text = ReadText(requestedLoad, true);
    if (text.empty()) return FailLoad(requestedLoad.saveID);

    // Nothing of the running game is touched until the whole file is known to be good, and its scene to be there.
    SaveData loaded;
    std::vector<SingleLevelData> scenes;
    try {
        loaded = Serializer::ExtractMainData(text);
        scenes = Serializer::ExtractSceneData(text);
    } catch (const host::FormatError& error) {
        ReportDamage(requestedLoad, error.what());
        return FailLoad(requestedLoad.saveID);
    }
    const auto changer = KickStarter::sceneChanger();
    const TargetScene target(loaded);
    const bool reload = KickStarter::settingsManager()->reloadSceneWhenLoading;
    // With reloading on, the scene is opened even if it is the current one. Otherwise it takes
    // both loadScene and a different target: a save made in scene 4 and loaded in scene 2 opens
    // scene 4, but with loadScene off it is restored into scene 2.
    const bool changesScene = reload || (activeSelectiveLoad.loadScene && !target.IsCurrent());
    // Staying in the scene still requires an idle changer, or the state would go into a scene that
    // is about to be replaced.
    if (changesScene ? !target.CanOpen(*changer, reload) : changer->IsLoading()) return FailLoad(requestedLoad.saveID);

    EventManager::Call_OnLoad(FileAccessState::Before, requestedLoad.saveID, &requestedLoad);
    auto& allLevelData = KickStarter::levelStorage()->allLevelData;
    // Swaps the file's level data for a copy of the running game's, so that the exchange below
    // leaves the objects' state as it was.
    if (!activeSelectiveLoad.loadSceneObjects) scenes = allLevelData;
    // Has to come before SetSaveData, which overwrites the records that saveData() copies here. It
    // also follows the Before event, so changes that listeners make to the records are part of
    // what a failed load gives back.
    abandoned_ = {requestedLoad.saveID, saveData(), std::exchange(allLevelData, std::move(scenes))};
    SetSaveData(std::move(loaded));
    // Set before the scene is opened, because InitAfterLoad reads it to tell a loaded game from an
    // ordinary scene start.
    _loadingGame = changesScene ? LoadingGame::InNewScene : LoadingGame::InSameScene;
    StopListsAndMoveables();
    if (!changesScene) return RestoreInSameScene();

    if (const auto mainCamera = KickStarter::mainCamera(); mainCamera && reload) mainCamera->FadeOut(0);
    // Opening can still be refused after CanOpen agreed, and by now the records are swapped, so a
    // plain FailLoad would not be enough.
    if (!target.Open(*changer, reload)) ReturnToAbandonedGame();
}

void SaveSystem::FailLoad(int saveID) {
    // Unless the options are those of an earlier load that is still waiting for its scene.
    if (!abandoned_) activeSelectiveLoad = {};
    EventManager::Call_OnLoad(FileAccessState::Fail, saveID);
}

// Requires a load in progress, as value() throws when abandoned_ is empty. Emptying it first lets
// FailLoad clear the selective options. The old records are back before the event is raised, so
// listeners to the failure see the game that goes on.
void SaveSystem::ReturnToAbandonedGame() {
    auto game = std::exchange(abandoned_, std::nullopt).value();
    _loadingGame = LoadingGame::No;
    SetSaveData(std::move(game.saveData));
    KickStarter::levelStorage()->allLevelData = std::move(game.allLevelData);
    FailLoad(game.loadingSaveID);
}

// Ignores which scene failed. A waiting load is undone completely; a failed player switch has
// replaced no records, so setting the current player's ID again is enough. For an ordinary scene
// change nothing needs to be put back.
void SaveSystem::OnSceneLoadFailed(int /*buildIndex*/) {
    if (abandoned_) return ReturnToAbandonedGame();
    if (std::exchange(_loadingGame, LoadingGame::No) == LoadingGame::JustSwitchingPlayer)
        SetCurrentPlayerID(ActivePlayerID());
}

void SaveSystem::RestoreInSameScene() {
    host::Guarded(this, [] {
        // The records already name the saved game's current player, who may differ from the one in
        // the scene when switching is allowed.
        if (KickStarter::settingsManager()->playerSwitching == PlayerSwitching::Allow) KickStarter::PreparePlayer();
        StopPassingSounds();
    });
    // No new scene opens to bring this call about. It stays outside the guarded block because it
    // is what resets _loadingGame and abandoned_.
    InitAfterLoad();
}

void SaveSystem::InitAfterLoad() {
    // Returns with _loadingGame and abandoned_ untouched, so that the load is finished by the call
    // for the real scene that follows.
    if (KickStarter::settingsManager()->IsInLoadingScene()) return;
    host::Guarded(this, [] { EventManager::Call_OnInitialiseScene(); });
    // Read after the event above, so its listeners can still ask loadingGame() what is going on.
    // The local copy then decides the branch and is passed to the last event, as the member is
    // already No.
    const auto loading = std::exchange(_loadingGame, LoadingGame::No);
    // The scene has opened, so from here on the load can't be undone.
    abandoned_.reset();
    const auto playerData = GetPlayerData(CurrentPlayerID());

    if (loading == LoadingGame::No) {
        if (playerData) {
            // Both the index and the name are shifted, so the player's scene history holds
            // whichever way scenes are referred to.
            playerData->UpdateCurrentAndShiftPrevious(SceneChanger::CurrentSceneIndex());
            playerData->UpdateCurrentAndShiftPrevious(SceneChanger::CurrentSceneName());
        }
        KickStarter::levelStorage()->ReturnCurrentLevelData();
        KickStarter::sceneSettings()->OnStartScene();
    } else if (loading == LoadingGame::JustSwitchingPlayer) {
        RestoreSwitchedPlayer(playerData.get());
    } else {
        RestoreSavedGame();
    }
    AssetLoader::UnloadAssets();
    EventManager::Call_OnAfterChangeScene(loading);
}

// Restores the global state before the level's own, with isRestoring_ set across both steps. The
// selective options are cleared only afterwards, since ReturnMainData reads them; left in place
// they would also limit the next load.
void SaveSystem::RestoreSavedGame() {
    isRestoring_ = true;
    host::Guarded(this, [this] { ReturnMainData(); });
    host::Guarded(this, [] { KickStarter::levelStorage()->ReturnCurrentLevelData(); });
    isRestoring_ = false;
    activeSelectiveLoad = {};

    // Has to follow ReturnMainData, which is where the loaded values reach the global variables.
    ActionListManager::BackupVariables();
    // May be null even here: ReturnMainData gives up with a warning when it is missing, but the
    // steps after it still run.
    if (const auto playerInput = KickStarter::playerInput()) playerInput->OnLoad();
    KickStarter::sceneSettings()->OnLoad();
    // Passes -1 instead of the slot's ID, which was dropped together with abandoned_.
    EventManager::Call_OnLoad(FileAccessState::After, -1);
}

// Unlike a loaded game, a switch leaves variables and other main data alone, because the same game
// goes on. Without a record the camera and the player's scene data are skipped, and the rest still
// runs.
void SaveSystem::RestoreSwitchedPlayer(const PlayerData* playerData) {
    if (playerData) {
        ReturnCameraData(*playerData);
        KickStarter::sceneChanger()->LoadPlayerData(*playerData);
    }
    KickStarter::levelStorage()->ReturnCurrentLevelData();
    KickStarter::playerInput()->OnLoad();
    KickStarter::sceneSettings()->OnLoad();
    PlayerMenus::ResetInventoryBoxes();
}

// Gives the main data and the current player's record back to the managers, as far as the
// selective options allow. Some steps ignore the options: menus, languages, active inputs, the
// movement method and persistent data come back with every load that gets past the first check.
void SaveSystem::ReturnMainData() {
    if (!CanReturnMainData()) return;
    // Copies, because what is restored first may run a list that writes to the records.
    const MainData mainData = mainData_;
    const auto record = GetPlayerData(CurrentPlayerID());
    // Without a record this is a default PlayerData, so with loadInventory on, the inventory,
    // documents and objectives are assigned from empty data instead of being skipped.
    const PlayerData playerData = record ? *record : PlayerData();
    const SelectiveLoad selection = activeSelectiveLoad;

    if (selection.loadPlayer) {
        // Comes before the record is applied, so that KickStarter::player() is asked for after the
        // spawning.
        SpawnAllPlayers();
        if (record) ReturnPlayerData(*record, KickStarter::player());
    }
    // The camera goes with the scene's objects, not with the player: loading just the player
    // leaves the view as it is.
    if (selection.loadSceneObjects && record) ReturnCameraData(playerData);

    KickStarter::stateHandler()->LoadMainData(mainData);
    KickStarter::actionListAssetManager()->LoadData(mainData.activeAssetLists);
    KickStarter::settingsManager()->movementMethod = static_cast<MovementMethod>(mainData.movementMethod);
    ActiveInput::LoadSaveData(mainData.activeInputsData);
    if (selection.loadScene) KickStarter::sceneChanger()->LoadPlayerData(playerData, selection.loadSubScenes);

    // Done even when the inventory isn't loaded, so recipes under way don't last into the restored
    // game.
    KickStarter::runtimeInventory()->RemoveRecipes();
    if (selection.loadInventory) {
        KickStarter::runtimeInventory()->AssignPlayerInventory(InvCollection::LoadData(playerData.inventoryData));
        KickStarter::runtimeDocuments()->AssignPlayerDocuments(playerData);
        KickStarter::runtimeObjectives()->AssignPlayerObjectives(playerData);
        KickStarter::runtimeInventory()->LoadMainData(mainData);
    }
    KickStarter::playerInput()->LoadMainData(mainData);
    if (selection.loadVariables) {
        AssignVariables(mainData.runtimeVariablesData);
        KickStarter::runtimeVariables()->AssignCustomTokensFromString(mainData.customTokenData);
    }

    KickStarter::playerMenus()->LoadMainData(mainData);
    KickStarter::runtimeLanguages()->LoadMainData(mainData);
    KickStarter::sceneChanger()->LoadMainData(mainData);
    LevelStorage::LoadPersistentData(mainData);
}

// Importing

void SaveSystem::ImportGame(int elementSlot, int saveID, bool useSaveID) {
    const auto saveSystem = KickStarter::saveSystem();
    const auto saveFile = saveSystem ? Pick(saveSystem->foundImportFiles, elementSlot, saveID, useSaveID) : nullptr;
    // A slot that isn't found is passed on as -1, so that the lookup in ImportSaveGame fails and
    // raises the Fail event. Without a save system nothing is raised.
    if (saveSystem) saveSystem->ImportSaveGame(saveFile ? saveFile->saveID : -1);
}

void SaveSystem::ImportSaveGame(int saveID) {
    const auto requestedImport = Pick(foundImportFiles, 0, saveID, true);
    const auto mainData = requestedImport ? ReadMainData(*requestedImport, true) : std::nullopt;
    // The file is read before any event or change, so a bad one raises Fail alone, without Before,
    // and leaves the lists running.
    if (!mainData) return EventManager::Call_OnImport(FileAccessState::Fail);

    EventManager::Call_OnImport(FileAccessState::Before);
    StopListsAndMoveables();
    // The imported file's player records and other main data are ignored; just its global
    // variables are taken over.
    AssignVariables(mainData->runtimeVariablesData);
    EventManager::Call_OnImport(FileAccessState::After);
}

bool SaveSystem::DoImportCheck(std::string_view fileData, int boolID) {
    try {
        const auto entries =
            host::Split(Serializer::ExtractMainData(fileData).mainData.runtimeVariablesData.value_or(""), pipe);
        // Compares whole entries, so for ID 7 the text "3:0|7:1" matches but "17:1" does not. A
        // variable that isn't in the file counts as false, and so does a file that can't be
        // parsed.
        return std::ranges::find(entries, fmt::format("{}:1", boolID)) != entries.end();
    } catch (const host::FormatError&) {
        return false;
    }
}

std::optional<SaveSystem::GVars> SaveSystem::ExtractSaveFileVariables(const SaveFile& saveFile) {
    if (const auto mainData = ReadMainData(saveFile, false)) {
        // Passing false makes the values go into copies, so looking into a save leaves the running
        // game's variables alone.
        return UnloadVariablesData(mainData->runtimeVariablesData.value_or(""), false, GlobalVariables::GetAllVars());
    }
    // For a damaged file this follows the warning from ReadMainData and adds the save's ID; for a
    // missing file it is the one warning given here.
    PWDebug::LogWarning(fmt::format("Cannot extract variable data from save file ID = {}", saveFile.saveID));
    return std::nullopt;
}

}  // namespace PW
