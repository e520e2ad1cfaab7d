/*
 * Builds a walkable mesh from still 3D colliders with Recast, searches it with Detour, and walks
 * objects along the paths found. Enabled surfaces are listed per run, and the last one enabled
 * supplies the ground for every query. Its ground is built on the first query and kept in its
 * entry until the surface is disabled or enabled again, so colliders that change in between are
 * not noticed. NavMeshAgent turns a path into a list of corners and uses them up frame by frame.
 */
#include "host/navigation/nav_mesh.h"

#include <fmt/format.h>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <cfloat>

#include "host/objects/time.h"
#include "host/objects/world.h"
#include "host/physics3d/body3d.h"
#include "host/render/mesh.h"
#include "host/text/log.h"

namespace host {
namespace {

// The corridor of polygons and the corners of a path go into fixed arrays of these sizes. A route
// through more than 256 polygons is cut short, and CalculatePath then leads to a point on the last
// one that fits.
constexpr int mostPolygons = 256;
constexpr int mostCorners = 256;
// Detour accepts no more than 6 vertices a polygon, so raising this makes dtCreateNavMeshData
// fail.
constexpr int vertsPerPolygon = 6;
// The search filter admits polygons that carry this bit, so it must match the flag that Build
// gives walkable polygons.
constexpr unsigned short walkableFlag = 1;

/// The `index`th of points laid out as x, y, z, ...
template <class Points>
Vec3 PointAt(const Points& points, int index) {
    return {points[3 * index], points[3 * index + 1], points[3 * index + 2]};
}

template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* item) const { Free(item); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

/// Finds the polygon nearest to a point as `dtNavMeshQuery::findNearestPoly` does: one under the point
/// within climbing height counts as at no distance.
class NearestPolygon : public dtPolyQuery {
public:
    NearestPolygon(const dtNavMeshQuery& query, Vec3 point) : query_(query), point_(point) {}

    // Detour may hand over the polygons in several batches, so the best one so far is kept in
    // members between calls.
    void process(const dtMeshTile* tile, dtPoly** /*polys*/, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            Vec3 closest(0);
            bool isOver = false;
            query_.closestPointOnPoly(refs[i], &point_.x, &closest.x, &isOver);
            const Vec3 gap = point_ - closest;
            const float above = std::abs(gap.y) - tile->header->walkableClimb;
            // With a climb of 0.4, a polygon 1 below the point scores 0.6 squared, 0.36, and one
            // 0.3 below scores 0. One 0.5 off to the side scores 0.25, so it beats the first but
            // not the second.
            const float distance = isOver ? (above > 0 ? above * above : 0) : SqrLength(gap);
            if (distance < least_) {
                least_ = distance;
                nearest = {refs[i], closest};
            }
        }
    }

    std::optional<std::pair<dtPolyRef, Vec3>> nearest;

private:
    const dtNavMeshQuery& query_;
    Vec3 point_;
    float least_ = FLT_MAX;
};

/// A surface's ground, once built: nothing in it when there was no ground to build from.
struct Ground {
    // The query points into the mesh. Members are destroyed in reverse order, so keep the mesh
    // declared first for it to outlive the query.
    Owned<dtNavMesh, dtFreeNavMesh> mesh;
    Owned<dtNavMeshQuery, dtFreeNavMeshQuery> query;
    dtQueryFilter filter;
    Vec3 reach{0};         ///< Half the box around a point in which its polygon is looked for.
    Vec3 low{0}, high{0};  ///< The box that the ground's one tile covers.

