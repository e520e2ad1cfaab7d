/*
 * Finds 2D routes across polygon colliders by linking corners that can see each other and taking
 * the shortest path through them. `ResetHoles` restores the authored shape, cuts the fixed holes
 * and can rebuild the corner lists and cached graphs. `GetPointsArray` first tries a straight
 * line, then moves both ends onto the mesh and searches the graph. With character evasion on, the
 * first polygon is recut around the characters for each request, and the cached graph is left
 * aside. The search radius and step are shared state, set from the mesh before an area is made.
 */
#include "characters/navigation_engine_polygon_collider.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include <fmt/format.h>

#include "characters/char.h"
#include "characters/navigation_mesh.h"
#include "characters/player.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/scene_settings.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "host/math/random.h"
#include "host/physics2d/collider2d.h"
#include "host/physics2d/queries2d.h"

namespace PW {

namespace {

// Directions of about unit length, clockwise from straight up in steps of 22.5 degrees. The order
// matters, because the corners taken from here are joined in turn to form a hole's outline.
constexpr std::array<host::Vec2, 16> evasionDirections{{
    {0, 1},
    {0.37f, 0.93f},
    {0.71f, 0.71f},
    {0.93f, 0.37f},
    {1, 0},
    {0.93f, -0.37f},
    {0.71f, -0.71f},
    {0.37f, -0.93f},
    {0, -1},
    {-0.37f, -0.93f},
    {-0.71f, -0.71f},
    {-0.93f, -0.37f},
    {-1, 0},
    {-0.93f, 0.37f},
    {-0.71f, 0.71f},
    {-0.37f, 0.93f},
}};

std::string VectorText(host::Vec2 point) { return fmt::format("({:.2f}, {:.2f})", point.x, point.y); }

/// Each `step`-th of the sixteen directions.
std::vector<host::Vec2> EvasionCorners(CharacterEvasionPoints points) {
    // Four takes entries 0, 4, 8 and 12, which are up, right, down and left. Eight takes every
    // second entry and so adds the diagonals.
    const int step = points == CharacterEvasionPoints::Four ? 4 : points == CharacterEvasionPoints::Eight ? 2 : 1;
    std::vector<host::Vec2> corners;
    for (std::size_t i = 0; i < evasionDirections.size(); i += step) corners.push_back(evasionDirections[i]);
    return corners;
}

}  // namespace

void NavigationEngine_PolygonCollider::CalcSearchRadius(const NavigationMesh& navMesh, float& radius, float& step) {
    // Beyond 1 the step shrinks to nothing, and a line test would never end.
    const float accuracy = std::clamp(navMesh.accuracy, 0.f, 1.f);
    // Accuracy 0 gives a radius of 0.1 and a step of 1; accuracy 0.5 gives 0.06 and 0.36; accuracy
    // 1 gives 0.02 and 0.04. The step falls with the square of the radius, so high accuracy makes
    // line tests much longer.
    radius = accuracy * -0.08f + 0.1f;
    step = 100 * radius * radius;
}

WalkableArea NavigationEngine_PolygonCollider::Area(const NavigationMesh& /*navMesh*/) const {
    // Uses whatever radius and step were computed last, so `CalcSearchRadius` has to run for the
    // mesh beforehand.
    return WalkableArea::OfLayers(NavMeshMask(), searchRadius, searchStep);
}

const std::vector<host::Vec2>& NavigationEngine_PolygonCollider::VertexData(int polygon) const {
    static const std::vector<host::Vec2> none;
    // An index out of range gives a shared empty list, so callers can hold a reference in either
    // case. A reference to real data holds only until the lists are rebuilt.
    return polygon >= 0 && polygon < static_cast<int>(allVertexData.size()) ? allVertexData[polygon] : none;
}

bool NavigationEngine_PolygonCollider::CacheIsFor(const NavigationMesh& navMesh) const {
    // Compares which mesh was cached, not its shape. A mesh whose holes have changed still matches
    // until `ResetHoles` rebuilds it.
    return cachedMesh.Get() == &navMesh;
}

void NavigationEngine_PolygonCollider::OnReset(NavigationMesh* navMesh) {
    is2D = true;
    ResetHoles(navMesh);

    if (navMesh && navMesh->characterEvasion != CharacterEvasion::None && !navMesh->PolygonCollider2Ds().empty()) {
        const auto& polygons = navMesh->PolygonCollider2Ds();
        // These checks only report; the mesh has already been reset and is used as it is.
        if (polygons.size() > 1)
            PWDebug::LogWarning(
                "Character evasion cannot occur for multiple PolygonColliders - only the first on the active NavMesh "
                "will be affected.",
                navMesh);
        for (const auto& polygon : polygons) {
            if (!polygon) continue;
            if (!polygon->isTrigger)
                PWDebug::LogWarning("The PolygonCollider2D on " + navMesh->GetObject().Name() + " is not a Trigger.",
                                    navMesh);
            if (polygon->offset != host::Vec2(0))
                PWDebug::LogWarning(
                    "The PolygonCollider2D on " + navMesh->GetObject().Name() +
                        " has a non-zero Offset - this can cause pathfinding errors.  Clear this offset "
                        "and adjust the GameObject's position if necessary.",
                    navMesh);
        }
    }
    const auto settings = KickStarter::settingsManager();
    if (!navMesh && settings && settings->movementMethod == MovementMethod::PointAndClick)
        PWDebug::LogWarning("Could not initialise NavMesh - was one set as the Default in the Scene Manager?");
}

void NavigationEngine_PolygonCollider::TurnOn(NavigationMesh* navMesh) {
    if (!navMesh || !KickStarter::settingsManager()) return;
    // Route queries select ground by layer, so a mesh left on another layer wouldn't be found by
    // them.
    MoveToNavMeshLayer(*navMesh);
    if (!navMesh->GetComponent<host::Collider2D>())
        PWDebug::LogWarning("A 2D Collider component must be attached to " + navMesh->GetObject().Name() +
                                " for pathfinding to work - please attach one.",
                            navMesh);
}

void NavigationEngine_PolygonCollider::ResetHoles(NavigationMesh* navMesh, bool rebuild) {
    if (!navMesh) return;
    // Comes before any rebuilding, since the graphs are made with the area that these two values
    // describe.
    CalcSearchRadius(*navMesh, searchRadius, searchStep);

    const auto& polygons = navMesh->PolygonCollider2Ds();
    const host::Object& meshObject = navMesh->GetObject();
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        const auto& polygon = polygons[i];
        if (!polygon) continue;
        // Each polygon gets back the paths that it was authored with.
        polygon->SetPathCount(navMesh->OriginalPathCount(static_cast<int>(i)));
        // The fixed holes are cut from the first polygon only; the others just get their authored
        // paths back.
        if (i == 0) {
            for (const auto& hole : navMesh->polygonColliderHoles) {
                if (!hole) continue;
                std::vector<host::Vec2> points;
                const host::Vec3 scale = meshObject.LocalScale();
                for (const host::Vec2& point : hole->GetPath(0)) {
                    const host::Vec3 world = hole->GetObject().TransformPoint(host::Vec3(point + hole->offset, 0));
                    // Paths are stored relative to the mesh object, so its position is taken off
                    // and its scale divided out. For a mesh at x 10 with scale 2, a world x of 14
                    // becomes 2. A scale of zero gives 0 instead of a division by zero.
                    const host::Vec3 relative = world - meshObject.Position();
                    points.emplace_back(scale.x != 0 ? relative.x / scale.x : 0,
                                        scale.y != 0 ? relative.y / scale.y : 0);
                }
                // The current path count is the index after the last path, so this appends the
                // hole. Restoring the authored count above keeps holes from piling up over
                // repeated resets.
                polygon->SetPath(polygon->PathCount(), std::move(points));
                if (const auto settings = KickStarter::settingsManager()) {
                    // Looked up by name, and a layer that doesn't exist leaves the hole on the
                    // layer it has.
                    const int layer = host::Layers::Find(settings->deactivatedLayer);
                    if (layer >= 0) hole->GetObject().SetLayer(layer);
                }
                // As a trigger, the hole's own collider marks a shape without physically stopping
                // what touches it.
                hole->isTrigger = true;
            }
        }
        if (rebuild) {
            // The corner list has to be rebuilt first, because `CreateCache` makes its graph from
            // it.
            RebuildVertexArray(*polygon, static_cast<int>(i));
            CreateCache(*navMesh, static_cast<int>(i));
        }
    }
    // The rebuild calls only ever grow the lists. Resizing here drops what a mesh with more
    // polygons left behind, and adds blank entries for missing polygons at the end.
    if (rebuild) {
        allVertexData.resize(polygons.size());
        allCachedGraphs.resize(polygons.size());
        cachedGrounds_.resize(polygons.size());
        cachedMesh = navMesh;
    }
}

