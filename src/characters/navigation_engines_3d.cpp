/*
 * Answers route requests in 3D in two ways, over the vertices of a mesh collider or through the
 * host's navigation, and steers a navigation agent from its character. The mesh collider engine
 * rests on one probe, a ray cast onto the floor: lines are tested by sampling it, and the route
 * search and its shortening test lines. It keeps the up direction that ResetHoles takes from the
 * mesh and the failure flag that each route search overwrites. The host engine asks for a path
 * directly, then once more with both ends moved onto the ground. The agent component remembers the
 * agent's settings on waking, takes over the character's motion at the start and passes on its
 * target frame by frame.
 */
#include "characters/navigation_engines_3d.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "characters/char.h"
#include "characters/navigation_mesh.h"
#include "core/enums.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/scene_settings.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "host/math/random.h"
#include "host/navigation/nav_mesh.h"
#include "host/objects/fields.h"
#include "host/physics3d/collider3d.h"
#include "host/physics3d/physics3d.h"
#include "host/render/mesh.h"
#include "host/text/strings.h"

namespace PW {

namespace {

// The probe starts this far above a point and ends as far below it, so a floor up to 0.5 away
// along the up direction counts as under the point.
constexpr float rayHeight = 0.5f;
constexpr float lineStep = 0.1f;
/// Each sample of a line is a ray cast: past this many, a line is too long to test while a character waits.
constexpr double mostLineSamples = 1e5;
constexpr float snapStep = 0.05f;
constexpr float firstSnapRadius = 0.001f;

/// The point of sample `k` along the line, each worked out from the start rather than from the one before.
host::Vec3 Sample(host::Vec3 from, host::Vec3 to, double length, std::int64_t k) {
    // The factor is the share of the line covered: with a length of 0.25, sample 2 lies at 2 * 0.1
    // / 0.25 = 0.8 of the way. The length must not be zero.
    return from + (to - from) * static_cast<float>(static_cast<double>(k) * lineStep / length);
}

}  // namespace

// Over a mesh collider

host::Ref<host::Collider3D> NavigationEngine_meshCollider::Floor() const {
    const auto navMesh = ActiveNavMesh();
    return navMesh ? navMesh->Collider() : nullptr;
}

void NavigationEngine_meshCollider::OnReset(NavigationMesh* navMesh) {
    if (!navMesh)
        PWDebug::LogWarning("Could not initialise NavMesh - was one set as the Default in the Settings Manager?");
}

void NavigationEngine_meshCollider::TurnOn(NavigationMesh* navMesh) {
    if (!navMesh || !KickStarter::settingsManager()) return;
    MoveToNavMeshLayer(*navMesh);
    if (!navMesh->Collider())
        PWDebug::LogWarning("A Collider component must be attached to " + navMesh->GetObject().Name() +
                                " for pathfinding to work - please attach one.",
                            navMesh);
}

// Takes over the mesh's up direction, along which GroundUnder casts, then makes sure that the
// collider has a mesh, since Corners has nothing to offer without one.
void NavigationEngine_meshCollider::ResetHoles(NavigationMesh* navMesh) {
    if (!navMesh) return;
    upDirection = navMesh->UpDirection();
    const auto shape = navMesh->GetComponent<host::MeshShape3D>();
    if (shape && shape->mesh) return;
    const auto renderer = navMesh->GetComponent<host::MeshRenderer>();
    if (shape && renderer && renderer->mesh) {
        PWDebug::LogWarning(
            navMesh->GetObject().Name() + " has no MeshCollider mesh - temporarily using MeshFilter mesh instead.",
            navMesh);
        // Only a collider that exists but has no mesh can borrow the rendered one. The borrowed
        // mesh stays on the collider, so the next call returns early without a warning.
        shape->mesh = renderer->mesh;
    } else {
        PWDebug::LogWarning(navMesh->GetObject().Name() + " has no MeshCollider mesh.", navMesh);
    }
}

std::optional<host::Vec3> NavigationEngine_meshCollider::GroundUnder(host::Vec3 point) const {
    const auto floor = Floor();
    if (!floor) return std::nullopt;
    // The ray runs against the up direction, so a tilted mesh is probed along its own axis and not
    // the world's.
    const host::Ray ray{point + upDirection * rayHeight, -upDirection};
    // All hits are looked at, not just the first, because another collider on the same layer may
    // lie above the active floor. Only a hit on that floor counts.
    for (const auto& hit : host::Physics3D::RaycastAll(ray, rayHeight * 2, NavMeshMask())) {
        if (hit.collider.Get() == floor.Get()) return hit.point;
    }
    return std::nullopt;
}

// Puts a point on the floor: its foot if there is ground under it, else the closest mesh vertex.
// With no floor or no vertices the point comes back unchanged.
host::Vec3 NavigationEngine_meshCollider::GetNearestToMesh(host::Vec3 point) const {
    if (const auto ground = GroundUnder(point)) return *ground;
    // Off the floor: the nearest corner, which is on it.
    host::Vec3 nearest = point;
    float least = std::numeric_limits<float>::infinity();
    for (const host::Vec3& corner : Corners()) {
        if (const float distance = glm::distance(corner, point); distance < least) {
            least = distance;
            nearest = corner;
        }
    }
    return nearest;
}

// A line is clear if there is floor under each of its samples, 0.1 apart, and under its end. The
// first miss settles it, so blocked lines are often cheaper to test than clear ones.
bool NavigationEngine_meshCollider::IsLineClear(host::Vec3 from, host::Vec3 to) const {
    // A line too long to count its samples crosses no floor that content can mean.
    const double length = glm::distance(glm::dvec3(from), glm::dvec3(to));
    const auto samples = host::StepsBefore(length, lineStep, mostLineSamples);
    if (!samples) return false;
    for (std::int64_t k = 0; k < *samples; ++k) {
        if (!GroundUnder(Sample(from, to, length, k))) return false;
    }
    // The end is probed on its own, as the samples stop short of it unless the length happens to
    // fit the step.
    return GroundUnder(to).has_value();
}

// Walks the same samples as IsLineClear but returns the last point with floor under it before the
// first miss. If the very first sample misses, or the line is too long to sample, that is the
// start itself.
host::Vec3 NavigationEngine_meshCollider::GetLineBreak(host::Vec3 from, host::Vec3 to) const {
    const double length = glm::distance(glm::dvec3(from), glm::dvec3(to));
    const auto samples = host::StepsBefore(length, lineStep, mostLineSamples);
    if (!samples) return from;
    host::Vec3 last = from;
    for (std::int64_t k = 0; k < *samples; ++k) {
        const host::Vec3 point = Sample(from, to, length, k);
        if (!GroundUnder(point)) return last;
        last = point;
    }
    return GroundUnder(to) ? to : last;
}

std::vector<host::Vec3> NavigationEngine_meshCollider::Corners() const {
    std::vector<host::Vec3> corners;
    const auto floor = Floor();
    if (!floor) return corners;
    const auto form = floor->GetForm();
    if (!form.mesh) return corners;
    // Vertices are stored relative to the object, while all distances and rays here are in world
    // space. The list is built afresh on each call, so it follows a floor that has moved.
    for (const host::Vec3& vertex : form.mesh->vertices) corners.push_back(floor->GetObject().TransformPoint(vertex));
    return corners;
}

// Builds a route greedily: from its last point it steps to the best corner in clear view until the
// goal is in view. It never takes a step back, so it can fail, or find a longer way, where a full
// search would do better. On failure pathFailed is set and the partial route is returned.
std::vector<host::Vec3> NavigationEngine_meshCollider::FindComplexPath(host::Vec3 start, host::Vec3 goal) {
    pathFailed = false;
    auto corners = Corners();
    // Lengths are compared with a strict less-than below, so of two equally good corners the one
    // nearer the goal, which comes first, wins.
    std::ranges::sort(corners, {}, [&](host::Vec3 corner) { return glm::distance(corner, goal); });
    std::vector<bool> used(corners.size(), false);
    std::vector<host::Vec3> path{start};
    float travelled = 0;
    while (!IsLineClear(path.back(), goal)) {
        int best = -1;
        bool bestSeesGoal = false;
        float bestLength = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            if (used[i] || !IsLineClear(path.back(), corners[i])) continue;
            const bool seesGoal = IsLineClear(corners[i], goal);
            const float length = travelled + glm::distance(path.back(), corners[i]) + glm::distance(corners[i], goal);
            // Seeing the goal outranks length: a corner in view of the goal with a total of 12
            // beats one without at 9. Between two of the same kind, the smaller sum of way
            // travelled, next leg and straight remainder wins, such as 2 + 3 + 4 = 9.
            if ((seesGoal && !bestSeesGoal) || (seesGoal == bestSeesGoal && length < bestLength)) {
                best = static_cast<int>(i);
                bestSeesGoal = seesGoal;
                bestLength = length;
            }
        }
        if (best < 0) {
            pathFailed = true;
            return path;
        }
        // A corner is used once at most, which rules out going round in circles and bounds the
        // loop by the number of corners.
        used[best] = true;
        travelled += glm::distance(path.back(), corners[best]);
        path.push_back(corners[best]);
    }
    path.push_back(goal);
    return path;
}