    /// The polygon under or near a point, and the nearest point of it.
    std::optional<std::pair<dtPolyRef, Vec3>> Find(Vec3 point, Vec3 halfBox) const {
        // The query is null when Build gave up, which makes every lookup on such ground find
        // nothing.
        if (!query) return std::nullopt;
        // The search walks the ground's tiles, across, over the whole box, so a box reaching far beyond
        // the ground is cut down to it across first: the polygons in it are the same. Up and down, the
        // search itself brings the box to the ground.
        Vec3 from = point - halfBox, to = point + halfBox;
        for (const int axis : {0, 2}) {
            from[axis] = std::max(from[axis], low[axis]);
            to[axis] = std::min(to[axis], high[axis]);
        }
        // The box is empty when the point is too far off: for ground from 0 to 10, a point at 15
        // with half box 2 gives 13 to 10. The negated form also refuses coordinates that are not
        // numbers.
        if (!(from.x <= to.x && from.z <= to.z && from.y <= to.y)) return std::nullopt;
        const Vec3 centre = (from + to) / 2.f, half = (to - from) / 2.f;
        NearestPolygon nearest(*query, point);
        if (dtStatusFailed(query->queryPolygons(&centre.x, &half.x, &filter, &nearest))) return std::nullopt;
        return nearest.nearest;
    }
};

/// The surfaces that are enabled, the last one last, with their ground once it is asked about.
struct Surfaces {
    struct Entry {
        Ref<NavMeshSurface> surface;
        // Null means not built yet. A Ground without a query means that building failed, and it is
        // kept, so the failure is neither retried nor logged again on each query.
        std::shared_ptr<Ground> ground;
    };
    std::vector<Entry> entries;
};

/// The solid triangles of the ground, in the world.
struct Soup {
    std::vector<float> points;
    std::vector<int> triangles;

    void Add(const Mesh& mesh, const Mat4& placement) {
        // Each mesh counts its vertices from 0, so its indices are shifted by the points already
        // gathered: after 8 points, index 2 becomes 10.
        const int first = static_cast<int>(points.size() / 3);
        for (const Vec3& vertex : mesh.vertices) {
            const Vec3 placed(placement * Vec4(vertex, 1));
            points.insert(points.end(), {placed.x, placed.y, placed.z});
        }
        const int count = static_cast<int>(mesh.vertices.size());
        for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
            const int a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
            // A triangle that refers to a vertex its mesh lacks is dropped, since Recast would
            // read outside the point array.
            if (std::min({a, b, c}) < 0 || std::max({a, b, c}) >= count) continue;
            triangles.insert(triangles.end(), {first + a, first + b, first + c});
        }
    }
};

/// The shape of a collider as triangles, in its object's space before `center`.
std::pair<std::shared_ptr<Mesh>, Vec3> Outline(const Collider3D& collider) {
    const Vec3 scale = glm::max(glm::abs(collider.GetObject().LossyScale()), Vec3(1e-6f));
    const Collider3D::Form form = collider.GetForm();
    switch (form.kind) {
        case Collider3D::Form::Kind::Box: return {Mesh::Make(Mesh::Primitive::Box), 2.f * form.measures / scale};
        case Collider3D::Form::Kind::Sphere:
            return {Mesh::Make(Mesh::Primitive::Sphere), 2.f * Vec3(form.measures.x) / scale};
        case Collider3D::Form::Kind::Capsule:
            // A capsule is laid out as a cylinder sized by its local bounds.
            return {Mesh::Make(Mesh::Primitive::Cylinder), collider.LocalBounds().Size()};
        case Collider3D::Form::Kind::Mesh:
        case Collider3D::Form::Kind::Hull: break;
    }
    // Mesh and hull colliders bring their own mesh, already in object space. It may be null, which
    // the caller skips.
    return {form.mesh, Vec3(1)};
}

Soup GatherGround(const NavMeshSurface& surface) {
    Soup soup;
    for (Collider3D* collider : Collider3D::All()) {
        // Leaves out what does not stand still or is not solid: triggers, character controllers
        // and colliders attached to a body.
        if (collider->isTrigger || dynamic_cast<CharacterController*>(collider) || collider->AttachedBody()) continue;
        if (!surface.layers.Contains(collider->GetObject().Layer())) continue;
        const auto [mesh, size] = Outline(*collider);
        if (!mesh) continue;
        // Read from right to left: the mesh is stretched, moved to the collider's center, then
        // taken to the world by its object.
        const Mat4 placement = glm::scale(glm::translate(collider->GetObject().LocalToWorld(), collider->center), size);
        soup.Add(*mesh, placement);
    }
    return soup;
}

