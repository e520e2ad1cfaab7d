#pragma once

#include <array>
#include <optional>

#include "host/objects/object.h"

namespace host {
class Camera;
}

namespace host::ui {

/// Gives its object a rectangle, placed by anchors within the parent's rectangle, with y up.
///
/// The object's position is the pivot's. The two stay in step both ways: setting the anchored
/// position moves the object at once, and moving or re-parenting the object changes the anchored position.
class RectTransform : public Component {
public:
    static void Describe(Type<RectTransform>& type);

    /// Fractions of the parent's rectangle. Where the two differ, the rectangle stretches with the parent.
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    /// A fraction of its own size.
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond what the anchors span.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 size);

    Vec2 Size() const;
    /// About the pivot, in the object's own space.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

    // Screen points are pixels with y up. The camera is null for an overlay canvas.

    /// The point of the rectangle's plane under a screen point; none when the plane is not in that direction.
    std::optional<Vec3> ScreenToWorld(Vec2 screen, const Camera* camera) const;
    std::optional<Vec2> ScreenToLocal(Vec2 screen, const Camera* camera) const;
    bool ContainsScreenPoint(Vec2 screen, const Camera* camera) const;
    static Vec2 WorldToScreen(Vec3 world, const Camera* camera);
    /// The rectangle's middle, seen through its canvas's camera.
    Vec2 ScreenCentre() const;

    /// Brings the object's position in step. The host does so once a frame, and after each setter.
    void Place();
    /// The same for the whole subtree, inactive objects included.
    void PlaceSubtree();

protected:
    int ExecutionOrder() const override { return hostOrder; }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Canvas;

    const RectTransform* ParentRect() const;
    /// Where the anchored position counts from, in the parent's space.
    Vec2 AnchorPoint() const;

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 anchoredPosition_{0};
    Vec2 sizeDelta_{100};

    Vec2 placedAt_{0};  ///< The local position last written; any other was written by someone else.
    std::optional<const Object*> placedUnder_;
    mutable Ref<RectTransform> parentRect_;
};

}  // namespace host::ui
