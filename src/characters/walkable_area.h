#pragma once

#include <memory>
#include <vector>

#include "characters/edge_grid.h"
#include "host/objects/layers.h"
#include "host/physics2d/collider2d.h"

namespace PW {

/// The walkable ground that 2D routes are found on: the shapes of the colliders on one layer, taken at
/// one moment. A point is on the ground when a small circle there touches one of them.
class WalkableArea {
public:
    WalkableArea() = default;
    /// `radius` and `step` are those of the circles that a line is sampled with.
    WalkableArea(std::vector<host::Shape2D> shapes, float radius, float step);
    /// The enabled colliders on the layers of `mask`, as they are now.
    static WalkableArea OfLayers(host::LayerMask mask, float radius, float step);

    /// Whether every line test gives the same answer here as there: the same shapes and samples.
    bool IsSameAs(const WalkableArea& other) const;

    float SearchRadius() const { return radius_; }
    float SearchStep() const { return step_; }
    bool IsEmpty() const { return shapes_.empty(); }

    /// Whether a circle touches the ground.
    bool Overlaps(host::Vec2 point, float radius) const;
    /// Whether every sample circle along the line, from its start in steps short of its end, touches the ground.
    bool IsLineClear(host::Vec2 from, host::Vec2 to) const;
    /// The second point along the line, in steps of 2 × 2 % of its length, whose circle of 2 % touches the
    /// ground; (0, 0) when there is no such point.
    host::Vec2 GetLineIntersect(host::Vec2 from, host::Vec2 to) const;

private:
    class LineSpans;

    /// Whether a point away from every edge lies on the ground. In double precision: far from the origin, a
    /// float may move a point across an edge.
    bool IsInsideAny(glm::dvec2 point) const;

    std::vector<host::Shape2D> shapes_;
    float radius_ = 0.02f;
    float step_ = 0.04f;
    std::shared_ptr<const EdgeGrid> edges_ = std::make_shared<EdgeGrid>();
};

}  // namespace PW