// Drops points that a clear straight line can skip. Given A, B, C, D with A to D blocked but A to
// C clear, B goes and A, C, D remain. Each change removes at least one point, so the passes come
// to an end.
std::vector<host::Vec3> NavigationEngine_meshCollider::Shorten(std::vector<host::Vec3> points) const {
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i + 2 < points.size() && !changed; ++i) {
            // Trying the farthest point first cuts out the most at once. Direct neighbours are
            // left out, as nothing lies between them to remove.
            for (std::size_t j = points.size() - 1; j > i + 1; --j) {
                if (!IsLineClear(points[i], points[j])) continue;
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                             points.begin() + static_cast<std::ptrdiff_t>(j));
                changed = true;
                break;
            }
        }
    }
    return points;
}

std::vector<host::Vec3> NavigationEngine_meshCollider::GetPointsArray(host::Vec3 startPosition,
                                                                      host::Vec3 targetPosition, Char* /*_char*/) {
    if (!Floor()) return {targetPosition};
    const host::Vec3 start = GetNearestToMesh(startPosition);
    const host::Vec3 end = GetNearestToMesh(targetPosition);

    std::vector<host::Vec3> points;
    if (IsLineClear(start, end)) {
        points = {start, end};
    } else {
        points = FindComplexPath(start, end);
        if (pathFailed) {
            const host::Vec3 lineBreak = GetLineBreak(start, end);
            // The goal is out of reach, so the search is repeated for the last floor on the
            // straight line to it. This second call overwrites pathFailed, and the check after it
            // concerns the nearer goal.
            points = FindComplexPath(start, lineBreak);
            if (pathFailed) points = {start, lineBreak};
        }
        points = Shorten(std::move(points));
    }
    if (points.empty() || glm::distance(points.back(), end) > 1e-5f) points.push_back(end);
    // The walker is already at the start, or at its foot on the floor.
    if (!points.empty() && glm::distance(points.front(), start) < 0.00001f) points.erase(points.begin());
    // Start and end fell on the same spot: the first was removed above and the other is no move
    // either, so the route is empty.
    if (points.size() == 1 && glm::distance(points.front(), start) < 0.00001f) points.clear();
    return points;
}

