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
    : straightness_(straightness), shapeCount_(static_cast<int>(shapes.size())) {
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
    std::vector<std::pair<Point, Point>> boxes;
    for (const Edge& edge : edges_)
        boxes.emplace_back(glm::min(Point(edge.a), Point(edge.b)), glm::max(Point(edge.a), Point(edge.b)));
    edgeCells_ = File(boxes, grow);
    references_.resize(edgeCells_.Count());

    if (straightness > 0) {
        int firstEdge = 0;
        for (int s = 0; s < shapeCount_; ++s) {
            for (const auto& path : shapes[s].paths) {
                FindStretches(path, firstEdge, s, straightness);
                firstEdge += static_cast<int>(path.size());
            }
        }
    }
    FilePieces(grow);
}

EdgeGrid::Cells EdgeGrid::File(const std::vector<std::pair<Point, Point>>& boxes, double grow) const {
    Cells cells;
    const Point size = high_ - low_;
    const auto count = static_cast<double>(boxes.size());
    double& cell = cells.size;
    cell = std::sqrt(size.x * size.y / (cellsPerEdge * count));
    // A line of corners has no area; the cells then follow its length.
    cell = std::max(cell, std::max(size.x, size.y) / (cellsPerEdge * count));
    if (!std::isfinite(cell) || !(cell > 0) || size.x / cell * (size.y / cell) > mostCells) {
        cell = std::max(size.x, size.y);
        if (!std::isfinite(cell) || !(cell > 0)) cell = 1;
    }
    cells.columns = std::clamp(static_cast<int>(std::ceil(size.x / cell)), 1, 1 << 22);
    cells.rows = std::clamp(static_cast<int>(std::ceil(size.y / cell)), 1, 1 << 22);
    if (static_cast<double>(cells.columns) * cells.rows > mostCells) cells.columns = cells.rows = 1;

    // Two passes: count each cell's boxes, then file them.
    const auto forEachCell = [&](const std::pair<Point, Point>& box, auto&& visit) {
        const Point from = box.first - grow, to = box.second + grow;
        for (int row = cells.Row(low_, from.y); row <= cells.Row(low_, to.y); ++row) {
            for (int column = cells.Column(low_, from.x); column <= cells.Column(low_, to.x); ++column)
                visit(cells.At(column, row));
        }
    };
    cells.starts.assign(cells.Count() + 1, 0);
    for (const auto& box : boxes) forEachCell(box, [&](int at) { ++cells.starts[at + 1]; });
    for (int at = 0; at < cells.Count(); ++at) cells.starts[at + 1] += cells.starts[at];
    cells.entries.resize(cells.starts.back());
    std::vector<int> filled(cells.starts.begin(), cells.starts.end() - 1);
    for (int index = 0; index < static_cast<int>(boxes.size()); ++index)
        forEachCell(boxes[index], [&](int at) { cells.entries[filled[at]++] = index; });
    return cells;
}

void EdgeGrid::FilePieces(double grow) {
    // The stretches are pieces already; every edge that is in none is a piece of its own.
    std::vector<bool> isInStretch(edges_.size(), false);
    for (const Piece& stretch : pieces_) {
        for (int edge = stretch.firstEdge; edge < stretch.firstEdge + stretch.edgeCount; ++edge)
            isInStretch[edge] = true;
    }
    for (int index = 0; index < static_cast<int>(edges_.size()); ++index) {
        if (isInStretch[index]) continue;
        const Edge& edge = edges_[index];
        pieces_.push_back({edge.a, edge.b, glm::min(edge.a, edge.b), glm::max(edge.a, edge.b), edge.shape, index, 1});
    }
    // Without stretches, the pieces are the edges in their order, and are filed as they are.
    if (pieces_.size() < edges_.size()) {
        std::vector<std::pair<Point, Point>> boxes;
        for (const Piece& piece : pieces_) boxes.emplace_back(Point(piece.low), Point(piece.high));
        pieceCells_ = File(boxes, grow);
    }
    foundIn_.assign(pieces_.size(), 0);
    MeasureEmptiness();
}

namespace {

std::uint64_t KeyOf(host::Vec2 point) {
    return static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(point.x)) << 32 |
           std::bit_cast<std::uint32_t>(point.y);
}

}  // namespace

