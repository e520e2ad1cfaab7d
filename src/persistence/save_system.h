#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/objects/object.h"
#include "persistence/loading_game.h"
#include "persistence/save_data.h"
#include "persistence/save_file.h"
#include "persistence/selective_load.h"
#include "persistence/single_level_data.h"

namespace PW {

class GVar;
class iFileFormatHandler;
class InvCollection;
class iSaveFileHandler;
class SaveOperation;
class SubScene;
enum class VariableLocation;

/// Runs every save, load and import, lists the save slots, and keeps the players' records.
///
/// An `elementSlot` is a position in the list of found saves; with `useSaveID` the ID counts instead.
class SaveSystem : public host::Component {
public:
    using SaveFiles = std::vector<std::shared_ptr<SaveFile>>;
    using GVars = std::vector<std::shared_ptr<GVar>>;

    static constexpr int MAX_SAVES = 50;
    static constexpr std::string_view pipe = "|";
    static constexpr std::string_view colon = ":";
    static constexpr std::string_view mainDataDivider = "||";
    static constexpr std::string_view mainDataDivider_Replacement = "*DOUBLEPIPE*";

    static void Describe(host::Type<SaveSystem>& type);

    SaveFiles foundSaveFiles;
    SaveFiles foundImportFiles;

    LoadingGame loadingGame() const { return _loadingGame; }
    /// True while a loaded game's state is given back to the scene, when `loadingGame` is already reset.
    bool IsRestoringSavedGame() const { return isRestoring_; }
    bool IsTakingSaveScreenshot() const { return isTakingSaveScreenshot; }
    /// Whether a save has been asked for and has not yet reported.
    bool IsSaving() const { return !waitingSaves_.empty(); }

    // Handlers. Setting null puts the default back.

    static std::shared_ptr<iSaveFileHandler> SaveFileHandler();
    static std::shared_ptr<iFileFormatHandler> FileFormatHandler();
    static std::shared_ptr<iFileFormatHandler> OptionsFileFormatHandler();
    static void SetSaveFileHandler(std::shared_ptr<iSaveFileHandler> handler);
    static void SetFileFormatHandler(std::shared_ptr<iFileFormatHandler> handler);
    static void SetOptionsFileFormatHandler(std::shared_ptr<iFileFormatHandler> handler);

    // Saving. True means that `OnSave` has been or will be raised with the outcome.

    static bool SaveGame(int saveID, bool overwriteLabel = true, const std::string& newLabel = "");
    static bool SaveGame(int elementSlot, int saveID, bool useSaveID, bool overwriteLabel,
                         const std::string& newLabel = "");
    static bool SaveNewGame(bool overwriteLabel = true, const std::string& newLabel = "");
    static bool SaveAutoSave();
    bool SaveSaveGame(int saveID, bool overwriteLabel = true, const std::string& newLabel = "");
    /// Gives a new save the slot that comes after the one it was to have, which another copy of the game
    /// has saved into meanwhile. False when the saves on disk have reached the limit.
    bool MoveToNextNewSlot(SaveFile& saveFile) const;
    /// The outcome of a write. One for another slot or profile than the save under way is ignored.
    void OnFinishSaveRequest(const SaveFile& saveFile, bool wasSuccesful);
    void OnCompleteSaveOperation(const SaveFile& saveFile, bool wasSuccesful, SaveOperation& operation);
    /// Call it at the end of a frame. Null without a main camera.
    static std::shared_ptr<host::Texture> GetScreenshotTexture();

    // Loading. True means that `OnLoad` has been or will be raised with the outcome.

    static bool LoadGame(int saveID);
    static bool LoadGame(int elementSlot, int saveID, bool useSaveID);
    static bool LoadAutoSave();
    static bool ContinueGame();
    void LoadSaveGame(const SaveFile& saveFile);
    /// Holds for the next load only.
    void SetSelectiveLoadOptions(const SelectiveLoad& selectiveLoad) { activeSelectiveLoad = selectiveLoad; }
    /// Starts the scene that has just opened, or gives a loaded game back to it.
    void InitAfterLoad();
    void ClearAllData();

    // Importing the global variables of another game's save

    static void ImportGame(int elementSlot, int saveID, bool useSaveID);
    void ImportSaveGame(int saveID);
    void GatherImportFiles(const std::string& projectName, const std::string& filePrefix, int boolID);
    /// Whether the Boolean global variable `boolID` is true in that file text.
    static bool DoImportCheck(std::string_view fileData, int boolID);
    /// Copies of the global variables with the file's values; nothing for an unreadable file.
    static std::optional<GVars> ExtractSaveFileVariables(const SaveFile& saveFile);

    // Slots

    /// Null when the list has no such position or ID.
    static std::shared_ptr<SaveFile> Pick(const SaveFiles& files, int elementSlot, int saveID, bool useSaveID);
    void GatherSaveFiles();
    void UpdateSaveFileLabels();
    static int GetNumSlots();
    static int GetNumImportSlots();
    int GetNumSaves(bool includeAutoSaves = true) const;
    static bool DoesSaveExist(int saveID);
    static bool DoesSaveExist(int elementSlot, int saveID, bool useSaveID);
    static bool DoesImportExist(int saveID);
    std::shared_ptr<SaveFile> GetSaveFile(int saveID) const;
    static std::string GetSaveSlotLabel(int elementSlot, int saveID, bool useSaveID);
    static std::string GetImportSlotLabel(int elementSlot, int saveID, bool useSaveID);
    static std::shared_ptr<host::Texture> GetSaveSlotScreenshot(int elementSlot, int saveID, bool useSaveID);
    static std::shared_ptr<host::Texture> GetImportSlotScreenshot(int elementSlot, int saveID, bool useSaveID);
    void RenameSave(const std::string& newLabel, int saveIndex);
    void RenameSaveByID(const std::string& newLabel, int saveID);
    static void DeleteSave(int saveID);
    void DeleteSave(int elementSlot, int saveID, bool useSaveID);
    /// Index -2 is the active profile. Its saves go with it.
    void DeleteProfile(int profileIndex = -2, bool includeActive = true);
    void DeleteProfileID(int profileID);

