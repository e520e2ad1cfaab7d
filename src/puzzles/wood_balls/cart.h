#pragma once

#include "host/physics2d/body2d.h"
#include "host/ui/pointer_events.h"

namespace host {
class Camera;
}

namespace Puzzle_Games::Wood_Balls::Scripts {

/// The cart that the player slides left and right under the balls. It rests static, and moves only
/// while dragged; let go near either end, it snaps there.
class Cart : public host::Component, public host::ui::DragHandler {
public:
    static void Describe(host::Type<Cart>& type);

    float _pushForceMultiplier = 150;
    float _minXBorder = 0.8f;   ///< Local x from which a release snaps to the end.
    float _maxXBorder = 0.95f;  ///< Local x up to which it does.

    void OnBeginDrag(const host::ui::PointerEventData& event) override;
    void OnDrag(const host::ui::PointerEventData& event) override;
    void OnEndDrag(const host::ui::PointerEventData& event) override;

    bool IsBeingDragged() const { return _isDragging; }

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;

private:
    void Freeze();
    void StopSimulation();
    void StartSimulation();
    void AnnounceDrag();

    host::Ref<host::Camera> _mainCamera;
    bool _isDragging = false;
    host::Ref<host::Body2D> _rigidbody2D;
    host::Vec2 _pointerDelta{0};  ///< The last pointer position on the screen.
    host::Vec3 _tempPosition{0};
    host::Ref<host::Object> _cachedTransform;
};

}  // namespace Puzzle_Games::Wood_Balls::Scripts
