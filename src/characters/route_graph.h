#pragma once

#include <optional>
#include <vector>

#include "host/math/math.h"

namespace PW {

class WalkableArea;

/// The visibility graph of a route request: among [start, end, vertices…], the straight-line distance of
/// each pair that can see each other, and -1 for the others and on the diagonal.
class WeightMatrix {
public:
    WeightMatrix() = default;
    explicit WeightMatrix(int size) : size_(size), weights_(static_cast<std::size_t>(size) * size, -1.f) {}

    int Size() const { return size_; }
    float At(int from, int to) const { return weights_[Index(from, to)]; }
    void Set(int a, int b, float weight) { weights_[Index(a, b)] = weights_[Index(b, a)] = weight; }

private:
    std::size_t Index(int from, int to) const { return static_cast<std::size_t>(from) * size_ + to; }

    int size_ = 0;
    std::vector<float> weights_;
};

namespace RouteGraph {

/// The longest route that can be read back, in points.
inline constexpr int maxNodes = 1000;

/// [start, end, vertices…]; with `skipEnds`, without the vertices that lie on either end.
std::vector<host::Vec2> AddEndsToList(const std::vector<host::Vec2>& vertices, host::Vec2 start, host::Vec2 end,
                                      bool skipEnds);
/// The full matrix, or, given the cached one of the same vertices, a copy with the rows of the two ends redone.
WeightMatrix PointsToWeight(const std::vector<host::Vec2>& points, const WalkableArea& area,
                            const WeightMatrix* cache = nullptr);
/// Dijkstra's tree: each point's parent on the shortest way from `source`, or nothing when `destination`
/// cannot be reached.
std::optional<std::vector<int>> BuildSpanningTree(int source, int destination, const WeightMatrix& weights);
/// [destination, …, source]; nothing when it is longer than `maxNodes` or the tree does not lead there.
std::optional<std::vector<int>> GetShortestPath(int source, int destination, const std::vector<int>& parents);

}  // namespace RouteGraph

}  // namespace PW
