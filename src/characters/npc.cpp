/*
 * Drives a character that can follow another, step aside for the player and be saved and restored.
 * Each frame _Update first looks for room to evade, then runs the follow timer and distance
 * checks, and hands over to BaseUpdate last. Evading and following share isEvadingPlayer and
 * followUpdateTimer, so that a follower is not stopped or called back in the middle of a side
 * step. Saving and loading are split into matching pairs of methods over one NPCData, and the
 * loading order matters.
 */
#include "characters/npc.h"
#include "host/objects/fields.h"

#include "characters/anim_engine.h"
#include "characters/follow_sorting_map.h"
#include "characters/navigation_engine.h"
#include "characters/navigation_manager.h"
#include "characters/player.h"
#include "characters/sorting_map.h"
#include "core/asset_loader.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "core/scene_settings.h"
#include "core/settings_manager.h"
#include "host/objects/time.h"
#include "persistence/constant_id.h"
#include "persistence/npc_data.h"
#include "persistence/serializer.h"

namespace PW {

void NPC::Describe(host::Type<NPC>& type) {
    type.About("A character who is not the player: it speaks, walks and can be followed.");
    type.Base<Char>();
    PW_FIELDS(type, moveOutOfPlayersWay, minPlayerDistance);
    // HideFromView goes through a lambda because a default argument is not part of a method
    // pointer's type.
    type.Operation("StopFollowing", &NPC::StopFollowing)
        .Operation("FollowStop", &NPC::FollowStop)
        .Operation("TurnOn", &NPC::TurnOn)
        .Operation("TurnOff", &NPC::TurnOff)
        .Operation("HideFromView", [](NPC& npc) { npc.HideFromView(); });
    type.About("moveOutOfPlayersWay", "it steps aside when the player comes too near")
        .About("minPlayerDistance", "how near the player may come before it steps aside, in scene units");
}

void NPC::OnWake() {
    if (const auto settings = KickStarter::settingsManager()) {
        LayerOn = host::Layers::Find(settings->hotspotLayer);
        LayerOff = host::Layers::Find(settings->deactivatedLayer);
    }
    _Awake();
}

void NPC::_Update() {
    if (moveOutOfPlayersWay && charState == CharState::Idle) {
        // The flag is dropped on each idle frame and set again only if StayAwayFromPlayer finds a
        // way out, so it lasts for as long as the side step does.
        isEvadingPlayer = false;
        if (!IsMovingAlongPath()) StayAwayFromPlayer();
    }
    if (followTarget) {
        // FollowUpdate winds the timer up again, so the route is renewed once every
        // followFrequency seconds rather than on each frame.
        followUpdateTimer -= host::Time::Delta();
        if (followUpdateTimer <= 0) FollowUpdate(*followTarget);
    }
    // These checks run on every frame of a walk, between the timed updates, so that the character
    // stops or changes pace promptly.
    if (activePath && followTarget) {
        FollowCheckDistance(*followTarget);
        if (followTarget) FollowCheckDistanceMax(*followTarget);
    }
    // This comes before BaseUpdate, which then already sees the Move state in the same frame.
    if (IsMovingAlongPath() && !WaitToTurnBeforeWalking()) charState = CharState::Move;
    BaseUpdate();
}

// Keeping away from the player

std::vector<host::Vec3> NPC::TryNavPoint(host::Vec3 direction, float distance) {
    // Aims a fifth further than the missing distance, so that arriving clears minPlayerDistance
    // with some margin.
    host::Vec3 target = Position() + host::Normalized(direction) * distance * 1.2f;
    if (SceneSettings::ActInScreenSpace()) target = PWGame::GetScreenNavMesh(target);
    auto points = RouteTo(target);
    // An empty result tells the caller to try another direction. A route that ends under 0.6 of
    // minPlayerDistance away is refused as too short to help. With a minimum of 2 the limit is
    // 1.2: a gap of 0.8 asks for 1.2 * 1.2 = 1.44 and passes, while a gap of 1.5 asks for 0.6 and
    // fails if the route ends at its target.
    if (points.empty() || glm::distance(points.back(), Position()) < minPlayerDistance * 0.6f) return {};
    return points;
}

void NPC::StayAwayFromPlayer() {
    const auto player = KickStarter::player();
    // Player is itself a kind of NPC, so the active player can get here and must not flee from
    // itself.
    if (!player || player.Get() == this) return;
    const host::Vec3 away = Position() - player->GetObject().Position();
    const float gap = glm::length(away);
    if (gap >= minPlayerDistance) return;

    // In a 2D scene the floor is the x-y plane, so its perpendiculars lie there too.
    const host::Vec3 side = SceneSettings::IsEngine2D() ? host::Vec3(-away.y, away.x, 0)
                                                        : host::Normalized(glm::cross(away, GetObject().Up()));
    // Tried in order of preference: straight away from the player, to either side, and past the
    // player as a last resort. In 2D an offset of (3, 4) gives the side (-4, 3), which is at right
    // angles to it.
    const std::array<host::Vec3, 4> candidates{away, side, -side, -away};
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // When both stand on the same spot the offset has no length and cannot be normalised into
        // a direction.
        if (host::SqrLength(candidates[i]) < 1e-10f) continue;
        const auto points = TryNavPoint(candidates[i], minPlayerDistance - gap);
        if (points.empty()) continue;
        // Straight back uses the route already found. For the other directions only its end point
        // is kept, and MoveToPoint is given that as the target.
        if (i == 0) {
            MoveAlongPoints(points, false, true);
        } else {
            MoveToPoint(points.back(), false, false);
        }
        isEvadingPlayer = true;
        // Restarting the follow timer gives the side step a full interval before following can
        // plan a new route over it.
        followUpdateTimer = followFrequency;
        return;
    }
}

