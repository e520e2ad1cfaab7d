// How a character follows a path: setting, advancing, pausing, ending and finding its way anew.
#include <cmath>

#include "actionlists/action_list.h"
#include "actionlists/action_list_manager.h"
#include "actionlists/runtime_action_list.h"
#include "characters/char.h"
#include "characters/navigation_engine.h"
#include "characters/navigation_manager.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "core/scene_settings.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "host/objects/time.h"

namespace PW {

// Setting a path

void Char::SetPath(Paths* path, PathSpeed speed, int newTargetNode, int newPrevNode) {
    // Setting the same path again keeps a pause and its action list; a different path drops both.
    if (path != activePath.Get()) {
        pausePath = false;
        nodeActionList = nullptr;
    }
    activePath = path;
    targetNode = newTargetNode;
    prevNode = newPrevNode;
    // The version changes whenever the path is set, ended or halted. ReachNode, MoveAlongPoints
    // and RunNodeListLater compare it to notice that the path was altered while they were busy.
    ++pathVersion_;

    if (!path) return;
    // A reverse-only path finishes at its object's position, so that is the point to stop on.
    exactDestination = path->pathType == PW_PathType::ReverseOnly ? path->GetObject().Position() : path->Destination();
    // This check reads activePath and targetNode, so both must be assigned first.
    if (CanTurnBeforeMoving()) TurnBeforeWalking();
    isRunning = speed == PathSpeed::Run;
    if (charState == CharState::Custom) charState = CharState::Idle;
    // Zero means no periodic rerouting. MoveAlongPoints sets its own value after this call
    // returns.
    pathfindUpdateTime = 0;
    EventManager::Call_OnCharacterSetPath(this, path);
}

void Char::SetPath(Paths* path, PathSpeed speed) {
    if (!path) return;
    // A one-node path that is already reached is refused before anything changes. MoveAlongPoints
    // recognises the refusal by the unchanged pathVersion_.
    if (path->NodeCount() == 1 && host::Approximately(path->nodes[0], Position())) return;
    // The character's own path is joined at node 1, with node 0 as the previous node. Other paths
    // are walked from node 0.
    SetPath(path, speed, path == ownPath.Get() ? 1 : 0, 0);
}

void Char::SetPath(Paths* path) {
    if (!path) return;
    if (path->pathType == PW_PathType::ReverseOnly) {
        // Reverse-only paths begin at their last node.
        SetPath(path, path->pathSpeed, path->NodeCount() - 1, 0);
    } else {
        SetPath(path, path->pathSpeed);
    }
}

void Char::SetPath(Paths* path, int newTargetNode, int newPrevNode) {
    if (path) SetPath(path, path->pathSpeed, newTargetNode, newPrevNode);
}

void Char::SetPath(Paths* path, int newTargetNode, int newPrevNode, bool affectY) {
    if (!path) return;
    // The flag is stored on the path itself, so it remains in force for later walks along the same
    // path.
    path->affectY = affectY;
    SetPath(path, path->pathSpeed, newTargetNode, newPrevNode);
}

// Walking to points

float Char::DestinationThreshold() {
    const auto settings = KickStarter::settingsManager();
    return settings ? settings->GetDestinationThreshold(0.1f) : 0.3f;
}

// Rebuilds ownPath from the points and starts along it. Empty input leaves the current walk
// untouched, and a character without its own path just logs a warning.
void Char::MoveAlongPoints(std::vector<host::Vec3> points, bool run, bool allowUpdating) {
    if (points.empty()) return;
    if (!ownPath) {
        PWDebug::LogWarning(GetObject().Name() + " cannot pathfind without a Paths component", this);
        return;
    }
    // Taken before the path is rebuilt, because it must describe the walk already under way.
    const bool wasPathfinding = IsPathfinding();
    ownPath->BuildNavPath(std::move(points));
    const int versionBefore = pathVersion_;
    SetPath(ownPath, run ? PathSpeed::Run : PathSpeed::Walk);
    if (pathVersion_ == versionBefore) {
        // It is there already. A walk that was under way would otherwise go on along a path of one node.
        if (wasPathfinding) EndPath();
        return;
    }
    const auto settings = KickStarter::settingsManager();
    // A positive value counts down to the next reroute. Zero disables the countdown but still
    // permits a direct RecalculateActivePathfind call, while -1 blocks that as well.
    pathfindUpdateTime = allowUpdating ? std::max(0.f, settings ? settings->pathfindUpdateFrequency : 0.f) : -1.f;
}

std::vector<host::Vec3> Char::RouteTo(host::Vec3 point) {
    // With no navigation engine the route is a straight line to the point.
    if (const auto engine = NavigationManager::ActiveEngine()) return engine->GetPointsArray(Position(), point, this);
    return {point};
}

void Char::MoveToPoint(host::Vec3 point, bool run, bool usePathfinding) {
    if (usePathfinding && KickStarter::navigationManager()) {
        MoveAlongPoints(RouteTo(point), run, true);
    } else {
        MoveAlongPoints({point}, run, false);
    }
}

// Applies to the character's own path only, and not during a pause. Going through MoveToPoint also
// restarts the countdown, so rerouting repeats for as long as the walk lasts.
void Char::RecalculateActivePathfind() {
    if (!activePath || activePath != ownPath || pausePath || pathfindUpdateTime < 0) return;
    MoveToPoint(ownPath->Destination(), isRunning, true);
}

// Following

void Char::PathUpdate() {
    if (!activePath || activePath->NodeCount() == 0) return;

    if (pausePath) {
        if (IsPauseOver()) SetNextNodes(false);
        return;
    }
    if (!activePath->HasNode(targetNode)) {
        PWDebug::LogWarning("Invalid node target - cannot update pathfinding on " + GetObject().Name(), this);
        return;
    }

    if (pathfindUpdateTime > 0) {
        pathfindUpdateTime -= host::Time::Delta();
        if (pathfindUpdateTime <= 0) {
            pathfindUpdateTime = 0;
            RecalculateActivePathfind();
            // Rerouting may have ended or replaced the path, so the target must be checked again
            // before it is read.
            if (!activePath || !activePath->HasNode(targetNode)) return;
        }
    }

    const host::Vec3 direction = activePath->nodes[targetNode] - Position();
    // When something else steers the character along the path, directions are left alone, but
    // progress towards the node is still measured below.
    if (!IsSteeredAlongPath()) SteerTowards(direction);

    const bool isEngine2D = SceneSettings::IsEngine2D();
    // A 2D walker keeps its depth, so the nodes' depths must not count.
    const float distance = isEngine2D            ? glm::length(host::Vec2(direction))
                           : activePath->affectY ? glm::length(direction)
                                                 : glm::length(host::Vec2(direction.x, direction.z));
    // A runner slows to a walk shortly before a node where it will stop, but keeps running through
    // the others.
    if (isRunning && distance > 0 && distance < runDistanceThreshold && WillStopAtNextNode()) isRunning = false;
    if (distance < ArrivalThreshold()) ReachNode();
}

// Paths that affect height, and 2D engine scenes, move straight at the node. Otherwise the
// character moves the way it faces, so its course bends towards the node as it turns.
void Char::SteerTowards(host::Vec3 direction) {
    if (SceneSettings::IsEngine2D()) {
        SetMoveDirection({direction.x, direction.y, 0});
        SetLookDirection({direction.x, 0, direction.y}, false);
    } else if (activePath->affectY) {
        SetMoveDirection(direction);
        SetLookDirection({direction.x, 0, direction.z}, false);
    } else {
        SetLookDirection({direction.x, 0, direction.z}, false);
        SetMoveDirectionAsForward();
    }
}

// Running widens the threshold, and stronger deceleration narrows it again. With a run ratio of 3
// and a base of 0.1, a deceleration of 10 gives a multiplier of 2 and a threshold of 0.2; at 20 or
// more the multiplier is 1.
float Char::ArrivalThreshold() const {
    if (retroPathfinding) return 0.01f;
    float threshold = DestinationThreshold();
    if (isRunning && motionControl == MotionControl::Automatic && walkSpeedScale != 0) {
        const float ratio = runSpeedScale / walkSpeedScale;
        float deceleration = std::min(GetDeceleration(), 20.f);
        if (deceleration < 1) deceleration = 1;
        threshold *= ratio + ((1 - ratio) / 20) * deceleration;
    }
    return threshold;
}

// Announces the node, prepares its command, then either pauses or moves on. Path, node and version
// are copied first so that changes made by outside calls can be detected.
void Char::ReachNode() {
    Paths* path = activePath;
    const int node = targetNode;
    const int version = pathVersion_;
    EventManager::Call_OnCharacterReachNode(this, path, node);
    // A listener may have ended or replaced the path.
    if (version != pathVersion_ || activePath.Get() != path || targetNode != node) return;

    // There can be fewer commands than nodes, and nodes past the end simply have none.
    if (node < static_cast<int>(path->nodeCommands.size())) {
        const NodeCommand& command = path->nodeCommands[node];
        command.SetParameter(path->commandSource, GetObject());
        // Setting the parameter gets the same check, since carrying on with a replaced path would
        // pause or advance the wrong walk.
        if (version != pathVersion_ || activePath.Get() != path || targetNode != node) return;
        if (command.pausesCharacter) {
            if (path->commandSource == ActionListSource::InScene && command.cutscene) {
                PausePath(path->nodePause, command.cutscene);
                return;
            }
            if (path->commandSource == ActionListSource::AssetFile && command.actionListAsset) {
                PausePath(path->nodePause, command.actionListAsset);
                return;
            }
        }
    }
    // Also reached when a pausing command has no list of the kind its source calls for, so the
    // node's own pause still applies.
    if (path->nodePause > 0) {
        PausePath(path->nodePause);
    } else {
        SetNextNodes(false);
    }
}

// Loops because teleporting to the start of a looping path counts as reaching node 0, and the node
// after it must then be chosen. An ordinary step returns on the first pass.
void Char::SetNextNodes(bool justResumedPath) {
    for (;;) {
        lastDist = farAway;
        pausePath = false;
        nodeActionList = nullptr;
        if (!activePath) return;

        const auto stateHandler = KickStarter::stateHandler();
        const bool playerControlled =
            IsActivePlayer() && stateHandler && stateHandler->IsInGameplay() && IsSteeredAlongPath();
        const int next = activePath->GetNextNode(targetNode, prevNode, playerControlled, lockedPathType);
        // GetNextNode needs the old pair of nodes to tell the direction of travel, so they are
        // shifted only afterwards.
        prevNode = targetNode;
        targetNode = next;

        if (next == -1) {
            EndPath();
            return;
        }
        if (next == 0 && activePath->pathType == PW_PathType::Loop && activePath->teleportToStart) {
            Teleport(activePath->GetObject().Position());
            if (activePath && activePath->NodeCount() >= 2)
                SetLookDirection(LookDirectionAlong(activePath->nodes[1] - Position()), true);
            // The teleport has already snapped the facing towards node 1, so turning first is no
            // longer wanted.
            justResumedPath = false;
            continue;
        }
        if (justResumedPath && turnBeforeWalking) TurnBeforeWalking();
        return;
    }
}

// Turning before walking

bool Char::CanTurnBeforeMoving() const {
    if (!turnBeforeWalking || !IsPathfinding() || targetNode >= 2 || activePath->NodeCount() <= 1) return false;
    const auto settings = KickStarter::settingsManager();
    return !(charState == CharState::Move && settings && settings->pathfindUpdateFrequency > 0);
}

void Char::TurnBeforeWalking() {
    if (!activePath || activePath->NodeCount() < 2) return;
    if (retroPathfinding && (charState == CharState::Move || charState == CharState::Decelerate))
        charState = CharState::Idle;
    SetLookDirection(LookDirectionAlong(activePath->nodes[1] - Position()), false);
    isTurningBeforeWalking = true;
    // The flag must be set before this call; in retro mode Turn would otherwise snap to the new
    // direction.
    Turn(false);
}

// Clears the flag as part of the test, once the turn is complete. A turnSpeed of zero also clears
// it, as such a turn would not finish and the character would wait forever.
bool Char::IsTurningBeforeWalking() {
    if (isTurningBeforeWalking && (!IsTurning() || std::abs(turnSpeed) < 1e-6f)) isTurningBeforeWalking = false;
    return isTurningBeforeWalking;
}

// True means the character must hold its position for now; if it was moving, it starts to brake.
bool Char::WaitToTurnBeforeWalking() {
    if (!IsTurningBeforeWalking()) return false;
    if (charState == CharState::Custom) charState = CharState::Idle;
    if (charState == CharState::Move) StartDecelerating();
    return true;
}

// Pausing

void Char::PausePath(float pauseTime) {
    StartDecelerating();
    pausePath = true;
    pausePathTime = host::Time::Now() + pauseTime;
    nodeActionList = nullptr;
}

void Char::PausePath(float pauseTime, Cutscene* cutscene) {
    host::Ref<Cutscene> list = cutscene;
    // The reference is tested when the list is due to run, which may be well after the pause
    // began.
    PauseForList(pauseTime, [list]() -> host::Ref<ActionList> {
        if (!list) return nullptr;
        list->Interact();
        return host::Ref<ActionList>(list);
    });
}

void Char::PausePath(float pauseTime, std::shared_ptr<ActionListAsset> asset) {
    // Capturing the shared pointer by value keeps the asset alive until the delayed start.
    PauseForList(pauseTime, [asset]() -> host::Ref<ActionList> {
        if (!asset) return nullptr;
        return host::Ref<ActionList>(PWGame::RunActionListAsset(asset));
    });
}

void Char::PauseForList(float pauseTime, std::function<host::Ref<ActionList>()> runList) {
    StartDecelerating();
    pausePath = true;
    if (pauseTime <= 0) {
        // If no list comes back, IsPauseOver falls through to the clock, and a time of zero ends
        // the pause without further delay.
        pausePathTime = 0;
        nodeActionList = runList();
        return;
    }
    // The extra second keeps the walker waiting until the list has started.
    pausePathTime = host::Time::Now() + pauseTime + 1;
    nodeListRoutine_ = StartRoutine(RunNodeListLater(pauseTime, std::move(runList)));
}

host::Routine Char::RunNodeListLater(float pauseTime, std::function<host::Ref<ActionList>()> runList) {
    const int version = pathVersion_;
    co_await host::Seconds(pauseTime);
    // The walk may have changed or resumed during the wait, and its list must then not run.
    if (version != pathVersion_ || !pausePath) co_return;
    pausePathTime = 0;
    nodeActionList = runList();
}

// Once a list is held, the clock is ignored and the pause lasts until the list has finished, both
// in the manager and in its own actions.
bool Char::IsPauseOver() const {
    if (nodeActionList) {
        const auto manager = KickStarter::actionListManager();
        return !(manager && manager->IsListRunning(nodeActionList)) && !nodeActionList->AreActionsRunning();
    }
    return host::Time::Now() > pausePathTime;
}

// Ending

void Char::EndPath(Paths* optionalPath, bool stopTurningToo) {
    // A caller that names a path ends only that one, leaving any other walk in progress.
    if (optionalPath && activePath && optionalPath != activePath.Get()) return;
    if (stopTurningToo) StopTurning();
    // The event is raised before activePath is cleared, so listeners can still look at the path
    // being ended.
    if (activePath) EventManager::Call_OnCharacterEndPath(this, activePath);

    // A pathfound route is thrown away, while any other path is remembered for ResumeLastPath.
    // Both need activePath, so this precedes the reset.
    if (IsPathfinding()) {
        ownPath->nodes.clear();
    } else if (activePath) {
        SetLastPath(activePath, targetNode, prevNode);
    }
    activePath = nullptr;
    targetNode = 0;
    pathfindUpdateTime = 0;
    ++pathVersion_;

    if (charState == CharState::Move) {
        if (retroPathfinding) {
            moveSpeed = 0;
            StopTurning();
            exactDestination.reset();
            charState = CharState::Idle;
        } else {
            // exactDestination is kept here so that braking can still settle on the precise point.
            charState = CharState::Decelerate;
        }
    }
}

// Stops dead where EndPath would brake, and raises no end-of-path event. A path other than a
// pathfound one can still be resumed afterwards.
void Char::Halt(bool haltTurning) {
    if (!IsPathfinding() && activePath) SetLastPath(activePath, targetNode, prevNode);
    activePath = nullptr;
    targetNode = 0;
    moveSpeed = 0;
    ++pathVersion_;
    if (haltTurning) StopTurning();
    exactDestination.reset();
    if (charState == CharState::Move || charState == CharState::Decelerate) charState = CharState::Idle;
}

void Char::SetLastPath(Paths* path, int lastTargetNode, int lastPrevNode) {
    lastPathActivePath = path;
    lastPathTargetNode = lastTargetNode;
    lastPathPrevNode = lastPrevNode;
}

// Rejoins at the remembered nodes, using the path's own speed setting rather than the speed at the
// time of the interruption.
void Char::ResumeLastPath() {
    if (lastPathActivePath)
        SetPath(lastPathActivePath, lastPathActivePath->pathSpeed, lastPathTargetNode, lastPathPrevNode);
}

// Falls back to the character's own position when there is no usable node, so callers see no
// distance left to travel.
host::Vec3 Char::GetTargetPosition(bool wantFinalDestination) const {
    if (activePath) {
        if (wantFinalDestination && activePath->NodeCount() > 0) return activePath->nodes.back();
        if (activePath->HasNode(targetNode)) return activePath->nodes[targetNode];
    }
    return Position();
}

}  // namespace PW
