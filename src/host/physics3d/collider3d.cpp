#include "host/physics3d/collider3d.h"

#include "host/objects/world.h"
#include "host/pending.h"
#include "host/physics3d/body3d.h"
#include "host/render/mesh.h"

namespace host {

void PhysicsMaterial::Describe(Type<PhysicsMaterial>& type) {
    type.Field("friction", &PhysicsMaterial::friction).Field("bounciness", &PhysicsMaterial::bounciness);
}

void Collider3D::Describe(Type<Collider3D>& type) {
    type.Field("center", &Collider3D::center)
        .Field("isTrigger", &Collider3D::isTrigger)
        .Field("material", &Collider3D::material);
}

const Registry<Collider3D>& Collider3D::All() { return PerRun<Registry<Collider3D>>(); }

Ref<Body3D> Collider3D::AttachedBody() const { return GetComponentInParent<Body3D>(); }

Bounds Collider3D::WorldBounds() const {
    PW_PENDING;
    return {WorldCentre(), WorldCentre()};
}

void Collider3D::OnEnable() { PerRun<Registry<Collider3D>>().Add(this); }
void Collider3D::OnDisable() { PerRun<Registry<Collider3D>>().Remove(this); }

void BoxShape3D::Describe(Type<BoxShape3D>& type) { type.Base<Collider3D>().Field("size", &BoxShape3D::size); }
Collider3D::Form BoxShape3D::GetForm() const { return {Form::Kind::Box, size / 2.f * GetObject().LossyScale(), {}}; }

void SphereShape3D::Describe(Type<SphereShape3D>& type) {
    type.Base<Collider3D>().Field("radius", &SphereShape3D::radius);
}
Collider3D::Form SphereShape3D::GetForm() const {
    PW_PENDING;
    return {Form::Kind::Sphere, Vec3(radius, 0, 0), {}};
}

void CapsuleShape3D::Describe(Type<CapsuleShape3D>& type) {
    type.Base<Collider3D>().Field("radius", &CapsuleShape3D::radius).Field("height", &CapsuleShape3D::height);
}
Collider3D::Form CapsuleShape3D::GetForm() const {
    PW_PENDING;
    return {Form::Kind::Capsule, Vec3(radius, height, 0), {}};
}

void MeshShape3D::Describe(Type<MeshShape3D>& type) {
    type.Base<Collider3D>().Field("mesh", &MeshShape3D::mesh).Field("convex", &MeshShape3D::convex);
}
Collider3D::Form MeshShape3D::GetForm() const {
    return {convex ? Form::Kind::Hull : Form::Kind::Mesh, GetObject().LossyScale(), mesh};
}

void CharacterController::Describe(Type<CharacterController>& type) {
    type.Base<Collider3D>()
        .Field("radius", &CharacterController::radius)
        .Field("height", &CharacterController::height)
        .Field("stepOffset", &CharacterController::stepOffset)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Operation("Move", &CharacterController::Move);
}
void CharacterController::Move(Vec3) { PW_PENDING; }
Collider3D::Form CharacterController::GetForm() const {
    PW_PENDING;
    return {Form::Kind::Capsule, Vec3(radius, height, 0), {}};
}
void CharacterController::OnEnable() { Collider3D::OnEnable(); }
void CharacterController::OnDisable() { Collider3D::OnDisable(); }

}  // namespace host
