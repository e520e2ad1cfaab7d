/*
 * Runs the character that the user controls: each frame it handles jumping, hotspot detection and
 * path walking, and it also locks movement to a path, tilts the first-person view, and saves and
 * restores the character's state. Much depends on whether this instance is the one
 * `KickStarter::player()` returns: only then do input and gameplay state steer it, and otherwise
 * it is updated as an NPC. A locked path is held in `lockedPath` together with its type and
 * whether it may be reversed, and releasing it gives the path its type back. Saving and loading go
 * through a temporary `NPCData`, so that the shared character code serves players too.
 */
#include "characters/player.h"
#include "host/objects/fields.h"

#include "cameras/first_person_camera.h"
#include "characters/anim_engine.h"
#include "characters/follow_sorting_map.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/scene_settings.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "host/objects/scene.h"
#include "host/objects/time.h"
#include "host/physics2d/collider2d.h"
#include "host/physics3d/body3d.h"
#include "host/physics3d/collider3d.h"
#include "host/physics3d/physics3d.h"
#include "host/render/mesh.h"
#include "interaction/detect_hotspots.h"
#include "interaction/hotspot.h"
#include "interaction/player_input.h"
#include "interaction/player_interaction.h"
#include "inventory/runtime_inventory.h"
#include "persistence/level_storage.h"
#include "persistence/npc_data.h"
#include "persistence/player_data.h"
#include "persistence/save_system.h"
#include "persistence/scene_changer.h"
#include "speech_sound/dialog.h"