void NavigationEngine_PolygonCollider::RebuildVertexArray(const host::PolygonShape2D& polygon, int polygonIndex) {
    if (static_cast<int>(allVertexData.size()) <= polygonIndex) allVertexData.resize(polygonIndex + 1);
    auto& vertices = allVertexData[polygonIndex];
    vertices.clear();
    // Outline and holes go into one flat list in world coordinates. Which path a corner came from
    // isn't kept, as links between corners are decided by testing the ground between them.
    for (const auto& path : polygon.WorldShape().paths) vertices.insert(vertices.end(), path.begin(), path.end());
}

void NavigationEngine_PolygonCollider::CreateCache(const NavigationMesh& navMesh, int polygonIndex) {
    if (static_cast<int>(allCachedGraphs.size()) <= polygonIndex) allCachedGraphs.resize(polygonIndex + 1);
    if (static_cast<int>(cachedGrounds_.size()) <= polygonIndex) cachedGrounds_.resize(polygonIndex + 1);
    // Blank ends hold places 0 and 1, where `GetPointsArray` later puts the real start and target.
    // That way a corner has the same index in the cached graph as in the list for a route.
    auto points = RouteGraph::AddEndsToList(allVertexData[polygonIndex], {}, {}, false);
    WalkableArea area = Area(navMesh);
    // The same corners on the same ground make the same graph, and a scene's start resets its mesh twice:
    // when the engine is made, and when the mesh is turned on.
    CachedGround& ground = cachedGrounds_[polygonIndex];
    if (ground.points != points || !ground.area.IsSameAs(area)) {
        // The graph must be built before the next line moves the points and the area away into the
        // record of what it was built from.
        allCachedGraphs[polygonIndex] = RouteGraph::PointsToWeight(points, area);
        ground = {std::move(points), std::move(area)};
    }
    if (navMesh.characterEvasion != CharacterEvasion::None)
        PWDebug::Log(
            "The NavMesh's 'Character evasion' setting should be set to 'None' for best performance on mobile "
            "devices.");
}

