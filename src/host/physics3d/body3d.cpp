/*
 * Describes the 3D body and the fixed joint to the type system, gathers the pushes given to a
 * body, and signs both components on and off with the 3D simulation. Nothing moves here: AddForce
 * and AddTorque only add to running sums of velocity change, angular impulse and spin change.
 * Enabling and disabling decide whether the simulation knows of a component at all.
 */
#include "host/physics3d/body3d.h"

#include "host/objects/time.h"
#include "host/physics3d/simulation3d.h"

namespace host {

void AxisLocks::Describe(Type<AxisLocks>& type) {
    type.About("Which of the three axes are locked.");
    type.Structure().Field("x", &AxisLocks::x).Field("y", &AxisLocks::y).Field("z", &AxisLocks::z);
    type.About("x", "locked along or about the x axis")
        .About("y", "locked along or about the y axis")
        .About("z", "locked along or about the z axis");
}

void Body3D::Describe(Type<Body3D>& type) {
    type.About("Moves its object, with the 3D colliders below it, by the 3D physics.");
    // AddForce and AddTorque are wrapped because they also take a mode, which the described
    // operations leave out.
    type.Field("mass", &Body3D::mass)
        .Field("linearDamping", &Body3D::linearDamping)
        .Field("angularDamping", &Body3D::angularDamping)
        .Field("useGravity", &Body3D::useGravity)
        .Field("isKinematic", &Body3D::isKinematic)
        .Field("freezePosition", &Body3D::freezePosition)
        .Field("freezeRotation", &Body3D::freezeRotation)
        .Field("maxAngularVelocity", &Body3D::maxAngularVelocity)
        .Field("velocity", &Body3D::velocity)
        .Field("angularVelocity", &Body3D::angularVelocity)
        .Operation("AddForce", [](Body3D& body, Vec3 force) { body.AddForce(force); })
        .Operation("AddTorque", [](Body3D& body, Vec3 torque) { body.AddTorque(torque); })
        .Operation("MovePosition", &Body3D::MovePosition);
    type.About("mass", "how heavy it is")
        .About("linearDamping", "how fast its movement dies away, in rates a second")
        .About("angularDamping", "how fast its spin dies away, in rates a second")
        .About("useGravity", "gravity pulls it")
        .About("isKinematic", "only code and animation move it; forces do not")
        .About("freezePosition", "the axes along which it does not move")
        .About("freezeRotation", "the axes about which it does not turn")
        .About("maxAngularVelocity", "the fastest it spins, in radians a second")
        .About("velocity", "its velocity at the start, in scene units a second")
        .About("angularVelocity", "its spin at the start, in radians a second");
}

// Turns each mode into a change of velocity. Force and Acceleration act over one step, and Force
// and Impulse are divided by the mass. With mass 2 and a step of 0.02, a push of 10 adds 0.1 as a
// Force, 0.2 as an Acceleration and 5 as an Impulse. The floor on the mass avoids a division by
// zero.
void Body3D::AddForce(Vec3 force, ForceMode mode) {
    const float perStep = mode == ForceMode::Force || mode == ForceMode::Acceleration ? Time::fixedStep : 1;
    const float perMass = mode == ForceMode::Force || mode == ForceMode::Impulse ? 1 / std::max(mass, 1e-4f) : 1;
    velocityChange_ += force * perStep * perMass;
}

void Body3D::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    AddForce(force, mode);
    // The lever arm runs from Position(), so a push through that point adds no spin. An arm of (1,
    // 0, 0) with force (0, 10, 0) gives torque (0, 0, 10).
    AddTorque(glm::cross(position - Position(), force), mode);
}

// Unlike AddForce, this does not divide by any inertia. Modes that depend on it go to one sum and
// direct changes of spin to another, so the two must not be merged.
void Body3D::AddTorque(Vec3 torque, ForceMode mode) {
    const float perStep = mode == ForceMode::Force || mode == ForceMode::Acceleration ? Time::fixedStep : 1;
    if (mode == ForceMode::Force || mode == ForceMode::Impulse) {
        angularImpulse_ += torque * perStep;
    } else {
        spinChange_ += torque * perStep;
    }
}

void Body3D::OnEnable() {
    // Only ever goes up, also across a disable, so an off and on between two steps still leaves a
    // different count. It is raised before Enlist runs.
    ++enableCount_;
    Simulation3D::Get().Enlist(*this);
}
void Body3D::OnDisable() { Simulation3D::Get().Dismiss(*this); }

void FixedJoint::Describe(Type<FixedJoint>& type) {
    type.About("Holds its object's body fast to another body, or to the world, until a force breaks it.");
    type.Field("connectedBody", &FixedJoint::connectedBody)
        .Field("breakForce", &FixedJoint::breakForce)
        .AnyNumber("breakForce");
    type.About("connectedBody", "the body that it holds its own to; none for the world")
        .About("breakForce", "the force that breaks it; the largest number, the default, never breaks");
}

// Like a body, the joint only signs on here; the bodies that it ties are not looked at yet.
void FixedJoint::OnEnable() { Simulation3D::Get().Enlist(*this); }
void FixedJoint::OnDisable() { Simulation3D::Get().Dismiss(*this); }

}  // namespace host
