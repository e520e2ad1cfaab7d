/*
 * Turns the entry of a collider into BlockWinEvent on the event bus; what a win then does is left
 * to the event's listeners.
 */
#include "puzzles/sliding_blocks/win_checker.h"

#include "puzzles/common/base_puzzle_controller.h"
#include "puzzles/common/event_bus.h"
#include "puzzles/sliding_blocks/event_constants.h"

namespace Puzzle_Games::SlidingBlocks::Scripts {

void WinChecker::Describe(host::Type<WinChecker>& type) {
    type.About("The win trigger of a Sliding Blocks stage: the target block entering it completes the stage.");
    type.Field("TargetLayerMask", &WinChecker::TargetLayerMask);
    type.About("TargetLayerMask", "the layers whose colliders complete the stage by entering, while input is allowed");
}

void WinChecker::OnTriggerEnter2D(host::Collider2D& other) {
    // An entry while input is off is dropped and not kept for later. The target is told by its
    // layer alone, and the default mask lets every layer through.
    if (!BasePuzzleController::IsInputAllowed() || !TargetLayerMask.Contains(other.GetObject().Layer())) return;
    Assets::Scripts::Events::EventBus::TriggerEvent(EventConstants::BlockWinEvent);
}

}  // namespace Puzzle_Games::SlidingBlocks::Scripts
