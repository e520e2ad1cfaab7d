#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/physics2d/collider2d.h"

namespace PW {

/// The edges of some outlines, filed by the cells of a square grid that each comes near, so that a
/// question about a line or a point looks only at the edges around it. A line's walk meets pieces, filed
/// in cells of their own: each straight stretch of an outline whole, since an outline traced from a
/// picture cuts its sides into hundreds of edges, and every other edge alone. Questions are answered in
/// double precision, as the line tests of `WalkableArea` are.
class EdgeGrid {
public:
    struct Edge {
        host::Vec2 a, b;
        int shape;  ///< Its outline's place among those given.
    };
    /// What a line's walk meets: an edge, or a straight stretch of an outline's edges, which lie within
    /// `Straightness` of the chord from its first corner to its last.
    struct Piece {
        host::Vec2 a, b;       ///< The edge, or the chord.
        host::Vec2 low, high;  ///< The box of its corners.
        int shape;
        int firstEdge, edgeCount;
        glm::dvec2 along{0};  ///< Of a stretch: the way that its corners go on along, each further than the last.
        int firstCorner = 0;  ///< Of a stretch: where its corners' places along it begin in `along_`.
    };

    EdgeGrid() = default;
    /// Files each edge of each outline in every cell that comes within `reach` of it; circles have none.
    EdgeGrid(const std::vector<host::Shape2D>& shapes, double reach, double straightness = 0);

    bool IsEmpty() const { return edges_.empty(); }
    const Edge& EdgeAt(int index) const { return edges_[index]; }
    const Piece& PieceAt(int index) const { return pieces_[index]; }
    double Straightness() const { return straightness_; }
    /// The edges of a stretch that lie beside the part of it from `low` to `high`, in places along it.
    std::pair<int, int> EdgesBeside(const Piece& stretch, double low, double high) const;
    /// The box that every filed edge, grown by the reach, lies in.
    glm::dvec2 Low() const { return low_; }
    glm::dvec2 High() const { return high_; }
    /// The side of a cell of the pieces.
    double CellSize() const { return PieceCells().size; }

    /// How many cells of the pieces, counted in rows, columns or across, the point's cell lies from one
    /// with a piece: 0 in such a cell or outside the grid.
    int EmptyCellsAround(glm::dvec2 point) const;

    /// Starts a search in which `Gather` finds each piece once.
    void BeginSearch() const;
    /// Appends to `found` each piece filed in a cell that the box overlaps and not found since `BeginSearch`.
    void Gather(glm::dvec2 low, glm::dvec2 high, std::vector<int>& found) const;

    /// Whether the point lies inside one of the outlines. It must be away from every edge: a point on an
    /// edge may be told either way.
    bool IsInsideAny(glm::dvec2 point) const;
    /// Whether both points are corners of one straight stretch of an outline: corners whose chain of
    /// edges strays from the line between them by no more than `straightness`.
    bool AreOnOneStretch(host::Vec2 a, host::Vec2 b) const;

private:
    /// Boxes filed by the cells of a square grid that each overlaps, about one cell to a box.
    struct Cells {
        double size = 1;
        int columns = 0, rows = 0;
        std::vector<int> starts;  ///< Where each cell's entries begin in `entries`, and one past the last.
        std::vector<int> entries;

        int Column(glm::dvec2 low, double x) const;
        int Row(glm::dvec2 low, double y) const;
        int At(int column, int row) const { return row * columns + column; }
        int Count() const { return columns * rows; }
    };
    /// A point of a cell away from its edges, and which outlines it lies inside.
    struct Reference {
        bool isKnown = false;
        glm::dvec2 point{0};
        std::vector<int> insideOf;
    };

    /// Lays cells over the grid's box and files the boxes, each grown by `grow`.
    Cells File(const std::vector<std::pair<glm::dvec2, glm::dvec2>>& boxes, double grow) const;
    int CellOf(const Cells& cells, glm::dvec2 point) const {
        return cells.At(cells.Column(low_, point.x), cells.Row(low_, point.y));
    }
    const Cells& PieceCells() const { return pieces_.size() < edges_.size() ? pieceCells_ : edgeCells_; }
    const Reference& ReferenceOf(int cell) const;
    void MeasureEmptiness();
    void FindStretches(const std::vector<host::Vec2>& path, int firstEdge, int shape, double straightness);
    void FilePieces(double grow);

    std::vector<Edge> edges_;
    std::vector<Piece> pieces_;
    std::vector<double> along_;  ///< The places of stretches' corners along them.
    double straightness_ = 0;
    int shapeCount_ = 0;
    glm::dvec2 low_{0}, high_{0};
    Cells edgeCells_, pieceCells_;
    std::vector<int> emptyAround_;               ///< By cell of the pieces, as `EmptyCellsAround` tells.
    mutable std::vector<Reference> references_;  ///< By cell of the edges.
    /// By a corner's place, the stretches that end and begin there; -1 for none.
    std::unordered_map<std::uint64_t, std::pair<int, int>> stretchesAt_;
    int stretchCount_ = 0;
    mutable std::vector<std::uint32_t> foundIn_;  ///< The search in which each piece was last found.
    mutable std::uint32_t search_ = 0;
};

}  // namespace PW
