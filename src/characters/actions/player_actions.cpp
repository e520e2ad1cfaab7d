// The actions of the player: constraints, locked paths, the check, and switching players.
#include <fmt/format.h>

#include "cameras/camera.h"
#include "cameras/main_camera.h"
#include "characters/actions/character_action.h"
#include "characters/player.h"
#include "characters/player_prefab.h"
#include "characters/player_start.h"
#include "core/kick_starter.h"
#include "core/scene_settings.h"
#include "core/settings_manager.h"
#include "host/objects/fields.h"
#include "interaction/player_input.h"
#include "interaction/player_interaction.h"
#include "inventory/runtime_inventory.h"
#include "persistence/constant_id.h"
#include "persistence/player_data.h"
#include "persistence/save_system.h"
#include "persistence/scene_changer.h"

namespace PW {

namespace {

enum class NewPlayerPosition { ReplaceCurrentPlayer, ReplaceNPC, AppearAtMarker, AppearInOtherScene };
enum class OldPlayer { RemoveFromScene, ReplaceWithNPC, ReplaceWithAssociatedNPC };

// The flags mean "locked", so Disabled sets one and Enabled clears it. NoChange matches neither
// test: a flag that is already true stays true, which lets one action alter a single lock and
// leave the others as they were.
void ApplyLock(LockType lock, bool& flag) {
    if (lock == LockType::Disabled) flag = true;
    if (lock == LockType::Enabled) flag = false;
}

// Constrain

class ActionPlayerLock : public Action {
public:
    ActionPlayerLock()
        : Action(ActionCategory::Player, "Constrain",
                 "Locks and unlocks various aspects of Player control. When using Direct or First Person control, "
                 "can also be used to specify a Path object to restrict movement to.") {}

    static void Describe(host::Type<ActionPlayerLock>& type) {
        // The runtime members are left out of this list because AssignValues fills them before the
        // action runs.
        PW_FIELDS(type.Base<Action>(), doUpLock, doDownLock, doLeftLock, doRightLock, doJumpLock, freeAimLock,
                  cursorState, doGravityLock, doHotspotHeadTurnLock, doRunLock, movePath, movePathID,
                  lockedPathCanReverse);
        type.About("doUpLock", "Disabled stops the player moving up, or moving at all under pointer control")
            .About("doDownLock", "Disabled stops the player moving down; pointer control takes doUpLock")
            .About("doLeftLock", "Disabled stops the player moving left; pointer control takes doUpLock")
            .About("doRightLock", "Disabled stops the player moving right; pointer control takes doUpLock")
            .About("doJumpLock", "Disabled stops the player jumping; not with point-and-click movement")
            .About("freeAimLock", "Disabled stops free aiming; first-person movement only")
            .About("cursorState", "Disabled locks the cursor in the middle of the screen, Enabled frees it")
            .About("doGravityLock", "Disabled makes the player ignore gravity, Enabled restores it")
            .About("doHotspotHeadTurnLock", "Disabled stops the player turning its head to hotspots; not in 2D")
            .About("doRunLock", "whether the player may run, always walks or always runs")
            .About("movePath",
                   "a path to lock the player to from its start (direct or first person); none ends its path")
            .About("movePathID", "the path, by its constant id, used before movePath; 0 for none")
            .About("lockedPathCanReverse", "the player may go back along movePath; with direct movement only");
    }

    // With NoChange as the default, a newly made action leaves each of these locks alone. An empty
    // movePath is not neutral in the same way, since Run may then end the path that the player is
    // on.
    LockType doUpLock = LockType::NoChange, doDownLock = LockType::NoChange, doLeftLock = LockType::NoChange,
             doRightLock = LockType::NoChange, doJumpLock = LockType::NoChange, freeAimLock = LockType::NoChange,
             cursorState = LockType::NoChange, doGravityLock = LockType::NoChange,
             doHotspotHeadTurnLock = LockType::NoChange;
    PlayerMoveLock doRunLock = PlayerMoveLock::NoChange;
    host::Ref<Paths> movePath;
    int movePathID = 0;
    bool lockedPathCanReverse = false;

    // Run works with runtimePath and player, not with movePath, so this has to be called before
    // it.
    void AssignValues(const ActionParameters* parameters) override {
        runtimePath = AssignFile(parameters, -1, movePathID, movePath);
        player = AssignPlayer(-1, parameters, -1);
    }

