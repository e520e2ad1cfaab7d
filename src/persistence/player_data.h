#pragma once

#include <string>
#include <vector>

#include "host/math/math.h"
#include "persistence/script_data.h"

namespace PW {

class Player;
class PlayerStart;
class SceneSettings;

enum class TeleportPlayerStartMethod { SceneDefault, BasedOnPrevious, EnteredHere };

/// Where one player character is, what it carries and how it looks. The record follows the player
/// from scene to scene, and the names and types of its fields are the file format.
struct PlayerData {
    static void Describe(host::Type<PlayerData>& type);

    int playerID = 0;

    int currentScene = -1;
    std::string currentSceneName;
    int previousScene = -1;
    std::string previousSceneName;
    std::string openSubScenes;
    std::string openSubSceneNames;

    float playerLocX = 0;
    float playerLocY = 0;
    float playerLocZ = 0;
    float playerRotY = 0;
    float playerWalkSpeed = 0;
    float playerRunSpeed = 0;

    std::string playerIdleAnim;
    std::string playerWalkAnim;
    std::string playerTalkAnim;
    std::string playerRunAnim;
    std::string playerWalkSound;
    std::string playerRunSound;
    std::string playerPortraitGraphic;
    std::string playerSpeechLabel;
    int playerDisplayLineID = 0;

    int playerTargetNode = 0;
    int playerPrevNode = 0;
    std::string playerPathData;
    bool playerIsRunning = false;
    bool playerLockedPath = false;
    bool playerLockedPathReversing = false;
    int playerLockedPathType = 0;
    int playerActivePath = 0;
    bool playerPathAffectY = false;
    int lastPlayerTargetNode = 0;
    int lastPlayerPrevNode = 0;
    int lastPlayerActivePath = 0;

    bool playerUpLock = false;
    bool playerDownLock = false;
    bool playerLeftlock = false;  ///< Stored saves spell it this way.
    bool playerRightLock = false;
    int playerRunLock = 0;
    bool playerFreeAimLock = false;
    bool playerIgnoreGravity = false;

    bool playerLockDirection = false;
    std::string playerSpriteDirection;
    bool playerLockScale = false;
    float playerSpriteScale = 0;
    bool playerLockSorting = false;
    int playerSortingOrder = 0;
    std::string playerSortingLayer;

    std::string inventoryData;

    bool inCustomCharState = false;
    bool playerLockHotspotHeadTurning = false;
    bool isHeadTurning = false;
    int headTargetID = 0;
    float headTargetX = 0;
    float headTargetY = 0;
    float headTargetZ = 0;

    int gameCamera = 0;
    int lastNavCamera = 0;
    int lastNavCamera2 = 0;
    float mainCameraLocX = 0;
    float mainCameraLocY = 0;
    float mainCameraLocZ = 0;
    float mainCameraRotX = 0;
    float mainCameraRotY = 0;
    float mainCameraRotZ = 0;
    bool isSplitScreen = false;
    bool isTopLeftSplit = false;
    bool splitIsVertical = false;
    int splitCameraID = 0;
    float splitAmountMain = 0;
    float splitAmountOther = 0;
    float shakeIntensity = 0;
    float shakeDuration = 0;
    int shakeEffect = 0;
    float overlayRectX = 0;
    float overlayRectY = 0;
    float overlayRectWidth = 0;
    float overlayRectHeight = 0;

    bool followSortingMap = false;
    int customSortingMapID = 0;

    int activeDocumentID = -1;
    std::string collectedDocumentData;
    std::string lastOpenDocumentPagesData;
    std::string playerObjectivesData;

    int followTargetID = 0;
    bool followTargetIsPlayer = false;
    float followFrequency = 0;
    float followDistance = 0;
    float followDistanceMax = 0;
    bool followFaceWhenIdle = false;
    bool followRandomDirection = false;
    bool followAcrossScenes = false;

    std::string leftHandIKState;
    std::string rightHandIKState;
    std::string spriteDirectionData;
    std::vector<ScriptData> playerScriptData;

    /// A placement that waits for its scene to open: 0 for none, -1 to choose by the method, else a start's identifier.
    int tempPlayerStart = 0;
    TeleportPlayerStartMethod tempTeleportPlayerStartMethod = TeleportPlayerStartMethod::SceneDefault;

    host::Vec3 PlayerPosition() const { return {playerLocX, playerLocY, playerLocZ}; }
    host::Quat PlayerRotation() const { return host::AngleAxis(playerRotY, host::Axis::up); }

    /// Does nothing when the scene is the record's current one.
    void UpdateCurrentAndShiftPrevious(int newSceneIndex);
    void UpdateCurrentAndShiftPrevious(const std::string& newSceneName);
    /// Moves the record to a scene. In one that is not the current scene, the placement waits.
    void UpdatePosition(int newSceneIndex, TeleportPlayerStartMethod teleportPlayerStartMethod, int playerStartID);
    void UpdatePosition(const std::string& newSceneName, TeleportPlayerStartMethod teleportPlayerStartMethod,
                        int playerStartID);
    /// Moves the record to the current scene.
    void UpdatePosition(TeleportPlayerStartMethod teleportPlayerStartMethod, PlayerStart* playerStart);
    void UpdatePositionFromPlayerStart(PlayerStart* playerStart);
    void CopyPosition(const PlayerData& playerData);
    /// Carries out the waiting placement, if there is one.
    void UpdateFromTempPosition(Player* sceneInstance);
    /// Spawns or removes the player, as the record's scene calls for.
    void UpdatePresenceInScene();
    void SpawnIfFollowingActive();
    void ClearPathData();

private:
    void OnUpdatePosition(bool inScene, TeleportPlayerStartMethod method, int playerStartID);
    PlayerStart* ChooseStart(TeleportPlayerStartMethod method, PlayerStart* enteredHere,
                             const SceneSettings* scene) const;
    bool IsInCurrentScene() const;
};

}  // namespace PW
