#pragma once

#include <limits>
#include <vector>

#include "host/physics3d/collider3d.h"

namespace host {

struct Hit3D {
    Ref<Collider3D> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
    /// The object of the collider's body, or else its own.
    Ref<Object> Owner() const;
    /// The point's place, 0..1, across the collider's own x and y (x and z for one that lies flat).
    Vec2 TextureCoord() const;
};

enum class Triggers { Hit, Ignore };

/// Questions about the enabled 3D colliders, and the simulation's settings.
class Physics3D {
public:
    static constexpr float unlimited = std::numeric_limits<float>::infinity();

    /// Every layer but "Ignore Raycast".
    static LayerMask DefaultMask();

    /// A collider in which the ray starts is not hit.
    static Hit3D Raycast(const Ray& ray, float length = unlimited, LayerMask mask = DefaultMask(),
                         Triggers triggers = Triggers::Hit);
    /// The nearest first.
    static std::vector<Hit3D> RaycastAll(const Ray& ray, float length = unlimited, LayerMask mask = DefaultMask(),
                                         Triggers triggers = Triggers::Hit);
    /// `distance` is how far the sphere's centre got.
    static Hit3D SphereCast(const Ray& ray, float radius, float length = unlimited, LayerMask mask = DefaultMask(),
                            Triggers triggers = Triggers::Hit);
    static std::vector<Ref<Collider3D>> OverlapSphere(Vec3 centre, float radius, LayerMask mask = DefaultMask(),
                                                      Triggers triggers = Triggers::Hit);

    static void IgnoreCollision(Collider3D& a, Collider3D& b, bool ignore = true);
    static bool IsCollisionIgnored(const Collider3D& a, const Collider3D& b);

    static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);
};

}  // namespace host