// Runs the whole build: gather triangles, rasterise them into cells, filter, outline regions, form
// polygons, then hand those to Detour. Each stage feeds the next, and a failure at any of them
// logs a reason and returns a Ground without a query.
std::shared_ptr<Ground> Build(const NavMeshSurface& surface) {
    auto ground = std::make_shared<Ground>();
    const Soup soup = GatherGround(surface);
    const auto fail = [&](std::string_view why) {
        Log::Warning(fmt::format("{} has no walkable ground: {}.", surface.GetObject().Name(), why), &surface);
        return ground;
    };
    if (soup.triangles.empty()) return fail("no solid 3D collider stands still on its layers");

    rcConfig config{};
    // Cells are half the agent's radius across, within limits, and half as tall as they are wide.
    // A radius of 0.5 gives cells 0.25 across and 0.125 high.
    config.cs = std::clamp(surface.agentRadius / 2, 0.05f, 0.5f);
    config.ch = config.cs / 2;
    config.walkableSlopeAngle = std::clamp(surface.maxSlope, 0.f, 89.f);
    // The limits that follow are counted in cells. Headroom and radius round up and climb rounds
    // down, so the grid is not more lenient than the surface asks. With cells 0.125 high, a height
    // of 2 is 16 cells and a step of 0.4 is floor(3.2) = 3.
    config.walkableHeight = std::max(3, static_cast<int>(std::ceil(surface.agentHeight / config.ch)));
    config.walkableClimb = std::max(0, static_cast<int>(std::floor(surface.stepHeight / config.ch)));
    config.walkableRadius = std::max(0, static_cast<int>(std::ceil(surface.agentRadius / config.cs)));
    config.maxEdgeLen = static_cast<int>(12 / config.cs);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 4;
    config.mergeRegionArea = 20;
    config.maxVertsPerPoly = vertsPerPolygon;
    config.detailSampleDist = config.cs * 6;
    config.detailSampleMaxError = config.ch;
    const int pointCount = static_cast<int>(soup.points.size() / 3);
    const int triangleCount = static_cast<int>(soup.triangles.size() / 3);
    rcCalcBounds(soup.points.data(), pointCount, config.bmin, config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // Checked before the heightfield is allocated, as its memory grows with the area. At the
    // smallest cell, 0.05, 4096 cells span about 205 scene units.
    if (static_cast<long>(config.width) * config.height > 4096L * 4096L) return fail("it is too large");

    // Whichever way a triangle winds, it is ground when it faces up or down gently enough.
    std::vector<unsigned char> areas(triangleCount, RC_NULL_AREA);
    // The height of a unit normal is the cosine of the slope, so a limit of 60 degrees asks for at
    // least 0.5. Steeper triangles stay unwalkable but are still rasterised, so walls block the
    // way.
    const float leastUp = std::cos(config.walkableSlopeAngle * degToRad);
    for (int i = 0; i < triangleCount; ++i) {
        const auto corner = [&](int k) { return PointAt(soup.points, soup.triangles[3 * i + k]); };
        const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        if (SqrLength(normal) > 0 && std::abs(Normalized(normal).y) >= leastUp) areas[i] = RC_WALKABLE_AREA;
    }

    rcContext context(false);
    const Owned<rcHeightfield, rcFreeHeightField> field(rcAllocHeightfield());
    const Owned<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
    const Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    const Owned<rcPolyMesh, rcFreePolyMesh> polygons(rcAllocPolyMesh());
    const Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    const bool built = rcCreateHeightfield(&context, *field, config.width, config.height, config.bmin, config.bmax,
                                           config.cs, config.ch) &&
                       rcRasterizeTriangles(&context, soup.points.data(), pointCount, soup.triangles.data(),
                                            areas.data(), triangleCount, *field, config.walkableClimb);
    if (!built) return fail("its triangles could not be laid out");
    // This filter must come before the ledge filter, whose results it would otherwise override.
    // All three must run before the compact heightfield is built from these spans.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *field);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *field);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *field);
    // The order matters and the first failure stops the chain. Eroding by the agent's radius
    // before regions are formed keeps the polygons clear of walls and edges, so later searches can
    // treat the agent as a point. The regions need the distance field.
    const bool shaped =
        rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *field, *compact) &&
        rcErodeWalkableArea(&context, config.walkableRadius, *compact) && rcBuildDistanceField(&context, *compact) &&
        rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea) &&
        rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) &&
        rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) &&
        rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist, config.detailSampleMaxError,
                              *detail);
    // Recast can succeed and still leave no polygons, as when erosion removes all the ground.
    if (!shaped || polygons->npolys == 0) return fail("none of it is wide and high enough for the agent");
    // Recast leaves these flags at 0, and the filter passes no polygon without a matching flag.
    for (int i = 0; i < polygons->npolys; ++i) polygons->flags[i] = polygons->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in scene units, unlike the cell counts in config. The climb ends up in the
    // tile header, where NearestPolygon reads it.
    params.walkableHeight = surface.agentHeight;
    params.walkableRadius = surface.agentRadius;
    params.walkableClimb = surface.stepHeight;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return fail("its polygons could not be joined");
    ground->mesh.reset(dtAllocNavMesh());
    // With this flag the mesh takes ownership of the data, but only if init succeeds; after a
    // failure it has to be freed here.
    if (dtStatusFailed(ground->mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        ground->mesh.reset();
        return fail("its polygons could not be joined");
    }
    ground->query.reset(dtAllocNavMeshQuery());
    // The number of nodes one search may use. When they run out, findPath returns the best partial
    // route.
    if (dtStatusFailed(ground->query->init(ground->mesh.get(), 2048))) {
        ground->query.reset();
        return fail("it cannot be searched");
    }
    ground->filter.setIncludeFlags(walkableFlag);
    ground->low = PointAt(polygons->bmin, 0);
    ground->high = PointAt(polygons->bmax, 0);
    // Polygons start about a radius away from walls, so a point right beside a wall lies off the
    // mesh. The search reaches that far and two cells more: radius 0.5 with cells of 0.25 gives 1.
    const float across = surface.agentRadius + 2 * config.cs;
    ground->reach = {across, std::max(surface.stepHeight, config.ch * 2), across};
    return ground;
}