    // Sets the locks first, then deals with the path and last with gravity, all in one call. The
    // movement method and the camera decide which locks are applied, so the same settings can
    // change fewer flags under one control scheme than under another.
    float Run() override {
        const auto settings = KickStarter::settingsManager();
        // Leaving here also skips the cursor change further down, although that step does not need
        // a player.
        if (!player) {
            LogWarning("No Player found!");
            return Finish();
        }
        const MovementMethod method = settings->movementMethod;
        const bool pointer = method == MovementMethod::PointAndClick || method == MovementMethod::Drag ||
                             method == MovementMethod::StraightToCursor;
        // Pointer control has no separate directions: the up setting stands for all four.
        ApplyLock(doUpLock, player->upMovementLocked);
        // Under pointer control the setting for this direction is not read at all. With
        // PointAndClick, doUpLock Disabled and doDownLock Enabled, downMovementLocked still
        // becomes true; with Direct movement the same settings make it false.
        ApplyLock(pointer ? doUpLock : doDownLock, player->downMovementLocked);
        ApplyLock(pointer ? doUpLock : doLeftLock, player->leftMovementLocked);
        ApplyLock(pointer ? doUpLock : doRightLock, player->rightMovementLocked);
        // Only PointAndClick is excluded here, not the whole pointer group: Drag and
        // StraightToCursor still take doJumpLock. When it is excluded, jumpingLocked keeps its
        // earlier value and is not cleared.
        if (method != MovementMethod::PointAndClick) ApplyLock(doJumpLock, player->jumpingLocked);
        if (settings->IsInFirstPerson()) ApplyLock(freeAimLock, player->freeAimLocked);
        // Both conditions must hold. If the settings do not have the player face hotspots, the
        // flag is left as it was, even in a 3D scene.
        if (SceneSettings::GetCameraPerspective() != CameraPerspective::TwoD && settings->playerFacesHotspots)
            ApplyLock(doHotspotHeadTurnLock, player->lockHotspotHeadTurning);

        if (const auto input = KickStarter::playerInput()) {
            // The argument is true for a locked cursor, so it runs opposite to the setting's name:
            // Enabled passes false and Disabled passes true. NoChange makes no call.
            if (cursorState == LockType::Enabled) input->SetInGameCursorState(false);
            if (cursorState == LockType::Disabled) input->SetInGameCursorState(true);
        }
        // This lock has more than two states, so it is stored as it is and not through ApplyLock.
        // NoChange must be filtered out, or it would overwrite the limit that the player already
        // has.
        if (doRunLock != PlayerMoveLock::NoChange) player->runningLocked = doRunLock;

        // A given path wins over whatever path the player is on. It is locked before the move
        // direction is set, and the player is put at its start.
        if (runtimePath) {
            player->SetLockedPath(runtimePath, lockedPathCanReverse, PathSnapping::SnapToStart);
            player->SetMoveDirectionAsForward();
        } else if (player->GetPath()) {
            // Only the four directions count here. A change to jumping, free aim, the cursor or
            // running does not by itself interrupt a player that is finding its way.
            const bool noLockChanges = doUpLock == LockType::NoChange && doDownLock == LockType::NoChange &&
                                       doLeftLock == LockType::NoChange && doRightLock == LockType::NoChange;
            // A player that is finding its way may go on if no direction lock was touched; its
            // gait is then changed at once, as runningLocked alone does not alter isRunning here.
            // For example, AlwaysRun with the four directions at NoChange makes it run on to its
            // goal, while the same action with doLeftLock set to Disabled goes to the other branch
            // and ends the path.
            if (player->IsPathfinding() && noLockChanges) {
                if (doRunLock == PlayerMoveLock::AlwaysWalk) player->isRunning = false;
                if (doRunLock == PlayerMoveLock::AlwaysRun) player->isRunning = true;
            } else {
                // This is also how an action without a path releases a player that an earlier one
                // locked to a path, even if its other settings are all NoChange.
                player->EndPath();
            }
        }
        if (doGravityLock == LockType::Disabled) player->ignoreGravity = true;
        if (doGravityLock == LockType::Enabled) player->ignoreGravity = false;
        return Finish();
    }

private:
    host::Ref<Paths> runtimePath;
    host::Ref<Player> player;
};

// Lock to path

class ActionPlayerLockPath : public Action {
public:
    ActionPlayerLockPath()
        : Action(ActionCategory::Player, "Lock to Path",
                 "Locks the Player to a Path, so that Direct or First Person input moves them along it only.") {}

