/*
 * Slides the two doors over the frame and away again by tweening their local x to mirrored
 * positions. Open and Close start the clip and both tweens and then wait as long as a tween takes,
 * so a routine that awaits them goes on when the doors have arrived. Without animation settings,
 * nothing here moves.
 */
#include "puzzles/sliding_blocks/doors_tween_controller.h"

#include <cmath>

#include "host/animation/tween.h"
#include "host/audio/audio_clip.h"
#include "puzzles/sliding_blocks/sliding_blocks_assets.h"
#include "speech_sound/sound.h"

namespace Puzzle_Games::SlidingBlocks::Scripts {

void DoorsTweenController::Describe(host::Type<DoorsTweenController>& type) {
    type.About("The two doors that close over the Sliding Blocks frame between stages.");
    type.Field("_animationSettings", &DoorsTweenController::_animationSettings)
        .Field("_leftDoor", &DoorsTweenController::_leftDoor)
        .Field("_rightDoor", &DoorsTweenController::_rightDoor)
        .Field("_soundComponent", &DoorsTweenController::_soundComponent)
        .Field("_doorsMove", &DoorsTweenController::_doorsMove)
        .Operation("SetInitialState", &DoorsTweenController::SetInitialState)
        .Operation("Open", &DoorsTweenController::Open);
    type.About("_animationSettings", "the doors' times and curves")
        .About("_leftDoor", "the left door")
        .About("_rightDoor", "the right door")
        .About("_soundComponent", "the sound that plays the doors' movement")
        .About("_doorsMove", "the clip of the doors moving");
}

void DoorsTweenController::SetInitialState() {
    if (!_animationSettings) return;
    const float closed = _animationSettings->MinDoorPosition;
    const auto place = [](host::Object* door, float x) {
        if (!door) return;
        // A tween still running from an earlier open or close would pull the door away from the
        // place set here.
        host::Tween::Stop(*door);
        host::Vec3 position = door->LocalPosition();
        position.x = x;
        door->SetLocalPosition(position);
    };
    place(_leftDoor, -closed);
    place(_rightDoor, closed);
}

void DoorsTweenController::PlayDoorClip() const {
    if (_soundComponent && _doorsMove) _soundComponent->Play(_doorsMove, false, 0);
}

// The settings must exist here; Open and Close test them first. A distance of 4.9 sends the left
// door to -4.9 and the right one to 4.9.
void DoorsTweenController::MoveDoors(float distance) const {
    if (_leftDoor) host::Tween::MoveLocalX(*_leftDoor, -distance, _animationSettings->DoorMoveTime);
    if (_rightDoor) host::Tween::MoveLocalX(*_rightDoor, distance, _animationSettings->DoorMoveTime);
}

host::Routine DoorsTweenController::Open() {
    if (!_animationSettings) co_return;
    PlayDoorClip();
    MoveDoors(_animationSettings->MaxDoorPosition);
    co_await host::Seconds(_animationSettings->DoorMoveTime);
}

host::Routine DoorsTweenController::Close(std::function<void()> completion) {
    if (!_animationSettings) co_return;
    const float closed = _animationSettings->MinDoorPosition;
    const auto near = [&](const host::Object* door) {
        return door && std::abs(door->LocalPosition().x - closed) < MinPositionDiff;
    };
    if (near(_leftDoor) && near(_rightDoor)) co_return;
    PlayDoorClip();
    MoveDoors(closed);
    co_await host::Seconds(_animationSettings->DoorMoveTime);
    // Reached only after the wait, so a routine stopped in the meantime never calls it.
    // SlidingBlocksPuzzleController relies on this to start its fade out behind closed doors; on a
    // stage change it passes null and simply awaits the routine.
    if (completion) completion();
}

}  // namespace Puzzle_Games::SlidingBlocks::Scripts
