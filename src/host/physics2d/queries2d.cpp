/*
 * Answers ray, point, circle and distance questions straight from the colliders' world shapes,
 * without asking the physics engine. A ray or overlap query walks the enabled colliders one by
 * one, drops those outside the mask or on a body that is not simulated, and sorts what is left.
 * The single-answer calls take the front of the matching list, so their choice rests on that sort.
 * Point queries are circle queries of radius 0, and Distance reuses the ray test to find outlines
 * that cross.
 */
#include "host/physics2d/queries2d.h"

#include "host/physics2d/body2d.h"

namespace host {
namespace {

float DepthOf(const Collider2D* collider) { return collider->GetObject().Position().z; }

bool IsSimulated(const Collider2D& collider) {
    const auto body = Body2D::Of(collider);
    return !body || body->simulated;
}

/// `direction` is of length 1, or zero.
std::optional<Hit2D> Cast(const Shape2D& shape, Vec2 origin, Vec2 direction, float length) {
    // An origin inside counts as a hit at distance 0, with a normal that faces back along the ray.
    // This comes before the test for a zero direction, which is how such a ray still works as a
    // point test.
    if (shape.Contains(origin)) return Hit2D{nullptr, origin, -direction, 0};
    if (direction == Vec2(0) || shape.IsEmpty()) return std::nullopt;

    std::optional<Hit2D> nearest;
    const auto consider = [&](float distance, Vec2 normal) {
        // The limit is the ray's length until something is hit, then the nearest hit so far, so
        // the order of the edges does not matter.
        if (distance < 0 || distance > (nearest ? nearest->distance : length)) return;
        nearest = {nullptr, origin + direction * distance, Normalized(normal), distance};
    };
    if (shape.paths.empty()) {
        // `along` is where the ray passes closest to the centre, and `slack` is the squared half
        // chord there, negative for a miss. From (0, 0) towards (1, 0), a circle at (5, 0) of
        // radius 1 gives along 5, slack 1 and distance 4, with normal (-1, 0).
        const float along = glm::dot(shape.centre - origin, direction);
        const float slack = shape.radius * shape.radius - SqrLength(origin + direction * along - shape.centre);
        const float distance = along - std::sqrt(std::max(slack, 0.f));
        if (slack >= 0) consider(distance, origin + direction * distance - shape.centre);
    }
    shape.ForEachEdge([&](Vec2 from, Vec2 to) {
        const Vec2 edge = to - from;
        const float facing = Cross(direction, edge);
        // `along` is the place on the edge, 0 at `from` and 1 at `to`; a parallel edge gets -1 and
        // is skipped. From (0, 0) towards (1, 0), the edge from (2, -1) to (2, 1) gives facing 2,
        // along 0.5 and distance 2. The sign of `facing` turns the normal against the ray,
        // whichever way the path winds.
        const float along = facing == 0 ? -1 : Cross(from - origin, direction) / facing;
        if (along >= 0 && along <= 1)
            consider(Cross(from - origin, edge) / facing, Vec2(-edge.y, edge.x) * Sign(facing));
    });
    return nearest;
}

/// Negative inside.
float SignedDistance(const Shape2D& shape, Vec2 point) {
    return glm::distance(shape.ClosestEdgePoint(point), point) * (shape.Contains(point) ? -1.f : 1.f);
}

/// The least signed distance of `a`'s corners, or its rim, from `b`.
float CornerDistance(const Shape2D& a, const Shape2D& b) {
    // A circle has no corners, so its rim stands in: a centre 3 from the edge with radius 1 gives
    // 2. An outline starts at infinity and each corner can only lower it.
    float least = a.paths.empty() ? SignedDistance(b, a.centre) - a.radius : std::numeric_limits<float>::infinity();
    a.ForEachEdge([&](Vec2 corner, Vec2) { least = std::min(least, SignedDistance(b, corner)); });
    return least;
}

}  // namespace

LayerMask Queries2D::DefaultMask() { return ~LayerMask::Named("Ignore Raycast"); }

Hit2D Queries2D::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
    const auto hits = RaycastAll(origin, direction, length, mask);
    return hits.empty() ? Hit2D() : hits.front();
}

std::vector<Hit2D> Queries2D::RaycastAll(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
    // Length 1 makes the reported distances world units, comparable with `length`.
    direction = Normalized(direction);
    std::vector<Hit2D> hits;
    for (Collider2D* collider : Collider2D::All()) {
        if (!mask.Contains(collider->GetObject().Layer())) continue;
        auto hit = Cast(collider->WorldShape(), origin, direction, length);
        if (!hit || !IsSimulated(*collider)) continue;
        hit->collider = collider;
        hits.push_back(*hit);
    }
    // Distance decides first and depth breaks ties; full ties keep the registry's order.
    std::ranges::stable_sort(hits, {}, [](const Hit2D& hit) { return std::pair(hit.distance, DepthOf(hit.collider)); });
    return hits;
}

Ref<Collider2D> Queries2D::OverlapPoint(Vec2 point, LayerMask mask) { return OverlapCircle(point, 0, mask); }

std::vector<Ref<Collider2D>> Queries2D::OverlapPointAll(Vec2 point, LayerMask mask) {
    return OverlapCircleAll(point, 0, mask);
}

Ref<Collider2D> Queries2D::OverlapCircle(Vec2 centre, float radius, LayerMask mask) {
    const auto found = OverlapCircleAll(centre, radius, mask);
    return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Collider2D>> Queries2D::OverlapCircleAll(Vec2 centre, float radius, LayerMask mask) {
    std::vector<Ref<Collider2D>> found;
    for (Collider2D* collider : Collider2D::All()) {
        if (!mask.Contains(collider->GetObject().Layer())) continue;
        if (collider->WorldShape().OverlapsCircle(centre, radius) && IsSimulated(*collider))
            found.emplace_back(collider);
    }
    std::ranges::stable_sort(found, {}, DepthOf);
    return found;
}

float Queries2D::Distance(const Collider2D& a, const Collider2D& b) {
    const Shape2D& first = a.WorldShape();
    const Shape2D& second = b.WorldShape();
    const float least = std::min(CornerDistance(first, second), CornerDistance(second, first));
    // Two outlines can cross with no corner of either inside the other.
    bool crosses = false;
    // For two bars of 4 by 1 crossed as a plus, each corner is 1.5 from the other bar, so `least`
    // is 1.5 though they overlap. An edge of the first hits the second within its own length, and
    // the answer becomes -1.5.
    first.ForEachEdge([&](Vec2 from, Vec2 to) {
        crosses = crosses || (least > 0 && Cast(second, from, Normalized(to - from), glm::distance(from, to)));
    });
    return crosses ? -least : least;
}

}  // namespace host