host::Vec2 NavigationEngine_PolygonCollider::GetNearestToMesh(const NavigationMesh& navMesh, host::Vec2 point,
                                                              const host::PolygonShape2D& polygon,
                                                              bool hasMultiple) const {
    const host::LayerMask mask = host::LayerMask::Of(navMesh.GetObject().Layer());
    // Tests whether the point is on the mesh with two tiny rays through it, one across and, if
    // that misses, one upwards. For x = 2 the first runs from 1.995 to 2.005.
    auto hit = host::Queries2D::Raycast({point.x - 0.005f, point.y}, {1, 0}, 0.01f, mask);
    if (!hit) hit = host::Queries2D::Raycast({point.x, point.y - 0.005f}, {0, 1}, 0.01f, mask);
    if (hit) {
        const auto hitPolygon = hit.collider.As<host::PolygonShape2D>();
        // With a single polygon any hit will do. With several, a hit on a different polygon
        // doesn't count, and the point is moved to the edge of the one asked for.
        if (!hasMultiple || !hitPolygon || hitPolygon.Get() == &polygon) return point;
    }
    return GetNearestOffMesh(point, polygon);
}

host::Vec2 NavigationEngine_PolygonCollider::GetNearestOffMesh(host::Vec2 point, const host::PolygonShape2D& polygon) {
    const auto& paths = polygon.WorldShape().paths;
    host::Vec2 nearest = point;
    // Starts at infinity so that the first sample is taken. A polygon without corners returns the
    // point unchanged.
    float least = std::numeric_limits<float>::infinity();
    for (const auto& path : paths) {
        for (std::size_t i = 0; i < path.size(); ++i) {
            const host::Vec2 from = path[i];
            // The remainder joins the last corner back to the first, closing the outline.
            const host::Vec2 to = path[(i + 1) % path.size()];
            // Edges are sampled at tenths of their length, so the result is the nearest sample and
            // not the exact nearest point. On an edge 10 units long the samples lie 1 unit apart.
            for (float t = 0; t <= 1; t += 0.1f) {
                const host::Vec2 sample = from + (to - from) * t;
                const float distance = glm::distance(sample, point);
                if (distance < least) {
                    least = distance;
                    nearest = sample;
                }
            }
        }
    }
    return nearest;
}

