#include "characters/walkable_area.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "host/math/math.h"

namespace PW {

namespace {

// The host's collider queries count a circle within this of an edge as touching it.
constexpr double edgeTolerance = 1e-5;
constexpr double unbounded = std::numeric_limits<double>::infinity();
/// Of the sample circles' radius, how far the corners of a straight stretch of an outline may stray from
/// it: every sample of a line along it then touches an edge with room to spare.
constexpr double straightness = 0.01;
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

/// The t at which the line comes within `reach` of the segment, a capsule, so one interval; given those
/// at which it comes within reach of the segment's ends.
Interval SegmentSpan(Point origin, Point direction, Point a, Point b, double reach, Interval nearA, Interval nearB) {
    Interval span = nearA;
    span.Join(nearB);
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

Interval SegmentSpan(Point origin, Point direction, Point a, Point b, double reach) {
    return SegmentSpan(origin, direction, a, b, reach, CircleSpan(origin, direction, a, reach),
                       CircleSpan(origin, direction, b, reach));
}

/// Whether the box from `low` to `high`, grown by `reach`, overlaps the box around the segment: a cheap
/// test before the exact one.
bool BoundsNearSegment(host::Vec2 low, host::Vec2 high, host::Vec2 from, host::Vec2 to, float reach) {
    return std::max(from.x, to.x) >= low.x - reach && std::min(from.x, to.x) <= high.x + reach &&
           std::max(from.y, to.y) >= low.y - reach && std::min(from.y, to.y) <= high.y + reach;
}

struct Span {
    double from, to;
};

/// For a heap whose top begins first.
bool BeginsLater(const Span& a, const Span& b) { return a.from > b.from; }

// Kept from line to line, since a graph asks about millions of them.
thread_local std::vector<Span> heap_;
thread_local std::vector<int> found_;
thread_local std::vector<char> isShapeNear_;

}  // namespace

/// The spans of a line in which a sample circle comes within reach of an edge or of a round shape. They
/// are found as the line is followed, stretch by stretch, so that a line that is soon blocked asks about
/// few edges; each is taken in the order in which it begins.
class WalkableArea::LineSpans {
public:
    LineSpans(const WalkableArea& area, Point from, Point direction, double length)
        : grid_(*area.edges_),
          from_(from),
          direction_(direction),
          length_(length),
          start_(from),
          end_(from + direction * length),
          reach_(area.radius_ + edgeTolerance),
          box_(static_cast<float>(reach_)) {
        heap_.clear();
        isShapeNear_.assign(area.shapes_.size(), 0);
        for (std::size_t s = 0; s < area.shapes_.size(); ++s) {
            const host::Shape2D& shape = area.shapes_[s];
            isShapeNear_[s] =
                BoundsNearSegment({shape.box.x, shape.box.y}, {shape.box.XMax(), shape.box.YMax()}, start_, end_, box_)
                    ? 1
                    : 0;
            if (!isShapeNear_[s] || !shape.paths.empty()) continue;
            const Interval span = CircleSpan(from, direction, Point(shape.centre), shape.radius + reach_);
            if (!span.IsEmpty()) Push({span.from, span.to});
        }
        grid_.BeginSearch();
        FollowInsideTheGrid();
    }

    /// Raises `coveredTo` to the greatest end of the spans that begin by `t`, and takes them.
    void TakeThoseBeginningBy(double t, double& coveredTo) {
        while (followedTo_ < t) FollowFurther();
        while (!heap_.empty() && heap_.front().from <= t) {
            coveredTo = std::max(coveredTo, heap_.front().to);
            std::pop_heap(heap_.begin(), heap_.end(), BeginsLater);
            heap_.pop_back();
        }
    }

    /// Where the first span not yet taken begins.
    std::optional<double> NextBeginning() {
        while ((heap_.empty() || heap_.front().from > followedTo_) && followedTo_ < unbounded) FollowFurther();
        if (heap_.empty()) return std::nullopt;
        return heap_.front().from;
    }

private:
    /// Only the stretch of the line that crosses the grid's box can come near an edge.
    void FollowInsideTheGrid() {
        if (grid_.IsEmpty()) return;
        const double margin = Margin(grid_.Low(), grid_.High());
        const Point low = grid_.Low() - margin, high = grid_.High() + margin;
        double enter = 0, leave = length_;
        for (int axis = 0; axis < 2; ++axis) {
            if (std::abs(direction_[axis]) < 1e-300) {
                if (from_[axis] < low[axis] || from_[axis] > high[axis]) return;
                continue;
            }
            double a = (low[axis] - from_[axis]) / direction_[axis];
            double b = (high[axis] - from_[axis]) / direction_[axis];
            if (a > b) std::swap(a, b);
            enter = std::max(enter, a);
            leave = std::min(leave, b);
        }
        if (!(enter <= leave)) return;
        // Nothing is found yet of the spans that begin where the line enters.
        followedTo_ = std::nextafter(enter, -unbounded);
        followEnd_ = leave;
        stretch_ = grid_.CellSize();
    }

