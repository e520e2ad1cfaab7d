#include "characters/route_graph.h"

#include <limits>

#include "characters/walkable_area.h"

namespace PW::RouteGraph {

namespace {

constexpr int noParent = 100000;

void FillRow(int row, const std::vector<host::Vec2>& points, const WalkableArea& area, WeightMatrix& weights) {
    const int count = static_cast<int>(points.size());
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
        if (skipEnds && (host::Approximately(vertex, start) || host::Approximately(vertex, end))) continue;
        points.push_back(vertex);
    }
    return points;
}

WeightMatrix PointsToWeight(const std::vector<host::Vec2>& points, const WalkableArea& area,
                            const WeightMatrix* cache) {
    const int count = static_cast<int>(points.size());
    if (cache && cache->Size() == count) {
        WeightMatrix weights = *cache;
        FillRow(0, points, area, weights);
        FillRow(1, points, area, weights);
        return weights;
    }
    WeightMatrix weights(count);
    for (int i = 0; i < count; ++i) FillRow(i, points, area, weights);
    return weights;
}

std::optional<std::vector<int>> BuildSpanningTree(int source, int destination, const WeightMatrix& weights) {
    const int count = weights.Size();
    if (source < 0 || source >= count || destination < 0 || destination >= count) return std::nullopt;
    constexpr float infinity = std::numeric_limits<float>::infinity();
    std::vector<bool> visited(count, false);
    std::vector<float> distances(count, infinity);
    std::vector<int> parents(count, noParent);
    distances[source] = 0;

    int current = source;
    while (current != destination) {
        if (current == -1) return std::nullopt;
        visited[current] = true;
        for (int v = 0; v < count; ++v) {
            if (visited[v]) continue;
            const float weight = weights.At(current, v);
            const float candidate = weight < 0 ? infinity : distances[current] + weight;
            if (candidate < distances[v]) {
                distances[v] = candidate;
                parents[v] = current;
            }
        }
        current = -1;
        float least = infinity;
        for (int v = 0; v < count; ++v) {
            if (!visited[v] && distances[v] < least) {
                least = distances[v];
                current = v;
            }
        }
    }
    return parents;
}

std::optional<std::vector<int>> GetShortestPath(int source, int destination, const std::vector<int>& parents) {
    std::vector<int> path{destination};
    for (int node = destination; node != source;) {
        if (node < 0 || node >= static_cast<int>(parents.size())) return std::nullopt;
        node = parents[node];
        if (node == noParent || static_cast<int>(path.size()) >= maxNodes) return std::nullopt;
        path.push_back(node);
    }
    return path;
}

}  // namespace PW::RouteGraph