// Moves both ends onto the mesh and settles which polygon the route uses. The start decides, and
// the target is then brought onto that same polygon, because a route is searched within the
// corners of one polygon.
NavigationEngine_PolygonCollider::Ends NavigationEngine_PolygonCollider::CorrectEnds(NavigationMesh& navMesh,
                                                                                     host::Vec2 start,
                                                                                     host::Vec2 target) const {
    const auto& polygons = navMesh.PolygonCollider2Ds();
    const bool hasMultiple = polygons.size() > 1;
    Ends ends{start, target, 0};
    float least = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        if (!polygons[i]) continue;
        const host::Vec2 nearest = GetNearestToMesh(navMesh, start, *polygons[i], hasMultiple);
        // A start already on a polygon has distance 0 there, and since the comparison is strict,
        // the earliest of equal polygons is kept.
        if (const float distance = glm::distance(nearest, start); distance < least) {
            least = distance;
            ends.start = nearest;
            ends.polygon = static_cast<int>(i);
        }
    }
    // The list must not be empty, which `GetPointsArray` ensures before calling. If no polygon was
    // usable, the index is still 0, that entry is null and both ends stay as given.
    if (polygons[ends.polygon]) ends.target = GetNearestToMesh(navMesh, target, *polygons[ends.polygon], hasMultiple);
    return ends;
}

