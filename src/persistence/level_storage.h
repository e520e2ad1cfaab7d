#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/objects/object.h"
#include "persistence/single_level_data.h"

namespace PW {

class Player;
class RememberTransform;
class SubScene;
struct MainData;
struct PlayerData;
struct TransformData;

/// Remembers every visited scene as it was left, and gives that state back on return.
class LevelStorage : public host::Component {
public:
    static void Describe(host::Type<LevelStorage>& type);

    using SaveableTemplates = std::optional<std::vector<host::Ref<host::Object>>>;

    /// The templates that saves may name: those in the resource folder "SaveableData/Prefabs", else all resources.
    static std::vector<host::Ref<host::Object>> LoadSaveableTemplates();
    /// A copy of the saveable template that the record names, in `scene`. The templates are loaded once
    /// for all the records of one restore.
    static host::Ref<RememberTransform> Recreate(const TransformData& record, host::Scene& scene,
                                                 SaveableTemplates& templates);

    std::vector<SingleLevelData> allLevelData;  ///< At most one for each scene.

    void OnInitPersistentEngine() { ClearAllLevelData(); }
    void ClearAllLevelData() { allLevelData.clear(); }
    void ClearLevelData(int sceneIndex);
    void ClearLevelData(const std::string& sceneName);
    void ClearCurrentLevelData();
    void RemoveDataFromCurrentLevelData(int constantID);

    /// Null for a scene without a record. Good until the list changes.
    SingleLevelData* GetLevelData();
    SingleLevelData* GetLevelData(int sceneNumber);
    SingleLevelData* GetLevelData(const std::string& sceneName);

    void StoreCurrentLevelData() { SaveSceneData(nullptr); }
    void StoreSubSceneData(SubScene* subScene) { SaveSceneData(subScene); }
    void StoreAllOpenLevelData();
    void ReturnCurrentLevelData() { LoadSceneData(nullptr); }
    void ReturnSubSceneData(SubScene* subScene) { LoadSceneData(subScene); }

    /// The objects that survive scene changes, other than the players.
    static void SavePersistentData(MainData& mainData);
    static void LoadPersistentData(const MainData& mainData);
    /// The `Remember` components on and under a player.
    static void SavePlayerData(Player* player, PlayerData& playerData);
    static void LoadPlayerData(Player* player, const PlayerData& playerData);

private:
    /// Null stands for the main scene.
    void SaveSceneData(SubScene* subScene);
    void LoadSceneData(SubScene* subScene);
    SingleLevelData* FindLevelData(const host::Scene& scene);
    void Erase(const SingleLevelData* levelData);
};

}  // namespace PW