    static void Describe(host::Type<ActionPlayerLockPath>& type) {
        PW_FIELDS(type.Base<Action>(), unlock, movePath, movePathID, lockedPathCanReverse, pathSnapping, snapNodeIndex);
        type.About("unlock", "it frees the player from the path it is locked to, not locks it")
            .About("movePath", "the path that direct or first-person input moves the player along")
            .About("movePathID", "the path, by its constant id, used before movePath; 0 for none")
            .About("lockedPathCanReverse", "the player may go back along the path; with direct movement only")
            .About("pathSnapping",
                   "where the player is put on it: not moved, its start, snapNodeIndex or its nearest node")
            .About("snapNodeIndex", "the node that the player is put at, with SnapToNode");
    }

    bool unlock = false;
    host::Ref<Paths> movePath;
    int movePathID = 0;
    bool lockedPathCanReverse = false;
    // snapNodeIndex is handed over with each of the choices, but it has a meaning only with
    // SnapToNode.
    PathSnapping pathSnapping = PathSnapping::SnapToStart;
    int snapNodeIndex = 0;

    void AssignValues(const ActionParameters* parameters) override {
        runtimePath = AssignFile(parameters, -1, movePathID, movePath);
        player = AssignPlayer(-1, parameters, -1);
    }

    // Either frees the player or locks it to the resolved path, and finishes in the same call.
    // Unlike the Constrain action, it leaves the direction, jump and run locks alone.
    float Run() override {
        const auto settings = KickStarter::settingsManager();
        // The movement method is tested before the player and before unlock. Under any other
        // method the action therefore does nothing but warn, and that includes a request to
        // unlock.
        if (settings->movementMethod != MovementMethod::Direct &&
            settings->movementMethod != MovementMethod::FirstPerson) {
            LogWarning("The Player can only be locked to a Path when using Direct or First Person movement.");
            return Finish();
        }
        if (!player) {
            LogWarning("No Player found!");
            return Finish();
        }
        if (unlock) {
            // The test keeps unlock from ending a path that the player follows for another reason,
            // such as finding its way to a point.
            if (player->IsLockedToPath()) player->EndPath();
        } else if (runtimePath) {
            // If no path was resolved, this branch is not reached and the player stays as it is,
            // with no warning; an existing lock is not ended either.
            player->SetLockedPath(runtimePath, lockedPathCanReverse, pathSnapping, snapNodeIndex);
            player->SetMoveDirectionAsForward();
        }
        return Finish();
    }

private:
    host::Ref<Paths> runtimePath;
    host::Ref<Player> player;
};

// Check

class ActionPlayerCheck : public ActionCheck {
public:
    ActionPlayerCheck()
        : ActionCheck(ActionCategory::Player, "Check", "Queries which Player prefab is currently being controlled.") {}

    static void Describe(host::Type<ActionPlayerCheck>& type) {
        PW_FIELDS(type.Base<ActionCheck>(), playerID);
        type.About("playerID", "the player, by its id in the settings' players, that must be the active one");
    }

    int playerID = 0;

    // Compares ids, not prefabs or scene objects. Without an active player the result is false for
    // each playerID, and the null test must stay first because the id is read through the pointer.
    bool CheckCondition() override {
        const auto player = KickStarter::player();
        return player && player->ID() == playerID;
    }
};

// Switch

class ActionPlayerSwitch : public Action {
public:
    ActionPlayerSwitch()
        : Action(ActionCategory::Player, "Switch",
                 "Swaps the Player prefab currently controlled by the user. Requires player switching to be "
                 "enabled in the Settings Manager.") {}