    /// Profile -1 is the active one.
    static std::string GenerateSaveSuffix(int saveID, int profileID = -1);
    static std::string SaveLabel();
    static std::string ImportLabel();
    static std::string AutosaveLabel();

    // Variables as "ID:value|ID:value"

    static std::string CreateVariablesData(const GVars& vars, bool isOptionsData, VariableLocation location);
    /// Reads into `existingVars`, or else into copies of them, and gives the list that was read into.
    static GVars UnloadVariablesData(std::string_view data, bool updateExistingVars, const GVars& existingVars,
                                     bool fromOptions = false);
    static void AssignVariables(const std::optional<std::string>& runtimeVariablesData, bool fromOptions = false);

    // Player records

    int CurrentPlayerID() const { return mainData_.currentPlayerID; }
    void SetCurrentPlayerID(int playerID) { mainData_.currentPlayerID = playerID; }
    void SetInitialPlayerID();
    /// Makes the record when there is none. Null for an ID that the list of players lacks. A load replaces them all.
    std::shared_ptr<PlayerData> GetPlayerData(int playerID);
    /// Null when there is no record of that player yet.
    std::shared_ptr<PlayerData> FindPlayerData(int playerID) const;
    int GetPlayerSceneIndex(int ID);
    std::string GetPlayerSceneName(int ID);
    void SaveCurrentPlayerData();
    void SavePlayerData(PlayerData& playerData, Player* player);
    void SaveNonPlayerData(bool stopFollowCommands);
    static void ReturnPlayerData(PlayerData& playerData, Player* player);
    void AssignPlayerData(Player* player);
    static void ReturnCameraData(const PlayerData& playerData, bool snapCamera = true);
    void SpawnAllPlayers();
    void SpawnAllInactivePlayers();
    void SpawnFollowingPlayers();
    void MoveInactivePlayer(int ID, int newSceneIndex, TeleportPlayerStartMethod teleportPlayerStartMethod,
                            int newPlayerStartConstantID = 0);
    void MoveInactivePlayer(int ID, const std::string& newSceneName,
                            TeleportPlayerStartMethod teleportPlayerStartMethod, int newPlayerStartConstantID = 0);
    void MoveInactivePlayerToCurrentScene(int ID, TeleportPlayerStartMethod teleportPlayerStartMethod,
                                          PlayerStart* newPlayerStart = nullptr);
    void SwitchToPlayerInDifferentScene(int playerID, int sceneIndex, bool doOverlay);
    void SwitchToPlayerInDifferentScene(int playerID, const std::string& sceneName, bool doOverlay);
    /// The active player's live inventory, or a copy of another's.
    std::shared_ptr<InvCollection> GetItemsFromPlayer(int playerID);
    void AssignItemsToPlayer(const InvCollection& invCollection, int playerID);
    void AssignObjectivesToPlayer(const std::string& dataString, int playerID);

    /// The game's records as last assembled or loaded.
    SaveData saveData() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Writes every save that has been asked for, since no later frame will.
    void OnAppQuit() override;

private:
    struct SaveRequest {
        int saveID;
        bool overwriteLabel;
        std::string newLabel;
        bool isNewSlot = false;  ///< Then `saveID` is only the first slot to try.
    };

    /// What a load has replaced, kept until its scene has opened.
    struct AbandonedGame {
        int loadingSaveID;
        SaveData saveData;
        std::vector<SingleLevelData> allLevelData;
    };

    void Rename(const std::string& newLabel, int elementSlot, int saveID, bool useSaveID);
    std::set<int> TakenSlots() const;
    static int ChooseNewSlot(const std::set<int>& taken);
    bool RequestSave(SaveRequest request);
    host::Routine RunWaitingSaves();
    host::Routine RunSave(SaveRequest request);
    SaveFile RequestedFile(const SaveRequest& request) const;
    void BeginSave(const SaveRequest& request, const SaveFile& saveFile);
    host::Routine TakeScreenshot();
    bool MustDelaySaving() const;
    host::Routine WaitForLoad() const;
    void GatherRecords();
    void NoteFinishedSave(const SaveFile& saveFile);

    void FailLoad(int saveID);
    void ReturnToAbandonedGame();
    void SetSaveData(SaveData data);
    void RestoreInSameScene();
    void RestoreSavedGame();
    void RestoreSwitchedPlayer(const PlayerData* playerData);
    void ReturnMainData();
    void OnAddSubScene(SubScene* subScene);
    void OnSceneLoadFailed(int buildIndex);

    static int ActivePlayerID();
    std::shared_ptr<PlayerData> RecordToMove(int ID);
    template <class SceneKey>
    void SwitchToPlayerIn(int playerID, const SceneKey& scene, bool doOverlay);

    LoadingGame _loadingGame = LoadingGame::No;
    SelectiveLoad activeSelectiveLoad;
    bool isTakingSaveScreenshot = false;
    std::shared_ptr<host::Texture> takenScreenshot_;  ///< Until the save that took it picks it up.
    host::Ref<SaveOperation> saveOperation;
    std::deque<SaveRequest> waitingSaves_;  ///< The first is the one under way.
    bool isRestoring_ = false;
    bool isRunningSaves_ = false;
    std::optional<AbandonedGame> abandoned_;
    MainData mainData_;
    std::vector<std::shared_ptr<PlayerData>> playerData_;
};

}  // namespace PW
