/*
 * Turns 2D colliders into world-space shapes and answers point and circle queries on them.
 * WorldShape caches the shape and calls the subclass's Build only when the object's placement or
 * the collider's measures change. Boxes and polygons fill the shape's paths, while a circle leaves
 * them empty and sets a radius; the queries tell the two apart by that. Enabled colliders stand in
 * a per-run registry.
 */
#include "host/physics2d/collider2d.h"

#include <limits>

#include "host/objects/world.h"

namespace host {
namespace {

/// How far from an edge a point still counts as on it.
constexpr float edgeTolerance = 1e-5f;

bool IsNear(const Rect& box, Vec2 point, float reach) {
    return point.x >= box.x - reach && point.x <= box.XMax() + reach && point.y >= box.y - reach &&
           point.y <= box.YMax() + reach;
}

Rect BoxAround(const Shape2D& shape) {
    if (shape.paths.empty()) return Rect::FromCentre(shape.centre, Vec2(2 * shape.radius));
    // Needs a point in the first path, which Build grants by leaving out paths of fewer than three
    // points.
    Vec2 least = shape.paths.front().front();
    Vec2 greatest = least;
    shape.ForEachEdge([&](Vec2 from, Vec2) {
        // The start points are enough, since in a closed outline each corner starts an edge.
        least = glm::min(least, from);
        greatest = glm::max(greatest, from);
    });
    return Rect::FromMinMax(least, greatest);
}

}  // namespace

// A circle of radius 0 still has edgeTolerance as its reach, so points on the edge count as
// inside.
bool Shape2D::Contains(Vec2 point) const { return OverlapsCircle(point, 0); }

Vec2 Shape2D::ClosestEdgePoint(Vec2 point) const {
    // The centre has no direction to normalize, so it yields the rightmost point. Otherwise, for
    // radius 2 around the origin, (3, 4) gives (1.2, 1.6).
    if (paths.empty()) return centre + radius * (point == centre ? Vec2(1, 0) : glm::normalize(point - centre));
    Vec2 closest = point;
    float least = std::numeric_limits<float>::infinity();
    ForEachEdge([&](Vec2 from, Vec2 to) {
        const Vec2 candidate = ClosestPointOnSegment(point, from, to);
        if (const float distance = SqrLength(candidate - point); distance < least) {
            least = distance;
            closest = candidate;
        }
    });
    return closest;
}

bool Shape2D::OverlapsCircle(Vec2 circleCentre, float circleRadius) const {
    const float reach = circleRadius + edgeTolerance;
    if (!IsNear(box, circleCentre, reach) || IsEmpty()) return false;
    if (paths.empty()) return glm::distance(circleCentre, centre) <= radius + reach;

    // Counts the edges crossed by a ray to the right; an odd number means inside. In a square from
    // 0 to 4 with a hole from 1 to 3, (2, 2) crosses at 3 and 4 and is outside, while (0.5, 2)
    // crosses at 1, 3 and 4 and is inside.
    bool isInside = false;
    ForEachEdge([&](Vec2 from, Vec2 to) {
        // Skipping edges with both ends on one side also skips level ones, so the division below
        // never has a zero divisor. A corner at the ray's height is not counted twice where the
        // outline passes through it.
        if ((from.y > circleCentre.y) == (to.y > circleCentre.y)) return;
        isInside ^= circleCentre.x < from.x + (circleCentre.y - from.y) / (to.y - from.y) * (to.x - from.x);
    });
    return isInside || SqrLength(ClosestEdgePoint(circleCentre) - circleCentre) <= reach * reach;
}

void Collider2D::Describe(Type<Collider2D>& type) {
    type.About("A flat shape that taps, triggers and 2D physics find while it is on.");
    type.Field("offset", &Collider2D::offset)
        .Field("isTrigger", &Collider2D::isTrigger)
        .Field("friction", &Collider2D::friction)
        .Field("bounciness", &Collider2D::bounciness);
    type.About("offset", "where its shape's centre is, in the object's space")
        .About("isTrigger", "bodies pass through it, and it tells of what enters and leaves it")
        .About("friction", "how much it holds what slides on it, 0 for ice")
        .About("bounciness", "how much of its speed what hits it keeps, 0 to 1");
}

const Registry<Collider2D>& Collider2D::All() { return PerRun<Registry<Collider2D>>(); }

void Collider2D::OnEnable() {
    ++enableCount_;
    PerRun<Registry<Collider2D>>().Add(this);
}

void Collider2D::OnDisable() { PerRun<Registry<Collider2D>>().Remove(this); }

// Only the turn about z counts. At 90 degrees with scale (2, 3), right becomes (0, 2) and up
// becomes (-3, 0).
Collider2D::Pose Collider2D::PoseOf(const Object& object, bool scaled) {
    const float angle = object.EulerAngles().z * degToRad;
    const Vec2 right(std::cos(angle), std::sin(angle));
    const Vec3 scale = scaled ? object.LossyScale() : Vec3(1);
    return {Vec2(object.Position()), right * scale.x, Vec2(-right.y, right.x) * scale.y};
}

const Shape2D& Collider2D::WorldShape() const {
    const std::uint32_t version = GetObject().PlacementVersion();
    // What Build reads must show in the placement version, Measures or offset; a change elsewhere
    // would leave the old shape in use.
    const Vec4 measures(Measures(), offset);
    if (version == builtVersion_ && measures == builtMeasures_) return shape_;
    builtVersion_ = version;
    builtMeasures_ = measures;

    Pose pose = PoseOf(GetObject(), true);
    // The offset is applied with the old origin and then becomes the origin, so Build places its
    // points around the shape's centre. At origin (10, 0), scale 2 and offset (1, 0), the centre
    // is (12, 0).
    pose.origin = shape_.centre = pose.Apply(offset);
    Build(pose, shape_);
    shape_.box = BoxAround(shape_);
    return shape_;
}

Bounds Collider2D::WorldBounds() const {
    const float z = GetObject().Position().z;
    return {{WorldShape().box.Min(), z}, {WorldShape().box.Max(), z}};
}

bool Collider2D::OverlapPoint(Vec2 point) const { return IsActiveAndEnabled() && WorldShape().Contains(point); }

// A point inside is its own closest point. Unlike OverlapPoint, this also answers for a disabled
// collider.
Vec2 Collider2D::ClosestPoint(Vec2 point) const {
    return WorldShape().Contains(point) ? point : WorldShape().ClosestEdgePoint(point);
}

void BoxShape2D::Describe(Type<BoxShape2D>& type) {
    type.About("A rectangular 2D collider: a tap hits it, and a trigger notices what enters.");
    type.Base<Collider2D>().Field("size", &BoxShape2D::size);
    type.About("size", "width and height in scene units, before the object's scale");
}

// Size (2, 1) gives corners from (-1, -0.5) to (1, 0.5) before the pose, which may turn them away
// from the axes.
void BoxShape2D::Build(const Pose& pose, Shape2D& shape) const {
    const Vec2 half = size / 2.f;
    shape.paths.resize(1);
    shape.paths[0] = {pose.Apply(-half), pose.Apply({half.x, -half.y}), pose.Apply(half),
                      pose.Apply({-half.x, half.y})};
}

void CircleShape2D::Describe(Type<CircleShape2D>& type) {
    type.About("A round 2D collider.");
    type.Base<Collider2D>().Field("radius", &CircleShape2D::radius);
    type.About("radius", "in scene units, before the object's scale, of which it takes the larger");
}

// Lengths ignore mirroring: scale (2, -3) triples the radius.
void CircleShape2D::Build(const Pose& pose, Shape2D& shape) const {
    shape.radius = radius * std::max(glm::length(pose.right), glm::length(pose.up));
}

void PolygonShape2D::Describe(Type<PolygonShape2D>& type) {
    type.About("A 2D collider of outlines: a floor, or a hotspot of any shape.");
    type.Base<Collider2D>().Field("paths", &PolygonShape2D::paths_);
    type.About("paths", "closed outlines of points in the object's space, before offset; one inside another is a hole");
}

void PolygonShape2D::SetPathCount(int count) {
    paths_.resize(std::max(count, 0));
    ++edits_;
}

// An index out of range gets a shared empty path, so the returned reference stays valid.
const std::vector<Vec2>& PolygonShape2D::GetPath(int index) const {
    static const std::vector<Vec2> none;
    return index >= 0 && index < PathCount() ? paths_[index] : none;
}

void PolygonShape2D::SetPath(int index, std::vector<Vec2> points) {
    if (index < 0) return;
    // Grows the list but never shrinks it: index 3 on a single path makes four, with 1 and 2
    // empty. The call is made even when the count stays, so that edits_ rises.
    SetPathCount(std::max(PathCount(), index + 1));
    paths_[index] = std::move(points);
}

void PolygonShape2D::Build(const Pose& pose, Shape2D& shape) const {
    // Works on a copy, so paths_ keeps the object's space and its short paths.
    shape.paths = paths_;
    std::erase_if(shape.paths, [](const auto& path) { return path.size() < 3; });
    for (auto& path : shape.paths) {
        for (Vec2& point : path) point = pose.Apply(point);
    }
}

}  // namespace host
