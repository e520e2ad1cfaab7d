/*
 * Works out the size and position of a rectangle from its anchors, pivot and parent, and keeps
 * them in step with the object's local position. `Size` and `AnchorPoint` are computed afresh from
 * the parent's rectangle, and `Place` either writes the resulting position to the object or takes
 * over a move made elsewhere. Setters go through `Place`, as does the layout service for enabled
 * rectangles. The remaining methods convert between screen, world and local points.
 */
#include "host/ui/rect_transform.h"

#include "host/render/camera.h"
#include "host/ui/layout.h"

namespace host::ui {

void RectTransform::Describe(Type<RectTransform>& type) {
    type.About("Where a piece of a canvas lies and how large it is, from its anchors.");
    type.Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Field("sizeDelta", &RectTransform::sizeDelta_);
    type.About("anchorMin", "the lower left anchor, in fractions of the parent's rectangle from its lower left")
        .About("anchorMax", "the upper right anchor; apart from anchorMin, the rectangle stretches with the parent")
        .About("pivot",
               "the point that the object's position is at, in fractions of its own size from its "
               "lower left")
        .About("anchoredPosition", "the pivot's offset from the anchors, in canvas units, y up")
        .About("sizeDelta", "in canvas units, the size beyond what the anchors span: the size when they meet");
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Takes in a move made by other code while the old anchors still hold. Otherwise the later
    // `Place` would measure that move from the new anchors and leave the object where it is.
    Place();
    anchorMin_ = min;
    anchorMax_ = max;
    PlaceSubtree();
}

void RectTransform::SetPivot(Vec2 pivot) {
    Place();
    pivot_ = pivot;
    PlaceSubtree();
}

Vec2 RectTransform::AnchoredPosition() {
    Place();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Place();
    anchoredPosition_ = position;
    // The children's places depend on this rectangle's size and pivot, not its position, so the
    // subtree needs no update.
    Place();
}

void RectTransform::SetSizeDelta(Vec2 size) {
    sizeDelta_ = size;
    PlaceSubtree();
}

Vec2 RectTransform::Size() const {
    const RectTransform* parent = anchorMin_ == anchorMax_ ? nullptr : ParentRect();
    // Recurses upwards for as long as the anchors are apart. Anchors at 0.25 and 0.75 across a
    // parent 400 wide span 200, and a delta of -20 makes that 180. Without a parent rectangle the
    // delta is the size.
    return parent ? sizeDelta_ + (anchorMax_ - anchorMin_) * parent->Size() : sizeDelta_;
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const auto corner = [this](float x, float y) { return GetObject().TransformPoint({x, y, 0}); };
    return {corner(rect.x, rect.y), corner(rect.x, rect.YMax()), corner(rect.XMax(), rect.YMax()),
            corner(rect.XMax(), rect.y)};
}

std::optional<Vec3> RectTransform::ScreenToWorld(Vec2 screen, const Camera* camera) const {
    // For an overlay canvas, screen pixels serve directly as world units.
    if (!camera) return Vec3(screen, GetObject().Position().z);

    const Ray ray = camera->ScreenPointToRay(screen);
    const Vec3 normal = GetObject().Forward();
    const float approach = glm::dot(ray.direction, normal);
    // A ray almost parallel to the plane has no usable crossing, and the division below would blow
    // up.
    if (std::abs(approach) < 1e-6f) return std::nullopt;
    const float distance = glm::dot(GetObject().Position() - ray.origin, normal) / approach;
    return distance < 0 ? std::nullopt : std::optional(ray.PointAt(distance));
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screen, const Camera* camera) const {
    const auto world = ScreenToWorld(screen, camera);
    return world ? std::optional(Vec2(GetObject().InverseTransformPoint(*world))) : std::nullopt;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen, const Camera* camera) const {
    // Every point maps to the pivot of a rectangle that is scaled to nothing.
    const Vec3 scale = GetObject().LossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    const auto local = ScreenToLocal(screen, camera);
    return local && LocalRect().Contains(*local);
}

Vec2 RectTransform::WorldToScreen(Vec3 world, const Camera* camera) {
    return camera ? camera->WorldToScreenPoint(world) : world;
}

Vec2 RectTransform::ScreenCentre() const {
    const auto canvas = GetComponentInParent<Canvas>();
    const Vec3 centre = GetObject().TransformPoint({LocalRect().Centre(), 0});
    return WorldToScreen(centre, canvas ? canvas->EventCamera() : Camera::Main());
}

void RectTransform::Place() {
    Object& object = GetObject();
    const Object* parent = object.Parent();
    const Vec3 local = object.LocalPosition();
    // `placedUnder_` is empty before the first call and then counts as unchanged. A difference in
    // z alone is not a move.
    const bool movedByOthers = Vec2(local) != placedAt_ || placedUnder_.value_or(parent) != parent;
    placedUnder_ = parent;

    if (movedByOthers) {
        placedAt_ = local;
        // The object stays put and the offset is adjusted. With the anchor point at (-200, -100),
        // an object moved to (-150, -80) gets the anchored position (50, 20).
        anchoredPosition_ = placedAt_ - AnchorPoint();
        return;
    }
    placedAt_ = AnchorPoint() + anchoredPosition_;
    if (Vec2(local) != placedAt_) object.SetLocalPosition({placedAt_, local.z});
}

void RectTransform::PlaceSubtree() {
    // The order does not matter, because `Size` asks the parents itself and does not use their
    // placed positions.
    for (const auto& rect : GetComponentsInChildren<RectTransform>(true)) rect->Place();
}

void RectTransform::OnEnable() {
    PerRun<Layout>().rects.Add(this);
    Place();
}

// The registry is given a bare pointer, so it must be taken out again.
void RectTransform::OnDisable() { PerRun<Layout>().rects.Remove(this); }

const RectTransform* RectTransform::ParentRect() const {
    const Object* parent = GetObject().Parent();
    if (!parent) return nullptr;
    // The cached rectangle is looked up again after re-parenting. Only the direct parent counts;
    // one without a rectangle gives null.
    if (!parentRect_ || &parentRect_->GetObject() != parent) parentRect_ = parent->GetComponent<RectTransform>();
    return parentRect_;
}

Vec2 RectTransform::AnchorPoint() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return {};
    // Local positions count from the parent's pivot, hence the subtraction. In a parent 400 wide
    // with its pivot at 0.5, anchors at 0 and 1 with an own pivot of 0.25 give 400 * (0.25 - 0.5)
    // = -100.
    return parent->Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent->pivot_);
}

}  // namespace host::ui
