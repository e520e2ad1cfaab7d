#pragma once

#include "host/objects/object.h"
#include "host/ui/pointer_events.h"

namespace host {
class Body2D;
class Camera;
}  // namespace host

namespace Puzzle_Games {

/// A rigid body of the 2D physics that the pointer pulls about: each physics step, while it is dragged,
/// its velocity points at the pointer. The pointer's events reach its collider through a 2D raycaster
/// on the main camera, which it adds when there is none.
class PhysicsDraggable : public host::Component, public host::ui::DragHandler {
public:
    static void Describe(host::Type<PhysicsDraggable>& type);

    float _pushForceMultiplier = 150;
    float _speedReduceCoefficient = 10;  ///< The greatest speed on each axis, in units a second.

    /// While input is allowed.
    static bool IsMovable();
    /// Puts the body to sleep.
    void FreezeRigidbody() const;
    bool IsDragging() const { return isDragging; }

protected:
    void OnStart() override;

    host::Ref<host::Camera> _mainCamera;
    host::Ref<host::Body2D> _rigidbody2D;
    bool isDragging = false;
    host::Vec2 pointerDelta{0};  ///< The last pointer position on the screen.
    host::Vec2 resultDirection{0};
    // For drawing in an editor only.
    host::Vec3 _objectPosition{0};
    host::Vec3 _onEndDragPosition{0};

private:
    void OnPhysicsStep() override;
};

}  // namespace Puzzle_Games
