/*
 * Keeps the motion state of a 2D body and enters the body in Simulation2D while it is enabled. The
 * setters move nothing themselves: they store a velocity, force or target and wake the body,
 * leaving the movement to the simulation's step. The 2D physics types are also registered here.
 */
#include "host/physics2d/body2d.h"

#include "host/objects/world.h"
#include "host/physics2d/simulation2d.h"
#include "host/register_types.h"

namespace host {

// Velocity, force and sleep state are not described, so whatever walks the described fields, such
// as copying or saving, passes them over.
void Body2D::Describe(Type<Body2D>& type) {
    type.About("Moves its object, with the 2D colliders below it, by the 2D physics.");
    type.Field("bodyType", &Body2D::bodyType)
        .Field("simulated", &Body2D::simulated)
        .Field("mass", &Body2D::mass)
        .Field("gravityScale", &Body2D::gravityScale)
        .Field("linearDamping", &Body2D::linearDamping)
        .Field("angularDamping", &Body2D::angularDamping)
        .Field("freezePositionX", &Body2D::freezePositionX)
        .Field("freezePositionY", &Body2D::freezePositionY)
        .Field("freezeRotation", &Body2D::freezeRotation)
        .Field("continuous", &Body2D::continuous)
        .Operation("Sleep", &Body2D::Sleep)
        .Operation("WakeUp", &Body2D::WakeUp);
    type.About("bodyType", "whether forces and gravity move it, only it is moved by hand, or it never moves")
        .About("simulated", "off takes it and its colliders out of the physics and the queries")
        .About("mass", "how heavy it is")
        .About("gravityScale", "how strongly gravity pulls it, 1 for normal")
        .About("linearDamping", "how fast its movement dies away, in rates a second")
        .About("angularDamping", "how fast its spin dies away, in rates a second")
        .About("freezePositionX", "it does not move across")
        .About("freezePositionY", "it does not move up and down")
        .About("freezeRotation", "it does not turn")
        .About("continuous",
               "it is swept against other moving bodies too, so that fast bodies do not pass through each other");
}

Ref<Body2D> Body2D::Of(const Collider2D& collider) { return collider.GetComponentInParent<Body2D>(); }

void Body2D::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    WakeUp();
}

void Body2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    WakeUp();
}

// Forces add up until they are used: (1, 0) and then (0, 2) leave (1, 2). Sleep discards them.
void Body2D::AddForce(Vec2 force) {
    force_ += force;
    WakeUp();
}

// Unlike forces, targets replace each other, so the last call before a step counts.
void Body2D::MovePosition(Vec2 position) {
    moveTarget_ = position;
    WakeUp();
}

// Order matters to callers: a velocity set before this call is lost, while one set after it wakes
// the body again.
void Body2D::Sleep() {
    velocity_ = force_ = Vec2(0);
    angularVelocity_ = 0;
    sleeping_ = true;
}

void Body2D::OnEnable() { Simulation2D::Get().Enlist(*this); }

void Body2D::OnDisable() { Simulation2D::Get().Dismiss(*this); }

// Kept per run, so changed settings end with their world and the next one starts from the
// defaults.
PhysicsSettings2D& PhysicsSettings2D::Get() { return PerRun<PhysicsSettings2D>(); }

void RegisterPhysics2DTypes(TypeRegistry& types) {
    types.Add<Body2D>("Body2D")
        .Add<BoxShape2D>("BoxShape2D")
        .Add<CircleShape2D>("CircleShape2D")
        .Add<Collider2D>("Collider2D")
        .Add<PolygonShape2D>("PolygonShape2D");
}

}  // namespace host
