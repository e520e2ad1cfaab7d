/*
 * Derives world placement lazily from the local position, rotation and scale, which are the stored
 * truth. A changed local value marks the subtree stale through MarkMoved, and the next world
 * reading runs Place. The world setters convert through the parent and end in the local ones.
 */
#include "host/objects/object.h"

namespace host {

void Object::SetLocalPosition(Vec3 position) {
    if (position == localPosition_) return;
    localPosition_ = position;
    MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation_) return;
    // Kept at unit length, since the conjugate serves as the inverse in the conversions below.
    localRotation_ = glm::normalize(rotation);
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    MarkMoved();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Object::LookAt(Vec3 point, Vec3 up) {
    if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

void Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // Half a turn about an upright axis through (1, 0, 0) takes an object from (3, 0, 0) to (-1,
    // 0, 0).
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
    // Level by level rather than by the inverse matrix, which a flattened object does not have.
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec3 local = glm::conjugate(localRotation_) * (inParent - localPosition_);
    // Undoes position, rotation and scale in that order: for an unrotated axis at 10 with scale 2,
    // 14 becomes 4, then 2.
    for (int axis = 0; axis < 3; ++axis) local[axis] = localScale_[axis] != 0 ? local[axis] / localScale_[axis] : 0;
    return local;
}

void Object::Place() const {
    placement_.matrix = Compose(localPosition_, localRotation_, localScale_);
    placement_.rotation = localRotation_;
    placement_.scale = localScale_;
    if (parent_) {
        // Brings the parent up to date first, so placing an object never leaves it fresh under a
        // stale parent; MarkMoved relies on that to stop early.
        const Placement& above = parent_->Placed();
        placement_.matrix = above.matrix * placement_.matrix;
        placement_.rotation = above.rotation * localRotation_;
        placement_.scale *= above.scale;
    }
    ++placement_.version;
    placement_.stale = false;
}

void Object::MarkMoved() {
    // A stale object has only stale descendants.
    if (std::exchange(placement_.stale, true)) return;
    for (Object* child : children_) child->MarkMoved();
}

}  // namespace host
