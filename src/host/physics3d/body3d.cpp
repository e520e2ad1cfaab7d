#include "host/physics3d/body3d.h"

#include "host/pending.h"

namespace host {

void AxisLocks::Describe(Type<AxisLocks>& type) {
    type.Structure().Field("x", &AxisLocks::x).Field("y", &AxisLocks::y).Field("z", &AxisLocks::z);
}

void Body3D::Describe(Type<Body3D>& type) {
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
        .Operation("AddTorque", [](Body3D& body, Vec3 torque) { body.AddTorque(torque); });
}

void Body3D::AddForce(Vec3, ForceMode) { PW_PENDING; }
void Body3D::AddForceAtPosition(Vec3, Vec3, ForceMode) { PW_PENDING; }
void Body3D::AddTorque(Vec3, ForceMode) { PW_PENDING; }
void Body3D::OnEnable() { PW_PENDING; }
void Body3D::OnDisable() { PW_PENDING; }

void FixedJoint::Describe(Type<FixedJoint>& type) {
    type.Field("connectedBody", &FixedJoint::connectedBody).Field("breakForce", &FixedJoint::breakForce);
}

void FixedJoint::OnEnable() { PW_PENDING; }
void FixedJoint::OnDisable() { PW_PENDING; }

}  // namespace host
