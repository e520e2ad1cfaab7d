#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/objects/object.h"
#include "host/objects/scene.h"
#include "persistence/loading_game.h"
#include "persistence/scene_info.h"

namespace host {
class Texture;
}

namespace PW {

class Marker;
class SubScene;
struct MainData;
struct PlayerData;

/// Marks the loading scene.
class LoadingScreen : public host::Component {
public:
    static void Describe(host::Type<LoadingScreen>& type);
};

/// Moves the game from one scene to another, and keeps the list of open sub-scenes.
class SceneChanger : public host::Component {
public:
    static void Describe(host::Type<SceneChanger>& type);

    static host::Ref<host::Scene> CurrentScene();
    static std::string CurrentSceneName();
    static int CurrentSceneIndex();
    /// Whether the settings refer to scenes by name rather than by build index.
    static bool ReferencesScenesByName();

    void OnInitPersistentEngine();
    void DrawStatus() const;

    // The scenes of the build

    /// Expands text tokens. An unknown name gives 0, with a warning.
    int NameToIndex(const std::string& sceneName) const;
    std::string IndexToName(int sceneIndex) const;
    std::optional<SceneInfo> GetSceneInfo(int sceneIndex) const;
    /// Its index is always -1.
    static SceneInfo GetSceneInfo(const std::string& sceneName);

    // Changing scene

    /// True when a change has begun; otherwise nothing has changed.
    bool ChangeScene(int nextSceneIndex, bool saveRoomData, bool forceReload = false, bool doOverlay = false);
    bool ChangeScene(const std::string& nextSceneName, bool saveRoomData, bool forceReload = false,
                     bool doOverlay = false);
    /// Whether `ChangeScene` would begin. Logs the warnings that it would.
    bool CanChangeScene(int nextSceneIndex, bool forceReload) const;
    bool CanChangeScene(const std::string& nextSceneName, bool forceReload) const;
    void PrepareSceneForExit() { PrepareSceneForExit(false, true, false); }
    virtual void PrepareSceneForExit(bool isInstant, bool saveRoomData, bool doOverlay);
    /// Reloads the current scene as it was authored.
    void ResetCurrentScene();

    void PreloadScene(int nextSceneIndex);
    void PreloadScene(const std::string& nextSceneName);
    /// Lets a scene open that waits for manual activation.
    void ActivateLoadedScene() { completeSceneActivation = true; }
    /// 0 to 1.
    float GetLoadingProgress() const;
    bool IsLoading() const { return isLoading; }

    /// With `forPlayer`, from the current player's record.
    int GetPreviousSceneIndex(bool forPlayer = false) const;
    std::string GetPreviousSceneName(bool forPlayer = false) const;
    int PreviousSceneIndex() const { return previousGlobalSceneIndex; }
    const std::string& PreviousSceneName() const { return previousGlobalSceneName; }

    // What is carried into the next scene

    /// Null forgets the offset.
    void SetRelativePosition(Marker* marker);
    /// Adds the kept offset, once.
    host::Vec3 GetStartPosition(host::Vec3 playerStartPosition);
    void SetTransitionTexture(std::shared_ptr<host::Texture> texture) { textureOnTransition = std::move(texture); }
    std::shared_ptr<host::Texture> GetAndResetTransitionTexture() { return std::move(textureOnTransition); }

    /// Destroys the object at the end of the frame. From now on it is left out of the scene's record.
    void ScheduleForDeletion(host::Object* gameObject);
    bool IsScheduledForDeletion(const host::Object& gameObject) const;

    // Sub-scenes

    bool AddSubScene(int subSceneIndex);
    bool AddSubScene(const std::string& subSceneName);
    bool RemoveScene(int sceneIndex);
    bool RemoveScene(const std::string& sceneName);
    void RegisterSubScene(SubScene* subScene);
    void UnregisterSubScene(SubScene* subScene);
    bool SubScenesAreOpen() const { return !subScenes.empty(); }
    const std::vector<host::Ref<SubScene>>& SubScenes() const { return subScenes; }
    host::Ref<SubScene> GetSubScene(int sceneIndex) const;
    host::Ref<SubScene> GetSubScene(const std::string& sceneName) const;

    // Saved games

    void SaveMainData(MainData& mainData) const;
    void LoadMainData(const MainData& mainData);
    void SavePlayerData(PlayerData& playerData) const;
    void LoadPlayerData(const PlayerData& playerData, bool loadSubScenes = true);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// With a warning for a scene that is not in the build.
    const SceneInfo* RequireScene(int sceneIndex) const;
    const SceneInfo* RequireScene(const std::string& sceneName) const;
    const SceneInfo* FindScene(int sceneIndex) const;
    const SceneInfo* FindScene(const std::string& sceneName) const;
    bool CanChangeTo(const SceneInfo& next, bool forceReload) const;
    /// `byName` tells which of the two `ChangeScene` was asked.
    void BeginChange(const SceneInfo& next, bool byName, bool saveRoomData, bool forceReload, bool doOverlay);
    void LoadLevel(const SceneInfo& next, bool forceReload, bool doOverlay);
    host::Routine LoadAtOnce(SceneInfo next, bool forceReload, bool doOverlay);
    host::Routine LoadInBackground(SceneInfo next, bool doOverlay, float delay);
    host::Routine LoadPreloaded();
    host::Routine LoadLoadingScreen(SceneInfo next, bool doOverlay);
    host::Routine FollowProgress(std::shared_ptr<host::SceneLoad> load);
    static bool CanPreload();
    void BeginPreload(const SceneInfo* next, const std::string& asGiven);
    host::Routine Preload(SceneInfo next);
    void DiscardPreload();
    host::Routine DeleteAtEndOfFrame(host::Ref<host::Object> gameObject);
    void FinishRegistering(SubScene& subScene);
    bool Add(const SceneInfo* scene);
    bool Remove(const SceneInfo* scene, const std::string& asGiven);
    host::Routine CloseAtEndOfFrame(host::Ref<host::Scene> scene);

    void OnInitialiseScene();
    void OnAfterChangeScene(LoadingGame loadingGame);
    void OnActiveSceneChanged(host::Scene* oldScene, host::Scene* newScene);
    void OnSceneLoaded(host::Scene* scene, host::LoadSceneMode mode);
    void OnLoadFailed(int buildIndex);

    std::vector<SceneInfo> buildScenes;
    int previousGlobalSceneIndex = -1;
    std::string previousGlobalSceneName;
    std::vector<host::Ref<SubScene>> subScenes;
    host::Vec3 relativePosition{0};
    std::shared_ptr<host::SceneLoad> preloadAsync;
    int preloadSceneIndex = -1;
    std::string preloadSceneName;
    host::RoutineHandle preloadCoroutine;
    std::shared_ptr<host::Texture> textureOnTransition;
    bool isLoading = false;
    float loadingProgress = 0;
    host::Vec2 simulatedCursorPositionOnExit{-1};
    bool completeSceneActivation = false;
    std::vector<host::Ref<host::Object>> doomed_;
    std::vector<host::Ref<host::Scene>> wokenScenes_;
    std::set<int> openingScenes_;
};

}  // namespace PW
