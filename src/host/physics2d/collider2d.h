#pragma once

#include <cstdint>
#include <vector>

#include "host/objects/layers.h"
#include "host/objects/object.h"
#include "host/objects/registry.h"

namespace host {

/// A collider's shape in the world's xy plane: a circle, or outlines of which inner ones are holes.
struct Shape2D {
    Vec2 centre{0};
    float radius = 0;  ///< Above 0 for a circle.
    std::vector<std::vector<Vec2>> paths;
    Rect box;

    bool IsEmpty() const { return radius <= 0 && paths.empty(); }
    /// The edge counts as inside.
    bool Contains(Vec2 point) const;
    Vec2 ClosestEdgePoint(Vec2 point) const;
    bool OverlapsCircle(Vec2 circleCentre, float circleRadius) const;

    /// Calls `visit(from, to)` for each edge of each path.
    template <class Visit>
    void ForEachEdge(Visit&& visit) const {
        for (const auto& path : paths) {
            for (std::size_t i = 0, before = path.size() - 1; i < path.size(); before = i++)
                visit(path[before], path[i]);
        }
    }
};

/// A flat shape that queries find while it is enabled. It follows its object's position, scale and
/// turn about z, but no other turn. Every change shows in the very next query.
class Collider2D : public Component {
public:
    static void Describe(Type<Collider2D>& type);
    /// The enabled colliders.
    static const Registry<Collider2D>& All();

    Vec2 offset{0};
    bool isTrigger = false;
    float friction = 0.4f;
    float bounciness = 0;

    const Shape2D& WorldShape() const;
    Bounds WorldBounds() const;
    /// False while disabled.
    bool OverlapPoint(Vec2 point) const;
    /// The point itself when it is inside.
    Vec2 ClosestPoint(Vec2 point) const;

protected:
    /// Takes points from the object's space to the world's.
    struct Pose {
        Vec2 origin, right, up;

        Vec2 Apply(Vec2 local) const { return origin + right * local.x + up * local.y; }
    };

    int ExecutionOrder() const override { return hostOrder; }
    void OnEnable() override;
    void OnDisable() override;

    /// Differs whenever the shape's own measures do.
    virtual Vec2 Measures() const = 0;
    virtual void Build(const Pose& pose, Shape2D& shape) const = 0;

private:
    friend class Simulation2D;

    static Pose PoseOf(const Object& object, bool scaled);

    int enableCount_ = 0;  ///< Tells the simulation of an off and on between two steps.
    mutable Shape2D shape_;
    mutable std::uint32_t builtVersion_ = 0;
    mutable Vec4 builtMeasures_{0};
};

class BoxShape2D : public Collider2D {
public:
    static void Describe(Type<BoxShape2D>& type);

    Vec2 size{1};

private:
    Vec2 Measures() const override { return size; }
    void Build(const Pose& pose, Shape2D& shape) const override;
};

class CircleShape2D : public Collider2D {
public:
    static void Describe(Type<CircleShape2D>& type);

    float radius = 0.5f;  ///< Before the object's scale.

private:
    Vec2 Measures() const override { return {radius, 0}; }
    void Build(const Pose& pose, Shape2D& shape) const override;
};

/// Any number of closed, possibly concave paths. A path inside another is a hole.
class PolygonShape2D : public Collider2D {
public:
    static void Describe(Type<PolygonShape2D>& type);

    int PathCount() const { return static_cast<int>(paths_.size()); }
    void SetPathCount(int count);
    /// In the object's space, before `offset`. Empty for a bad index.
    const std::vector<Vec2>& GetPath(int index) const;
    /// Adds paths as needed.
    void SetPath(int index, std::vector<Vec2> points);

private:
    Vec2 Measures() const override { return {static_cast<float>(edits_), 0}; }
    void Build(const Pose& pose, Shape2D& shape) const override;

    std::vector<std::vector<Vec2>> paths_;
    std::uint16_t edits_ = 0;
};

}  // namespace host
