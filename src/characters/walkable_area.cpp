#include "characters/walkable_area.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "host/math/math.h"

namespace PW {

namespace {

// The host's collider queries count a circle within this of an edge as touching it.
constexpr double edgeTolerance = 1e-5;
constexpr double unbounded = std::numeric_limits<double>::infinity();
/// Past this many, a double no longer counts a line's samples one by one.
constexpr double mostSamples = 1e15;

// Spans are worked out in double precision: far from the origin, a float cannot tell apart the two
// ends of a sample circle, and the square of a distance loses every figure that a span needs.
using Point = glm::dvec2;

struct Interval {
    double from = unbounded, to = -unbounded;

    bool IsEmpty() const { return from > to; }
    void Join(Interval other) {
        if (other.IsEmpty()) return;
        from = std::min(from, other.from);
        to = std::max(to, other.to);
    }
};

/// The t at which `origin + direction × t` (direction of unit length) lies within `reach` of `centre`.
Interval CircleSpan(Point origin, Point direction, Point centre, double reach) {
    const Point offset = origin - centre;
    const double b = glm::dot(direction, offset);
    const Point across = offset - direction * b;
    const double halfChord = reach * reach - glm::dot(across, across);
    if (halfChord < 0) return {};
    const double root = std::sqrt(halfChord);
    return {-b - root, -b + root};
}

/// The t at which `low ≤ start + rate × t ≤ high`.
Interval LinearSpan(double start, double rate, double low, double high) {
    if (std::abs(rate) < 1e-12) return start >= low && start <= high ? Interval{-unbounded, unbounded} : Interval{};
    double a = (low - start) / rate;
    double b = (high - start) / rate;
    if (a > b) std::swap(a, b);
    return {a, b};
}

/// The t at which the line comes within `reach` of the segment: a capsule, so one interval.
Interval SegmentSpan(Point origin, Point direction, Point a, Point b, double reach) {
    Interval span = CircleSpan(origin, direction, a, reach);
    span.Join(CircleSpan(origin, direction, b, reach));
    const Point edge = b - a;
    const double length = glm::length(edge);
    if (length > 0) {
        const Point along = edge / length;
        const Point across(-along.y, along.x);
        const Point offset = origin - a;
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

void WalkableArea::NearSpans(Point from, Point direction, double length, std::vector<Span>& spans) const {
    const double reach = radius_ + edgeTolerance;
    const host::Vec2 start(from), end(from + direction * length);
    const auto box = static_cast<float>(reach);
    for (const host::Shape2D& shape : shapes_) {
        if (!BoundsNearSegment({shape.box.x, shape.box.y}, {shape.box.XMax(), shape.box.YMax()}, start, end, box))
            continue;
        if (shape.paths.empty()) {
            const Interval span = CircleSpan(from, direction, Point(shape.centre), shape.radius + reach);
            if (!span.IsEmpty()) spans.push_back({span.from, span.to});
            continue;
        }
        shape.ForEachEdge([&](host::Vec2 a, host::Vec2 b) {
            if (!BoundsNearSegment(glm::min(a, b), glm::max(a, b), start, end, box)) return;
            const Interval span = SegmentSpan(from, direction, Point(a), Point(b), reach);
            if (!span.IsEmpty() && span.to >= 0 && span.from <= length) spans.push_back({span.from, span.to});
        });
    }
    std::ranges::sort(spans, {}, &Span::from);
}

bool WalkableArea::IsLineClear(host::Vec2 from, host::Vec2 to) const {
    const Point start(from), offset = Point(to) - start;
    const double length = glm::length(offset);
    if (length <= 1e-5) return true;
    // A line too long to count its samples crosses no ground that content can mean.
    const double step = step_;
    const auto counted = host::StepsBefore(length, step, mostSamples);
    if (!counted) return false;
    const std::int64_t samples = *counted;
    const auto count = static_cast<double>(samples);
    const Point direction = offset / length;

    // Between the spans where a sample is near some edge, no edge is crossed, so each shape is either
    // wholly around such a gap or wholly away from it: one test in the middle of the gap tells for all
    // of its samples. The samples are counted, not summed: a sum of small steps stops growing on a long
    // line.
    thread_local std::vector<Span> spans;
    spans.clear();
    NearSpans(start, direction, length, spans);

    const auto sampleAfter = [&](std::int64_t k, double first) {
        return std::max(k + 1, static_cast<std::int64_t>(std::min(count, first)));
    };
    std::size_t next = 0;
    double coveredTo = -unbounded;
    for (std::int64_t k = 0; k < samples;) {
        const double t = static_cast<double>(k) * step;
        while (next < spans.size() && spans[next].from <= t) coveredTo = std::max(coveredTo, spans[next++].to);
        if (t <= coveredTo) {
            k = sampleAfter(k, std::floor(coveredTo / step) + 1);
            continue;
        }
        const double gapEnd = next < spans.size() ? std::min(spans[next].from, length) : length;
        if (!IsInsideAny(host::Vec2(start + direction * ((t + gapEnd) / 2)))) return false;
        k = next < spans.size() ? sampleAfter(k, std::ceil(spans[next].from / step)) : samples;
    }
    return true;
}

host::Vec2 WalkableArea::GetLineIntersect(host::Vec2 from, host::Vec2 to) const {
    constexpr int samples = 25;  // Steps of 4 % of the line.
    const float length = glm::length(to - from);
    if (!std::isfinite(length)) return host::Vec2(0);
    const host::Vec2 direction = length > 1e-5f ? (to - from) / length : host::Vec2(0);
    const float radius = length * 0.02f;
    int found = 0;
    for (int i = 0; i < samples; ++i) {
        const host::Vec2 point = from + direction * (2 * radius * static_cast<float>(i));
        if (Overlaps(point, radius) && ++found == 2) return point;
        if (radius <= 0) break;
    }
    return host::Vec2(0);
}

}  // namespace PW