std::vector<host::Vec3> NavigationEngine_PolygonCollider::GetPointsArray(host::Vec3 startPosition,
                                                                         host::Vec3 targetPosition, Char* _char) {
    const auto navMesh = ActiveNavMesh();
    if (!KickStarter::sceneSettings() || !navMesh || navMesh->PolygonCollider2Ds().empty()) return {targetPosition};

    CalcSearchRadius(*navMesh, searchRadius, searchStep);
    const bool evades = navMesh->characterEvasion != CharacterEvasion::None;
    // Characters may have moved since the last request, so with evasion the holes are cut anew
    // each time. Without it the stored corners serve until a different mesh becomes active.
    if (evades) {
        AddCharHoles(*navMesh, _char);
    } else if (!CacheIsFor(*navMesh)) {
        ResetHoles(navMesh, true);
    }

    const host::Vec2 start(startPosition);
    const host::Vec2 target(targetPosition);
    // Made after the holes have been cut, so that the line tests see the floor as it now is.
    const WalkableArea area = Area(*navMesh);
    // Tested with the ends as given, before any correction. A clear line needs no graph and keeps
    // the target's own z.
    if (area.IsLineClear(start, target)) return {targetPosition};

    const Ends ends = CorrectEnds(*navMesh, start, target);
    // The cached graph has a row for every corner, so a corner that lies on an end must stay listed too.
    const auto points = RouteGraph::AddEndsToList(VertexData(ends.polygon), ends.start, ends.target, evades);
    // The cache is passed over during evasion, because it was built from corners that don't
    // include the characters' holes.
    const WeightMatrix* cache =
        !evades && ends.polygon < static_cast<int>(allCachedGraphs.size()) ? &allCachedGraphs[ends.polygon] : nullptr;
    // Only the rows of the two ends are new: the cache of a large floor is too big to copy for each route.
    const auto parents = cache && cache->Size() == static_cast<int>(points.size())
                             ? RouteGraph::BuildSpanningTree(0, 1, RouteGraph::PointsToWeight(points, area, *cache))
                             : RouteGraph::BuildSpanningTree(0, 1, RouteGraph::PointsToWeight(points, area));
    const auto route = parents ? RouteGraph::GetShortestPath(0, 1, *parents) : std::nullopt;
    if (!route) {
        PWDebug::LogWarning("Pathfinding error - cannot build spanning tree from " + VectorText(ends.start) + " to " +
                            VectorText(ends.target));
        return {targetPosition};
    }

    std::vector<host::Vec3> result;
    // The path is listed from target to start, so it is read backwards to put the points in
    // walking order.
    for (auto index = route->rbegin(); index != route->rend(); ++index) {
        if (*index < 0 || *index >= static_cast<int>(points.size())) continue;
        const host::Vec2 point = points[*index];
        // A corner on an end would repeat it.
        if (!result.empty() && host::Approximately(host::Vec2(result.back()), point)) continue;
        // The mesh is flat, so points on the route take the walker's own z.
        result.emplace_back(point, startPosition.z);
    }
    // Callers expect a route without its start, so leading points that match the given start or
    // its corrected place are removed. The last point stays whatever it is, so a very short route
    // still has somewhere to go.
    while (result.size() >= 2 && (host::Approximately(host::Vec2(result.front()), start) ||
                                  host::Approximately(host::Vec2(result.front()), ends.start))) {
        result.erase(result.begin());
    }
    if (result.empty()) {
        PWDebug::LogError("Error attempting to pathfind to point " + VectorText(target) +
                          " corrected = " + VectorText(ends.target));
        return {host::Vec3(ends.start, 0)};
    }
    return result;
}