/// The ground of the surface that was enabled last; null without one.
const Ground* CurrentGround() {
    auto& entries = PerRun<Surfaces>().entries;
    std::erase_if(entries, [](const Surfaces::Entry& entry) { return !entry.surface; });
    if (entries.empty()) return nullptr;
    auto& last = entries.back();
    if (!last.ground) last.ground = Build(*last.surface);
    return last.ground.get();
}

// Counts the stretch from the given point to the first corner too; 0 without corners.
float Length(const std::vector<Vec3>& corners, Vec3 from) {
    float length = 0;
    for (const Vec3& corner : corners) {
        length += glm::distance(from, corner);
        from = corner;
    }
    return length;
}

}  // namespace

void NavMeshSurface::Describe(Type<NavMeshSurface>& type) {
    type.About("Makes the still, solid ground of a 3D scene walkable.");
    type.Field("layers", &NavMeshSurface::layers)
        .Field("agentRadius", &NavMeshSurface::agentRadius)
        .Field("agentHeight", &NavMeshSurface::agentHeight)
        .Field("stepHeight", &NavMeshSurface::stepHeight)
        .Field("maxSlope", &NavMeshSurface::maxSlope);
    type.About("layers", "the layers whose still, solid 3D colliders make the ground")
        .About("agentRadius", "how far, in scene units, walkers keep from walls and edges")
        .About("agentHeight", "the least headroom, in scene units, that a walkable place needs")
        .About("stepHeight", "the highest step, in scene units, that walkers climb")
        .About("maxSlope", "the steepest ground, in degrees, that is walkable");
}

