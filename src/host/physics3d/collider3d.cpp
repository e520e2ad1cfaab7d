/*
 * Turns a collider's fields and its object's scale into a `Form` in world units, from which both
 * its bounds and the simulation's shape are made. Enabled colliders enter themselves in a registry
 * kept for the run, and the simulation walks it at every sync, comparing each new `Form` with the
 * one it last built from. `CharacterController` also passes its moves to the simulation and keeps
 * the answer to whether it stands on ground.
 */
#include "host/physics3d/collider3d.h"

#include "host/objects/world.h"
#include "host/physics3d/simulation3d.h"
#include "host/render/mesh.h"

namespace host {

void PhysicsMaterial::Describe(Type<PhysicsMaterial>& type) {
    type.About("How a 3D collider grips and bounces what touches it.");
    type.Field("friction", &PhysicsMaterial::friction).Field("bounciness", &PhysicsMaterial::bounciness);
    type.About("friction", "how much it holds what slides on it, 0 for ice")
        .About("bounciness", "how much of its speed what hits it keeps, 0 to 1");
}

void Collider3D::Describe(Type<Collider3D>& type) {
    type.About("A solid shape that taps, triggers and 3D physics find while it is on.");
    type.Field("center", &Collider3D::center)
        .Field("isTrigger", &Collider3D::isTrigger)
        .Field("material", &Collider3D::material);
    type.About("center", "where its shape's centre is, in the object's space")
        .About("isTrigger", "bodies pass through it, and it tells of what enters and leaves it")
        .About("material", "its grip and bounce; none for friction 0.6 and no bounce");
}

const Registry<Collider3D>& Collider3D::All() { return PerRun<Registry<Collider3D>>(); }

// Looked up through the parents at each call and not kept, so a body just enabled or an object
// just moved to another parent counts at once.
Ref<Body3D> Collider3D::AttachedBody() const { return Simulation3D::Get().BodyOf(*this); }

// `GetForm` has the scale applied, so the bounds divide it out again: a box of size 2 at scale 3
// has half sides of 3, and 2 * 3 / 3 gives 2 back. The floor of 1e-6 keeps an object flattened to
// scale 0 from dividing by zero.
Bounds Collider3D::LocalBounds() const {
    const Form form = GetForm();
    const Vec3 scale = glm::max(glm::abs(GetObject().LossyScale()), Vec3(1e-6f));
    switch (form.kind) {
        case Form::Kind::Box: return Bounds::FromCentre(center, 2.f * glm::abs(form.measures) / scale);
        // The ball stays round in the world, so under an uneven scale its local box is uneven:
        // radius 0.5 at scale (1, 2, 4) is 2 in the world, and 4 / scale gives (4, 2, 1).
        case Form::Kind::Sphere: return Bounds::FromCentre(center, 2.f * Vec3(form.measures.x) / scale);
        case Form::Kind::Capsule: {
            // Undoes the factor that `GetForm` took from `Widest`. The height is then held to at
            // least the two caps: at scale 1, radius 0.5 and height 0.2 give a box 1 tall.
            const float radius = form.measures.x / std::max(scale.x, scale.z);
            return Bounds::FromCentre(center,
                                      {2 * radius, std::max(form.measures.y / scale.y, 2 * radius), 2 * radius});
        }
        case Form::Kind::Mesh:
        case Form::Kind::Hull: break;
    }
    // Without vertices the bounds shrink to a point at `center`. Otherwise the mesh's own bounds
    // serve as they are, since its vertices are still unscaled.
    if (!form.mesh || form.mesh->vertices.empty()) return {center, center};
    const Bounds mesh = form.mesh->LocalBounds();
    return {mesh.min + center, mesh.max + center};
}

Bounds Collider3D::WorldBounds() const {
    const Form form = GetForm();
    // A ball's box does not depend on rotation, whereas turning the local box by 45 degrees would
    // make it about 1.41 times as wide.
    if (form.kind == Form::Kind::Sphere) return Bounds::FromCentre(WorldCentre(), Vec3(2 * form.measures.x));
    return LocalBounds().Transformed(GetObject().LocalToWorld());
}

void Collider3D::OnEnable() {
    ++enableCount_;
    PerRun<Registry<Collider3D>>().Add(this);
}

// Leaving the registry is enough: the next sync finds the collider missing there and takes its
// shape out of the simulation.
void Collider3D::OnDisable() { PerRun<Registry<Collider3D>>().Remove(this); }

namespace {

/// The largest of two of the object's scale's sides.
float Widest(const Object& object, int first, int second) {
    const Vec3 scale = glm::abs(object.LossyScale());
    return std::max(scale[first], scale[second]);
}

}  // namespace

void BoxShape3D::Describe(Type<BoxShape3D>& type) {
    type.About("A solid box, for 3D queries and physics.");
    type.Base<Collider3D>().Field("size", &BoxShape3D::size);
    type.About("size", "width, height and depth in scene units, before the object's scale");
}

Collider3D::Form BoxShape3D::GetForm() const {
    // Half sides, made positive so that a mirrored object works: size (2, 1, 1) at scale (1, -3,
    // 1) gives (1, 1.5, 0.5).
    return {Form::Kind::Box, glm::abs(size / 2.f * GetObject().LossyScale()), {}};
}

void SphereShape3D::Describe(Type<SphereShape3D>& type) {
    type.About("A solid ball, for 3D queries and physics.");
    type.Base<Collider3D>().Field("radius", &SphereShape3D::radius);
    type.About("radius", "in scene units, before the object's scale, of which it takes the largest");
}

Collider3D::Form SphereShape3D::GetForm() const {
    const Vec3 scale = glm::abs(GetObject().LossyScale());
    return {Form::Kind::Sphere, Vec3(std::abs(radius) * std::max({scale.x, scale.y, scale.z}), 0, 0), {}};
}

void CapsuleShape3D::Describe(Type<CapsuleShape3D>& type) {
    type.About("A solid upright capsule, for 3D queries and physics.");
    type.Base<Collider3D>().Field("radius", &CapsuleShape3D::radius).Field("height", &CapsuleShape3D::height);
    type.About("radius", "in scene units, before the larger of the object's x and z scales")
        .About("height", "from tip to tip, in scene units, before the object's y scale");
}

Collider3D::Form CapsuleShape3D::GetForm() const {
    const Object& object = GetObject();
    // The height stays the whole length, caps included; the simulation subtracts the caps. Radius
    // 0.5 and height 2 at scale (1, 3, 2) give 1 and 6.
    return {Form::Kind::Capsule,
            Vec3(std::abs(radius) * Widest(object, 0, 2), std::abs(height * object.LossyScale().y), 0),
            {}};
}

void MeshShape3D::Describe(Type<MeshShape3D>& type) {
    type.About("A solid shape of a mesh, for 3D queries and physics.");
    type.Base<Collider3D>().Field("mesh", &MeshShape3D::mesh).Field("convex", &MeshShape3D::convex);
    type.About("mesh", "the mesh whose triangles make its shape, in the object's space")
        .About("convex", "it takes the mesh's hull, as it must on a moving body");
}

Collider3D::Form MeshShape3D::GetForm() const {
    // The scale keeps its sign here, unlike in the other shapes, because the vertices are
    // multiplied by it and a mirrored object needs a mirrored mesh.
    return {convex ? Form::Kind::Hull : Form::Kind::Mesh, GetObject().LossyScale(), mesh};
}

void CharacterController::Describe(Type<CharacterController>& type) {
    type.About("An upright capsule that a character moves by hand, sliding along walls and climbing low steps.");
    type.Base<Collider3D>()
        .Field("radius", &CharacterController::radius)
        .Field("height", &CharacterController::height)
        .Field("stepOffset", &CharacterController::stepOffset)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Operation("Move", &CharacterController::Move);
    type.About("radius", "in scene units, before the larger of the object's x and z scales")
        .About("height", "from tip to tip, in scene units, before the object's y scale")
        .About("stepOffset", "the highest step, in scene units, that a move climbs")
        .About("slopeLimit", "the steepest slope, in degrees, that a move climbs; steeper is a wall");
}

void CharacterController::Move(Vec3 motion) {
    if (!IsActiveAndEnabled()) return;
    grounded_ = Simulation3D::Get().Move(*this, motion);
}

Collider3D::Form CharacterController::GetForm() const {
    const Object& object = GetObject();
    return {Form::Kind::Capsule,
            Vec3(std::abs(radius) * Widest(object, 0, 2), std::abs(height * object.LossyScale().y), 0),
            {}};
}

void CharacterController::OnEnable() { Collider3D::OnEnable(); }

void CharacterController::OnDisable() {
    Collider3D::OnDisable();
    // Otherwise a controller switched on again would still claim the ground of its last move.
    grounded_ = false;
}

}  // namespace host
