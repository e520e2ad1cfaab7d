#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "host/physics2d/collider2d.h"

namespace PW {

/// The edges of some outlines, filed by the cells of a square grid that each comes near, so that a
/// question about a line or a point looks only at the edges around it. Questions are answered in double
/// precision, as the line tests of `WalkableArea` are.
class EdgeGrid {
public:
    struct Edge {
        host::Vec2 a, b;
        int shape;  ///< Its outline's place among those given.
    };

    EdgeGrid() = default;
    /// Files each edge of each outline in every cell that comes within `reach` of it; circles have none.
    EdgeGrid(const std::vector<host::Shape2D>& shapes, double reach, double straightness = 0);

    bool IsEmpty() const { return edges_.empty(); }
    const Edge& EdgeAt(int index) const { return edges_[index]; }
    /// The box that every filed edge, grown by the reach, lies in.
    glm::dvec2 Low() const { return low_; }
    glm::dvec2 High() const { return high_; }
    /// The side of a cell.
    double CellSize() const { return cell_; }

    /// How many cells, counted in rows, columns or across, the point's cell lies from one with an edge: 0
    /// in such a cell or outside the grid.
    int EmptyCellsAround(glm::dvec2 point) const;

    /// Starts a search in which `Gather` finds each edge once.
    void BeginSearch() const;
    /// Appends to `found` each edge filed in a cell that the box overlaps and not found since `BeginSearch`.
    void Gather(glm::dvec2 low, glm::dvec2 high, std::vector<int>& found) const;

    /// Whether the point lies inside one of the outlines. It must be away from every edge: a point on an
    /// edge may be told either way.
    bool IsInsideAny(glm::dvec2 point) const;
    /// Whether both points are corners of one straight stretch of an outline: corners whose chain of
    /// edges strays from the line between them by no more than `straightness`.
    bool AreOnOneStretch(host::Vec2 a, host::Vec2 b) const;

private:
    /// A point of a cell away from its edges, and which outlines it lies inside.
    struct Reference {
        bool isKnown = false;
        glm::dvec2 point{0};
        std::vector<int> insideOf;
    };

    int Column(double x) const;
    int Row(double y) const;
    int CellAt(int column, int row) const { return row * columns_ + column; }
    const Reference& ReferenceOf(int cell) const;
    void MeasureEmptiness();
    void FindStretches(const std::vector<host::Vec2>& path, double straightness);

    std::vector<Edge> edges_;
    int shapeCount_ = 0;
    glm::dvec2 low_{0}, high_{0};
    double cell_ = 1;
    int columns_ = 0, rows_ = 0;
    std::vector<int> cellStarts_;  ///< Where each cell's entries begin in `cellEdges_`, and one past the last.
    std::vector<int> cellEdges_;
    std::vector<int> emptyAround_;  ///< By cell, as `EmptyCellsAround` tells.
    mutable std::vector<Reference> references_;
    /// By a corner's place, the stretches that end and begin there; -1 for none.
    std::unordered_map<std::uint64_t, std::pair<int, int>> stretchesAt_;
    int stretchCount_ = 0;
    mutable std::vector<std::uint32_t> foundIn_;  ///< The search in which each edge was last found.
    mutable std::uint32_t search_ = 0;
};

}  // namespace PW
