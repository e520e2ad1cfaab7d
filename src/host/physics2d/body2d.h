#pragma once

#include <optional>

#include "host/physics2d/collider2d.h"

namespace host {

enum class BodyType2D { Dynamic, Kinematic, Static };

/// For a component on an object whose 2D collider or body overlaps a trigger, or is one. At least
/// one of the two colliders must belong to a body. Called after the physics step.
class TriggerListener2D {
public:
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    /// In every step, the first included.
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    /// Also when either collider is disabled, though not when it is destroyed.
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

protected:
    ~TriggerListener2D() = default;
};

/// The same for solid colliders that touch.
class ContactListener2D {
public:
    virtual void OnCollisionEnter2D(Collider2D& /*other*/) {}
    virtual void OnCollisionExit2D(Collider2D& /*other*/) {}

protected:
    ~ContactListener2D() = default;
};

/// Moves its object, with the 2D colliders of its subtree, by the 2D simulation. Writing the
/// object's placement moves the body and keeps its velocity.
class Body2D : public Component {
public:
    static void Describe(Type<Body2D>& type);
    /// The body that a collider moves with, if any.
    static Ref<Body2D> Of(const Collider2D& collider);

    BodyType2D bodyType = BodyType2D::Dynamic;
    bool simulated = true;  ///< Off takes the body and its colliders out of the simulation and the queries.
    float mass = 1;
    float gravityScale = 1;
    float linearDamping = 0;  ///< Rates a second.
    float angularDamping = 0.05f;
    bool freezePositionX = false;
    bool freezePositionY = false;
    bool freezeRotation = false;
    bool continuous = false;  ///< Whether it is swept against other moving bodies too.

    bool IsKinematic() const { return bodyType == BodyType2D::Kinematic; }
    Vec2 Position() const { return Vec2(GetObject().Position()); }
    Vec2 Velocity() const { return bodyType == BodyType2D::Static ? Vec2(0) : velocity_; }
    /// Wakes the body.
    void SetVelocity(Vec2 velocity);
    /// Degrees a second.
    float AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(float degreesPerSecond);
    /// Acts during the next step.
    void AddForce(Vec2 force);
    /// Travels there during the next step, pushing what is in the way.
    void MovePosition(Vec2 position);
    /// Stops the body until something wakes it.
    void Sleep();
    void WakeUp() { sleeping_ = false; }
    bool IsSleeping() const { return sleeping_; }

protected:
    int ExecutionOrder() const override { return hostOrder; }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Simulation2D;

    Vec2 velocity_{0};
    float angularVelocity_ = 0;
    Vec2 force_{0};
    std::optional<Vec2> moveTarget_;
    bool sleeping_ = false;
};

/// The run's 2D solver settings. Only the first three can be applied; the others are kept as set.
struct PhysicsSettings2D {
    static PhysicsSettings2D& Get();

    Vec2 gravity{0, -9.81f};
    int velocityIterations = 8;
    float maxTranslationSpeed = 100;
    float impactCorrectionScale = 0.75f;
    float maxLinearCorrection = 0.2f;
};

}  // namespace host
