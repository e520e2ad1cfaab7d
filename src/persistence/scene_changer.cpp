/*
 * Holds what has to survive a scene change and does the work on either side of it.
 * OnInitPersistentEngine fills buildScenes, which the lookups by index and name search.
 * PrepareSceneForExit closes down and stores the old scene; OnInitialiseScene and
 * OnAfterChangeScene settle the new one, and OnLoadFailed takes the game back to the old one if
 * the load fails. The previous scene, the player's offset and the cursor position are kept in
 * members between those calls. Deletions are also queued here, to run at the end of the frame.
 */
#include "persistence/scene_changer.h"

#include "actionlists/action_list.h"
#include "cameras/main_camera.h"
#include "characters/marker.h"
#include "characters/player.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "core/scene_settings.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "host/objects/type.h"
#include "interaction/player_input.h"
#include "inventory/runtime_inventory.h"
#include "menus/player_menus.h"
#include "persistence/level_storage.h"
#include "persistence/save_system.h"
#include "persistence/sub_scene.h"
#include "speech_sound/dialog.h"
#include "speech_sound/sound.h"

namespace PW {

namespace {

// Null without a save system; the callers then answer with -1 or an empty name.
std::shared_ptr<PlayerData> CurrentPlayerRecord() {
    const auto saveSystem = KickStarter::saveSystem();
    return saveSystem ? saveSystem->GetPlayerData(saveSystem->CurrentPlayerID()) : nullptr;
}

void WarnOfUnknownName(const std::string& sceneName) {
    PWDebug::LogWarning(fmt::format("The scene named '{}' was not found in the Build settings.", sceneName));
}

}  // namespace

void SceneChanger::Describe(host::Type<SceneChanger>& type) {
    type.About("Moves the game from one scene to another, and keeps the open sub-scenes.");
    type.Operation("ActivateLoadedScene", &SceneChanger::ActivateLoadedScene)
        .Operation("ResetCurrentScene", &SceneChanger::ResetCurrentScene);
}

// Each event subscribed to here is released in OnDisable. A new handler must be added to both, or
// it would still be called while the component is disabled.
void SceneChanger::OnEnable() {
    wokenScenes_ = host::Scenes::Open();
    EventManager::OnInitialiseScene().Subscribe(this, &SceneChanger::OnInitialiseScene);
    EventManager::OnAfterChangeScene().Subscribe(this, &SceneChanger::OnAfterChangeScene);
    host::Scenes::ActiveChanged().Subscribe(this, &SceneChanger::OnActiveSceneChanged);
    host::Scenes::Loaded().Subscribe(this, &SceneChanger::OnSceneLoaded);
    host::Scenes::LoadFailed().Subscribe(this, &SceneChanger::OnLoadFailed);
}

void SceneChanger::OnDisable() {
    EventManager::OnInitialiseScene().UnsubscribeAll(this);
    EventManager::OnAfterChangeScene().UnsubscribeAll(this);
    host::Scenes::ActiveChanged().UnsubscribeAll(this);
    host::Scenes::Loaded().UnsubscribeAll(this);
    host::Scenes::LoadFailed().UnsubscribeAll(this);
}

void SceneChanger::OnInitPersistentEngine() {
    DiscardPreload();
    previousGlobalSceneIndex = -1;
    previousGlobalSceneName.clear();

    buildScenes.clear();
    int index = 0;
    for (const auto& name : host::Scenes::BuildList()) {
        if (!name.empty()) buildScenes.emplace_back(index, name);
        // Nameless entries are left out but still counted, so that the stored index stays the
        // position in the build list: "A", "", "C" gives A index 0 and C index 2.
        ++index;
    }
    // An empty build list still yields one record, so a lookup of index 0 succeeds.
    if (index == 0) buildScenes.emplace_back(0, "");
}

// The scenes of the build

host::Ref<host::Scene> SceneChanger::CurrentScene() { return host::Scenes::Active(); }

std::string SceneChanger::CurrentSceneName() {
    const auto scene = CurrentScene();
    return scene ? scene->Name() : "";
}

// Gives -1 when no scene is active. CanChangeScene refuses negative indices, so ResetCurrentScene
// then does nothing.
int SceneChanger::CurrentSceneIndex() {
    const auto scene = CurrentScene();
    return scene ? scene->BuildIndex() : -1;
}

bool SceneChanger::ReferencesScenesByName() {
    const auto settings = KickStarter::settingsManager();
    return settings && settings->referenceScenesInSave == ChooseSceneBy::Name;
}

// The pointer leads into buildScenes and is good only until that list is filled again. Code that
// runs over several frames must hold a copy of the record instead.
const SceneInfo* SceneChanger::FindScene(int sceneIndex) const {
    const auto found = std::ranges::find(buildScenes, sceneIndex, &SceneInfo::BuildIndex);
    return found == buildScenes.end() ? nullptr : &*found;
}

// If two scenes share a name, the one earlier in the build list is found.
const SceneInfo* SceneChanger::FindScene(const std::string& sceneName) const {
    const auto found = std::ranges::find(buildScenes, sceneName, &SceneInfo::Filename);
    return found == buildScenes.end() ? nullptr : &*found;
}

const SceneInfo* SceneChanger::RequireScene(int sceneIndex) const {
    const auto* scene = FindScene(sceneIndex);
    if (!scene)
        PWDebug::LogWarning(
            fmt::format("The scene with build index {} was not found in the Build settings.", sceneIndex));
    return scene;
}

const SceneInfo* SceneChanger::RequireScene(const std::string& sceneName) const {
    const auto* scene = FindScene(sceneName);
    if (!scene) WarnOfUnknownName(sceneName);
    return scene;
}

int SceneChanger::NameToIndex(const std::string& sceneName) const {
    const auto name = PWGame::ConvertTokens(sceneName);
    if (const auto* scene = FindScene(name)) return scene->BuildIndex();
    // No warning when scenes are referenced by name and loaded from streamables.
    // ReferencesScenesByName is false without a settings manager, so testing it first keeps the
    // second test from using a null pointer. The 0 returned below is also a valid build index, so
    // a caller cannot tell an unknown name by the result.
    if (!ReferencesScenesByName() || !KickStarter::settingsManager()->loadScenesFromStreamable) WarnOfUnknownName(name);
    return 0;
}

std::string SceneChanger::IndexToName(int sceneIndex) const {
    const auto* scene = FindScene(sceneIndex);
    return scene ? scene->Filename() : "";
}

std::optional<SceneInfo> SceneChanger::GetSceneInfo(int sceneIndex) const {
    const auto* scene = RequireScene(sceneIndex);
    return scene ? std::optional(*scene) : std::nullopt;
}

// Does not look in buildScenes, so a name outside the build gives a record too, where the overload
// by index gives nullopt.
SceneInfo SceneChanger::GetSceneInfo(const std::string& sceneName) { return {-1, sceneName}; }

int SceneChanger::GetPreviousSceneIndex(bool forPlayer) const {
    if (!forPlayer) return previousGlobalSceneIndex;
    const auto record = CurrentPlayerRecord();
    return record ? record->previousScene : -1;
}

std::string SceneChanger::GetPreviousSceneName(bool forPlayer) const {
    if (!forPlayer) return previousGlobalSceneName;
    const auto record = CurrentPlayerRecord();
    return record ? record->previousSceneName : "";
}

void SceneChanger::SaveMainData(MainData& mainData) const {
    mainData.previousSceneIndex = previousGlobalSceneIndex;
    mainData.previousSceneName = previousGlobalSceneName;
}

// Restores only the global pair. The values for a player come from that player's own record, as
// the getters above show.
void SceneChanger::LoadMainData(const MainData& mainData) {
    previousGlobalSceneIndex = mainData.previousSceneIndex;
    previousGlobalSceneName = mainData.previousSceneName;
}

// Leaving and arriving

void SceneChanger::PrepareSceneForExit(bool isInstant, bool saveRoomData, bool doOverlay) {
    if (isInstant) {
        // With an overlay the picture has to stay visible, because TakeOverlay captures the screen
        // only later, when the load routine runs.
        if (const auto mainCamera = KickStarter::mainCamera(); mainCamera && !doOverlay) mainCamera->FadeOut(0);
        if (const auto player = KickStarter::player()) {
            player->EndPath();
            player->Halt();
        }
    }

    if (const auto dialog = KickStarter::dialog()) dialog->KillDialog(true, true);
    for (Sound* sound : KickStarter::stateHandler()->Sounds()) sound->TryDestroy();
    KickStarter::playerMenus()->ClearParents();

    // Stored before the sub-scene list is emptied below, so that anything reading SubScenes()
    // meanwhile still finds the open ones.
    if (saveRoomData) {
        KickStarter::levelStorage()->StoreAllOpenLevelData();
        KickStarter::saveSystem()->SaveNonPlayerData(true);
        KickStarter::saveSystem()->SaveCurrentPlayerData();
    }
    // If the load then fails, OnLoadFailed rebuilds this list from the sub-scenes it finds.
    subScenes.clear();
    if (const auto playerInput = KickStarter::playerInput())
        simulatedCursorPositionOnExit = playerInput->ControllerCursor();
}

void SceneChanger::ResetCurrentScene() {
    // Asked before anything else, because the steps below destroy the player and clear stored
    // data. The reload must be forced, as the scene in question is the active one.
    if (!CanChangeScene(CurrentSceneIndex(), true)) return;
    KickStarter::runtimeInventory()->SetNull();
    KickStarter::runtimeInventory()->RemoveRecipes();
    const auto mainCamera = KickStarter::mainCamera();
    if (mainCamera && KickStarter::settingsManager()->blackOutWhenInitialising) mainCamera->ForceOverlayForFrames(6);
    if (const auto player = KickStarter::player()) player->GetObject().DestroyNow();
    KickStarter::levelStorage()->ClearCurrentLevelData();
    // Passes false for saveRoomData, or leaving the scene would store the level data that was just
    // cleared.
    ChangeScene(CurrentSceneIndex(), false, true);
}

void SceneChanger::OnInitialiseScene() {
    loadingProgress = 0;
    const auto playerInput = KickStarter::playerInput();
    // The stored x starts at -1, so no cursor position is restored before a scene has been left.
    if (playerInput && KickStarter::settingsManager()->inputMethod == InputMethod::KeyboardOrController &&
        simulatedCursorPositionOnExit.x >= 0) {
        playerInput->SetSimulatedCursorPosition(simulatedCursorPositionOnExit);
    }
}

void SceneChanger::OnAfterChangeScene(LoadingGame /*loadingGame*/) {
    // `isLoading` was cleared when this scene became active; if it is set, its start list is already leaving again.
    loadingProgress = 0;
    KickStarter::stateHandler()->IgnoreNavMeshCollisions();
    // A preload whose routine is still running, perhaps waiting for this very change to end, is
    // kept; what a finished one left behind is let go.
    if (!preloadCoroutine.IsRunning()) DiscardPreload();
}

/// The scene's content was wrong, so the game goes on where it was.
void SceneChanger::OnLoadFailed(int buildIndex) {
    openingScenes_.erase(buildIndex);
    if (buildIndex == preloadSceneIndex) DiscardPreload();
    // Clears the flag and stops here if no change was under way, so a failed preload or sub-scene
    // on its own does not disturb the camera or the offset.
    if (!std::exchange(isLoading, false)) return;
    loadingProgress = 0;
    // The offset was meant for the scene that failed; left in place, it would shift the start
    // position in a later one.
    relativePosition = host::Vec3(0);
    subScenes = host::FindAll<SubScene>();
    // Undoes the instant fade-out of PrepareSceneForExit, which would otherwise leave the screen
    // covered.
    if (const auto mainCamera = KickStarter::mainCamera()) mainCamera->FadeIn(0);
}

// Keeps the player's offset from the marker, without the axis the view does not use. Player (5, 1,
// 3) and marker (4, 0, 3) give (1, 1, 0), and (1, 0, 0) when top-down. Without a player the offset
// is zero as well.
void SceneChanger::SetRelativePosition(Marker* marker) {
    relativePosition = host::Vec3(0);
    const auto player = KickStarter::player();
    if (!player || !marker) return;
    relativePosition = player->GetObject().Position() - marker->GetObject().Position();
    if (SceneSettings::IsEngine2D()) relativePosition.z = 0;
    if (SceneSettings::IsTopDown()) relativePosition.y = 0;
}

// With an offset of (1, 0, 0), a start of (10, 0, 2) becomes (11, 0, 2). A second call returns
// (10, 0, 2), since the exchange has zeroed the offset.
host::Vec3 SceneChanger::GetStartPosition(host::Vec3 playerStartPosition) {
    return playerStartPosition + std::exchange(relativePosition, host::Vec3(0));
}

// Deletion

void SceneChanger::ScheduleForDeletion(host::Object* gameObject) {
    if (!gameObject || gameObject->IsTemplate()) return;
    if (const auto list = gameObject->GetComponent<ActionList>(); list && list->AreActionsRunning()) {
        list->Kill();
        PWDebug::LogWarning(fmt::format("The ActionList '{}' is being removed from the scene while running!  Killing "
                                        "it now to prevent hanging.",
                                        list->Name()),
                            list);
    }
    // Listed at once, so that IsScheduledForDeletion answers true during the rest of the frame
    // while the object still exists.
    doomed_.emplace_back(gameObject);
    StartRoutine(DeleteAtEndOfFrame(gameObject));
}

host::Routine SceneChanger::DeleteAtEndOfFrame(host::Ref<host::Object> gameObject) {
    co_await host::EndOfFrame();
    // The object may have been destroyed by other means during the frame, or scheduled twice; the
    // reference is then null.
    if (gameObject) gameObject->DestroyNow();
    // Clears out all dead references, not just the one this routine was started for.
    std::erase_if(doomed_, [](const auto& object) { return !object; });
}

// Objects beneath a scheduled one count too. Entries whose object is already gone are passed over.
bool SceneChanger::IsScheduledForDeletion(const host::Object& gameObject) const {
    return std::ranges::any_of(doomed_, [&](const auto& doomed) { return doomed && gameObject.IsChildOf(doomed); });
}

}  // namespace PW

namespace PW {

void LoadingScreen::Describe(host::Type<LoadingScreen>& type) {
    type.About("Marks the scene that shows while another loads.");
}

}  // namespace PW
