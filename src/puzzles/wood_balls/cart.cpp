/*
 * Lets the player slide the cart sideways by steering a physics body towards the pointer. A begun
 * drag makes the body dynamic, OnDrag records where the pointer is, and OnPhysicsStep turns that
 * into a velocity until the release freezes the body again. Outside a drag, bus events can also
 * freeze the cart or switch its simulation off and on. Both the start and the end of a drag are
 * announced with the same pair of events.
 */
#include "puzzles/wood_balls/cart.h"

#include <cmath>

#include "host/objects/time.h"
#include "host/objects/type.h"
#include "host/render/camera.h"
#include "host/text/log.h"
#include "host/ui/event_system.h"
#include "puzzles/common/base_puzzle_controller.h"
#include "puzzles/common/event_bus.h"
#include "puzzles/wood_balls/ball_rules.h"
#include "puzzles/wood_balls/event_constants.h"
#include "puzzles/wood_balls/wood_balls_puzzle_controller.h"

namespace Puzzle_Games::Wood_Balls::Scripts {

using Assets::Scripts::Events::EventBus;

void Cart::Describe(host::Type<Cart>& type) {
    type.About("The cart that the player slides left and right under the balls; let go near an end, it snaps there.");
    type.Field("_pushForceMultiplier", &Cart::_pushForceMultiplier)
        .Field("_minXBorder", &Cart::_minXBorder)
        .Field("_maxXBorder", &Cart::_maxXBorder);
    type.About("_pushForceMultiplier", "its speed across is its distance from the pointer times this times 0.02")
        .About("_minXBorder", "let go at this local x from the centre or farther, it snaps to the end, 1 or -1")
        .About("_maxXBorder", "the farthest from the centre that it snaps from; beyond 1 it is put back at the end");
}

void Cart::OnStart() {
    _mainCamera = host::Camera::Main();
    if (_mainCamera && !_mainCamera->GetComponent<host::ui::Raycaster2D>()) {
        _mainCamera->GetObject().AddComponent<host::ui::Raycaster2D>();
    }
    // The reference is to the cart's own object, which also carries its transform.
    _cachedTransform = &GetObject();
    _rigidbody2D = GetComponent<host::Body2D>();
    EventBus::StartListening(EventConstants::StopCartEvent, this, &Cart::Freeze);
    EventBus::StartListening(EventConstants::CartStopSimulation, this, &Cart::StopSimulation);
    EventBus::StartListening(EventConstants::CartStartSimulation, this, &Cart::StartSimulation);
    // The cart starts static, and OnBeginDrag is the one place here that makes it dynamic.
    Freeze();
}

void Cart::OnDestroy() {
    // Each listener added in OnStart is taken off here, so the bus keeps no handler bound to a
    // destroyed cart.
    EventBus::StopListening(EventConstants::StopCartEvent, this, &Cart::Freeze);
    EventBus::StopListening(EventConstants::CartStopSimulation, this, &Cart::StopSimulation);
    EventBus::StopListening(EventConstants::CartStartSimulation, this, &Cart::StartSimulation);
}

// Shared by the start, the stop event and both ends of a drag. It does not touch _isDragging, so a
// stop event during a drag changes the body but does not end the drag.
void Cart::Freeze() {
    if (!_rigidbody2D) return;
    _rigidbody2D->Sleep();
    _rigidbody2D->bodyType = host::BodyType2D::Static;
}

void Cart::StopSimulation() {
    // Only the simulated flag changes, so the body type set by Freeze or by a drag is still there
    // when the simulation starts again.
    if (_rigidbody2D) _rigidbody2D->simulated = false;
}

void Cart::StartSimulation() {
    if (_rigidbody2D) _rigidbody2D->simulated = true;
}

// Listeners get a plain signal first and then the body, which is an empty reference when the
// object has no Body2D.
void Cart::AnnounceDrag() {
    EventBus::TriggerEvent(EventConstants::DragCartEvent);
    EventBus::TriggerEventObject(EventConstants::CartDragDataEvent, _rigidbody2D);
}

void Cart::OnBeginDrag(const host::ui::PointerEventData& /*event*/) {
    if (!BasePuzzleController::IsInputAllowed() || WoodBallsPuzzleController::IsDragging()) return;
    host::Log::Info("OnBeginDrag: " + GetObject().Name());
    // Freezing first puts the body to sleep before it turns dynamic for the new drag.
    Freeze();
    if (_rigidbody2D) _rigidbody2D->bodyType = host::BodyType2D::Dynamic;
    _isDragging = true;
    AnnounceDrag();
}

void Cart::OnDrag(const host::ui::PointerEventData& event) {
    if (!BasePuzzleController::IsInputAllowed()) return;
    host::Log::Info("OnDrag: " + GetObject().Name());
    // This is a screen position; OnPhysicsStep converts it to world space at each step, so the
    // cart goes on chasing a pointer that is held still.
    _pointerDelta = event.position;
}

void Cart::OnPhysicsStep() {
    if (!_isDragging || !BasePuzzleController::IsInputAllowed() || !_rigidbody2D || !_mainCamera) return;
    const host::Vec3 target = _mainCamera->ScreenToWorldPoint(host::Vec3(_pointerDelta, 0));
    // The speed shrinks as the cart nears the pointer, so it slows down on arrival. With the
    // default 150 and a step of 0.02, a pointer 2 units to the right gives 2 * 150 * 0.02 = 6. The
    // vertical part is zero, which keeps the motion sideways.
    _rigidbody2D->SetVelocity(
        {(target.x - _rigidbody2D->Position().x) * _pushForceMultiplier * host::Time::Delta(), 0});
}

void Cart::OnEndDrag(const host::ui::PointerEventData& /*event*/) {
    if (!BasePuzzleController::IsInputAllowed() || !_isDragging) return;
    host::Log::Info("OnEndDrag: " + GetObject().Name());
    _tempPosition = GetObject().LocalPosition();
    // Near either end the cart snaps to it; the win test below then sees the cart at rest.
    if (const float distance = std::abs(_tempPosition.x); _minXBorder <= distance && distance <= _maxXBorder) {
        _tempPosition.x = CartRestingX(_tempPosition.x, _minXBorder, _maxXBorder);
        GetObject().SetLocalPosition(_tempPosition);
    }
    // Cleared before the announcement, so a listener that asks IsBeingDragged can tell the end of
    // a drag from its start.
    _isDragging = false;
    Freeze();
    AnnounceDrag();
    // Read again because the snap above may have moved the cart. A release at 1.3 is brought back
    // to 1 here, while one at 0.97 lies between the default border and the end and stays where it
    // is.
    _tempPosition = GetObject().LocalPosition();
    if (std::abs(_tempPosition.x) > 1) {
        _tempPosition.x = _tempPosition.x < 0 ? -1.f : 1.f;
        GetObject().SetLocalPosition(_tempPosition);
    }
}

}  // namespace Puzzle_Games::Wood_Balls::Scripts