    static void Describe(host::Type<ActionPlayerSwitch>& type) {
        PW_FIELDS(type.Base<Action>(), playerID, playerIDParameterID, keepInventory, alwaysSnapCamera,
                  assignScreenOverlay, stopOldMoving, stopNewMoving, takeOldPlayerPosition, newPlayerPosition,
                  oldPlayer, restorePreviousData, chooseNewSceneBy, newPlayerScene, newPlayerSceneName, newPlayerNPC,
                  newPlayerNPC_ID, newPlayerMarker, newPlayerMarker_ID, oldPlayerNPC, oldPlayerNPC_ID);
        type.About("playerID", "the player to switch to, by its id in the settings' players")
            .About("playerIDParameterID", "the list's integer parameter that sets playerID instead; -1 for none")
            .About("keepInventory", "the new player is given the old player's items")
            .About("alwaysSnapCamera", "in the same scene, the camera jumps to the new player's view at once")
            .About("assignScreenOverlay", "going to the new player's scene shows the old scene's last frame over it")
            .About("stopOldMoving", "the old player stops even while it finds its way somewhere")
            .About("stopNewMoving", "in the same scene, the new player stops moving and following")
            .About("takeOldPlayerPosition",
                   "the new player takes the old one's place, and the old one leaves the scene")
            .About("newPlayerPosition", "ReplaceCurrentPlayer sets takeOldPlayerPosition; other values do nothing")
            .About("oldPlayer", "kept for older content; the switch does not act on it")
            .About("restorePreviousData", "kept for older content; the switch does not act on it")
            .About("chooseNewSceneBy", "kept for older content; the new player's scene comes from its record")
            .About("newPlayerScene", "kept for older content; the new player's scene comes from its record")
            .About("newPlayerSceneName", "kept for older content; the new player's scene comes from its record")
            .About("newPlayerNPC", "kept for older content; the switch does not act on it")
            .About("newPlayerNPC_ID", "kept for older content; the switch does not act on it")
            .About("newPlayerMarker", "kept for older content; the switch does not act on it")
            .About("newPlayerMarker_ID", "kept for older content; the switch does not act on it")
            .About("oldPlayerNPC", "kept for older content; the switch does not act on it")
            .About("oldPlayerNPC_ID", "kept for older content; the switch does not act on it");
        // The older form is converted as soon as the fields are loaded, so Run needs to look at
        // takeOldPlayerPosition only.
        type.AfterLoad([](ActionPlayerSwitch& action) { action.UpgradeOlderForm(); });
    }

    int playerID = 0;
    int playerIDParameterID = -1;
    bool keepInventory = false;
    bool alwaysSnapCamera = true;
    bool assignScreenOverlay = false;
    bool stopOldMoving = false;
    bool stopNewMoving = true;
    bool takeOldPlayerPosition = false;
    // The default has to be a value other than ReplaceCurrentPlayer, or loading an action that
    // does not set this field would turn on takeOldPlayerPosition.
    NewPlayerPosition newPlayerPosition = NewPlayerPosition::ReplaceNPC;
    OldPlayer oldPlayer = OldPlayer::RemoveFromScene;
    bool restorePreviousData = false;
    ChooseSceneBy chooseNewSceneBy = ChooseSceneBy::Number;
    int newPlayerScene = 0;
    std::string newPlayerSceneName;
    // Kept for older content; this action does not act on them.
    host::Ref<host::Object> newPlayerNPC;
    int newPlayerNPC_ID = 0;
    host::Ref<host::Object> newPlayerMarker;
    int newPlayerMarker_ID = 0;
    host::Ref<host::Object> oldPlayerNPC;
    int oldPlayerNPC_ID = 0;

    void AssignValues(const ActionParameters* parameters) override {
        // The resolved id is kept in its own member, so a parameter's value does not overwrite
        // playerID. Run and its helpers must use runtimePlayerID throughout.
        runtimePlayerID = AssignInteger(parameters, playerIDParameterID, playerID);
    }

