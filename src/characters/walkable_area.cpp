#include "characters/walkable_area.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PW {

namespace {

// The host's collider queries count a circle within this of an edge as touching it.
constexpr float edgeTolerance = 1e-5f;
constexpr float unbounded = std::numeric_limits<float>::infinity();

struct Interval {
    float from = unbounded, to = -unbounded;

    bool IsEmpty() const { return from > to; }
    void Join(Interval other) {
        if (other.IsEmpty()) return;
        from = std::min(from, other.from);
        to = std::max(to, other.to);
    }
};

/// The t at which `origin + direction × t` (direction of unit length) lies within `reach` of `centre`.
Interval CircleSpan(host::Vec2 origin, host::Vec2 direction, host::Vec2 centre, float reach) {
    const host::Vec2 offset = origin - centre;
    const float b = glm::dot(direction, offset);
    const float c = glm::dot(offset, offset) - reach * reach;
    const float discriminant = b * b - c;
    if (discriminant < 0) return {};
    const float root = std::sqrt(discriminant);
    return {-b - root, -b + root};
}

/// The t at which `low ≤ start + rate × t ≤ high`.
Interval LinearSpan(float start, float rate, float low, float high) {
    if (std::abs(rate) < 1e-12f) return start >= low && start <= high ? Interval{-unbounded, unbounded} : Interval{};
    float a = (low - start) / rate;
    float b = (high - start) / rate;
    if (a > b) std::swap(a, b);
    return {a, b};
}

/// The t at which the line comes within `reach` of the segment: a capsule, so one interval.
Interval SegmentSpan(host::Vec2 origin, host::Vec2 direction, host::Vec2 a, host::Vec2 b, float reach) {
    Interval span = CircleSpan(origin, direction, a, reach);
    span.Join(CircleSpan(origin, direction, b, reach));
    const host::Vec2 edge = b - a;
    const float length = glm::length(edge);
    if (length > 0) {
        const host::Vec2 along = edge / length;
        const host::Vec2 across(-along.y, along.x);
        const host::Vec2 offset = origin - a;
        const Interval beside = LinearSpan(glm::dot(offset, across), glm::dot(direction, across), -reach, reach);
        const Interval within = LinearSpan(glm::dot(offset, along), glm::dot(direction, along), 0, length);
        Interval slab{std::max(beside.from, within.from), std::min(beside.to, within.to)};
        span.Join(slab);
    }
    return span;
}

/// Whether the box from `low` to `high`, grown by `reach`, overlaps the box around the segment: a cheap
/// test before the exact one.
bool BoundsNearSegment(host::Vec2 low, host::Vec2 high, host::Vec2 from, host::Vec2 to, float reach) {
    return std::max(from.x, to.x) >= low.x - reach && std::min(from.x, to.x) <= high.x + reach &&
           std::max(from.y, to.y) >= low.y - reach && std::min(from.y, to.y) <= high.y + reach;
}

}  // namespace

WalkableArea::WalkableArea(std::vector<host::Shape2D> shapes, float radius, float step)
    : shapes_(std::move(shapes)), radius_(radius), step_(step) {}

WalkableArea WalkableArea::OfLayers(host::LayerMask mask, float radius, float step) {
    std::vector<host::Shape2D> shapes;
    for (host::Collider2D* collider : host::Collider2D::All()) {
        if (mask.Contains(collider->GetObject().Layer()) && !collider->WorldShape().IsEmpty())
            shapes.push_back(collider->WorldShape());
    }
    return {std::move(shapes), radius, step};
}

bool WalkableArea::Overlaps(host::Vec2 point, float radius) const {
    return std::ranges::any_of(shapes_,
                               [&](const host::Shape2D& shape) { return shape.OverlapsCircle(point, radius); });
}

bool WalkableArea::IsInsideAny(host::Vec2 point) const { return Overlaps(point, 0); }

void WalkableArea::NearSpans(host::Vec2 from, host::Vec2 direction, float length, std::vector<Span>& spans) const {
    const float reach = radius_ + edgeTolerance;
    const host::Vec2 to = from + direction * length;
    for (const host::Shape2D& shape : shapes_) {
        if (!BoundsNearSegment({shape.box.x, shape.box.y}, {shape.box.XMax(), shape.box.YMax()}, from, to, reach))
            continue;
        if (shape.paths.empty()) {
            const Interval span = CircleSpan(from, direction, shape.centre, shape.radius + reach);
            if (!span.IsEmpty()) spans.push_back({span.from, span.to});
            continue;
        }
        shape.ForEachEdge([&](host::Vec2 a, host::Vec2 b) {
            if (!BoundsNearSegment(glm::min(a, b), glm::max(a, b), from, to, reach)) return;
            const Interval span = SegmentSpan(from, direction, a, b, reach);
            if (!span.IsEmpty() && span.to >= 0 && span.from <= length) spans.push_back({span.from, span.to});
        });
    }
    std::ranges::sort(spans, {}, &Span::from);
}

bool WalkableArea::IsLineClear(host::Vec2 from, host::Vec2 to) const {
    const float length = glm::length(to - from);
    if (length <= 1e-5f) return true;
    const host::Vec2 direction = (to - from) / length;

    // Between the spans where a sample is near some edge, no edge is crossed, so each shape is either
    // wholly around such a gap or wholly away from it: one test tells for the whole gap.
    thread_local std::vector<Span> spans;
    spans.clear();
    NearSpans(from, direction, length, spans);

    std::size_t next = 0;
    float coveredTo = -unbounded;
    std::size_t testedAt = spans.size() + 1;
    bool gapIsInside = false;
    for (float t = 0; t < length; t += step_) {
        while (next < spans.size() && spans[next].from <= t) coveredTo = std::max(coveredTo, spans[next++].to);
        if (t <= coveredTo) continue;
        if (testedAt != next) {
            gapIsInside = IsInsideAny(from + direction * t);
            testedAt = next;
        }
        if (!gapIsInside) return false;
    }
    return true;
}

host::Vec2 WalkableArea::GetLineIntersect(host::Vec2 from, host::Vec2 to) const {
    const float length = glm::length(to - from);
    const host::Vec2 direction = length > 1e-5f ? (to - from) / length : host::Vec2(0);
    const float radius = length * 0.02f;
    int found = 0;
    for (float t = 0; t < length; t += 2 * radius) {
        const host::Vec2 point = from + direction * t;
        if (Overlaps(point, radius) && ++found == 2) return point;
        if (radius <= 0) break;
    }
    return host::Vec2(0);
}

}  // namespace PW