// Following

void NPC::FollowAssign(Char* _followTarget, bool _followTargetIsPlayer, float _followFrequency, float _followDistance,
                       float _followDistanceMax, bool _faceWhenIdle, bool _followRandomDirection,
                       bool _followAcrossScenes) {
    // With the flag set, the passed target is ignored in favour of the active player, who may be
    // missing; the null check below covers both cases.
    if (_followTargetIsPlayer) _followTarget = KickStarter::player();

    std::string failure;
    if (!_followTarget) {
        failure = "no target was set.";
    } else if (_followFrequency <= 0) {
        failure = "frequency was zero.";
    } else if (_followDistance <= 0) {
        failure = "distance was zero.";
    } else if (_followDistanceMax <= 0) {
        failure = "max distance was zero.";
    }
    // A refused request also ends any following already under way, so the character is never left
    // with a mix of old and new settings.
    if (!failure.empty()) {
        StopFollowing();
        PWDebug::LogWarning("NPC " + GetObject().Name() + " cannot follow because " + failure, this);
        return;
    }

    followTarget = _followTarget;
    followTargetIsPlayer = _followTargetIsPlayer;
    followFrequency = _followFrequency;
    // The first timed update comes one full interval after the call, not at once.
    followUpdateTimer = _followFrequency;
    followDistance = _followDistance;
    followDistanceMax = _followDistanceMax;
    // The midpoint is where a running follower drops back to a walk: distances of 2 and 6 give 4.
    followDistanceMed = (_followDistance + _followDistanceMax) / 2;
    followFaceWhenIdle = _faceWhenIdle;
    followRandomDirection = _followRandomDirection;
    const auto* self = dynamic_cast<const Player*>(this);
    // Kept only for a Player character that follows the active player and whose ID is above -2;
    // for others the request is quietly turned into false.
    followAcrossScenes = _followAcrossScenes && _followTarget == KickStarter::player().Get() && self && self->ID() > -2;
}

void NPC::StopFollowing() {
    // Goes first because FollowStop ends the path only while followTarget is still set.
    FollowStop();
    followTarget = nullptr;
    followTargetIsPlayer = false;
    followFrequency = 0;
    followDistance = 0;
}

void NPC::FollowStop() {
    if (followTarget) EndPath();
}

host::Ref<Char> NPC::GetFollowTarget() const { return followTarget; }

float NPC::DistanceTo(const Char& other) const {
    // Height is left out: 3D scenes measure over x and z, 2D scenes over x and y. A target
    // straight above in a 3D scene is therefore at distance 0.
    const host::Vec3 offset = other.GetObject().Position() - Position();
    if (SceneSettings::IsEngine2D()) return glm::length(host::Vec2(offset));
    return glm::length(host::Vec2(offset.x, offset.z));
}

