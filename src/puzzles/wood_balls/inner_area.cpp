/*
 * Raises an event on the bus when a ball enters this trigger area; WinChecker listens for it.
 */
#include "puzzles/wood_balls/inner_area.h"

#include "host/objects/object.h"
#include "host/objects/type.h"
#include "puzzles/common/event_bus.h"
#include "puzzles/wood_balls/ball.h"
#include "puzzles/wood_balls/event_constants.h"

namespace Puzzle_Games::Wood_Balls::Scripts {

void InnerArea::Describe(host::Type<InnerArea>& type) {
    type.About("A region beyond the Wood Balls field: a ball that enters it has left play.");
}

void InnerArea::OnTriggerEnter2D(host::Collider2D& other) {
    // Other colliders pass unnoticed. The event does not say which ball it was, so a listener
    // learns only that one has left.
    if (other.GetObject().GetComponent<Ball>()) {
        Assets::Scripts::Events::EventBus::TriggerEvent(EventConstants::BallOffFieldEvent);
    }
}

}  // namespace Puzzle_Games::Wood_Balls::Scripts
