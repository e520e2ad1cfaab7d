/*
 * Gives content a static front to the one `Simulation3D`, which does the work. Single and
 * collecting casts run through the same `Cast`, and a single one that meets nothing gives an empty
 * `Hit3D`, which tests false.
 */
#include "host/physics3d/physics3d.h"

#include "host/physics3d/simulation3d.h"

namespace host {

Ref<Object> Hit3D::Owner() const {
    if (!collider) return nullptr;
    // Asked for now and not at the time of the hit, so a body switched off since then no longer
    // counts.
    const auto body = collider->AttachedBody();
    return Ref<Object>(body ? &body->GetObject() : &collider->GetObject());
}

Vec2 Hit3D::TextureCoord() const {
    if (!collider) return Vec2(0);
    // Places the point within the local bounds: x = 0.5 in a box from -1 to 1 gives 1.5 / 2 =
    // 0.75. The floor keeps a flat side from dividing by zero, and the clamp takes up rounding at
    // the edges.
    const Bounds bounds = collider->LocalBounds();
    const Vec3 local =
        (collider->GetObject().InverseTransformPoint(point) - bounds.min) / glm::max(bounds.Size(), Vec3(1e-6f));
    const Vec2 across = bounds.Size().y < bounds.Size().z ? Vec2(local.x, local.z) : Vec2(local.x, local.y);
    return glm::clamp(across, Vec2(0), Vec2(1));
}

LayerMask Physics3D::DefaultMask() { return ~LayerMask::Named("Ignore Raycast"); }

Hit3D Physics3D::Raycast(const Ray& ray, float length, LayerMask mask, Triggers triggers) {
    const auto hits = Simulation3D::Get().Cast(ray, 0, length, mask, triggers, false);
    return hits.empty() ? Hit3D() : hits.front();
}

std::vector<Hit3D> Physics3D::RaycastAll(const Ray& ray, float length, LayerMask mask, Triggers triggers) {
    return Simulation3D::Get().Cast(ray, 0, length, mask, triggers, true);
}

Hit3D Physics3D::SphereCast(const Ray& ray, float radius, float length, LayerMask mask, Triggers triggers) {
    // A radius of 0 or less makes this a plain ray.
    const auto hits = Simulation3D::Get().Cast(ray, std::max(radius, 0.f), length, mask, triggers, false);
    return hits.empty() ? Hit3D() : hits.front();
}

std::vector<Ref<Collider3D>> Physics3D::OverlapSphere(Vec3 centre, float radius, LayerMask mask, Triggers triggers) {
    return Simulation3D::Get().Overlap(centre, radius, mask, triggers);
}

void Physics3D::IgnoreCollision(Collider3D& a, Collider3D& b, bool ignore) {
    Simulation3D::Get().SetIgnored(a, b, ignore);
}

bool Physics3D::IsCollisionIgnored(const Collider3D& a, const Collider3D& b) {
    return Simulation3D::Get().IsIgnored(&a, &b);
}

Vec3 Physics3D::Gravity() { return Simulation3D::Get().Gravity(); }

void Physics3D::SetGravity(Vec3 gravity) { Simulation3D::Get().SetGravity(gravity); }

}  // namespace host