void NPC::FollowUpdate(Char& target) {
    // Set before the early returns, so that a target already near enough, or a missing path, also
    // waits a full interval before the next timed try.
    followUpdateTimer = followFrequency;
    const float distance = DistanceTo(target);
    if (distance < followDistance) return;
    if (!ownPath) {
        PWDebug::LogWarning("Cannot move a character with no Paths component", this);
        return;
    }
    ownPath->pathType = PW_PathType::ForwardOnly;
    ownPath->affectY = true;

    host::Vec3 goal = target.GetObject().Position();
    if (SceneSettings::ActInScreenSpace()) goal = PWGame::GetScreenNavMesh(goal);
    const auto engine = NavigationManager::ActiveEngine();
    // Picks a spot in the ring between the two follow distances round the target, in place of the
    // target's own position.
    if (followRandomDirection && engine) goal = engine->GetPointNear(goal, followDistance, followDistanceMax);

    // Without a navigation manager the route is a single point, the goal itself.
    const auto points = KickStarter::navigationManager() ? RouteTo(goal) : std::vector<host::Vec3>{goal};
    // Between the two limits the present pace is kept, which stops flicker. With a midpoint of 4
    // and a maximum of 6, a walker starts to run beyond 6, still runs at 5 and walks again below
    // 4.
    bool run = isRunning;
    if (distance > followDistanceMax) {
        run = true;
    } else if (distance < followDistanceMed) {
        run = false;
    }
    MoveAlongPoints(points, run, true);
    // The character is now on a follow route, so FollowCheckDistance may end it again.
    isEvadingPlayer = false;
}

void NPC::FollowCheckDistance(Char& target) {
    const float distance = DistanceTo(target);
    // A character that is evading is usually close to its target, so without the flag its side
    // step would be cut off here.
    if (distance < followDistance && !isEvadingPlayer) {
        // A follower with a random goal finishes its walk to that spot. Facing the target waits
        // until no path is left.
        if (!followRandomDirection) EndPath();
        if (!activePath && followFaceWhenIdle)
            SetLookDirection(LookDirectionAlong(target.GetObject().Position() - Position()), false);
    }
}

void NPC::FollowCheckDistanceMax(Char& target) {
    const float distance = DistanceTo(target);
    // Plans anew without waiting for the timer, but only where FollowUpdate would change the pace:
    // a walker too far behind, or a runner near enough to slow down.
    if ((!isRunning && distance > followDistanceMax) || (isRunning && distance < followDistanceMed))
        FollowUpdate(target);
}

void NPC::HideFromView(const Player* player) {
    // Halt first, so that no path is left to walk the character back. The move is relative, so
    // from (0, 0, 0) it goes to (100, -100, 100), and a second call takes it as far again.
    Halt();
    Teleport(Position() + host::Vec3(100, -100, 100));
    if (player)
        PWDebug::Log("NPC '" + GetObject().Name() +
                         "' was moved out of the way to make way for the associated Player '" +
                         player->GetObject().Name() + "'.",
                     this);
}

// Saving

void NPC::SaveLooks(NPCData& data) {
    data.walkSound = AssetLoader::GetAssetInstanceID(walkSound);
    data.runSound = AssetLoader::GetAssetInstanceID(runSound);
    data.portraitGraphic = AssetLoader::GetAssetInstanceID(portraitIcon.texture);
    data.walkSpeed = walkSpeedScale;
    data.runSpeed = runSpeedScale;
    data.inCustomCharState = charState == CharState::Custom;
    data.speechLabel = speechLabel;
    data.displayLineID = displayLineID;
    if (const auto engine = GetAnimEngine()) engine->SaveNPCData(data, *this);
}

void NPC::LoadLooks(const NPCData& data) {
    walkSpeedScale = data.walkSpeed;
    runSpeedScale = data.runSpeed;
    walkSound = AssetLoader::RetrieveAsset(walkSound, data.walkSound);
    runSound = AssetLoader::RetrieveAsset(runSound, data.runSound);
    // No saved ID leaves the present portrait alone. After a change the cache is cleared, since it
    // may still hold pictures made from the old texture.
    if (!data.portraitGraphic.empty()) {
        portraitIcon.texture = AssetLoader::RetrieveAsset(portraitIcon.texture, data.portraitGraphic);
        portraitIcon.ClearCache();
    }
    if (data.inCustomCharState) charState = CharState::Custom;
    if (!data.speechLabel.empty()) SetName(data.speechLabel, data.displayLineID);
    if (const auto engine = GetAnimEngine()) engine->LoadNPCData(data, *this);
}

