#pragma once

#include <memory>

#include "host/objects/layers.h"
#include "host/objects/object.h"
#include "host/objects/registry.h"

namespace host {

class Body3D;
class Mesh;
struct Solid;

class PhysicsMaterial : public Asset {
public:
    static void Describe(Type<PhysicsMaterial>& type);

    float friction = 0.6f;
    float bounciness = 0;
};

/// A solid shape that queries find while it is enabled. Every change shows in the very next query.
class Collider3D : public Component {
public:
    /// What a shape is made from: measures in world units, with the object's scale applied.
    struct Form {
        enum class Kind { Box, Sphere, Capsule, Mesh, Hull };

        Kind kind = Kind::Box;
        Vec3 measures{0};  ///< Half the box; the radius, then the capsule's height; or the mesh's scale.
        std::shared_ptr<Mesh> mesh;

        bool operator==(const Form&) const = default;
    };

    static void Describe(Type<Collider3D>& type);
    /// The enabled colliders.
    static const Registry<Collider3D>& All();

    Vec3 center{0};
    bool isTrigger = false;
    std::shared_ptr<PhysicsMaterial> material;

    /// The enabled body on its object or the nearest parent, if any.
    Ref<Body3D> AttachedBody() const;
    /// In the object's space, before its scale.
    Bounds LocalBounds() const;
    Bounds WorldBounds() const;
    Vec3 WorldCentre() const { return GetObject().TransformPoint(center); }
    virtual Form GetForm() const = 0;

protected:
    int ExecutionOrder() const override { return hostOrder; }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct Solid;
    friend class Simulation3D;

    int enableCount_ = 0;  ///< Tells the simulation of an off and on between two steps.
    mutable std::shared_ptr<Solid> solid_;
};

class BoxShape3D : public Collider3D {
public:
    static void Describe(Type<BoxShape3D>& type);

    Vec3 size{1};

    Form GetForm() const override;
};

class SphereShape3D : public Collider3D {
public:
    static void Describe(Type<SphereShape3D>& type);

    float radius = 0.5f;

    Form GetForm() const override;
};

/// Upright in its object's space.
class CapsuleShape3D : public Collider3D {
public:
    static void Describe(Type<CapsuleShape3D>& type);

    float radius = 0.5f;
    float height = 2;  ///< From tip to tip.

    Form GetForm() const override;
};

class MeshShape3D : public Collider3D {
public:
    static void Describe(Type<MeshShape3D>& type);

    std::shared_ptr<Mesh> mesh;
    bool convex = false;  ///< Whether its hull is used, as it must be on a moving body.

    Form GetForm() const override;
};

/// An upright capsule that is moved by hand, slides along what it meets and climbs low steps.
class CharacterController : public Collider3D {
public:
    static void Describe(Type<CharacterController>& type);

    float radius = 0.5f;
    float height = 2;
    float stepOffset = 0.3f;
    float slopeLimit = 45;

    /// Does nothing while disabled.
    void Move(Vec3 motion);
    /// Whether the last move ended on the ground.
    bool IsGrounded() const { return grounded_; }

    Form GetForm() const override;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool grounded_ = false;
};

}  // namespace host