    void FollowFurther() {
        const double from = followedTo_;
        const Point a = from_ + direction_ * from;
        // Where no cell near holds an edge, no span begins until the line has left them.
        if (const int empty = grid_.EmptyCellsAround(a); empty > 1) {
            const double to = from + (empty - 1) * grid_.CellSize();
            if (to > from) {
                followedTo_ = to >= followEnd_ ? unbounded : to;
                return;
            }
        }
        double to = std::min(from + stretch_, followEnd_);
        if (!(to > from)) to = followEnd_;
        const Point b = from_ + direction_ * to;
        const double margin = Margin(a, b);
        found_.clear();
        grid_.Gather(glm::min(a, b) - margin, glm::max(a, b) + margin, found_);
        for (const int index : found_) {
            const EdgeGrid::Piece& piece = grid_.PieceAt(index);
            if (!isShapeNear_[piece.shape]) continue;
            if (piece.edgeCount == 1) {
                Meet(grid_.EdgeAt(piece.firstEdge));
            } else {
                MeetStretch(piece);
            }
        }
        followedTo_ = to >= followEnd_ ? unbounded : to;
    }

    void Meet(const EdgeGrid::Edge& edge) {
        if (const Interval span = SpanOf(edge); !span.IsEmpty()) Push({span.from, span.to});
    }

    /// A corner, and the span in which a sample circle comes near it.
    using CornerSpan = std::optional<std::pair<host::Vec2, Interval>>;

    /// Where a sample circle comes near the edge, when that is on the line. `nearA` may hold the span of
    /// the edge's first end, worked out for the edge before it; it is left with that of the second.
    Interval SpanOf(const EdgeGrid::Edge& edge, CornerSpan& nearA) const {
        if (!BoundsNearSegment(glm::min(edge.a, edge.b), glm::max(edge.a, edge.b), start_, end_, box_)) return {};
        if (IsWhollyAside(edge.a, edge.b, reach_)) return {};
        const Point a(edge.a), b(edge.b);
        const Interval aSpan =
            nearA && nearA->first == edge.a ? nearA->second : CircleSpan(from_, direction_, a, reach_);
        const Interval bSpan = CircleSpan(from_, direction_, b, reach_);
        nearA.emplace(edge.b, bSpan);
        const Interval span = SegmentSpan(from_, direction_, a, b, reach_, aSpan, bSpan);
        return !span.IsEmpty() && span.to >= 0 && span.from <= length_ ? span : Interval{};
    }

    Interval SpanOf(const EdgeGrid::Edge& edge) const {
        CornerSpan none;
        return SpanOf(edge, none);
    }

    /// Meets those edges of the stretch that lie beside the part of the line that comes near its chord. A
    /// long stretch is met once for all its edges, and most of them are passed over at once.
    void MeetStretch(const EdgeGrid::Piece& stretch) {
        if (!BoundsNearSegment(stretch.low, stretch.high, start_, end_, box_)) return;
        // Twice the straightness, since the stretch's corners may lie a little beyond the ends of its
        // chord, and room for rounding.
        const double reach = reach_ + 2 * grid_.Straightness() + 1e3 * Margin(Point(stretch.a), Point(stretch.b));
        if (IsWhollyAside(stretch.a, stretch.b, reach)) return;
        const Interval near = SegmentSpan(from_, direction_, Point(stretch.a), Point(stretch.b), reach);
        const double from = std::max(near.from, 0.0), to = std::min(near.to, length_);
        if (!(from <= to)) return;
        // An edge within reach of a point of the line has a place along the stretch within reach of the
        // point's place.
        const Point origin(stretch.a);
        const double a = glm::dot(from_ + direction_ * from - origin, stretch.along);
        const double b = glm::dot(from_ + direction_ * to - origin, stretch.along);
        const auto [first, last] = grid_.EdgesBeside(stretch, std::min(a, b) - reach, std::max(a, b) + reach);
        // A line tells apart only the samples that some span covers, so spans that overlap are one; and
        // those of neighbouring edges mostly do.
        Interval joined;
        CornerSpan nearCorner;  // Neighbouring edges share a corner.
        for (int edge = first; edge < last; ++edge) {
            const Interval span = SpanOf(grid_.EdgeAt(edge), nearCorner);
            if (span.IsEmpty()) continue;
            if (!joined.IsEmpty() && (span.from > joined.to || span.to < joined.from)) {
                Push({joined.from, joined.to});
                joined = {};
            }
            joined.Join(span);
        }
        if (!joined.IsEmpty()) Push({joined.from, joined.to});
    }