    // Goes through the reasons not to switch before it changes anything, then saves the current
    // player's data and hands over to one of two ways of switching. TakeOldPlace puts the new
    // player where the old one stands; SwitchInPlace goes to where the new player already is.
    float Run() override {
        const auto settings = KickStarter::settingsManager();
        // This exit is silent, unlike the ones below: with switching turned off in the settings,
        // the action simply has no effect.
        if (settings->playerSwitching != PlayerSwitching::Allow) return Finish();
        const auto entry = settings->GetPlayerPrefab(runtimePlayerID);
        if (!entry) {
            LogWarning("Cannot switch Player - no Player prefab is defined.");
            return Finish();
        }
        const auto active = KickStarter::player();
        // Switching to the same player is only logged, not warned about. Without this exit,
        // TakeOldPlace would remove that player from the scene and then clear the scene in its
        // record.
        if (active && active->ID() == runtimePlayerID) {
            Log("Cannot switch Player - already controlling the desired character.");
            return Finish();
        }
        // An id can have an entry in the settings whose prefab is left empty, so this is a
        // separate test from the one for a missing entry.
        if (!entry->playerOb) {
            LogWarning(fmt::format("Cannot switch to an empty Player - no Player prefab is defined for ID {}.",
                                   runtimePlayerID));
            return Finish();
        }
        // A walk towards a hotspot belongs to the player that is about to lose control, so it is
        // called off before the active player changes.
        if (const auto interaction = KickStarter::playerInteraction()) interaction->StopMovingToHotspot();
        const auto saveSystem = KickStarter::saveSystem();
        // Must come before both branches. TakeOldPlace copies the old player's position from its
        // record, so without this save the new player could be placed by outdated data.
        saveSystem->SaveCurrentPlayerData();

        if (takeOldPlayerPosition) {
            TakeOldPlace(*entry);
        } else {
            SwitchInPlace(*entry);
        }
        return Finish();
    }

private:
    // Resetting the field to ReplaceNPC makes the conversion happen once. If takeOldPlayerPosition
    // is later turned off and the action is stored and loaded again, the old value is no longer
    // there to turn it back on.
    void UpgradeOlderForm() {
        if (newPlayerPosition == NewPlayerPosition::ReplaceCurrentPlayer) {
            takeOldPlayerPosition = true;
            newPlayerPosition = NewPlayerPosition::ReplaceNPC;
        }
    }

    // Must run while the old player is still the active one, since it hands on the collection that
    // the runtime inventory holds at that moment. Both ways of switching call it before SetPlayer.
    // Without an inventory or a collection it does nothing.
    void KeepInventory() const {
        if (!keepInventory) return;
        const auto inventory = KickStarter::runtimeInventory();
        if (inventory && inventory->PlayerInvCollection())
            KickStarter::saveSystem()->AssignItemsToPlayer(*inventory->PlayerInvCollection(), runtimePlayerID);
    }

    // The order matters here: the old player leaves the scene, the new player's record takes over
    // its position, and only then is the new player's instance fetched and made active. The camera
    // view is put back at the end.
    void TakeOldPlace(const PlayerPrefab& entry) {
        const auto active = KickStarter::player();
        if (!active) {
            LogWarning("Cannot take the old Player's position because no Player is currently active!");
            return;
        }
        KeepInventory();
        const auto saveSystem = KickStarter::saveSystem();
        const auto mainCamera = KickStarter::mainCamera();
        // The camera is noted before the players change, so that the view can be compared with it
        // and restored afterwards.
        const host::Ref<_Camera> camera = mainCamera ? mainCamera->attachedCamera() : nullptr;
        const auto oldRecord = saveSystem->GetPlayerData(active->ID());
        active->RemoveFromScene();

        if (const auto newRecord = saveSystem->GetPlayerData(runtimePlayerID)) {
            if (const auto sceneChanger = KickStarter::sceneChanger()) sceneChanger->SavePlayerData(*newRecord);
            // The position has to be in the record before UpdatePresenceInScene is called, because
            // that call works from the record.
            if (oldRecord) newRecord->CopyPosition(*oldRecord);
            newRecord->UpdatePresenceInScene();
        }
        if (oldRecord) {
            // An index of -1 and an empty name mean that the player is in no scene, and both are
            // cleared so that it holds whether scenes are referred to by number or by name.
            // SwitchInPlace reads the same values: a later switch back to this player without
            // taking the other's place stops at its warning, unless the record has been given a
            // scene in the meantime. This comes after CopyPosition has read the record.
            oldRecord->currentScene = -1;
            oldRecord->currentSceneName.clear();
        }
        if (const auto instance = entry.GetSceneInstance(true)) {
            KickStarter::SetPlayer(instance);
            // The new player now stands in the old one's place, so a path or a follow order from
            // before would lead it away again. Here this is done regardless of stopNewMoving.
            instance->EndPath();
            instance->StopFollowing();
        }
        // Only acts if the switch changed the attached camera. The camera is moved to its target
        // position first and attached second, so the view does not start from where the camera was
        // last.
        if (mainCamera && camera && mainCamera->attachedCamera() != camera) {
            camera->MoveCameraInstant();
            mainCamera->SetGameCamera(camera);
        }
    }

