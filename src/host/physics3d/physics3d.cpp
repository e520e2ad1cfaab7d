#include "host/physics3d/physics3d.h"

#include "host/pending.h"
#include "host/physics3d/body3d.h"

namespace host {

Ref<Object> Hit3D::Owner() const {
    if (!collider) return nullptr;
    const auto body = collider->AttachedBody();
    return Ref<Object>(body ? &body->GetObject() : &collider->GetObject());
}

Vec2 Hit3D::TextureCoord() const {
    PW_PENDING;
    return Vec2(0);
}

LayerMask Physics3D::DefaultMask() { return ~LayerMask::Named("Ignore Raycast"); }

Hit3D Physics3D::Raycast(const Ray&, float, LayerMask, Triggers) {
    PW_PENDING;
    return {};
}
std::vector<Hit3D> Physics3D::RaycastAll(const Ray&, float, LayerMask, Triggers) {
    PW_PENDING;
    return {};
}
Hit3D Physics3D::SphereCast(const Ray&, float, float, LayerMask, Triggers) {
    PW_PENDING;
    return {};
}
std::vector<Ref<Collider3D>> Physics3D::OverlapSphere(Vec3, float, LayerMask, Triggers) {
    PW_PENDING;
    return {};
}
void Physics3D::IgnoreCollision(Collider3D&, Collider3D&, bool) { PW_PENDING; }
bool Physics3D::IsCollisionIgnored(const Collider3D&, const Collider3D&) {
    PW_PENDING;
    return false;
}
Vec3 Physics3D::Gravity() {
    PW_PENDING;
    return {0, -9.81f, 0};
}
void Physics3D::SetGravity(Vec3) { PW_PENDING; }

}  // namespace host