    /// Whether both ends lie beyond `reach` of the line on the same side, so that no sample circle comes
    /// near the segment between them: a cheaper answer than its span, with room for the span's rounding.
    bool IsWhollyAside(host::Vec2 from, host::Vec2 to, double reach) const {
        const Point across(-direction_.y, direction_.x);
        const double a = glm::dot(Point(from) - from_, across), b = glm::dot(Point(to) - from_, across);
        const double beyond = reach * (1 + 1e-9) + 1e-12 * std::max({1.0, std::abs(a), std::abs(b)});
        return (a > beyond && b > beyond) || (a < -beyond && b < -beyond);
    }

    /// More than the rounding of a point between `a` and `b`.
    static double Margin(Point a, Point b) {
        return 1e-12 * std::max({1.0, std::abs(a.x), std::abs(a.y), std::abs(b.x), std::abs(b.y)});
    }

    void Push(Span span) {
        heap_.push_back(span);
        std::push_heap(heap_.begin(), heap_.end(), BeginsLater);
    }

    const EdgeGrid& grid_;
    Point from_, direction_;
    double length_;
    host::Vec2 start_, end_;
    double reach_;
    float box_;
    double followedTo_ = unbounded;  ///< Every span that begins by this has been found.
    double followEnd_ = unbounded;
    double stretch_ = 1;
};

WalkableArea::WalkableArea(std::vector<host::Shape2D> shapes, float radius, float step)
    : shapes_(std::move(shapes)),
      radius_(radius),
      step_(step),
      edges_(std::make_shared<EdgeGrid>(shapes_, radius + edgeTolerance, radius * straightness)) {}

WalkableArea WalkableArea::OfLayers(host::LayerMask mask, float radius, float step) {
    std::vector<host::Shape2D> shapes;
    for (host::Collider2D* collider : host::Collider2D::All()) {
        if (mask.Contains(collider->GetObject().Layer()) && !collider->WorldShape().IsEmpty())
            shapes.push_back(collider->WorldShape());
    }
    return {std::move(shapes), radius, step};
}

bool WalkableArea::IsSameAs(const WalkableArea& other) const {
    const auto same = [](const host::Shape2D& a, const host::Shape2D& b) {
        return a.centre == b.centre && a.radius == b.radius && a.box == b.box && a.paths == b.paths;
    };
    return radius_ == other.radius_ && step_ == other.step_ && std::ranges::equal(shapes_, other.shapes_, same);
}

bool WalkableArea::Overlaps(host::Vec2 point, float radius) const {
    return std::ranges::any_of(shapes_,
                               [&](const host::Shape2D& shape) { return shape.OverlapsCircle(point, radius); });
}

bool WalkableArea::IsInsideAny(Point point) const {
    const bool inCircle = std::ranges::any_of(shapes_, [&](const host::Shape2D& shape) {
        return shape.paths.empty() && shape.OverlapsCircle(host::Vec2(point), 0);
    });
    return inCircle || edges_->IsInsideAny(point);
}

bool WalkableArea::IsLineClear(host::Vec2 from, host::Vec2 to) const {
    const Point start(from), offset = Point(to) - start;
    const double length = glm::length(offset);
    if (length == 0) return true;
    // Too short to have a direction, a line has one sample: its start.
    if (length <= 1e-5) return Overlaps(from, radius_);
    // A line too long to count its samples crosses no ground that content can mean.
    const double step = step_;
    const auto counted = host::StepsBefore(length, step, mostSamples);
    if (!counted) return false;
    const std::int64_t samples = *counted;
    // An outline traced from a picture has long straight stretches, and lines along them meet every
    // edge of the stretch: their answer is known.
    if (edges_->AreOnOneStretch(from, to)) return true;
    const auto count = static_cast<double>(samples);
    const Point direction = offset / length;

    // Between the spans where a sample is near some edge, no edge is crossed, so each shape is either
    // wholly around such a gap or wholly away from it: a test of the gap's first sample tells for all of
    // its samples, before the search for the gap's end, which on a line that leaves the ground runs on
    // over everything that it passes off it. The samples are counted, not summed: a sum of small steps
    // stops growing on a long line.
    LineSpans spans(*this, start, direction, length);
    const auto sampleAfter = [&](std::int64_t k, double first) {
        return std::max(k + 1, static_cast<std::int64_t>(std::min(count, first)));
    };
    double coveredTo = -unbounded;
    for (std::int64_t k = 0; k < samples;) {
        const double t = static_cast<double>(k) * step;
        spans.TakeThoseBeginningBy(t, coveredTo);
        if (t <= coveredTo) {
            k = sampleAfter(k, std::floor(coveredTo / step) + 1);
            continue;
        }
        if (!IsInsideAny(start + direction * t)) return false;
        const std::optional<double> next = spans.NextBeginning();
        k = next ? sampleAfter(k, std::ceil(*next / step)) : samples;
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