    // Finds the new player's scene from its record and takes one of three ways out: a warning if
    // there is no scene, a scene change if the scene is not open, or a change of control on the
    // spot if it is.
    void SwitchInPlace(const PlayerPrefab& entry) {
        const auto active = KickStarter::player();
        // The old player is stopped unless it is finding its way and stopOldMoving is off. So with
        // stopOldMoving false, a player on its way to a point walks on after the switch, while one
        // moving under direct control or along another path is stopped.
        if (active && !(!stopOldMoving && active->IsPathfinding())) active->EndPath();
        KeepInventory();

        const auto saveSystem = KickStarter::saveSystem();
        const bool byName = SceneChanger::ReferencesScenesByName();
        const auto record = saveSystem->FindPlayerData(runtimePlayerID);
        const int sceneIndex = record ? record->currentScene : -1;
        const std::string sceneName = record ? record->currentSceneName : std::string();
        // Only the form of reference in use is tested. By number, 0 is a valid scene and -1 is
        // none; by name, an empty string is none. A missing record yields -1 and an empty name, so
        // it fails in both forms, and below this check record is known not to be null.
        const bool hasScene = byName ? !sceneName.empty() : sceneIndex >= 0;
        if (!hasScene) {
            if (!record) {
                LogWarning(fmt::format("Cannot switch to Player ID {} because no save data was found for them.",
                                       runtimePlayerID));
            } else if (byName) {
                LogWarning(fmt::format("Cannot switch to Player ID {} because their current scene name = {}",
                                       runtimePlayerID, sceneName));
            } else {
                LogWarning(fmt::format("Cannot switch to Player ID {} because their current scene index = {}",
                                       runtimePlayerID, sceneIndex));
            }
            return;
        }
        const auto sceneChanger = KickStarter::sceneChanger();
        const bool isCurrent =
            byName ? sceneName == SceneChanger::CurrentSceneName() : sceneIndex == SceneChanger::CurrentSceneIndex();
        // A scene that is open as a sub-scene counts as present, so its player can be taken over
        // without loading anything.
        const bool isSubScene = sceneChanger && (byName ? sceneChanger->GetSubScene(sceneName) != nullptr
                                                        : sceneChanger->GetSubScene(sceneIndex) != nullptr);
        if (!isCurrent && !isSubScene) {
            // The scene change is left to the save system, and this method returns straight after
            // asking for it. keepInventory has been dealt with by then, but stopNewMoving and
            // alwaysSnapCamera are not applied on this way.
            if (active) active->Halt();
            if (byName) {
                saveSystem->SwitchToPlayerInDifferentScene(runtimePlayerID, sceneName, assignScreenOverlay);
            } else {
                saveSystem->SwitchToPlayerInDifferentScene(runtimePlayerID, sceneIndex, assignScreenOverlay);
            }
            return;
        }
        // The record is brought up to date from the open scene before the instance is fetched.
        if (sceneChanger) sceneChanger->SavePlayerData(*record);
        const auto instance = entry.GetSceneInstance(true);
        if (!instance) return;
        KickStarter::SetPlayer(instance);
        if (stopNewMoving) {
            instance->EndPath();
            instance->StopFollowing();
        }
        // Comes after SetPlayer, so that the camera snaps to the view that belongs to the new
        // player and not to the old one's.
        if (alwaysSnapCamera) {
            if (const auto mainCamera = KickStarter::mainCamera()) mainCamera->SnapToAttached();
        }
    }

    int runtimePlayerID = 0;
};

// Teleport inactive

class ActionPlayerTeleportInactive : public Action {
public:
    ActionPlayerTeleportInactive()
        : Action(ActionCategory::Player, "Teleport inactive",
                 "Moves the recorded position of an inactive Player to the current scene.") {}