host::Vec3 NavigationEngine_meshCollider::GetPointNear(host::Vec3 point, float minDistance, float maxDistance) {
    const host::Vec3 candidate = RandomPointAround(point, minDistance, maxDistance);
    return IsLineClear(point, candidate) ? candidate : GetLineBreak(point, candidate);
}

// The host's navigation

host::Vec3 NavigationEngine_EngineNavigation::SnapToGround(host::Vec3 point, float distance) {
    // The ground that a search of ever wider reach, from the first radius in steps while below the
    // distance, finds first. The widest search tells how far off the ground is, and a search of any
    // reach at least that far finds it, so the first reach that finds it lies below that one: a halving
    // search finds it in a few questions however far off the point is.
    const std::int64_t steps = host::StepsBefore(distance - firstSnapRadius, snapStep, 1e15).value_or(1e15);
    const auto search = [&](std::int64_t k) {
        return host::NavMesh::SamplePosition(point,
                                             static_cast<float>(firstSnapRadius + static_cast<double>(k) * snapStep));
    };
    // The distance does not exceed the first radius, so there is no reach to try, and steps - 1
    // would be a negative index.
    if (steps <= 0) return point;
    // The widest reach goes first. With a distance of 1 there are 20 steps, and index 19 searches
    // within 0.001 + 19 * 0.05 = 0.951. If that finds nothing, the point is left where it is.
    auto found = search(steps - 1);
    if (!found) return point;
    std::int64_t finds = steps - 1;
    const double away = glm::distance(*found, point);
    // Rounds up to the first index whose radius covers the ground just found: 0.3 away gives 0.299
    // / 0.05 = 5.98, so index 6 with a radius of 0.301.
    const std::int64_t reaching = std::clamp<std::int64_t>(
        static_cast<std::int64_t>(std::ceil((away - firstSnapRadius) / snapStep)), 0, steps - 1);
    if (const auto near = search(reaching)) {
        finds = reaching;
        found = near;
    }
    // Throughout, the search at `finds` has succeeded with its answer in `found`, and the one at
    // `fails` has not; -1 stands for the reach below the first and is never searched. From 6 the
    // loop asks 2, 4 and 5 if all three fail, and keeps 6.
    for (std::int64_t fails = -1; finds - fails > 1;) {
        const std::int64_t middle = fails + (finds - fails) / 2;
        if (const auto there = search(middle)) {
            finds = middle;
            found = there;
        } else {
            fails = middle;
        }
    }
    return *found;
}

void NavigationEngine_EngineNavigation::TurnOn(NavigationMesh* navMesh) {
    if (navMesh)
        PWDebug::LogWarning("Cannot enable NavMesh " + navMesh->GetObject().Name() +
                                " as this scene's Navigation Method is Engine Navigation.",
                            navMesh);
}