// Cuts a hole around each character that is in the way, apart from the one whose route is being
// found. Only the first polygon is cut, and the graphs aren't rebuilt, as the caller builds its
// own from the new corners.
void NavigationEngine_PolygonCollider::AddCharHoles(NavigationMesh& navMesh, const Char* charToExclude) {
    // Starts again from the authored shape and the fixed holes, so holes made for an earlier
    // request don't linger.
    ResetHoles(&navMesh, false);
    const auto& polygons = navMesh.PolygonCollider2Ds();
    if (polygons.empty() || !polygons[0]) return;
    host::PolygonShape2D& polygon = *polygons[0];
    const host::Object& polygonObject = polygon.GetObject();
    // The hole's corners are made relative further down by taking off the position alone, which is
    // right only at a scale of 1.
    if (!host::Approximately(polygonObject.LossyScale(), host::Vec3(1))) {
        PWDebug::LogWarning("Cannot create evasion Polygons inside NavMesh '" + navMesh.GetObject().Name() +
                                "' because it has a non-unit scale.",
                            &navMesh);
        return;
    }

    const auto stateHandler = KickStarter::stateHandler();
    const auto settings = KickStarter::settingsManager();
    const auto player = KickStarter::player();
    // Each cut is made in the floor that the cuts before it have left, read again only when a character
    // comes to be cut out of it.
    std::optional<WalkableArea> area;
    const host::LayerMask mask = NavMeshMask();
    if (stateHandler) {
        for (Char* character : stateHandler->Characters()) {
            if (character == charToExclude) continue;
            const host::Vec2 position(character->GetObject().Position());
            if (!polygon.OverlapPoint(position)) continue;
            const auto circle = character->GetComponent<host::CircleShape2D>();
            // The circle collider gives the hole its size, so a character without one isn't
            // avoided.
            if (!circle) continue;
            // Moving characters are avoided only when the mesh asks for all of them, since they
            // may be gone before the walker arrives.
            if (character->charState != CharState::Idle && navMesh.characterEvasion != CharacterEvasion::AllCharacters)
                continue;
            if (!host::Queries2D::OverlapPoint(position, mask)) continue;

            const bool isDirectPlayer =
                player && player.Get() == character && settings && settings->movementMethod == MovementMethod::Direct;
            // A trigger doesn't physically block a walker that brushes past it. A player under
            // direct control keeps the setting it has.
            if (!isDirectPlayer) circle->isTrigger = true;

            const host::Vec2 centre(character->GetObject().TransformPoint(host::Vec3(circle->offset, 0)));
            const float radius = circle->radius * character->GetObject().LocalScale().x;
            const float yScale = navMesh.characterEvasionYScale;
            if (!area) area = Area(navMesh);
            std::vector<host::Vec2> points;
            for (const host::Vec2& direction : EvasionCorners(navMesh.characterEvasionPoints)) {
                // Stretches the directions into an ellipse around the character. With a radius of
                // 0.5 and a y scale of 0.5, the right corner lies 0.5 from the centre and the top
                // one 0.25.
                host::Vec2 corner = centre + host::Vec2(radius * direction.x, yScale * radius * direction.y);
                if (!area->Overlaps(corner, 0)) {
                    // A corner that falls off the floor is drawn in towards the centre, to where
                    // the line between them meets the floor. A zero vector stands for no such
                    // place, and that corner is left out.
                    corner = area->GetLineIntersect(corner, centre);
                    if (corner == host::Vec2(0)) continue;
                }
                points.push_back(corner - host::Vec2(polygonObject.Position()));
            }
            // A new hole makes the area out of date, so it is discarded and read again for the
            // next character. Otherwise the polygon is unchanged and the same area still serves.
            if (points.size() > 1) {
                polygon.SetPath(polygon.PathCount(), std::move(points));
                area.reset();
            }
        }
    }
    // The route search reads this list straight afterwards, so it has to take in the corners of
    // the new holes.
    RebuildVertexArray(polygon, 0);
}

host::Vec3 NavigationEngine_PolygonCollider::GetPointNear(host::Vec3 point, float minDistance, float maxDistance) {
    host::Vec3 candidate = RandomPointAround(point, minDistance, maxDistance);
    const auto navMesh = ActiveNavMesh();
    // With no mesh to check against, the random point is returned untested.
    if (!navMesh) return candidate;
    CalcSearchRadius(*navMesh, searchRadius, searchStep);
    const WalkableArea area = Area(*navMesh);
    // The candidate is kept only if it can be reached from the point in a straight line. Otherwise
    // the line is followed back from the candidate to where it meets the floor.
    if (area.IsLineClear(host::Vec2(point), host::Vec2(candidate))) return candidate;
    const host::Vec2 intersect = area.GetLineIntersect(host::Vec2(candidate), host::Vec2(point));
    // Zero again means that no floor was met, and then the original point is the answer.
    return intersect == host::Vec2(0) ? point : host::Vec3(intersect, point.z);
}

void NavigationEngine_PolygonCollider::Describe(host::Type<NavigationEngine_PolygonCollider>& type) {
    type.About("Finds 2D routes over the polygons of the active walkable area, round the characters that stand on it.");
}

}  // namespace PW