namespace PW {

namespace {

// Without a settings manager this is false, so a caller that has seen it return true may use the
// settings without testing them again.
bool IsDirectOrFirstPerson() {
    const auto settings = KickStarter::settingsManager();
    return settings && (settings->movementMethod == MovementMethod::Direct ||
                        settings->movementMethod == MovementMethod::FirstPerson);
}

bool InGameplay() {
    const auto stateHandler = KickStarter::stateHandler();
    return stateHandler && stateHandler->IsInGameplay();
}

/// The fields of a player's record that hold what it saves as any character does, each beside the
/// field of a character's record that `SaveCharacter` and `LoadCharacter` use for it.
template <class Visit>
void ForEachCharacterField(PlayerData& player, NPCData& character, Visit visit) {
    // The visitor gets the player's field first and the character's second, and decides which way
    // to copy: `SaveData` writes the first, `LoadData` the second. A pair added here is therefore
    // both saved and loaded, while a field left out has to be copied by hand in both methods, as
    // the walk and run speeds are.
    visit(player.playerWalkSound, character.walkSound);
    visit(player.playerRunSound, character.runSound);
    visit(player.playerPortraitGraphic, character.portraitGraphic);
    visit(player.playerSpeechLabel, character.speechLabel);
    visit(player.playerDisplayLineID, character.displayLineID);
    visit(player.inCustomCharState, character.inCustomCharState);
    visit(player.playerLockDirection, character.lockDirection);
    visit(player.playerSpriteDirection, character.spriteDirection);
    visit(player.playerLockScale, character.lockScale);
    visit(player.playerSpriteScale, character.spriteScale);
    visit(player.playerLockSorting, character.lockSorting);
    visit(player.playerSortingOrder, character.sortingOrder);
    visit(player.playerSortingLayer, character.sortingLayer);
    visit(player.followSortingMap, character.followSortingMap);
    visit(player.customSortingMapID, character.customSortingMapID);
    visit(player.playerTargetNode, character.targetNode);
    visit(player.playerPrevNode, character.prevNode);
    visit(player.playerPathData, character.pathData);
    visit(player.playerIsRunning, character.isRunning);
    visit(player.playerActivePath, character.pathID);
    visit(player.playerPathAffectY, character.pathAffectY);
    visit(player.lastPlayerActivePath, character.lastPathID);
    visit(player.lastPlayerTargetNode, character.lastTargetNode);
    visit(player.lastPlayerPrevNode, character.lastPrevNode);
    visit(player.followTargetID, character.followTargetID);
    visit(player.followTargetIsPlayer, character.followTargetIsPlayer);
    visit(player.followFrequency, character.followFrequency);
    visit(player.followDistance, character.followDistance);
    visit(player.followDistanceMax, character.followDistanceMax);
    visit(player.followFaceWhenIdle, character.followFaceWhenIdle);
    visit(player.followRandomDirection, character.followRandomDirection);
    visit(player.isHeadTurning, character.isHeadTurning);
    visit(player.headTargetID, character.headTargetID);
    visit(player.headTargetX, character.headTargetX);
    visit(player.headTargetY, character.headTargetY);
    visit(player.headTargetZ, character.headTargetZ);
    visit(player.leftHandIKState, character.leftHandIKState);
    visit(player.rightHandIKState, character.rightHandIKState);
    visit(player.spriteDirectionData, character.spriteDirectionData);
}

}  // namespace

void Player::Describe(host::Type<Player>& type) {
    type.About("The player character: the settings' player template carries one.");
    type.Base<NPC>();
    PW_FIELDS(type, id, jumpAnim, hotspotDetector, autoSyncHotspotState, toggleRun, runningLocked, upMovementLocked,
              downMovementLocked, leftMovementLocked, rightMovementLocked, freeAimLocked, jumpingLocked,
              lockHotspotHeadTurning);
    // The wrapper drops the result of `Jump`. The one for `SetTilt` picks the overload that takes
    // an angle and makes the change gradual, not instant.
    type.Operation("Jump", [](Player& player) { player.Jump(); })
        .Operation("Hide", [](Player& player) { player.Hide(); })
        .Operation("Show", [](Player& player) { player.Show(); })
        .Operation("RemoveFromScene", &Player::RemoveFromScene)
        .Operation("ReverseDirectPathDirection", &Player::ReverseDirectPathDirection)
        .Operation("CancelPathfindRecalculations", &Player::CancelPathfindRecalculations)
        .Operation("SetHotspotHeadTurnLock", &Player::SetHotspotHeadTurnLock)
        .Operation("SetTilt", [](Player& player, float pitch) { player.SetTilt(pitch, false); });
    type.About("id", "its identifier among the settings' players; -1 for none")
        .About("jumpAnim", "the clip played for a jump, with a 3D animation engine")
        .About("hotspotDetector", "the region that finds hotspots near it; by default the first among its children")
        .About("autoSyncHotspotState", "its own hotspots are off while it is the active player")
        .About("toggleRun",
               "flipped by the ToggleRun input: while true, direct movement runs unless the run input is held")
        .About("runningLocked", "whether it may walk and run, must walk, must run, or keeps as it is")
        .About("upMovementLocked", "direct input cannot move it up")
        .About("downMovementLocked", "direct input cannot move it down")
        .About("leftMovementLocked", "direct input cannot move it left")
        .About("rightMovementLocked", "direct input cannot move it right")
        .About("freeAimLocked", "free aim does not turn it")
        .About("jumpingLocked", "it cannot jump")
        .About("lockHotspotHeadTurning", "it does not turn its head towards hotspots");
}

// Waking and enabling

void Player::OnWake() {
    skinnedMeshRenderers = GetComponentsInChildren<host::MeshRenderer>(true);
    // A detector that was assigned beforehand is kept; the children are searched only without one.
    if (!hotspotDetector) hotspotDetector = GetComponentInChildren<DetectHotspots>(true);
    firstPersonCamera = GetComponentInChildren<FirstPersonCamera>(true);
    NPC::OnWake();
}

void Player::OnEnable() {
    Char::OnEnable();
    // `OnDisable` undoes this subscription, so that a disabled player is not told of player
    // changes.
    EventManager::OnSetPlayer().Subscribe(this, &Player::OnSetPlayer);
    // The hotspots are brought in line at once, without waiting for the next change of player.
    AutoSyncHotspot();
}

void Player::OnDisable() {
    Char::OnDisable();
    EventManager::OnSetPlayer().UnsubscribeAll(this);
}

// The active player's own hotspots are turned off and those of an inactive player turned on, so
// this has to run again whenever the active player changes. Nothing is touched unless
// `autoSyncHotspotState` is set.
void Player::AutoSyncHotspot() {
    if (!autoSyncHotspotState) return;
    const bool isActive = IsActivePlayer();
    for (const auto& hotspot : GetComponentsInChildren<Hotspot>(true)) {
        if (isActive) {
            hotspot->TurnOff();
        } else {
            hotspot->TurnOn();
        }
    }
}

// Identity

bool Player::IsActivePlayer() const { return KickStarter::player().Get() == this; }

bool Player::CanBeDirectControlled() const {
    const auto stateHandler = KickStarter::stateHandler();
    if (!stateHandler || stateHandler->gameState() != GameState::Normal || !IsDirectOrFirstPerson()) return false;
    // One locked direction is enough to make this false, whereas `AllDirectionsLocked` needs all
    // four. With only left locked, both methods return false.
    return !upMovementLocked && !downMovementLocked && !leftMovementLocked && !rightMovementLocked;
}

bool Player::AllDirectionsLocked() const {
    return upMovementLocked && downMovementLocked && leftMovementLocked && rightMovementLocked;
}

bool Player::IsMovingToHotspot() const {
    const auto interaction = KickStarter::playerInteraction();
    return IsActivePlayer() && interaction && interaction->GetHotspotMovingTo();
}

// Giving an identifier is more than a label: if the save system has a record for it, `LoadData`
// runs and can move the player and replace its state. The field is set first, so that the record
// is looked up and loaded under the new identifier.
void Player::SetID(int newID) {
    id = newID;
    const auto settings = KickStarter::settingsManager();
    // -1 stands for no identifier and does not warn; only values below it count as local players.
    if (id < -1 && settings && settings->playerSwitching == PlayerSwitching::Allow)
        PWDebug::LogWarning(
            "The use of 'in-scene' local Players is not recommended when Player-switching is enabled - "
            "consider using the 'Player: Switch' Action to change Player instead.",
            this);
    if (const auto saveSystem = KickStarter::saveSystem()) {
        if (const auto record = saveSystem->FindPlayerData(id)) LoadData(*record);
    }
}

// Copies this object, gives the copy the same name and then its identifier, which may load a saved
// record. Null is returned when no copy could be made or it carries no `Player`.
host::Ref<Player> Player::SpawnFromPrefab(int _ID) const {
    const auto object = GetObject().Instantiate();
    if (!object) return nullptr;
    object->SetName(GetObject().Name());
    const auto instance = object->GetComponent<Player>();
    if (!instance) return nullptr;
    instance->SetID(_ID);
    if (_ID < 0) {
        const auto scene = object->GetScene();
        PWDebug::Log(
            "Spawned instance of Player '" + object->Name() + "' into scene " + (scene ? scene->Name() : "") + ".",
            instance.Get());
    } else {
        PWDebug::Log("Spawned instance of Player '" + object->Name() + "'.", instance.Get());
    }
    // Listeners are told last, so they see the instance with its name, identifier and any saved
    // state in place.
    EventManager::Call_OnPlayerSpawn(instance);
    return instance;
}

void Player::RemoveFromScene() {
    // Listeners are told, and speech ended, while the player is still whole.
    EventManager::Call_OnPlayerRemove(this);
    if (const auto dialog = KickStarter::dialog()) dialog->EndSpeechByCharacter(this);
    // Held objects are released before the renderers and colliders below the player are gathered
    // and switched.
    ReleaseHeldObjects();
    for (const auto& renderer : GetComponentsInChildren<host::Renderer>(true)) renderer->SetEnabled(false);
    // Deletion may only be scheduled, so until then the object is hidden and its colliders, as
    // triggers, no longer block anything.
    for (const auto& collider : GetComponentsInChildren<host::Collider3D>(true)) collider->isTrigger = true;
    for (const auto& collider : GetComponentsInChildren<host::Collider2D>(true)) collider->isTrigger = true;
    isBeingRemoved_ = true;
    if (const auto sceneChanger = KickStarter::sceneChanger()) {
        sceneChanger->ScheduleForDeletion(&GetObject());
    } else {
        GetObject().Destroy();
    }
}

// When switching is allowed, an inactive player's items come from the save system by `id`, because
// the runtime inventory holds those of the active one. In all other cases the runtime inventory is
// used. The result is null when the manager that is needed does not exist.
std::shared_ptr<InvCollection> Player::Inventory() const {
    const auto settings = KickStarter::settingsManager();
    if (settings && settings->playerSwitching == PlayerSwitching::Allow && !IsActivePlayer()) {
        if (const auto saveSystem = KickStarter::saveSystem()) return saveSystem->GetItemsFromPlayer(id);
        return nullptr;
    }
    const auto inventory = KickStarter::runtimeInventory();
    return inventory ? inventory->PlayerInvCollection() : nullptr;
}

void Player::SetMeshesVisible(bool visible) {
    for (const auto& renderer : skinnedMeshRenderers) {
        // The list was gathered when the player woke, so an entry may have been destroyed since.
        if (renderer) renderer->SetEnabled(visible);
    }
}

// The frame

void Player::_Update() {
    if (!IsActivePlayer()) {
        NPC::_Update();
        return;
    }
    const auto stateHandler = KickStarter::stateHandler();
    if (firstPersonCamera && stateHandler && !stateHandler->AreCamerasDisabled()) firstPersonCamera->_UpdateFPCamera();
    // The jump comes before the landing test below, which relies on `prepareToJump` having been
    // set in this same call.
    if (WantsToJump()) Jump();
    if (hotspotDetector) hotspotDetector->_Update();

    if (!activePath || pausePath) {
        // A player left moving without a path, for instance when a cutscene takes over from direct
        // control, is slowed down here. A paused game is left out, so that the movement can go on
        // afterwards.
        if (charState == CharState::Move && !activePath && stateHandler && !stateHandler->IsInGameplay() &&
            !stateHandler->IsPaused())
            StartDecelerating();
    } else {
        UpdatePathState();
    }
    // In the frame of the jump the player still touches the ground, and `prepareToJump` keeps that
    // from counting as landing. The flag is then cleared, so from the next frame on, touching the
    // ground ends the jump.
    if (isJumping && !prepareToJump && IsGrounded()) isJumping = false;
    prepareToJump = false;
    BaseUpdate();
}

bool Player::WantsToJump() const {
    const auto input = KickStarter::playerInput();
    const auto stateHandler = KickStarter::stateHandler();
    if (!input || !stateHandler || jumpingLocked || motionControl != MotionControl::Automatic) return false;
    return stateHandler->IsInGameplay() && !stateHandler->MovementIsOff() && input->InputGetButtonDown("Jump");
}

void Player::UpdatePathState() {
    // While the character still has to turn, its state is left alone and it does not set off.
    if (WaitToTurnBeforeWalking()) return;
    if (WalksPathUnaided()) charState = CharState::Move;
}

// Tells whether a path is followed without the user's input. A cutscene walks the player along any
// path it is not locked to, and so do point-and-click and no movement method at all. Under the
// other methods a path normally waits for input, except on the way to a hotspot.
bool Player::WalksPathUnaided() const {
    const auto settings = KickStarter::settingsManager();
    const auto stateHandler = KickStarter::stateHandler();
    if (!settings || !stateHandler) return true;
    if (stateHandler->gameState() == GameState::Cutscene && !IsLockedToPath()) return true;
    switch (settings->movementMethod) {
        case MovementMethod::PointAndClick:
        case MovementMethod::None: return true;
        case MovementMethod::StraightToCursor:
            // With a single tap, or with a route that is recalculated regularly, the player walks
            // on by itself; otherwise only the hotspot test below can allow it.
            if (settings->singleTapStraight || settings->pathfindUpdateFrequency > 0) return true;
            break;
        default: break;
    }
    return IsMovingToHotspot();
}

void Player::_FixedUpdate() { Char::_FixedUpdate(); }

void Player::Accelerate() {
    // An inactive player has no input to scale its speed, and an exact approach is left to the
    // base class, so that the stick does not affect the arrival.
    if (!IsActivePlayer() || IsApproachingExactDestination()) {
        Char::Accelerate();
        return;
    }
    float target = GetTargetSpeed();
    const auto settings = KickStarter::settingsManager();
    const auto input = KickStarter::playerInput();
    if (settings && input && settings->movementMethod == MovementMethod::Direct && settings->magnitudeAffectsDirect &&
        InGameplay() && !IsMovingToHotspot())
        target -= (1 - std::min(glm::length(input->GetMoveKeys()), 1.f)) * 0.5f;
    ApproachSpeed(target, acceleration);
}

// False during a cutscene, even on a locked path, since steering needs gameplay.
bool Player::IsSteeredAlongPath() const { return IsActivePlayer() && IsLockedToPath() && InGameplay(); }

// Tank turning and jumping

void Player::TankTurn(float intensity) {
    // The sign of `intensity` chooses the side: positive turns right, negative left. The value
    // stays in `tankTurnFloat` until `StopTankTurning` clears it, which leaves the look direction
    // alone.
    SetLookDirection(TransformRight() * intensity, false);
    tankTurnFloat = intensity;
}

void Player::StopTankTurning() { tankTurnFloat = 0; }

// Returns true only when the jump has really started; a player in the air, or without a usable
// body, gets false and keeps its state. A character controller takes precedence over a rigid body.
bool Player::Jump() {
    if (isJumping || !IsGrounded()) return false;
    const auto settings = KickStarter::settingsManager();
    const float speed = settings ? settings->jumpSpeed : 4.f;
    if (ignoreGravity)
        PWDebug::Log(GetObject().Name() +
                         " is jumping - but 'Ignore gravity?' is enabled in the Player Inspector. Is "
                         "this correct?",
                     this);
    if (_characterController) {
        // The controller falls by gravity times this, so rising at `speed` starts from its share of gravity.
        const float gravity = glm::length(host::Physics3D::Gravity());
        // With a speed of 4 and gravity of 9.81 this is about 0.41, which times gravity is 4
        // again. Without gravity it is 0, which avoids dividing by zero.
        simulatedVerticalSpeed = gravity > 0 ? speed / gravity : 0.f;
        // The first step upwards is made at once: with a fixed step of 0.02 and a speed of 4 it is
        // 0.08 units.
        _characterController->Move(host::Axis::up * speed * host::Time::fixedStep);
    } else if (_rigidbody) {
        // A kinematic body is not moved by its velocity, so setting one would mark a jump that
        // never leaves the ground.
        if (_rigidbody->isKinematic) {
            PWDebug::LogWarning("Player cannot jump without a non-kinematic Rigidbody component.", this);
            return false;
        }
        if (!_collider) PWDebug::LogWarning(GetObject().Name() + " has no Collider component", this);
        // Only the vertical part is replaced, so a running player keeps its horizontal speed.
        _rigidbody->velocity.y = speed;
    } else {
        PWDebug::LogWarning("Player cannot jump without a Rigidbody component.", this);
        return false;
    }
    isJumping = true;
    prepareToJump = true;
    EventManager::Call_OnPlayerJump(this);
    return true;
}

// Locked paths

void Player::EndPath() {
    // The lock goes first, so that the path has its own type back before the base class ends the
    // walk.
    ReleaseLockedPath();
    Char::EndPath(nullptr, true);
}

void Player::ReleaseLockedPath() {
    // Calling this without a lock does nothing, so it may be called more than once.
    if (!lockedPath) return;
    lockedPath->pathType = lockedPathType;
    lockedPath = nullptr;
}

// Takes hold of a path for direct or first-person movement: it chooses a node, records the lock,
// moves the player there if it is to snap, and then sets the path with the next node as target.
// Under any other movement method, or with a null path, nothing changes.
void Player::SetLockedPath(Paths* pathOb, bool canReverse, PathSnapping pathSnapping, int startingNode) {
    if (!IsDirectOrFirstPerson()) {
        PWDebug::LogWarning("Path-constrained player movement is only available with Direct control.", this);
        return;
    }
    if (!pathOb) return;
    const auto settings = KickStarter::settingsManager();
    lockedPath = pathOb;
    lockedPathType = pathOb->pathType;
    // Reversing needs direct control; in first person the request is dropped. The settings exist
    // here, because the test at the top has already read them.
    lockedPathCanReverse = canReverse && settings->movementMethod == MovementMethod::Direct;
    isRunning = pathOb->pathSpeed == PathSpeed::Run;

    int node = 0;
    switch (pathSnapping) {
        case PathSnapping::SnapToStart: node = 0; break;
        case PathSnapping::SnapToNode: node = startingNode; break;
        // Without snapping the player joins at the node nearest to it. On a path without nodes
        // this gives 0, which the test below turns away.
        default: node = pathOb->GetNearestNode(Position()); break;
    }
    if (!pathOb->HasNode(node)) {
        lockedPath = nullptr;
        PWDebug::LogWarning("Cannot lock Player to path '" + pathOb->GetObject().Name() + "' - invalid node index " +
                                std::to_string(node),
                            this);
        return;
    }
    LockToPath(*pathOb, lockedPathCanReverse, lockedPathType);
    if (pathSnapping != PathSnapping::None) {
        const host::Vec3 point = pathOb->nodes[node];
        // When the path does not carry heights, the node's position goes through
        // `GetSmartPosition` before the teleport, so its own height is not taken as it stands.
        Teleport(pathOb->affectY ? point : GetSmartPosition(point));
    }
    const int last = pathOb->NodeCount() - 1;
    // At the end of a path that does not loop, the walker heads for the end itself.
    int target = node + 1;
    // On a path of four nodes, joining at 1 heads for 2. Joining at 3 heads for 0 on a loop and
    // for 3 otherwise, so the target is a valid index in each case.
    if (node >= last) target = lockedPathType == PW_PathType::Loop ? 0 : last;
    SetPath(pathOb, pathOb->pathSpeed, target, node);
    // Set after `SetPath`, so the player takes up the path standing still.
    charState = CharState::Idle;
}

// Only records the lock and does not move the player. The type is passed in, not read from the
// path, so that `LoadData` can put back the saved one, which `ReleaseLockedPath` later returns to
// the path.
void Player::LockToPath(Paths& path, bool canReverse, PW_PathType authoredType) {
    lockedPath = &path;
    lockedPathCanReverse = canReverse;
    lockedPathType = authoredType;
}

void Player::ReverseDirectPathDirection() {
    if (!lockedPathCanReverse || !IsLockedToPath()) return;
    ReverseDirection();
    // Asked after the turn, so the new direction decides which way the player faces its movement.
    if (IsReversing()) {
        SetMoveDirectionAsForward();
    } else {
        SetMoveDirectionAsBackward();
    }
}

// First person

host::Ref<host::Object> Player::GetFirstPersonCamera() const {
    return firstPersonCamera ? host::Ref<host::Object>(&firstPersonCamera->GetObject()) : nullptr;
}

void Player::SetTilt(host::Vec3 lookAtPosition, bool isInstant) {
    if (!firstPersonCamera) return;
    const host::Vec3 offset = lookAtPosition - firstPersonCamera->GetObject().Position();
    const float horizontal = glm::length(host::Vec2(offset.x, offset.z));
    // Looking up is a negative pitch: a point 1 above and 1 ahead gives -45 degrees. A point
    // straight overhead has a horizontal distance of 0 and gives -90, with no division involved.
    SetTilt(-glm::degrees(std::atan2(offset.y, horizontal)), isInstant);
}

void Player::SetTilt(float pitchAngle, bool isInstant) {
    if (firstPersonCamera) firstPersonCamera->SetPitch(pitchAngle, isInstant);
}

bool Player::IsTilting() const { return firstPersonCamera && firstPersonCamera->IsTilting(); }

float Player::GetTilt() const { return firstPersonCamera ? firstPersonCamera->GetTilt() : 0.f; }

void Player::SetHeadTurnTarget(host::Object* _headTurnTarget, host::Vec3 _headTurnTargetOffset, bool isInstant,
                               HeadFacing _headFacing) {
    // The lock concerns hotspots only, and only for the active player; a head target set for
    // another reason still goes through.
    if (IsActivePlayer() && lockHotspotHeadTurning && _headFacing == HeadFacing::Hotspot) {
        // A head already turned to a hotspot is let go, while one turned elsewhere keeps its
        // target.
        if (headFacing == HeadFacing::Hotspot) ClearHeadTurnTarget(isInstant, HeadFacing::Hotspot);
        return;
    }
    Char::SetHeadTurnTarget(_headTurnTarget, _headTurnTargetOffset, isInstant, _headFacing);
}

// Saving

void Player::SaveData(PlayerData& playerData) {
    playerData.playerID = id;
    const host::Vec3 position = GetObject().Position();
    playerData.playerLocX = position.x;
    playerData.playerLocY = position.y;
    playerData.playerLocZ = position.z;
    // Of the rotation only the turn about the vertical axis is kept.
    playerData.playerRotY = host::ToEuler(TransformRotation()).y;
    playerData.playerWalkSpeed = walkSpeedScale;
    playerData.playerRunSpeed = runSpeedScale;

    NPCData common;
    SaveCharacter(common);
    ForEachCharacterField(playerData, common, [](auto& stored, const auto& saved) { stored = saved; });
    playerData.followAcrossScenes = followAcrossScenes;

    playerData.playerLockedPath = IsLockedToPath();
    // This holds whether the path may be reversed, not the direction of travel at the moment;
    // `LoadData` hands it back to `LockToPath` in that sense.
    playerData.playerLockedPathReversing = lockedPathCanReverse;
    // Enumerations are stored by number, here and for the run lock, so reordering their values
    // would change the meaning of existing saves.
    playerData.playerLockedPathType = static_cast<int>(lockedPathType);
    playerData.playerUpLock = upMovementLocked;
    playerData.playerDownLock = downMovementLocked;
    playerData.playerLeftlock = leftMovementLocked;
    playerData.playerRightLock = rightMovementLocked;
    playerData.playerRunLock = static_cast<int>(runningLocked);
    playerData.playerFreeAimLock = freeAimLocked;
    playerData.playerIgnoreGravity = ignoreGravity;
    playerData.playerLockHotspotHeadTurning = lockHotspotHeadTurning;
    if (const auto engine = GetAnimEngine()) engine->SavePlayerData(playerData, *this);
    // A template is not an instance in a scene, so it takes no part in the level's storage,
    // neither here nor in `LoadData`.
    if (!GetObject().IsTemplate()) LevelStorage::SavePlayerData(this, playerData);
}

void Player::LoadData(PlayerData& playerData) {
    // This may change the record, which is why it is not const, and it has to come before the
    // position is read from it.
    playerData.UpdateFromTempPosition(this);
    Teleport(playerData.PlayerPosition());
    SetRotation(playerData.PlayerRotation());
    SetMoveDirectionAsForward();
    walkSpeedScale = playerData.playerWalkSpeed;
    runSpeedScale = playerData.playerRunSpeed;

    NPCData common;
    ForEachCharacterField(playerData, common, [](const auto& stored, auto& loaded) { loaded = stored; });
    // The list of shared fields leaves out the speeds, so they are copied here; otherwise the
    // record passed to `LoadCharacter` would hold defaults in their place.
    common.walkSpeed = playerData.playerWalkSpeed;
    common.runSpeed = playerData.playerRunSpeed;
    // The looks that a player shares with other characters include its clips, which its record keeps apart.
    common.idleAnim = playerData.playerIdleAnim;
    common.walkAnim = playerData.playerWalkAnim;
    common.talkAnim = playerData.playerTalkAnim;
    common.runAnim = playerData.playerRunAnim;
    if (const auto engine = GetAnimEngine()) engine->LoadPlayerData(playerData, *this);

    upMovementLocked = playerData.playerUpLock;
    downMovementLocked = playerData.playerDownLock;
    leftMovementLocked = playerData.playerLeftlock;
    rightMovementLocked = playerData.playerRightLock;
    runningLocked = static_cast<PlayerMoveLock>(playerData.playerRunLock);
    freeAimLocked = playerData.playerFreeAimLock;
    ignoreGravity = playerData.playerIgnoreGravity;
    lockHotspotHeadTurning = playerData.playerLockHotspotHeadTurning;

    LoadCharacter(common, playerData.followAcrossScenes);
    // The lock is restored after `LoadCharacter`, which is given the saved path and its nodes. If
    // that leaves no active path, there is nothing to lock to and the player stays free.
    if (playerData.playerLockedPath && activePath) {
        LockToPath(*activePath, playerData.playerLockedPathReversing,
                   static_cast<PW_PathType>(playerData.playerLockedPathType));
    }
    if (!GetObject().IsTemplate()) LevelStorage::LoadPlayerData(this, playerData);
}

}  // namespace PW