std::vector<host::Vec3> NavigationEngine_EngineNavigation::GetPointsArray(host::Vec3 startPosition,
                                                                          host::Vec3 targetPosition, Char* /*_char*/) {
    auto corners = host::NavMesh::CalculatePath(startPosition, targetPosition);
    if (!corners) {
        const float distance = glm::distance(startPosition, targetPosition);
        if (distance <= 0.001f) {
            PWDebug::LogWarning("No path could be calculated between " + host::ToText(startPosition) + " and " +
                                host::ToText(targetPosition));
            return {};
        }
        // Each end may be moved by less than the distance between the two. An end with no ground
        // that near stays put, and the second request may then fail as well.
        corners =
            host::NavMesh::CalculatePath(SnapToGround(startPosition, distance), SnapToGround(targetPosition, distance));
    }
    std::vector<host::Vec3> points = corners ? *corners : std::vector<host::Vec3>{};
    // Height is left out of the comparison, because the route's first point lies on the ground
    // while the character's position may be above or below it.
    if (!points.empty() && std::abs(points.front().x - startPosition.x) < 1e-4f &&
        std::abs(points.front().z - startPosition.z) < 1e-4f)
        points.erase(points.begin());
    // Covers both a failed second request and a route whose only point was the start: the
    // character then heads straight for the target.
    if (points.empty()) points.push_back(targetPosition);
    return points;
}

host::Vec3 NavigationEngine_EngineNavigation::GetPointNear(host::Vec3 point, float minDistance, float maxDistance) {
    const host::Vec3 candidate = RandomPointAround(point, minDistance, maxDistance);
    if (!host::NavMesh::Raycast(point, candidate)) return candidate;
    return NavigationEngine::GetPointNear(point, minDistance, maxDistance);
}

// The host's agent

void NavMeshAgentIntegration::Describe(host::Type<NavMeshAgentIntegration>& type) {
    type.About("Lets the 3D navigation agent on its object walk the character.");
    type.Operation("OnTeleport", &NavMeshAgentIntegration::OnTeleport);
}

// Keeps the agent's own speed and stopping distance before OnFrame starts to overwrite them, so
// that they can be put back later.
void NavMeshAgentIntegration::OnWake() {
    agent = GetComponent<host::NavMeshAgent>();
    character = GetComponent<Char>();
    if (agent) {
        originalSpeed = agent->speed;
        stoppingDistance = agent->stoppingDistance;
    }
}

void NavMeshAgentIntegration::OnStart() {
    if (!character) {
        PWDebug::LogWarning("A 'Player' or 'NPC' component must be attached to " + GetObject().Name() +
                                " for the NavMeshAgentIntegration script to work.",
                            this);
        return;
    }
    const auto sceneSettings = KickStarter::sceneSettings();
    if (sceneSettings && sceneSettings->navigationMethod != PW_NavigationMethod::EngineNavigation)
        PWDebug::LogWarning(
            "For the NavMeshAgentIntegration script to work, your scene's pathfinding method must be set "
            "to 'Engine Navigation'",
            this);
    // The agent is to move the object, so the character must not do so itself.
    character->motionControl = MotionControl::Manual;
}

void NavMeshAgentIntegration::OnFrame() {
    if (!agent || !character) return;
    const auto stateHandler = KickStarter::stateHandler();
    if (stateHandler && stateHandler->IsPaused()) {
        agent->SetEnabled(false);
        return;
    }
    agent->SetEnabled(true);
    // Without a path, or while the character still has to turn, the agent's route is dropped so
    // that it does not walk on to the last destination.
    if (!character->GetPath() || character->IsTurningBeforeWalking()) {
        agent->ResetPath();
        return;
    }
    const float speed = character->isRunning ? character->runSpeedScale : character->walkSpeedScale;
    // A scale of zero or less is no usable speed; the agent's own speed from OnWake takes its
    // place.
    agent->speed = speed > 0 ? speed : originalSpeed;
    // The stopping distance applies only at a node where the character will stop. At the others it
    // is zero, so the agent goes right up to them and does not halt short of each one.
    agent->stoppingDistance = character->WillStopAtNextNode() ? stoppingDistance : 0.f;
    agent->SetDestination(character->GetTargetPosition());
}

// Moves the agent to where the character already stands, so the character's position must be set
// before this is called.
void NavMeshAgentIntegration::OnTeleport() {
    if (agent && character) agent->Warp(character->GetObject().Position());
}

void NavigationEngine_EngineNavigation::Describe(host::Type<NavigationEngine_EngineNavigation>& type) {
    type.About("Asks the host's navigation for 3D routes over its walkable ground.");
}

void NavigationEngine_meshCollider::Describe(host::Type<NavigationEngine_meshCollider>& type) {
    type.About("Finds 3D routes over the corners of the mesh collider that marks the walkable floor.");
}

}  // namespace PW