void NPC::SaveSorting(NPCData& data) const {
    data.lockDirection = lockDirection;
    data.spriteDirection = GetSpriteDirectionToSave();
    data.lockScale = lockScale;
    data.spriteScale = spriteScale;
    // Without a sorting component these fields keep whatever the data held before, and LoadSorting
    // returns before reading them.
    if (followSortingMap) {
        data.lockSorting = followSortingMap->lockSorting;
        data.sortingOrder = followSortingMap->SortingOrder();
        data.sortingLayer = followSortingMap->SortingLayer();
        data.followSortingMap = followSortingMap->followSortingMap;
        data.customSortingMapID =
            followSortingMap->customSortingMap ? Serializer::GetConstantID(followSortingMap->customSortingMap) : 0;
    }
    // The cast is needed because this method is const while the accessor it calls is not.
    data.spriteDirectionData = const_cast<NPC*>(this)->spriteDirectionData().SaveData();
}

void NPC::LoadSorting(const NPCData& data) {
    spriteDirectionData().LoadData(data.spriteDirectionData);
    lockDirection = data.lockDirection;
    // A saved direction or scale is applied only if it was locked. Otherwise the present value
    // stays.
    if (lockDirection) {
        spriteDirection = data.spriteDirection;
        UpdateFrameFlipping(true);
    }
    lockScale = data.lockScale;
    if (lockScale) spriteScale = data.spriteScale;
    if (!followSortingMap) return;
    if (data.lockSorting) {
        // A saved layer name is used only if the current map sorts by layer; in all other cases
        // the lock falls back to the order number.
        if (!data.sortingLayer.empty() && followSortingMap->GetSortingMap() &&
            followSortingMap->GetSortingMap()->mapType == SortingMapType::SortingLayer) {
            followSortingMap->LockSortingLayer(data.sortingLayer);
        } else {
            followSortingMap->LockSortingOrder(data.sortingOrder);
        }
    } else {
        followSortingMap->lockSorting = false;
    }
    if (data.followSortingMap) {
        const auto sceneSettings = KickStarter::sceneSettings();
        followSortingMap->SetSortingMap(sceneSettings ? sceneSettings->sortingMap.Get() : nullptr);
    } else if (const auto map = ConstantID::GetComponent<SortingMap>(data.customSortingMapID)) {
        followSortingMap->SetSortingMap(map);
    }
}

void NPC::SavePaths(NPCData& data) const {
    data.targetNode = targetNode;
    data.prevNode = prevNode;
    data.isRunning = isRunning;
    data.pathAffectY = activePath && activePath->affectY;
    // Both are cleared first because the data may be reused: LoadPaths tries pathData before
    // pathID, so an old value would win over the new one.
    data.pathID = 0;
    data.pathData.clear();
    // The character's own path is rewritten as it walks, so its contents are saved. A path that
    // belongs to the scene is saved by ID alone.
    if (activePath && activePath == ownPath) {
        data.pathData = Serializer::CreatePathData(*ownPath);
    } else if (activePath) {
        data.pathID = Serializer::GetConstantID(activePath.Get());
        if (data.pathID == 0)
            PWDebug::LogWarning("Want to save path data for " + GetObject().Name() + " but path has no ID!", this);
    }
    data.lastPathID = GetLastPath() ? Serializer::GetConstantID(GetLastPath().Get(), false) : 0;
    data.lastTargetNode = GetLastTargetNode();
    data.lastPrevNode = GetLastPrevNode();
}

void NPC::LoadPaths(const NPCData& data) {
    // Tries the character's own path, then a scene path by ID, and halts if neither can be
    // restored. Only the own path gets affectY back; a scene path keeps its setting.
    if (!data.pathData.empty() && ownPath && Serializer::RestorePathData(*ownPath, data.pathData)) {
        SetPath(ownPath, data.isRunning ? PathSpeed::Run : PathSpeed::Walk, data.targetNode, data.prevNode);
        ownPath->affectY = data.pathAffectY;
    } else if (data.pathID != 0) {
        if (const auto path = ConstantID::GetComponent<Paths>(data.pathID)) {
            SetPath(path, data.isRunning ? PathSpeed::Run : PathSpeed::Walk, data.targetNode, data.prevNode);
        } else {
            Halt();
        }
    } else {
        Halt();
    }
    if (const auto lastPath = ConstantID::GetComponent<Paths>(data.lastPathID)) {
        SetLastPath(lastPath, data.lastTargetNode, data.lastPrevNode);
    }
}

