/*
 * Turns pointer drags on a ball into the drag state of its PhysicsDraggable base and into start
 * and end events on the bus. An accepted begin sets isDragging, each move stores the newest
 * pointer position, and the release clears both the flag and the direction. None of the handlers
 * here moves the ball itself.
 */
#include "puzzles/wood_balls/ball.h"

#include "host/objects/type.h"
#include "host/text/log.h"
#include "puzzles/common/event_bus.h"
#include "puzzles/wood_balls/event_constants.h"
#include "puzzles/wood_balls/wood_balls_puzzle_controller.h"

namespace Puzzle_Games::Wood_Balls::Scripts {

using Assets::Scripts::Events::EventBus;

void Ball::Describe(host::Type<Ball>& type) {
    type.About("A red or white wooden ball that the player pulls about the Wood Balls field.");
    type.Base<PhysicsDraggable>().Field("Type", &Ball::Type);
    type.About("Type", "the ball's colour, which the side panels count");
}

void Ball::OnBeginDrag(const host::ui::PointerEventData& /*event*/) {
    // A refused begin leaves isDragging unset, so the release of that same gesture does nothing in
    // OnEndDrag.
    if (!BasePuzzleController::IsInputAllowed() || WoodBallsPuzzleController::IsDragging()) return;
    EventBus::TriggerEvent(EventConstants::BallsDragStartedEvent);
    host::Log::Info("OnBeginDrag: " + GetObject().Name());
    FreezeRigidbody();
    isDragging = true;
}

void Ball::OnDrag(const host::ui::PointerEventData& event) {
    if (!BasePuzzleController::IsInputAllowed()) return;
    host::Log::Info("OnDrag: " + GetObject().Name());
    // Despite its name, this holds the pointer's absolute position, not a step since the last
    // call.
    pointerDelta = event.position;
}

void Ball::OnEndDrag(const host::ui::PointerEventData& /*event*/) {
    if (!isDragging) return;
    // A release always lets go, or the ball would chase the old pointer into the next show.
    const bool announce = BasePuzzleController::IsInputAllowed();
    if (announce) host::Log::Info("OnEndDrag: " + GetObject().Name());
    isDragging = false;
    FreezeRigidbody();
    resultDirection = host::Vec2(0);
    // With input off, the release still clears the drag state, but listeners are not told.
    if (announce) EventBus::TriggerEvent(EventConstants::BallsDragEndedEvent);
}

}  // namespace Puzzle_Games::Wood_Balls::Scripts
