/*
 * Moves a player's record between scenes and brings the player's presence in line with it. A move
 * first shifts the current scene into the previous one, then either takes position and camera from
 * a PlayerStart at once or, if the target is not the current scene, leaves the request in the two
 * temp fields. UpdateFromTempPosition carries out that request later. Spawning and removal read
 * only the record's scene, so the record has to be moved before UpdatePresenceInScene is called.
 */
#include "persistence/player_data.h"

#include "cameras/camera.h"
#include "characters/player.h"
#include "characters/player_prefab.h"
#include "characters/player_start.h"
#include "core/engine_version_handler.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/scene_settings.h"
#include "core/settings_manager.h"
#include "persistence/save_system.h"
#include "persistence/scene_changer.h"
#include "persistence/serializer.h"
#include "persistence/sub_scene.h"

namespace PW {

// With current 3 and previous 1, a move to 5 gives current 5 and previous 3. A second move to 5
// changes nothing; without the test, previous would become 5 too and the real origin would be
// lost.
void PlayerData::UpdateCurrentAndShiftPrevious(int newSceneIndex) {
    if (newSceneIndex != currentScene) previousScene = std::exchange(currentScene, newSceneIndex);
}

void PlayerData::UpdateCurrentAndShiftPrevious(const std::string& newSceneName) {
    if (newSceneName != currentSceneName) previousSceneName = std::exchange(currentSceneName, newSceneName);
}

bool PlayerData::IsInCurrentScene() const {
    return SceneChanger::ReferencesScenesByName() ? currentSceneName == SceneChanger::CurrentSceneName()
                                                  : currentScene == SceneChanger::CurrentSceneIndex();
}

// Each of these keeps the index and the name in step, since the settings choose which is read.

void PlayerData::UpdatePosition(int newSceneIndex, TeleportPlayerStartMethod teleportPlayerStartMethod,
                                int playerStartID) {
    UpdateCurrentAndShiftPrevious(newSceneIndex);
    UpdateCurrentAndShiftPrevious(KickStarter::sceneChanger()->IndexToName(newSceneIndex));
    OnUpdatePosition(newSceneIndex == SceneChanger::CurrentSceneIndex(), teleportPlayerStartMethod, playerStartID);
}

void PlayerData::UpdatePosition(const std::string& newSceneName, TeleportPlayerStartMethod teleportPlayerStartMethod,
                                int playerStartID) {
    UpdateCurrentAndShiftPrevious(newSceneName);
    UpdateCurrentAndShiftPrevious(host::Scenes::BuildIndexOf(newSceneName));
    OnUpdatePosition(newSceneName == SceneChanger::CurrentSceneName(), teleportPlayerStartMethod, playerStartID);
}

void PlayerData::UpdatePosition(TeleportPlayerStartMethod teleportPlayerStartMethod, PlayerStart* playerStart) {
    UpdateCurrentAndShiftPrevious(SceneChanger::CurrentSceneIndex());
    UpdateCurrentAndShiftPrevious(SceneChanger::CurrentSceneName());
    // Drops any waiting placement, even if no start is found below, so an older request cannot
    // move the player afterwards.
    tempPlayerStart = 0;
    UpdatePositionFromPlayerStart(ChooseStart(teleportPlayerStartMethod, playerStart, KickStarter::sceneSettings()));
}

PlayerStart* PlayerData::ChooseStart(TeleportPlayerStartMethod method, PlayerStart* enteredHere,
                                     const SceneSettings* scene) const {
    // The given start needs no scene settings, so this comes before the null test. The result may
    // be null, and callers have to allow for that.
    if (method == TeleportPlayerStartMethod::EnteredHere) return enteredHere;
    if (!scene) return nullptr;
    return method == TeleportPlayerStartMethod::BasedOnPrevious ? scene->GetPlayerStart(playerID)
                                                                : scene->defaultPlayerStart;
}

void PlayerData::OnUpdatePosition(bool inScene, TeleportPlayerStartMethod method, int playerStartID) {
    const bool isGiven = method == TeleportPlayerStartMethod::EnteredHere;
    if (!inScene) {
        tempTeleportPlayerStartMethod = method;
        // The stored position stays as it was while the placement waits. The two methods that
        // choose by scene have no ID to keep, so -1 marks the request as pending, since 0 would
        // mean none.
        tempPlayerStart = isGiven ? playerStartID : -1;
        return;
    }

    tempPlayerStart = 0;
    // The ID lookup matters only for EnteredHere; ChooseStart ignores its result for the other
    // methods. If no start is found, the old coordinates remain and a warning is logged.
    if (auto* start =
            ChooseStart(method, ConstantID::GetComponent<PlayerStart>(playerStartID), KickStarter::sceneSettings())) {
        UpdatePositionFromPlayerStart(start);
    } else if (isGiven && playerStartID != 0) {
        PWDebug::LogWarning(
            fmt::format("Cannot find PlayerStart with Constant ID = {} for Player ID = {} in the current scene.",
                        playerStartID, playerID));
    } else {
        PWDebug::LogWarning(
            fmt::format("Cannot find suitable PlayerStart for Player ID = {} in the current scene", playerID));
    }
}

void PlayerData::UpdateFromTempPosition(Player* sceneInstance) {
    if (tempPlayerStart == 0) return;
    // A persistent object is not tied to the scene being entered, so it is treated like a missing
    // instance and the current scene is searched instead.
    const auto* object =
        sceneInstance && !sceneInstance->GetObject().IsPersistent() ? &sceneInstance->GetObject() : nullptr;
    const auto scene = object ? object->GetScene() : SceneChanger::CurrentScene();
    const auto settings =
        object ? EngineVersionHandler::GetSceneSettingsOfGameObject(object) : KickStarter::sceneSettings();
    // For a pending value of -1 the method is never EnteredHere, so the lookup result goes unused.
    // If no start turns up, tempPlayerStart keeps its value and a later call tries again.
    UpdatePositionFromPlayerStart(ChooseStart(
        tempTeleportPlayerStartMethod, ConstantID::GetComponent<PlayerStart>(tempPlayerStart, *scene), settings));
}

void PlayerData::UpdatePositionFromPlayerStart(PlayerStart* playerStart) {
    if (!playerStart) return;
    // Cleared only once a start is known, which is what keeps an unfulfilled placement waiting.
    tempPlayerStart = 0;
    playerLocX = playerStart->Position().x;
    playerLocY = playerStart->Position().y;
    playerLocZ = playerStart->Position().z;
    playerRotY = playerStart->ForwardAngle();

    auto camera = playerStart->cameraOnStart;
    const auto scene = KickStarter::sceneSettings();
    // A start without a camera of its own borrows the one from the scene's default start.
    if (!camera && scene && scene->defaultPlayerStart) camera = scene->defaultPlayerStart->cameraOnStart;
    gameCamera = Serializer::GetConstantID(camera.Get(), false);
    // The camera is stored by its ConstantID, and 0 means there is none to store. The position has
    // been updated by now, so only the camera is left unset.
    if (gameCamera != 0) return;
    const auto reason = camera ? fmt::format("{} has no", camera->ToString())
                               : fmt::format("PlayerStart {} has no Camera On Start with a", playerStart->Name());
    PWDebug::LogWarning(
        fmt::format("Cannot set Player ID = {}'s active camera because {} ConstantID component.", playerID, reason),
        playerStart);
}

void PlayerData::CopyPosition(const PlayerData& playerData) {
    // The previous scene comes from this record's own last scene, not from the other record's
    // previous one.
    UpdateCurrentAndShiftPrevious(playerData.currentScene);
    UpdateCurrentAndShiftPrevious(playerData.currentSceneName);
    playerLocX = playerData.playerLocX;
    playerLocY = playerData.playerLocY;
    playerLocZ = playerData.playerLocZ;
    playerRotY = playerData.playerRotY;
    tempPlayerStart = 0;
    gameCamera = 0;
}

void PlayerData::UpdatePresenceInScene() {
    const auto entry = KickStarter::settingsManager()->GetPlayerPrefab(playerID);
    if (!entry) return;
    // The active player is spawned whatever scene its record names; other players take this path
    // only if their record names the current scene.
    if (playerID == KickStarter::saveSystem()->CurrentPlayerID() || IsInCurrentScene())
        return entry->SpawnInScene(false);

    const auto sceneChanger = KickStarter::sceneChanger();
    const auto subScene = SceneChanger::ReferencesScenesByName() ? sceneChanger->GetSubScene(currentSceneName)
                                                                 : sceneChanger->GetSubScene(currentScene);
    // A player elsewhere can still be present if its scene is open as a sub-scene; otherwise it is
    // removed.
    subScene ? entry->SpawnInScene(*subScene->GetObject().GetScene()) : entry->RemoveFromScene();
}

void PlayerData::SpawnIfFollowingActive() {
    // Only an inactive player that follows the player across scenes, and is not here yet, goes on.
    if (playerID == KickStarter::saveSystem()->CurrentPlayerID() || !followTargetIsPlayer || !followAcrossScenes ||
        IsInCurrentScene())
        return;
    // The order counts: the old path is dropped, the record is moved here, and only then does the
    // presence update see the current scene and spawn the player. The start ID of 0 is unused, as
    // BasedOnPrevious asks the scene settings.
    ClearPathData();
    UpdatePosition(SceneChanger::CurrentSceneIndex(), TeleportPlayerStartMethod::BasedOnPrevious, 0);
    UpdatePresenceInScene();
}

void PlayerData::ClearPathData() {
    playerPathData.clear();
    playerActivePath = 0;
    lastPlayerActivePath = 0;
}

}  // namespace PW
