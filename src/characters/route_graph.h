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
    void Set(int a, int b, float weight) {
        weights_[Index(a, b)] = weights_[Index(b, a)] = weight;
        neighbours_.clear();
    }
    /// The points that `from` sees, in order.
    const std::vector<int>& Neighbours(int from) const;

private:
    std::size_t Index(int from, int to) const { return static_cast<std::size_t>(from) * size_ + to; }

    int size_ = 0;
    std::vector<float> weights_;
    mutable std::vector<std::vector<int>> neighbours_;  ///< Made on the first question after a change.
};

/// The graph of a request laid over the cached graph of its vertices: the rows of its two ends are its
/// own, and the rest is read from the cache, which is not copied.
class EndWeights {
public:
    /// `cache` outlives this; its points are those of the request.
    explicit EndWeights(const WeightMatrix& cache) : cache_(&cache), ends_(2) {
        for (auto& row : ends_) row.assign(cache.Size(), -1.f);
    }

    int Size() const { return cache_->Size(); }
    const WeightMatrix& Cache() const { return *cache_; }
    float At(int from, int to) const {
        if (from < 2) return ends_[from][to];
        return to < 2 ? ends_[to][from] : cache_->At(from, to);
    }
    void Set(int end, int other, float weight) {
        ends_[end][other] = weight;
        if (other < 2) ends_[other][end] = weight;
    }

private:
    const WeightMatrix* cache_;
    std::vector<std::vector<float>> ends_;
};

namespace RouteGraph {

/// The longest route that can be read back, in points.
inline constexpr int maxNodes = 1000;

/// [start, end, vertices…]; with `skipEnds`, without the vertices that lie on either end.
std::vector<host::Vec2> AddEndsToList(const std::vector<host::Vec2>& vertices, host::Vec2 start, host::Vec2 end,
                                      bool skipEnds);
/// The full matrix.
WeightMatrix PointsToWeight(const std::vector<host::Vec2>& points, const WalkableArea& area);
/// The cached matrix of the same points with the rows of the two ends worked out afresh.
EndWeights PointsToWeight(const std::vector<host::Vec2>& points, const WalkableArea& area, const WeightMatrix& cache);
/// Dijkstra's tree: each point's parent on the shortest way from `source`, or nothing when `destination`
/// cannot be reached.
std::optional<std::vector<int>> BuildSpanningTree(int source, int destination, const WeightMatrix& weights);
std::optional<std::vector<int>> BuildSpanningTree(int source, int destination, const EndWeights& weights);
/// [destination, …, source]; nothing when it is longer than `maxNodes` or the tree does not lead there.
std::optional<std::vector<int>> GetShortestPath(int source, int destination, const std::vector<int>& parents);

}  // namespace RouteGraph

}  // namespace PW
