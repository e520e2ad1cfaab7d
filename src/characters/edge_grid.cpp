#include "characters/edge_grid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

namespace PW {

namespace {

using Point = glm::dvec2;

/// About two cells for each edge: few edges to a cell, and few cells to an edge.
constexpr double cellsPerEdge = 1;
/// Beyond this many, a grid costs more to make than its questions save.
constexpr double mostCells = 1 << 22;

/// Twice the signed area of the triangle: positive when `c` is left of the way from `a` to `b`.
double Orientation(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Whether the segment from `p` to `q`, neither of them on an edge, crosses the edge. A corner that lies on
/// the segment counts as on its left, so that of two edges that meet there, one crosses it exactly
/// when the outline passes from one side to the other.
bool Crosses(Point p, Point q, Point a, Point b) {
    if ((Orientation(p, q, a) >= 0) == (Orientation(p, q, b) >= 0)) return false;
    return (Orientation(a, b, p) > 0) != (Orientation(a, b, q) > 0);
}

double DistanceToSegment(Point point, Point a, Point b) {
    const Point edge = b - a;
    const double squared = glm::dot(edge, edge);
    const double t = squared > 0 ? std::clamp(glm::dot(point - a, edge) / squared, 0.0, 1.0) : 0.0;
    return glm::distance(point, a + edge * t);
}

}  // namespace

EdgeGrid::EdgeGrid(const std::vector<host::Shape2D>& shapes, double reach, double straightness)
    : shapeCount_(static_cast<int>(shapes.size())) {
    low_ = Point(std::numeric_limits<double>::infinity());
    high_ = -low_;
    for (int s = 0; s < shapeCount_; ++s) {
        if (shapes[s].paths.empty()) continue;
        shapes[s].ForEachEdge([&](host::Vec2 a, host::Vec2 b) {
            edges_.push_back({a, b, s});
            low_ = glm::min(low_, glm::min(Point(a), Point(b)));
            high_ = glm::max(high_, glm::max(Point(a), Point(b)));
        });
    }
    if (edges_.empty()) return;

    // Rounding in the span of a line and in its samples moves them by far less than this.
    const double scale = std::max({1.0, std::abs(low_.x), std::abs(low_.y), std::abs(high_.x), std::abs(high_.y)});
    const double grow = reach + scale * 1e-9;
    low_ -= grow;
    high_ += grow;
    const Point size = high_ - low_;
    cell_ = std::sqrt(size.x * size.y / (cellsPerEdge * static_cast<double>(edges_.size())));
    // A line of corners has no area; the cells then follow its length.
    cell_ = std::max(cell_, std::max(size.x, size.y) / (cellsPerEdge * static_cast<double>(edges_.size())));
    if (!std::isfinite(cell_) || !(cell_ > 0) || size.x / cell_ * (size.y / cell_) > mostCells) {
        cell_ = std::max(size.x, size.y);
        if (!std::isfinite(cell_) || !(cell_ > 0)) cell_ = 1;
    }
    columns_ = std::clamp(static_cast<int>(std::ceil(size.x / cell_)), 1, 1 << 22);
    rows_ = std::clamp(static_cast<int>(std::ceil(size.y / cell_)), 1, 1 << 22);
    if (static_cast<double>(columns_) * rows_ > mostCells) columns_ = rows_ = 1;

    // Two passes: count each cell's edges, then file them.
    const auto forEachCell = [&](const Edge& edge, auto&& visit) {
        const Point from = glm::min(Point(edge.a), Point(edge.b)) - grow;
        const Point to = glm::max(Point(edge.a), Point(edge.b)) + grow;
        for (int row = Row(from.y); row <= Row(to.y); ++row) {
            for (int column = Column(from.x); column <= Column(to.x); ++column) visit(CellAt(column, row));
        }
    };
    const int cells = columns_ * rows_;
    cellStarts_.assign(cells + 1, 0);
    for (const Edge& edge : edges_) forEachCell(edge, [&](int cell) { ++cellStarts_[cell + 1]; });
    for (int cell = 0; cell < cells; ++cell) cellStarts_[cell + 1] += cellStarts_[cell];
    cellEdges_.resize(cellStarts_.back());
    std::vector<int> filled(cellStarts_.begin(), cellStarts_.end() - 1);
    for (int index = 0; index < static_cast<int>(edges_.size()); ++index)
        forEachCell(edges_[index], [&](int cell) { cellEdges_[filled[cell]++] = index; });
    references_.resize(cells);
    foundIn_.assign(edges_.size(), 0);
    MeasureEmptiness();
    if (straightness > 0) {
        for (const host::Shape2D& shape : shapes) {
            for (const auto& path : shape.paths) FindStretches(path, straightness);
        }
    }
}

namespace {

std::uint64_t KeyOf(host::Vec2 point) {
    return static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(point.x)) << 32 |
           std::bit_cast<std::uint32_t>(point.y);
}

}  // namespace

void EdgeGrid::FindStretches(const std::vector<host::Vec2>& path, double straightness) {
    // A stretch grows from its first corner while each next corner lies in the narrowing fan of
    // directions that keeps every corner so far within `straightness` of the line to it, and further
    // along it than the one before.
    const auto note = [&](host::Vec2 corner, int stretch, bool isEnd) {
        auto [at, isNew] = stretchesAt_.try_emplace(KeyOf(corner), -1, -1);
        (isEnd ? at->second.first : at->second.second) = stretch;
    };
    const std::size_t count = path.size();
    for (std::size_t first = 0; first + 1 < count;) {
        const Point origin(path[first]);
        const Point ahead = Point(path[first + 1]) - origin;
        const double aheadLength = glm::length(ahead);
        std::size_t last = first + 1;
        if (aheadLength > 0) {
            const Point along = ahead / aheadLength, across(-along.y, along.x);
            double least = -std::numbers::pi, most = std::numbers::pi, further = 0;
            for (std::size_t next = first + 1; next < count; ++next) {
                const Point offset = Point(path[next]) - origin;
                const double distance = glm::length(offset), forward = glm::dot(offset, along);
                const double angle = std::atan2(glm::dot(offset, across), forward);
                if (distance <= 0 || forward <= further || angle < least || angle > most) break;
                const double spread = std::asin(std::min(1.0, straightness / distance));
                least = std::max(least, angle - spread);
                most = std::min(most, angle + spread);
                further = forward;
                last = next;
            }
        }
        if (last > first + 1) {
            const int stretch = stretchCount_++;
            note(path[first], stretch, false);
            for (std::size_t corner = first + 1; corner < last; ++corner) note(path[corner], stretch, false);
            note(path[last], stretch, true);
        }
        first = last;
    }
}

bool EdgeGrid::AreOnOneStretch(host::Vec2 a, host::Vec2 b) const {
    const auto first = stretchesAt_.find(KeyOf(a));
    if (first == stretchesAt_.end()) return false;
    const auto second = stretchesAt_.find(KeyOf(b));
    if (second == stretchesAt_.end()) return false;
    const auto [aEnds, aBegins] = first->second;
    const auto [bEnds, bBegins] = second->second;
    for (const int stretch : {aEnds, aBegins}) {
        if (stretch >= 0 && (stretch == bEnds || stretch == bBegins)) return true;
    }
    return false;
}

void EdgeGrid::MeasureEmptiness() {
    // Two sweeps, each taking the least of the neighbours already swept, plus one.
    const int cells = columns_ * rows_;
    emptyAround_.assign(cells, cells);
    for (int cell = 0; cell < cells; ++cell) {
        if (cellStarts_[cell] < cellStarts_[cell + 1]) emptyAround_[cell] = 0;
    }
    const auto sweep = [&](int row, int column, int step) {
        int& here = emptyAround_[CellAt(column, row)];
        for (const auto [across, down] :
             {std::pair(-step, 0), std::pair(-step, -step), std::pair(0, -step), std::pair(step, -step)}) {
            const int c = column + across, r = row + down;
            if (c >= 0 && c < columns_ && r >= 0 && r < rows_) here = std::min(here, emptyAround_[CellAt(c, r)] + 1);
        }
    };
    for (int row = 0; row < rows_; ++row) {
        for (int column = 0; column < columns_; ++column) sweep(row, column, 1);
    }
    for (int row = rows_ - 1; row >= 0; --row) {
        for (int column = columns_ - 1; column >= 0; --column) sweep(row, column, -1);
    }
}

int EdgeGrid::EmptyCellsAround(Point point) const {
    if (edges_.empty() || !(point.x >= low_.x && point.x <= high_.x && point.y >= low_.y && point.y <= high_.y))
        return 0;
    return emptyAround_[CellAt(Column(point.x), Row(point.y))];
}

int EdgeGrid::Column(double x) const {
    const double column = std::floor((x - low_.x) / cell_);
    return column <= 0 ? 0 : column >= columns_ - 1 ? columns_ - 1 : static_cast<int>(column);
}

int EdgeGrid::Row(double y) const {
    const double row = std::floor((y - low_.y) / cell_);
    return row <= 0 ? 0 : row >= rows_ - 1 ? rows_ - 1 : static_cast<int>(row);
}

void EdgeGrid::BeginSearch() const {
    if (++search_ == 0) {
        std::ranges::fill(foundIn_, 0);
        search_ = 1;
    }
}

void EdgeGrid::Gather(Point low, Point high, std::vector<int>& found) const {
    if (edges_.empty() || high.x < low_.x || high.y < low_.y || low.x > high_.x || low.y > high_.y) return;
    for (int row = Row(low.y); row <= Row(high.y); ++row) {
        for (int column = Column(low.x); column <= Column(high.x); ++column) {
            const int cell = CellAt(column, row);
            for (int entry = cellStarts_[cell]; entry < cellStarts_[cell + 1]; ++entry) {
                const int index = cellEdges_[entry];
                if (std::exchange(foundIn_[index], search_) != search_) found.push_back(index);
            }
        }
    }
}

const EdgeGrid::Reference& EdgeGrid::ReferenceOf(int cell) const {
    Reference& reference = references_[cell];
    if (reference.isKnown) return reference;
    reference.isKnown = true;

    // The point of a small lattice over the cell that is farthest from the cell's edges.
    const int column = cell % columns_, row = cell / columns_;
    const Point corner = low_ + Point(column, row) * cell_;
    double farthest = -1;
    for (int i = 1; i <= 4; ++i) {
        for (int j = 1; j <= 4; ++j) {
            const Point candidate = corner + Point(i - 0.5, j - 0.5) * (cell_ / 4);
            double nearest = std::numeric_limits<double>::infinity();
            for (int entry = cellStarts_[cell]; entry < cellStarts_[cell + 1]; ++entry) {
                const Edge& edge = edges_[cellEdges_[entry]];
                nearest = std::min(nearest, DistanceToSegment(candidate, Point(edge.a), Point(edge.b)));
            }
            if (nearest > farthest) {
                farthest = nearest;
                reference.point = candidate;
            }
        }
    }

    // Which outlines it is inside: the edges that a ray to its right crosses, each counted once, lie in
    // the cells of its row from its own onwards.
    std::vector<int> crossed;
    for (int right = column; right < columns_; ++right) {
        const int each = CellAt(right, row);
        crossed.insert(crossed.end(), cellEdges_.begin() + cellStarts_[each],
                       cellEdges_.begin() + cellStarts_[each + 1]);
    }
    std::ranges::sort(crossed);
    crossed.erase(std::unique(crossed.begin(), crossed.end()), crossed.end());
    std::vector<bool> inside(shapeCount_, false);
    const Point point = reference.point;
    for (const int index : crossed) {
        const Point a(edges_[index].a), b(edges_[index].b);
        if ((a.y > point.y) == (b.y > point.y)) continue;
        if (point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside[edges_[index].shape].flip();
    }
    for (int shape = 0; shape < shapeCount_; ++shape) {
        if (inside[shape]) reference.insideOf.push_back(shape);
    }
    return reference;
}

bool EdgeGrid::IsInsideAny(Point point) const {
    if (edges_.empty() || !(point.x >= low_.x && point.x <= high_.x && point.y >= low_.y && point.y <= high_.y))
        return false;
    const int cell = CellAt(Column(point.x), Row(point.y));
    const Reference& reference = ReferenceOf(cell);
    // Only the cell's own edges can lie between the point and its cell's reference.
    thread_local std::vector<int> crossings;
    crossings.clear();
    for (int entry = cellStarts_[cell]; entry < cellStarts_[cell + 1]; ++entry) {
        const Edge& edge = edges_[cellEdges_[entry]];
        if (Crosses(point, reference.point, Point(edge.a), Point(edge.b))) crossings.push_back(edge.shape);
    }
    for (int shape = 0; shape < shapeCount_; ++shape) {
        const bool referenceInside = std::ranges::binary_search(reference.insideOf, shape);
        const auto times = std::ranges::count(crossings, shape);
        if (referenceInside != (times % 2 == 1)) return true;
    }
    return false;
}

}  // namespace PW