void NavMeshSurface::OnEnable() {
    auto& entries = PerRun<Surfaces>().entries;
    // Removing an old entry first keeps a surface from being listed twice. The new one goes last,
    // which makes it current, and has no ground, which forces a fresh build.
    std::erase_if(entries, [&](const Surfaces::Entry& entry) { return entry.surface == this; });
    entries.push_back({this, nullptr});
}

void NavMeshSurface::OnDisable() {
    // The surface enabled before this one becomes current again, with its ground if that was
    // already built.
    std::erase_if(PerRun<Surfaces>().entries, [&](const Surfaces::Entry& entry) { return entry.surface == this; });
}

// Moves both ends onto the mesh, finds the polygons that link them, then pulls the route tight
// through those into corners. Gives nothing when there is no ground or either end is too far from
// it; an end that is merely cut off still gives a path.
std::optional<std::vector<Vec3>> NavMesh::CalculatePath(Vec3 start, Vec3 end) {
    const Ground* ground = CurrentGround();
    if (!ground || !ground->query) return std::nullopt;
    const auto from = ground->Find(start, ground->reach);
    const auto to = ground->Find(end, ground->reach);
    if (!from || !to) return std::nullopt;

    dtPolyRef polygons[mostPolygons];
    int polygonCount = 0;
    const dtNavMeshQuery& query = *ground->query;
    if (dtStatusFailed(query.findPath(from->first, to->first, &from->second.x, &to->second.x, &ground->filter, polygons,
                                      &polygonCount, mostPolygons)) ||
        polygonCount == 0)
        return std::nullopt;
    // When the end is cut off, the way leads to the nearest point that can be reached.
    Vec3 goal = to->second;
    if (polygons[polygonCount - 1] != to->first)
        query.closestPointOnPoly(polygons[polygonCount - 1], &to->second.x, &goal.x, nullptr);

    float corners[3 * mostCorners];
    int cornerCount = 0;
    if (dtStatusFailed(query.findStraightPath(&from->second.x, &goal.x, polygons, polygonCount, corners, nullptr,
                                              nullptr, &cornerCount, mostCorners)))
        return std::nullopt;
    std::vector<Vec3> path;
    for (int i = 0; i < cornerCount; ++i) path.push_back(PointAt(corners, i));
    return path;
}

std::optional<Vec3> NavMesh::SamplePosition(Vec3 point, float maxDistance) {
    const Ground* ground = CurrentGround();
    if (!ground || !(maxDistance >= 0)) return std::nullopt;
    const auto found = ground->Find(point, Vec3(maxDistance));
    // The search covers a box, whose corners are farther off than its sides: for a distance of 2
    // they are about 3.46 away, so the true distance is checked as well.
    if (!found || glm::distance(found->second, point) > maxDistance) return std::nullopt;
    return found->second;
}

// Returns where a straight walk is stopped, or nothing when the way is clear. Without ground, or
// with a start too far from it, the walk counts as stopped at the start.
std::optional<Vec3> NavMesh::Raycast(Vec3 start, Vec3 end) {
    const Ground* ground = CurrentGround();
    if (!ground) return start;
    const auto from = ground->Find(start, ground->reach);
    // Find gives nothing without a query, so past this line the query is known to exist.
    if (!from) return start;
    float along = 0;
    Vec3 normal(0);
    dtPolyRef visited[mostPolygons];
    int visitedCount = 0;
    if (dtStatusFailed(ground->query->raycast(from->first, &from->second.x, &end.x, &ground->filter, &along, &normal.x,
                                              visited, &visitedCount, mostPolygons)))
        return start;
    // Detour reports FLT_MAX when the ray meets no wall. Otherwise along is a fraction of the way:
    // from x = 2 to 10, 0.25 gives 4.
    if (along == FLT_MAX) return std::nullopt;
    return glm::mix(from->second, end, along);
}