void EdgeGrid::FindStretches(const std::vector<host::Vec2>& path, int firstEdge, int shape, double straightness) {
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
        // The places of the corners along the stretch, kept if it grows past one edge.
        Point along(0);
        const auto firstCorner = static_cast<int>(along_.size());
        along_.push_back(0);
        if (aheadLength > 0) {
            along = ahead / aheadLength;
            const Point across(-along.y, along.x);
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
                along_.push_back(forward);
            }
        }
        if (last > first + 1) {
            const int stretch = stretchCount_++;
            note(path[first], stretch, false);
            for (std::size_t corner = first + 1; corner < last; ++corner) note(path[corner], stretch, false);
            note(path[last], stretch, true);
            // An edge joins the corner before its own place to the one at it.
            Piece piece{path[first],
                        path[last],
                        path[first],
                        path[first],
                        shape,
                        firstEdge + static_cast<int>(first) + 1,
                        static_cast<int>(last - first),
                        along,
                        firstCorner};
            for (std::size_t corner = first + 1; corner <= last; ++corner) {
                piece.low = glm::min(piece.low, path[corner]);
                piece.high = glm::max(piece.high, path[corner]);
            }
            pieces_.push_back(piece);
        } else {
            along_.resize(firstCorner);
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

std::pair<int, int> EdgeGrid::EdgesBeside(const Piece& stretch, double low, double high) const {
    // Edge k runs from the place of corner k to that of corner k + 1, and the places grow.
    const auto places = along_.begin() + stretch.firstCorner;
    const auto begin = std::lower_bound(places + 1, places + stretch.edgeCount + 1, low) - (places + 1);
    const auto end = std::upper_bound(places, places + stretch.edgeCount, high) - places;
    return {stretch.firstEdge + static_cast<int>(begin), stretch.firstEdge + static_cast<int>(std::max(begin, end))};
}

void EdgeGrid::MeasureEmptiness() {
    // Two sweeps, each taking the least of the neighbours already swept, plus one.
    const Cells& cells = PieceCells();
    emptyAround_.assign(cells.Count(), cells.Count());
    for (int cell = 0; cell < cells.Count(); ++cell) {
        if (cells.starts[cell] < cells.starts[cell + 1]) emptyAround_[cell] = 0;
    }
    const auto sweep = [&](int row, int column, int step) {
        int& here = emptyAround_[cells.At(column, row)];
        for (const auto [across, down] :
             {std::pair(-step, 0), std::pair(-step, -step), std::pair(0, -step), std::pair(step, -step)}) {
            const int c = column + across, r = row + down;
            if (c >= 0 && c < cells.columns && r >= 0 && r < cells.rows)
                here = std::min(here, emptyAround_[cells.At(c, r)] + 1);
        }
    };
    for (int row = 0; row < cells.rows; ++row) {
        for (int column = 0; column < cells.columns; ++column) sweep(row, column, 1);
    }
    for (int row = cells.rows - 1; row >= 0; --row) {
        for (int column = cells.columns - 1; column >= 0; --column) sweep(row, column, -1);
    }
}

int EdgeGrid::EmptyCellsAround(Point point) const {
    if (edges_.empty() || !(point.x >= low_.x && point.x <= high_.x && point.y >= low_.y && point.y <= high_.y))
        return 0;
    return emptyAround_[CellOf(PieceCells(), point)];
}

int EdgeGrid::Cells::Column(Point low, double x) const {
    const double column = std::floor((x - low.x) / size);
    return column <= 0 ? 0 : column >= columns - 1 ? columns - 1 : static_cast<int>(column);
}

int EdgeGrid::Cells::Row(Point low, double y) const {
    const double row = std::floor((y - low.y) / size);
    return row <= 0 ? 0 : row >= rows - 1 ? rows - 1 : static_cast<int>(row);
}

void EdgeGrid::BeginSearch() const {
    if (++search_ == 0) {
        std::ranges::fill(foundIn_, 0);
        search_ = 1;
    }
}

void EdgeGrid::Gather(Point low, Point high, std::vector<int>& found) const {
    if (edges_.empty() || high.x < low_.x || high.y < low_.y || low.x > high_.x || low.y > high_.y) return;
    const Cells& cells = PieceCells();
    for (int row = cells.Row(low_, low.y); row <= cells.Row(low_, high.y); ++row) {
        for (int column = cells.Column(low_, low.x); column <= cells.Column(low_, high.x); ++column) {
            const int cell = cells.At(column, row);
            for (int entry = cells.starts[cell]; entry < cells.starts[cell + 1]; ++entry) {
                const int index = cells.entries[entry];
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
    const Cells& cells = edgeCells_;
    const int column = cell % cells.columns, row = cell / cells.columns;
    const Point corner = low_ + Point(column, row) * cells.size;
    double farthest = -1;
    for (int i = 1; i <= 4; ++i) {
        for (int j = 1; j <= 4; ++j) {
            const Point candidate = corner + Point(i - 0.5, j - 0.5) * (cells.size / 4);
            double nearest = std::numeric_limits<double>::infinity();
            for (int entry = cells.starts[cell]; entry < cells.starts[cell + 1]; ++entry) {
                const Edge& edge = edges_[cells.entries[entry]];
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
    for (int right = column; right < cells.columns; ++right) {
        const int each = cells.At(right, row);
        crossed.insert(crossed.end(), cells.entries.begin() + cells.starts[each],
                       cells.entries.begin() + cells.starts[each + 1]);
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
    const Cells& cells = edgeCells_;
    const int cell = CellOf(cells, point);
    const Reference& reference = ReferenceOf(cell);
    // Only the cell's own edges can lie between the point and its cell's reference.
    thread_local std::vector<int> crossings;
    crossings.clear();
    for (int entry = cells.starts[cell]; entry < cells.starts[cell + 1]; ++entry) {
        const Edge& edge = edges_[cells.entries[entry]];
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
