/*
 * Finds the shortest way across a walkable area by Dijkstra's algorithm on a graph of points that
 * see each other. AddEndsToList puts the start at index 0 and the end at 1, PointsToWeight
 * measures the pairs, BuildSpanningTree gives each reached point a parent, and GetShortestPath
 * follows the parents back. With a cached matrix only the rows of the two ends are measured again,
 * which relies on those two fixed indices.
 */
#include "characters/route_graph.h"

#include <functional>
#include <limits>
#include <queue>
#include <utility>

#include "characters/walkable_area.h"

namespace PW {

// The lists for all points are built on the first call, at a cost of size squared, and Set clears
// them. The returned reference therefore holds only until the next Set. `from` must be below the
// size.
const std::vector<int>& WeightMatrix::Neighbours(int from) const {
    if (neighbours_.empty()) {
        neighbours_.resize(size_);
        for (int a = 0; a < size_; ++a) {
            for (int b = 0; b < size_; ++b) {
                if (At(a, b) >= 0) neighbours_[a].push_back(b);
            }
        }
    }
    return neighbours_[from];
}

namespace RouteGraph {

namespace {

// Marks a point that has not been reached, and the source, which has no parent.
constexpr int noParent = 100000;

template <class Weights>
void FillRow(int row, const std::vector<host::Vec2>& points, const WalkableArea& area, Weights& weights) {
    const int count = static_cast<int>(points.size());
    // Starts at the diagonal because Set stores both directions, so each pair is tested for sight
    // once: four points take six line tests, not twelve.
    for (int j = row; j < count; ++j) {
        if (j == row) {
            weights.Set(row, row, -1);
        } else {
            weights.Set(row, j,
                        area.IsLineClear(points[row], points[j]) ? glm::distance(points[row], points[j]) : -1.f);
        }
    }
}

}  // namespace

std::vector<host::Vec2> AddEndsToList(const std::vector<host::Vec2>& vertices, host::Vec2 start, host::Vec2 end,
                                      bool skipEnds) {
    std::vector<host::Vec2> points{start, end};
    points.reserve(vertices.size() + 2);
    for (const host::Vec2& vertex : vertices) {
        // Only vertices are dropped, so indices 0 and 1 are still the ends even when start and end
        // coincide.
        if (skipEnds && (host::Approximately(vertex, start) || host::Approximately(vertex, end))) continue;
        points.push_back(vertex);
    }
    return points;
}

WeightMatrix PointsToWeight(const std::vector<host::Vec2>& points, const WalkableArea& area) {
    const int count = static_cast<int>(points.size());
    WeightMatrix weights(count);
    for (int i = 0; i < count; ++i) FillRow(i, points, area, weights);
    return weights;
}

// `points` must match the cache in count and in the order of its vertices, since rows from 2 on
// are read from the cache by index. A list shortened by skipEnds does not fit a cache made from
// the full list.
EndWeights PointsToWeight(const std::vector<host::Vec2>& points, const WalkableArea& area, const WeightMatrix& cache) {
    EndWeights weights(cache);
    FillRow(0, points, area, weights);
    FillRow(1, points, area, weights);
    return weights;
}

namespace {

/// Dijkstra's algorithm. The next point is the nearest not yet visited, the first of equals, as a search
/// of every point would take it; `forEachNeighbour(from, visit)` calls `visit(to, weight)` for the points
/// that `from` sees.
template <class ForEachNeighbour>
std::optional<std::vector<int>> SpanningTree(int source, int destination, int count,
                                             ForEachNeighbour forEachNeighbour) {
    if (source < 0 || source >= count || destination < 0 || destination >= count) return std::nullopt;
    constexpr float infinity = std::numeric_limits<float>::infinity();
    std::vector<bool> visited(count, false);
    std::vector<float> distances(count, infinity);
    std::vector<int> parents(count, noParent);
    distances[source] = 0;
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> nearest;

    int current = source;
    // Stops once the destination is the nearest point, when its parent is final; other points may
    // still have provisional parents. If source and destination are the same, the loop does not
    // run.
    while (current != destination) {
        // The queue ran dry, so nothing more can be reached.
        if (current == -1) return std::nullopt;
        visited[current] = true;
        forEachNeighbour(current, [&](int v, float weight) {
            if (visited[v] || weight < 0) return;
            const float candidate = distances[current] + weight;
            if (candidate < distances[v]) {
                distances[v] = candidate;
                parents[v] = current;
                // An older, longer entry for the point is left in the queue. If v is queued at 9
                // and then at 7, the 7 comes out first and v is visited, so the 9 is thrown away
                // below.
                nearest.emplace(candidate, v);
            }
        });
        current = -1;
        while (!nearest.empty()) {
            // Pairs compare by distance and then by index, so of equally near points the lowest
            // index is taken.
            const auto [distance, v] = nearest.top();
            nearest.pop();
            if (!visited[v] && distance == distances[v]) {
                current = v;
                break;
            }
        }
    }
    return parents;
}

}  // namespace

std::optional<std::vector<int>> BuildSpanningTree(int source, int destination, const WeightMatrix& weights) {
    return SpanningTree(source, destination, weights.Size(), [&](int from, auto&& visit) {
        for (const int to : weights.Neighbours(from)) visit(to, weights.At(from, to));
    });
}

std::optional<std::vector<int>> BuildSpanningTree(int source, int destination, const EndWeights& weights) {
    return SpanningTree(source, destination, weights.Size(), [&](int from, auto&& visit) {
        if (from < 2) {
            // The neighbour lists belong to the cache and do not know these ends, so the whole row
            // is offered; points out of sight have weight -1 and are skipped by the search.
            for (int to = 0; to < weights.Size(); ++to) visit(to, weights.At(from, to));
            return;
        }
        // The cache's own rows of the ends are those of other ends.
        visit(0, weights.At(from, 0));
        visit(1, weights.At(from, 1));
        for (const int to : weights.Cache().Neighbours(from)) {
            if (to >= 2) visit(to, weights.At(from, to));
        }
    });
}

std::optional<std::vector<int>> GetShortestPath(int source, int destination, const std::vector<int>& parents) {
    std::vector<int> path{destination};
    // With source 0, destination 1, parents[1] = 4 and parents[4] = 0, the path becomes [1, 4, 0].
    // The check on maxNodes also ends the walk if the parents form a loop.
    for (int node = destination; node != source;) {
        if (node < 0 || node >= static_cast<int>(parents.size())) return std::nullopt;
        node = parents[node];
        if (node == noParent || static_cast<int>(path.size()) >= maxNodes) return std::nullopt;
        path.push_back(node);
    }
    return path;
}

}  // namespace RouteGraph

}  // namespace PW
