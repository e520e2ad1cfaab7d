/*
 * Turns pointer or touch movement into a force on one held draggable, and ends the hold when its
 * conditions fail. `Drag` works out the force in the camera's right and up directions and hands it
 * to the draggable. `AttemptRelease` tests the hold and calls `LetGo` on the draggable when a test
 * fails.
 */
#include "scene_objects/held_object_data.h"

#include "core/kick_starter.h"
#include "core/settings_manager.h"
#include "host/objects/time.h"
#include "interaction/player_input.h"
#include "scene_objects/drag_base.h"

namespace PW {

namespace {

/// How much the camera's own movement drags a held object along.
constexpr float cameraInfluence = 100000;
/// How much farther than the grab ray reaches a held object may be before it is let go.
constexpr float reachMargin = 1.25f;

}  // namespace

HeldObjectData::HeldObjectData(DragBase* held) : dragBase(held) {}

void HeldObjectData::AttemptRelease(bool force) {
    if (!dragBase) return;
    // The null test above must come first, since `IsWithinReach` uses `dragBase` unchecked. One
    // failed test is enough to let go.
    if (force || !dragBase->IsHeld() || !dragBase->IsOnScreen() || !IsWithinReach() || !StaysHeld())
        dragBase->LetGo(false);
}

bool HeldObjectData::IsWithinReach() const {
    const auto settings = KickStarter::settingsManager();
    return !settings || dragBase->IsCloseToCamera(settings->moveableRaycastLength * reachMargin);
}

bool HeldObjectData::StaysHeld() const {
    if (ignoreDragState) return true;
    const auto input = KickStarter::playerInput();
    if (!input) return true;
    // A touch lasts while its index is below the touch count: index 1 needs at least two touches.
    if (touchIndex < 0) return input->GetDragState() == DragState::Moveable;
    return touchIndex < input->InputTouchCount();
}

void HeldObjectData::Drag(host::Vec3 deltaCamera, host::Vec2 deltaInput, host::Vec2 inputPosition) {
    if (!dragBase) return;
    const auto input = KickStarter::playerInput();
    if (touchIndex >= 0) {
        if (!input || touchIndex >= input->InputTouchCount()) return;
        deltaInput = input->InputTouchDeltaPosition(touchIndex);
        inputPosition = input->InputTouchPosition(touchIndex);
    } else if (dragBase->invertInput) {
        deltaInput = -deltaInput;
    }
    const auto camera = KickStarter::CameraMainTransform();
    if (!camera) return;
    dragForce = deltaInput.x * camera->Right() + deltaInput.y * camera->Up();
    if (dragBase->playerMovementInfluence > 0)
        dragForce += deltaCamera * dragBase->playerMovementInfluence * cameraInfluence;
    // At a fixed step of 0.02 the divisor is 1 and the force is unchanged; at 0.01 it is 0.5,
    // which doubles the force.
    dragForce /= host::Time::fixedStep * 50;
    dragBase->ApplyDragForce(dragForce, {inputPosition, 0},
                             glm::distance(camera->Position(), dragBase->GetObject().Position()));
}

}  // namespace PW