void NavMeshAgent::Describe(Type<NavMeshAgent>& type) {
    type.About("Walks its object over the 3D ground to a destination.");
    type.Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Operation("SetDestination", &NavMeshAgent::SetDestination)
        .Operation("ResetPath", &NavMeshAgent::ResetPath)
        .Operation("Warp", &NavMeshAgent::Warp);
    type.About("speed", "scene units a second that it walks")
        .About("angularSpeed", "degrees a second at which it turns to face its way; 0 for not at all")
        .About("stoppingDistance", "how far short of the destination, in scene units, it stops");
}

bool NavMeshAgent::SetDestination(Vec3 destination) {
    auto path = NavMesh::CalculatePath(GetObject().Position(), destination);
    // On failure the agent keeps the corners it had and goes on walking to its former destination.
    if (!path) return false;
    // The first corner is the start itself, so it is skipped. The min keeps the range valid for an
    // empty path.
    corners_.assign(path->begin() + std::min<std::size_t>(1, path->size()), path->end());
    return true;
}

void NavMeshAgent::Warp(Vec3 position) {
    const float reach = 2 * std::max(glm::length(GetObject().LossyScale()), 1.f);
    // Looks for ground within 2 units, or more for an object scaled up; if none is found, the
    // position is used as given.
    GetObject().SetPosition(NavMesh::SamplePosition(position, reach).value_or(position));
    ResetPath();
    velocity_ = Vec3(0);
}

float NavMeshAgent::RemainingDistance() const { return Length(corners_, GetObject().Position()); }

void NavMeshAgent::OnFrame() {
    Object& object = GetObject();
    const float step = Time::Delta();
    // Returning on a step of 0 also protects the division by step further down.
    if (corners_.empty() || step <= 0 || RemainingDistance() <= stoppingDistance) {
        velocity_ = Vec3(0);
        // While time stands still the corners are kept, so the walk resumes afterwards. On arrival
        // they are cleared, so that being pushed away does not start the agent walking again.
        if (!corners_.empty() && step > 0) corners_.clear();
        return;
    }
    const Vec3 start = object.Position();
    Vec3 at = start;
    // The most it may move this frame: speed 3 over 0.1 seconds gives 0.3, but with 1 left and a
    // stopping distance of 0.8 only 0.2 remains.
    float budget = std::max(speed, 0.f) * step;
    // Stops short of the end by the stopping distance.
    budget = std::min(budget, RemainingDistance() - stoppingDistance);
    // One frame can pass several corners. With a budget of 1 and a corner 0.4 away, it reaches
    // that corner and spends the other 0.6 towards the next, so speed is not lost at bends.
    while (!corners_.empty() && budget > 0) {
        const float gap = glm::distance(at, corners_.front());
        if (gap > budget) {
            at += (corners_.front() - at) * (budget / gap);
            break;
        }
        budget -= gap;
        at = corners_.front();
        corners_.erase(corners_.begin());
    }
    object.SetPosition(at);
    // Taken from the distance really covered, so it drops below speed on the last, shortened step.
    velocity_ = (at - start) / step;

    // Height is left out so that the object stays upright on slopes. When there is hardly any
    // movement across, there is no heading and the rotation is left alone.
    const Vec3 heading(velocity_.x, 0, velocity_.z);
    if (angularSpeed <= 0 || SqrLength(heading) < 1e-8f) return;
    object.SetRotation(RotateTowards(object.Rotation(), LookRotation(heading), angularSpeed * step));
}

}  // namespace host