    static void Describe(host::Type<ActionPlayerTeleportInactive>& type) {
        PW_FIELDS(type.Base<Action>(), playerID, playerIDParameterID, moveToCurrentScene, newTransform,
                  newTransformConstantID, teleportPlayerStartMethod, chooseSceneBy, newSceneName, newSceneIndex);
        type.About("playerID", "the inactive player to move, by its id in the settings' players")
            .About("playerIDParameterID", "the list's integer parameter that sets playerID instead; -1 for none")
            .About("moveToCurrentScene", "it moves the player into this scene, not the one chosen by chooseSceneBy")
            .About("newTransform", "the player start to put it at, with EnteredHere in this scene")
            .About("newTransformConstantID",
                   "the player start, by its constant id, used before newTransform; 0 for none")
            .About("teleportPlayerStartMethod",
                   "the scene's default start, the one for the scene it came from, or newTransform")
            .About("chooseSceneBy", "whether the other scene is given by newSceneIndex or newSceneName")
            .About("newSceneName", "the other scene, by the name of its file without .json")
            .About("newSceneIndex", "the other scene, by its place in game.json");
    }

    int playerID = 0;
    int playerIDParameterID = -1;
    bool moveToCurrentScene = true;
    host::Ref<PlayerStart> newTransform;
    int newTransformConstantID = 0;
    TeleportPlayerStartMethod teleportPlayerStartMethod = TeleportPlayerStartMethod::EnteredHere;
    ChooseSceneBy chooseSceneBy = ChooseSceneBy::Number;
    std::string newSceneName;
    int newSceneIndex = 0;

    void AssignValues(const ActionParameters* parameters) override {
        runtimePlayerID = AssignInteger(parameters, playerIDParameterID, playerID);
        // Resolves the start to an object, which only the move into the current scene uses. A move
        // to another scene hands over the constant id instead.
        runtimePlayerStart = AssignFile(newTransformConstantID, newTransform);
    }

    float Run() override {
        const auto saveSystem = KickStarter::saveSystem();
        if (!saveSystem) return Finish();
        // In this case the scene fields are ignored altogether, including chooseSceneBy.
        if (moveToCurrentScene) {
            saveSystem->MoveInactivePlayerToCurrentScene(runtimePlayerID, teleportPlayerStartMethod,
                                                         runtimePlayerStart);
            return Finish();
        }
        const auto sceneChanger = KickStarter::sceneChanger();
        // The project's way of referring to scenes decides which overload of MoveInactivePlayer is
        // called, while chooseSceneBy only says which field was filled in. If the two differ, the
        // value is converted: with references by name, a choice by Number and newSceneIndex 2, the
        // name comes from IndexToName(2).
        if (SceneChanger::ReferencesScenesByName()) {
            // The condition groups as (chosen by name, or no scene changer). Without a scene
            // changer nothing can be converted, so newSceneName is used as it stands, even if it
            // is empty.
            const std::string name = chooseSceneBy == ChooseSceneBy::Name || !sceneChanger
                                         ? newSceneName
                                         : sceneChanger->IndexToName(newSceneIndex);
            saveSystem->MoveInactivePlayer(runtimePlayerID, name, teleportPlayerStartMethod, newTransformConstantID);
        } else {
            // The mirror case: a choice by Name is turned into an index through NameToIndex, and
            // without a scene changer newSceneIndex is taken unconverted.
            const int index = chooseSceneBy == ChooseSceneBy::Number || !sceneChanger
                                  ? newSceneIndex
                                  : sceneChanger->NameToIndex(newSceneName);
            saveSystem->MoveInactivePlayer(runtimePlayerID, index, teleportPlayerStartMethod, newTransformConstantID);
        }
        return Finish();
    }

private:
    int runtimePlayerID = 0;
    host::Ref<PlayerStart> runtimePlayerStart;
};

}  // namespace

// These two declarations must stay outside the unnamed namespace. Inside it they would declare
// different functions, local to this file, and the calls below would have no definition to link
// to.
void RegisterLookActions(host::TypeRegistry& types);
void RegisterMovementActions(host::TypeRegistry& types);

// The action classes above are local to this file, so registering them is what makes them
// available elsewhere. An action added here needs its own line, or it cannot be created by name.
void RegisterCharacterActions(host::TypeRegistry& types) {
    RegisterLookActions(types);
    RegisterMovementActions(types);
    types.Add<ActionPlayerLock>("ActionPlayerLock");
    types.Add<ActionPlayerLockPath>("ActionPlayerLockPath");
    types.Add<ActionPlayerCheck>("ActionPlayerCheck");
    types.Add<ActionPlayerSwitch>("ActionPlayerSwitch");
    types.Add<ActionPlayerTeleportInactive>("ActionPlayerTeleportInactive");
}

}  // namespace PW
