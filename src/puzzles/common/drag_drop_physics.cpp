/*
 * Steers a 2D body toward the pointer by setting its velocity afresh on each physics step. OnStart
 * looks up the main camera and the body and puts the body to sleep. OnPhysicsStep then does
 * nothing unless isDragging is set and both references are live; when it runs, it turns the screen
 * position in pointerDelta into a world point and aims at it.
 */
#include "puzzles/common/drag_drop_physics.h"

#include <algorithm>

#include <fmt/format.h>

#include "host/objects/time.h"
#include "host/physics2d/body2d.h"
#include "host/render/camera.h"
#include "host/text/log.h"
#include "host/text/strings.h"
#include "host/ui/event_system.h"
#include "puzzles/common/base_puzzle_controller.h"

namespace Puzzle_Games {

void PhysicsDraggable::Describe(host::Type<PhysicsDraggable>& type) {
    type.About("A body of the 2D physics that the pointer pulls about.");
    type.Field("_pushForceMultiplier", &PhysicsDraggable::_pushForceMultiplier)
        .Field("_speedReduceCoefficient", &PhysicsDraggable::_speedReduceCoefficient)
        .Operation("FreezeRigidbody", &PhysicsDraggable::FreezeRigidbody);
    type.About("_pushForceMultiplier", "its speed is its distance from the pointer times this times 0.02")
        .About("_speedReduceCoefficient", "the fastest it moves on each axis while pulled, in scene units a second");
}

bool PhysicsDraggable::IsMovable() { return BasePuzzleController::IsInputAllowed(); }

void PhysicsDraggable::FreezeRigidbody() const {
    if (_rigidbody2D) _rigidbody2D->Sleep();
}

void PhysicsDraggable::OnStart() {
    _mainCamera = host::Camera::Main();
    if (_mainCamera) _mainCamera->GetObject().GetOrAddComponent<host::ui::Raycaster2D>();
    _rigidbody2D = GetComponent<host::Body2D>();
    FreezeRigidbody();
    isDragging = false;
}

void PhysicsDraggable::OnPhysicsStep() {
    if (!isDragging || !_rigidbody2D || !_mainCamera) return;
    const host::Vec3 target = _mainCamera->ScreenToWorldPoint({pointerDelta, 0});
    const host::Vec2 position = _rigidbody2D->Position();
    const float limit = _speedReduceCoefficient;
    // The speed grows with the distance. With the default 150 and a 0.02 s step the factor is 3,
    // so a pointer 2 units right and 5 up asks for (6, 15).
    const host::Vec2 push = (host::Vec2(target) - position) * _pushForceMultiplier * host::Time::fixedStep;
    // Each axis is cut on its own, so (6, 15) becomes (6, 10) at the default limit and the heading
    // bends. The limit must not be negative: std::clamp needs its lower bound at or below the
    // upper one.
    const host::Vec2 speed{std::clamp(push.x, -limit, limit), std::clamp(push.y, -limit, limit)};
    _rigidbody2D->SetVelocity(speed);
    _objectPosition = {position, 0};
    _onEndDragPosition = target;
    host::Log::Info(fmt::format("Dragging GameObject: {0}, Speed: {1}", GetObject().Name(), host::ToText(speed)), this);
}

}  // namespace Puzzle_Games
