#pragma once

#include <cstdint>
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
    EdgeGrid(const std::vector<host::Shape2D>& shapes, double reach);

    bool IsEmpty() const { return edges_.empty(); }
    const Edge& EdgeAt(int index) const { return edges_[index]; }
    /// The box that every filed edge, grown by the reach, lies in.
    glm::dvec2 Low() const { return low_; }
    glm::dvec2 High() const { return high_; }
    /// The side of a cell.
    double CellSize() const { return cell_; }

    /// Starts a search in which `Gather` finds each edge once.
    void BeginSearch() const;
    /// Appends to `found` each edge filed in a cell that the box overlaps and not found since `BeginSearch`.
    void Gather(glm::dvec2 low, glm::dvec2 high, std::vector<int>& found) const;

    /// Whether the point lies inside one of the outlines. It must be away from every edge: a point on an
    /// edge may be told either way.
    bool IsInsideAny(glm::dvec2 point) const;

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

    std::vector<Edge> edges_;
    int shapeCount_ = 0;
    glm::dvec2 low_{0}, high_{0};
    double cell_ = 1;
    int columns_ = 0, rows_ = 0;
    std::vector<int> cellStarts_;  ///< Where each cell's entries begin in `cellEdges_`, and one past the last.
    std::vector<int> cellEdges_;
    mutable std::vector<Reference> references_;
    mutable std::vector<std::uint32_t> foundIn_;  ///< The search in which each edge was last found.
    mutable std::uint32_t search_ = 0;
};

}  // namespace PW