void NPC::SaveFollowing(NPCData& data) const {
    data.followTargetID = 0;
    data.followTargetIsPlayer = followTargetIsPlayer;
    data.followFrequency = followFrequency;
    data.followDistance = followDistance;
    data.followDistanceMax = followDistanceMax;
    data.followFaceWhenIdle = followFaceWhenIdle;
    data.followRandomDirection = followRandomDirection;
    // One given the player follows that character even once another is active, so then it is named. While it
    // is the active player it is not, as older saves have it.
    if (followTarget && (!followTargetIsPlayer || followTarget != KickStarter::player())) {
        data.followTargetID = Serializer::GetConstantID(followTarget.Get(), false);
        if (data.followTargetID == 0)
            PWDebug::LogWarning("Want to save follow data for " + GetObject().Name() + " but " +
                                    followTarget->GetObject().Name() + " has no ID!",
                                this);
    }
}

void NPC::LoadFollowing(const NPCData& data, bool acrossScenes) {
    Char* target = ConstantID::GetComponent<Char>(data.followTargetID);
    if (!data.followTargetIsPlayer && !target) return StopFollowing();
    // A player named beside the flag is the character it was given, not whoever is active now.
    const bool keepsGivenPlayer = data.followTargetIsPlayer && target && target != KickStarter::player();
    // The flag is passed as false for a given player, since true would make FollowAssign swap the
    // target for the active one. If A was given and B is active now, A is still followed.
    FollowAssign(target, data.followTargetIsPlayer && !keepsGivenPlayer, data.followFrequency, data.followDistance,
                 data.followDistanceMax, data.followFaceWhenIdle, data.followRandomDirection, acrossScenes);
    // FollowAssign may have refused, for instance over a zero frequency, and then the flag must
    // stay false along with the empty target.
    if (keepsGivenPlayer) followTargetIsPlayer = followTarget != nullptr;
}

void NPC::SaveHeadAndHands(NPCData& data) {
    data.isHeadTurning = headFacing != HeadFacing::None;
    data.headTargetID = 0;
    if (data.isHeadTurning) {
        if (headTurnTarget) data.headTargetID = Serializer::GetConstantID(headTurnTarget.Get(), false);
        // With a target object the offset from it is saved, otherwise the point being looked at.
        // The ID tells the two apart.
        const host::Vec3 point = headTurnTarget ? headTurnTargetOffset : GetHeadTurnTarget();
        data.headTargetX = point.x;
        data.headTargetY = point.y;
        data.headTargetZ = point.z;
    }
    data.leftHandIKState = LeftHandIKController().CreateSaveData();
    data.rightHandIKState = RightHandIKController().CreateSaveData();
}

void NPC::LoadHeadAndHands(const NPCData& data) {
    const host::Vec3 point{data.headTargetX, data.headTargetY, data.headTargetZ};
    if (!data.isHeadTurning) {
        ClearHeadTurnTarget(true);
    } else if (const auto target = ConstantID::GetComponent(data.headTargetID)) {
        SetHeadTurnTarget(&target->GetObject(), point, true);
    }
    LeftHandIKController().LoadData(data.leftHandIKState);
    RightHandIKController().LoadData(data.rightHandIKState);
}

void NPC::SaveCharacter(NPCData& data) {
    SaveLooks(data);
    SaveSorting(data);
    SavePaths(data);
    SaveFollowing(data);
    SaveHeadAndHands(data);
}

void NPC::LoadCharacter(const NPCData& data, bool acrossScenes) {
    LoadLooks(data);
    LoadSorting(data);
    // Must run before LoadPaths: it can call StopFollowing, which ends the current path and would
    // throw away one just restored.
    LoadFollowing(data, acrossScenes);
    LoadPaths(data);
    LoadHeadAndHands(data);
    // A step of zero seconds lets the animator take up the loaded state without moving time on.
    if (const auto animator = GetAnimator()) animator->Update(0);
}

void NPC::SaveData(NPCData& npcData) {
    const host::Vec3 angles = GetObject().EulerAngles();
    npcData.RotX = angles.x;
    npcData.RotY = angles.y;
    npcData.RotZ = angles.z;
    const host::Vec3 scale = GetObject().LocalScale();
    npcData.ScaleX = scale.x;
    npcData.ScaleY = scale.y;
    npcData.ScaleZ = scale.z;
    SaveCharacter(npcData);
}

// Passing false means that following restored through here stays within the scene, whatever was
// set before saving.
void NPC::LoadData(const NPCData& data) { LoadCharacter(data, false); }

}  // namespace PW
