#pragma once

#include <limits>
#include <optional>

#include "host/physics3d/collider3d.h"

namespace host {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// The world axes along or about which a body may not move.
struct AxisLocks {
    static void Describe(Type<AxisLocks>& type);
    static constexpr AxisLocks All() { return {true, true, true}; }

    bool x = false, y = false, z = false;

    bool Any() const { return x || y || z; }
    bool operator==(const AxisLocks&) const = default;
};

/// For a component on an object whose 3D collider or body overlaps a trigger, or is one. One of the
/// two colliders must belong to a body or be a character controller. Called after the physics step.
class TriggerListener3D {
public:
    virtual void OnTriggerEnter(Collider3D& /*other*/) {}
    /// In every step, the first included.
    virtual void OnTriggerStay(Collider3D& /*other*/) {}
    /// Also when either collider is disabled, though not when it is destroyed.
    virtual void OnTriggerExit(Collider3D& /*other*/) {}

protected:
    ~TriggerListener3D() = default;
};

/// The same for solid colliders that touch.
class ContactListener3D {
public:
    virtual void OnCollisionEnter(Collider3D& /*other*/) {}
    virtual void OnCollisionExit(Collider3D& /*other*/) {}

protected:
    ~ContactListener3D() = default;
};

/// For a component beside a `FixedJoint`. Called just before the broken joint is destroyed.
class JointListener {
public:
    virtual void OnJointBreak(float breakForce) = 0;

protected:
    ~JointListener() = default;
};

/// Moves its object, with the 3D colliders of its subtree, by the 3D simulation. Its centre of mass
/// is the object's origin. Writing the object's placement moves the body and keeps its velocity.
class Body3D : public Component {
public:
    static void Describe(Type<Body3D>& type);

    float mass = 1;
    float linearDamping = 0;  ///< Rates a second.
    float angularDamping = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    AxisLocks freezePosition;
    AxisLocks freezeRotation;
    float maxAngularVelocity = 7;
    Vec3 velocity{0};
    Vec3 angularVelocity{0};  ///< Radians a second.

    Vec3 Position() const { return GetObject().Position(); }
    Quat Rotation() const { return GetObject().Rotation(); }
    /// These show in the object's placement at once.
    void MovePosition(Vec3 position) { GetObject().SetPosition(position); }
    void MoveRotation(Quat rotation) { GetObject().SetRotation(rotation); }

    /// These act during the next step.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

protected:
    int ExecutionOrder() const override { return hostOrder; }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Simulation3D;

    Vec3 velocityChange_{0};
    Vec3 spinChange_{0};
    Vec3 angularImpulse_{0};
    int enableCount_ = 0;  ///< Tells the simulation of an off and on between two steps.
};

/// Holds its object's body as it now lies relative to another, or to the world.
class FixedJoint : public Component {
public:
    static void Describe(Type<FixedJoint>& type);

    Ref<Body3D> connectedBody;
    float breakForce = std::numeric_limits<float>::max();

protected:
    int ExecutionOrder() const override { return hostOrder; }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace host
