#pragma once

#include "characters/npc.h"

namespace host {
class MeshRenderer;
}

namespace PW {

class DetectHotspots;
class FirstPersonCamera;
class InvCollection;
struct PlayerData;

enum class PlayerMoveLock { Free, AlwaysWalk, AlwaysRun, NoChange };
enum class PathSnapping { None, SnapToStart, SnapToNode, SnapToNearest };

/// The character that the user controls while it is the active player. Otherwise it behaves as an NPC.
class Player : public NPC {
public:
    static void Describe(host::Type<Player>& type);

    std::shared_ptr<host::AnimationClip> jumpAnim;
    host::Ref<DetectHotspots> hotspotDetector;  ///< By default the first among its children.
    bool autoSyncHotspotState = true;           ///< Its own hotspots are off while it is the active player.
    bool toggleRun = false;

    PlayerMoveLock runningLocked = PlayerMoveLock::Free;
    bool upMovementLocked = false, downMovementLocked = false;
    bool leftMovementLocked = false, rightMovementLocked = false;
    bool freeAimLocked = false;
    bool jumpingLocked = false;
    bool lockHotspotHeadTurning = false;

    bool IsPlayer() const override { return true; }
    bool IsActivePlayer() const override;
    bool CanBeDirectControlled() const override;
    void _Update() override;
    void _FixedUpdate() override;

    /// 0 or more for an entry of the list of players, -1 without player switching, less for one placed in a scene.
    int ID() const { return id; }
    /// Also loads the record of that identifier.
    void SetID(int newID);
    bool IsLocalPlayer() const { return id < -1; }
    host::Ref<Player> SpawnFromPrefab(int _ID) const;
    void RemoveFromScene();
    /// Whether `RemoveFromScene` has been called; its object lasts until the frame ends.
    bool IsBeingRemoved() const { return isBeingRemoved_; }
    bool IsFollowingActivePlayerAcrossScenes() const { return followAcrossScenes && followTargetIsPlayer; }
    std::shared_ptr<InvCollection> Inventory() const;

    bool IsMovingToHotspot() const;
    bool AllDirectionsLocked() const;
    void CancelPathfindRecalculations() { pathfindUpdateTime = -1; }
    bool Jump();
    void TankTurnLeft(float intensity = 1) { TankTurn(-intensity); }
    void TankTurnRight(float intensity = 1) { TankTurn(intensity); }
    void StopTankTurning() override;
    float GetTurnFloat() const override { return tankTurnFloat != 0 ? tankTurnFloat : turnFloat; }
    void ForceTurnFloat(float value) { turnFloat = value; }

    using Char::EndPath;
    void EndPath() override;
    /// From now on the user's input moves it along that path only.
    void SetLockedPath(Paths* pathOb, bool canReverse = false, PathSnapping pathSnapping = PathSnapping::SnapToStart,
                       int startingNode = 0);
    bool IsLockedToPath() const { return lockedPath && lockedPath == activePath; }
    /// Turns round on the locked path, if that is allowed.
    void ReverseDirectPathDirection();

    /// The object that carries its first-person camera.
    host::Ref<host::Object> GetFirstPersonCamera() const;
    host::Ref<FirstPersonCamera> FirstPersonCameraComponent() const { return firstPersonCamera; }
    void SetTilt(host::Vec3 lookAtPosition, bool isInstant);
    void SetTilt(float pitchAngle, bool isInstant);
    bool IsTilting() const;
    float GetTilt() const;

    void SetHeadTurnTarget(host::Object* _headTurnTarget, host::Vec3 _headTurnTargetOffset, bool isInstant,
                           HeadFacing _headFacing = HeadFacing::Manual) override;
    void SetHotspotHeadTurnLock(bool state) { lockHotspotHeadTurning = state; }
    virtual void Hide() { SetMeshesVisible(false); }
    virtual void Show() { SetMeshesVisible(true); }

    /// Works on a template too.
    void SaveData(PlayerData& playerData);
    /// A pending placement at a player start is settled in the record first.
    void LoadData(PlayerData& playerData);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Accelerate() override;
    bool IsSteeredAlongPath() const override;

private:
    void OnSetPlayer(Player* /*player*/) { AutoSyncHotspot(); }
    void AutoSyncHotspot();
    bool WantsToJump() const;
    void UpdatePathState();
    bool WalksPathUnaided() const;
    void TankTurn(float intensity);
    void LockToPath(Paths& path, bool canReverse, PW_PathType authoredType);
    void ReleaseLockedPath();
    void SetMeshesVisible(bool visible);

    /// 0 or more: the entry of the players list that this is; -1: the one player of a game without switching;
    /// below -1: placed in a scene, for that scene alone.
    int id = -1;
    bool isBeingRemoved_ = false;
    host::Ref<Paths> lockedPath;
    bool lockedPathCanReverse = false;
    float tankTurnFloat = 0;
    bool prepareToJump = false;  ///< The jump has been asked of the body, which has not been stepped yet.
    host::Ref<FirstPersonCamera> firstPersonCamera;
    std::vector<host::Ref<host::MeshRenderer>> skinnedMeshRenderers;
};

}  // namespace PW
