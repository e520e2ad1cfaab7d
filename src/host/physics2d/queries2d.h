#pragma once

#include <limits>
#include <vector>

#include "host/physics2d/collider2d.h"

namespace host {

struct Hit2D {
    Ref<Collider2D> collider;
    Vec2 point{0};
    Vec2 normal{0};
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
};

/// Questions about the enabled 2D colliders, triggers included. Among equals, the least z comes first.
class Queries2D {
public:
    /// Every layer but "Ignore Raycast".
    static LayerMask DefaultMask();

    /// A ray that starts inside a collider hits it at its origin; a zero direction is a point test.
    static Hit2D Raycast(Vec2 origin, Vec2 direction, float length = std::numeric_limits<float>::infinity(),
                         LayerMask mask = DefaultMask());
    /// The nearest first.
    static std::vector<Hit2D> RaycastAll(Vec2 origin, Vec2 direction, float length, LayerMask mask = DefaultMask());
    static Ref<Collider2D> OverlapPoint(Vec2 point, LayerMask mask = DefaultMask());
    static std::vector<Ref<Collider2D>> OverlapPointAll(Vec2 point, LayerMask mask = DefaultMask());
    static Ref<Collider2D> OverlapCircle(Vec2 centre, float radius, LayerMask mask = DefaultMask());
    static std::vector<Ref<Collider2D>> OverlapCircleAll(Vec2 centre, float radius, LayerMask mask = DefaultMask());
    /// The gap between two colliders' edges; when they overlap, about how deeply, as a negative number.
    static float Distance(const Collider2D& a, const Collider2D& b);
};

}  // namespace host
