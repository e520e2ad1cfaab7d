// Bodies that are still to be written.
#include "characters/anim_engine.h"
#include "characters/char.h"
#include "characters/follow_sorting_map.h"
#include "characters/footstep_sounds.h"
#include "characters/marker.h"
#include "characters/nav_mesh_base.h"
#include "characters/navigation_engine.h"
#include "characters/navigation_manager.h"
#include "characters/navigation_mesh.h"
#include "characters/npc.h"
#include "characters/paths.h"
#include "characters/player.h"
#include "characters/player_movement.h"
#include "characters/player_prefab.h"
#include "characters/player_start.h"
#include "characters/sorting_map.h"
#include "host/pending.h"

namespace PW {

// `Player::_Update` ends with this call for the active player, once jumping and the path state are
// settled for the frame.
void Char::BaseUpdate() { PW_PENDING; }
// `Player::EndPath` comes here with a null path and `true`, after it has released the path it was
// locked to.
void Char::EndPath(Paths*, bool) { PW_PENDING; }
void NavMeshBase::BaseAwake() { PW_PENDING; }
void Char::ClearExpression() { PW_PENDING; }
// `Player::SetHeadTurnTarget` calls this with `HeadFacing::Hotspot` to drop a hotspot that the
// head may no longer follow.
void Char::ClearHeadTurnTarget(bool, HeadFacing) { PW_PENDING; }
// The pointer may be empty, so callers test it, as `Player::SaveData` and `Player::LoadData` do
// before they let the engine store or read its fields.
std::shared_ptr<AnimEngine> Char::GetAnimEngine() {
    PW_PENDING;
    return animEngine;
}
// -1 is not an index into any list, so it cannot be mistaken for the first expression, which 0
// could be.
int Char::GetExpressionID(std::string_view) const {
    PW_PENDING;
    return -1;
}
int Char::GetLipSyncFrame() const {
    PW_PENDING;
    return 0;
}
float Char::GetMoveSpeed(bool) {
    PW_PENDING;
    return 0;
}
std::string Char::GetName(int) const {
    PW_PENDING;
    return {};
}
// The result refers to the character's own `portraitIcon`: changes made through it stay with the
// character, and it must not be kept beyond the character's life.
CursorIconBase& Char::GetPortrait() {
    PW_PENDING;
    return portraitIcon;
}
// Null stands for having no sprite to draw.
std::shared_ptr<host::Sprite> Char::GetPortraitSprite() {
    PW_PENDING;
    return nullptr;
}
host::Vec2 Char::GetSpeechScreenPosition() const {
    PW_PENDING;
    return {};
}
host::Vec3 Char::GetSpeechWorldPosition() const {
    PW_PENDING;
    return {};
}
void Char::Halt(bool) { PW_PENDING; }
// `Player` needs this to be true to start a jump and again to end one. With a constant true, a
// jump begun in one `_Update` is over in the next.
bool Char::IsGrounded(bool) const {
    PW_PENDING;
    return true;
}
bool Char::IsTurning() const {
    PW_PENDING;
    return false;
}
// The direction comes back unchanged, neither flattened nor normalised.
host::Vec3 Char::LookDirectionAlong(host::Vec3 d) {
    PW_PENDING;
    return d;
}
void Char::MoveAlongPoints(std::vector<host::Vec3>, bool, bool) { PW_PENDING; }
void Char::MoveToPoint(host::Vec3, bool, bool) { PW_PENDING; }
void Char::OnEnterTimeline(host::Director*, int) { PW_PENDING; }
void Char::OnExitTimeline(host::Director*, int) { PW_PENDING; }
void Char::RecalculateActivePathfind() { PW_PENDING; }
// The route is the destination alone, without the starting point.
std::vector<host::Vec3> Char::RouteTo(host::Vec3 p) {
    PW_PENDING;
    return {p};
}
void Char::SetExpression(int) { PW_PENDING; }
void Char::SetLookDirection(host::Vec3, bool) { PW_PENDING; }
void Char::SetRotation(host::Quat) { PW_PENDING; }
void Char::SetSpeechVolume(float) { PW_PENDING; }
// `Player::_Update` calls this for a moving player without a path when the game is neither in
// gameplay nor paused.
void Char::StartDecelerating() { PW_PENDING; }
void Char::StartLipSync(const std::vector<LipSyncShape>&) { PW_PENDING; }
// `Player` relies on this for both loading and snapping to a path; in `Player::LoadData` the
// rotation is set after it.
void Char::Teleport(host::Vec3, bool) { PW_PENDING; }
host::Quat Char::TransformRotation() const {
    PW_PENDING;
    return {};
}
void Char::_LateUpdate() { PW_PENDING; }
bool Char::isTalking() const {
    PW_PENDING;
    return false;
}
void Char::_FixedUpdate() { PW_PENDING; }
// `Player` overrides this and passes on the targets it accepts, with the arguments unchanged.
void Char::SetHeadTurnTarget(host::Object*, host::Vec3, bool, HeadFacing) { PW_PENDING; }
void Char::OnAnimatorIK(int) { PW_PENDING; }
std::string Char::GetTranslatableString(int) const {
    PW_PENDING;
    return {};
}
// `Player::OnEnable` runs this before it subscribes to any event.
void Char::OnEnable() { PW_PENDING; }
void Char::OnStart() { PW_PENDING; }
void Char::OnDisable() { PW_PENDING; }
// `Player::Accelerate` falls back on this for an inactive player and for one approaching an exact
// destination.
void Char::Accelerate() { PW_PENDING; }

void FollowSortingMap::UpdateSortingMap() { PW_PENDING; }
void FollowSortingMap::UpdateRenderers() { PW_PENDING; }
void FollowSortingMap::OnWake() { PW_PENDING; }
void FollowSortingMap::OnEnable() { PW_PENDING; }
void FollowSortingMap::OnStart() { PW_PENDING; }
void FollowSortingMap::OnDisable() { PW_PENDING; }
float Marker::ForwardAngle() const {
    PW_PENDING;
    return 0;
}
host::Quat Marker::Rotation() const {
    PW_PENDING;
    return {};
}
void Marker::OnWake() { PW_PENDING; }
void NPC::LoadData(const NPCData&) { PW_PENDING; }
void NPC::SaveData(NPCData&) { PW_PENDING; }
void NPC::StopFollowing() { PW_PENDING; }
// A player that is not the active one is updated through this too.
void NPC::_Update() { PW_PENDING; }
// `Player::OnWake` calls this last, when its renderers, hotspot detector and first-person camera
// have been looked up.
void NPC::OnWake() { PW_PENDING; }
void NavMeshBase::IgnoreNavMeshCollisions() { PW_PENDING; }
void NavMeshBase::IgnoreNavMeshCollisions(const std::vector<host::Ref<host::Collider3D>>&) { PW_PENDING; }
void NavMeshBase::OnEnable() { PW_PENDING; }
void NavMeshBase::OnStart() { PW_PENDING; }
void NavMeshBase::OnDisable() { PW_PENDING; }
void NavigationManager::OnAwake(NavigationMesh*) { PW_PENDING; }
void NavigationMesh::AddHole(host::PolygonShape2D*) { PW_PENDING; }
void NavigationMesh::RemoveHole(host::PolygonShape2D*) { PW_PENDING; }
void NavigationMesh::TurnOff() { PW_PENDING; }
void NavigationMesh::TurnOn() { PW_PENDING; }
float Paths::GetLengthBetweenNodes(int, int) const {
    PW_PENDING;
    return 0;
}
void Paths::OnWake() { PW_PENDING; }
bool Player::AllDirectionsLocked() const {
    PW_PENDING;
    return false;
}
void Player::LoadData(PlayerData&) { PW_PENDING; }
void Player::RemoveFromScene() { PW_PENDING; }
void Player::SaveData(PlayerData&) { PW_PENDING; }
void Player::SetID(int) { PW_PENDING; }
void Player::SetMeshesVisible(bool) { PW_PENDING; }
host::Ref<Player> Player::SpawnFromPrefab(int) const {
    PW_PENDING;
    return nullptr;
}
bool Player::IsActivePlayer() const {
    PW_PENDING;
    return false;
}
bool Player::CanBeDirectControlled() const {
    PW_PENDING;
    return false;
}
void Player::_Update() { PW_PENDING; }
void Player::_FixedUpdate() { PW_PENDING; }
void Player::StopTankTurning() { PW_PENDING; }
void Player::EndPath() { PW_PENDING; }
void Player::SetHeadTurnTarget(host::Object*, host::Vec3, bool, HeadFacing) { PW_PENDING; }
void Player::OnWake() { PW_PENDING; }
void Player::OnEnable() { PW_PENDING; }
void Player::OnDisable() { PW_PENDING; }
void Player::Accelerate() { PW_PENDING; }
bool Player::IsSteeredAlongPath() const {
    PW_PENDING;
    return false;
}
host::Vec3 PlayerMovement::ClickPoint(host::Vec2, bool) const {
    PW_PENDING;
    return {};
}
void PlayerMovement::UpdatePlayerMovement() { PW_PENDING; }
// False means that no click is held back from movement.
bool PlayerMovement::EngineUIBlocksClick() const {
    PW_PENDING;
    return false;
}
void PlayerPrefab::Describe(host::Type<PlayerPrefab>&) { PW_PENDING; }
// Null means that there is no instance in the scene, so the result has to be tested before use.
host::Ref<Player> PlayerPrefab::GetSceneInstance(bool) const {
    PW_PENDING;
    return nullptr;
}
PlayerPrefab::PlayerPrefab(const std::vector<int>&) { PW_PENDING; }
void PlayerPrefab::RemoveFromScene() const { PW_PENDING; }
void PlayerPrefab::SetInitialPosition(PlayerData&) const { PW_PENDING; }
void PlayerPrefab::SpawnInScene(bool) const { PW_PENDING; }
void PlayerPrefab::SpawnInScene(host::Scene&) const { PW_PENDING; }
bool PlayerStart::MatchesPreviousScene(int) const {
    PW_PENDING;
    return false;
}
void PlayerStart::PlacePlayerAt() { PW_PENDING; }
void SortingMap::UpdateSimilarFollowers() { PW_PENDING; }
void SortingMap::OnEnable() { PW_PENDING; }
void SortingMap::OnStart() { PW_PENDING; }
void SortingMap::OnDisable() { PW_PENDING; }
void FootstepSounds::OnWake() { PW_PENDING; }
void FootstepSounds::OnFrame() { PW_PENDING; }
void AnimEngine::Declare(Char&) { PW_PENDING; }
// Only the target is returned, not the origin. `Paths::RecalculateToCenter` puts the centre in
// front of it, which gives the same two points as when there is no engine.
std::vector<host::Vec3> NavigationEngine::GetPointsArray(host::Vec3, host::Vec3 t, Char*) {
    PW_PENDING;
    return {t};
}
// The point is returned as it came, whatever the two distances are.
host::Vec3 NavigationEngine::GetPointNear(host::Vec3 p, float, float) {
    PW_PENDING;
    return p;
}

// With a null result a character has no animation engine. The parameter names stand in comments
// because neither value is read.
std::shared_ptr<AnimEngine> AnimEngine::Create(AnimationEngine /*kind*/, std::string_view /*customClassName*/) {
    PW_PENDING;
    return nullptr;
}

void Char::StopTurning() { PW_PENDING; }

void Paths::Describe(host::Type<Paths>& /*type*/) { PW_PENDING; }

void Player::Describe(host::Type<Player>& /*type*/) { PW_PENDING; }

}  // namespace PW
