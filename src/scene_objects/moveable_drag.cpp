/*
 * Lets the player drag an object along a track, turn it in place or push it over a plane, with or
 * without a physics body. `Grab` stores where it was taken, `ApplyDragForce` sends the pointer's
 * movement to the handler for the drag mode, and `LetGo` restores the body and runs the drop list.
 * On a track, `trackValue` is the shared measure of place, with 0 and 1 as the ends.
 * `UpdateMovement` handles coasting, sounds and the end of automatic moves, while `_FixedUpdate`
 * drives those moves and turns an object that has no body. An automatic move takes the place of
 * coasting while it lasts.
 */
#include "scene_objects/moveable_drag.h"
#include "host/objects/fields.h"

#include <fmt/format.h>

#include "actionlists/action_list_asset.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "host/objects/time.h"
#include "host/physics3d/body3d.h"
#include "host/physics3d/physics3d.h"
#include "host/render/camera.h"
#include "interaction/player_input.h"
#include "scene_objects/drag_track_shapes.h"

namespace PW {

namespace {

/// Auto-move speeds are authored per hundred; this turns one into the track's own unit.
constexpr float autoMoveSpeedScale = 6000;
/// The track values at which an object without end colliders knocks.
constexpr float knockMargin = 0.03f;

}  // namespace

void Moveable_Drag::Describe(host::Type<Moveable_Drag>& type) {
    type.About("A drawer, lever or dial that the player drags along a track, turns in place or slides on a plane.");
    // The `AutoMoveAlongTrack` operation uses a fixed speed of 100, which becomes 100 / 6000, or
    // about 0.0167, and it takes the object out of the player's hand.
    PW_FIELDS(type.Base<DragBase>(), dragMode, track, dragTrackDirection, retainOriginalTransform, setOnStart,
              trackValueOnStart, applyGravity, actionListSource, interactionOnMove, interactionOnDrop,
              actionListAssetOnMove, actionListAssetOnDrop, moveParameterID, dropParameterID, alignMovement, plane,
              noGravityWhenHeld, moveWithRigidbody, simulatedMass)
        .Operation("StopAutoMove", [](Moveable_Drag& draggable) { draggable.StopAutoMove(); })
        .Operation("AutoMoveAlongTrack",
                   [](Moveable_Drag& draggable, float target) { draggable.AutoMoveAlongTrack(target, 100, true); });
    type.About("dragMode", "how it moves: along its track, turning in place, or on a plane")
        .About("track", "the track that it moves along, with LockToTrack")
        .About("dragTrackDirection", "whether it may move either way along the track, or only forward or back")
        .About("retainOriginalTransform", "its children stay put when it is first placed on its track")
        .About("setOnStart", "it is placed at trackValueOnStart when the scene starts")
        .About("trackValueOnStart", "where on the track it starts, from 0 at one end to 1 at the other")
        .About("applyGravity", "while it is not held, a force against gravity pushes its body each frame")
        .About("actionListSource", "whether its move and drop lists are in the scene or list files")
        .About("interactionOnMove", "the list run when it is moved")
        .About("interactionOnDrop", "the list run when it is let go")
        .About("actionListAssetOnMove", "the list file run when it is moved")
        .About("actionListAssetOnDrop", "the list file run when it is let go")
        .About("moveParameterID", "the move list's parameter that receives its object; -1 for none")
        .About("dropParameterID", "the drop list's parameter that receives its object; -1 for none")
        .About("alignMovement", "with MoveAlongPlane, whether it moves across the camera's view or on plane")
        .About("plane", "the object whose plane it moves on, with AlignToPlane")
        .About("noGravityWhenHeld", "gravity lets go of it while it is held")
        .About("moveWithRigidbody", "it is moved through its body, so that it bumps into things")
        .About("simulatedMass", "how heavy it feels without a body");
}

// Life cycle

void Moveable_Drag::OnWake() {
    DragBase::OnWake();
    const auto body = Rigidbody();
    if (body && moveWithRigidbody) body->useGravity = true;
    if (dragMode == DragMode::RotateOnly && body && body->freezeRotation.Any()) {
        PWDebug::LogWarning(fmt::format("Draggable {} has a Drag Mode of 'RotateOnly', but its rigidbody rotation is "
                                        "constrained. This may lead to inconsistent behaviour, and using a HingeTrack "
                                        "is advised instead.",
                                        GetObject().Name()),
                            this);
    }
    if (const auto sphere = GetComponent<host::SphereShape3D>()) {
        // The radius is scaled by x alone, so it fits a sphere whose object is scaled evenly.
        colliderRadius = sphere->radius * GetObject().LocalScale().x;
    } else if (IsOnTrack() && track->UsesEndColliders()) {
        PWDebug::LogWarning(fmt::format("Cannot calculate collider radius for Draggable object '{}' - it should have "
                                        "either a SphereCollider attached, even if it's disabled.",
                                        GetObject().Name()),
                            this);
    }
    if (IsOnTrack()) StartRoutine(InitToTrack());
    WarnOfSetUp();
}

void Moveable_Drag::WarnOfSetUp() const {
    // A missing list counts as not pausing, so the caller can pass an empty reference.
    const auto pauses = [](const ActionList* list) {
        return list && list->actionListType == ActionListType::PauseGameplay;
    };
    if (actionListSource == ActionListSource::InScene && pauses(interactionOnMove.Get())) {
        PWDebug::LogWarning(
            fmt::format("The Draggable {}'s 'Interaction on move' is set to Pause Gameplay - this should "
                        "be set to Run In Background to prevent issues.",
                        GetObject().Name()),
            this);
    } else if (actionListSource == ActionListSource::AssetFile && actionListAssetOnMove &&
               actionListAssetOnMove->actionListType == ActionListType::PauseGameplay) {
        PWDebug::LogWarning(
            fmt::format("The Draggable {}'s 'ActionList on move' is set to Pause Gameplay - this should "
                        "be set to Run In Background to prevent issues.",
                        GetObject().Name()),
            this);
    }
}

void Moveable_Drag::OnStart() {
    if (!IsOnTrack()) LimitCollisions();
    DragBase::OnStart();
}

bool Moveable_Drag::IsOnTrack() const { return dragMode == DragMode::LockToTrack && track; }

host::Routine Moveable_Drag::InitToTrack() {
    // World placements are recorded before the snap, because moving the parent carries the
    // children with it and their old places could not be read afterwards.
    std::vector<std::pair<host::Ref<host::Object>, std::pair<host::Vec3, host::Quat>>> children;
    for (const auto& child : GetObject().Children()) {
        if (child) children.push_back({child, {child->Position(), child->Rotation()}});
    }
    track->Connect(*this);
    track->SnapToTrack(*this, true);
    if (retainOriginalTransform) {
        for (const auto& [child, placement] : children) {
            if (!child) continue;
            child->SetPosition(placement.first);
            child->SetRotation(placement.second);
        }
    }
    // The starting value is set after a wait, so other code has the rest of the frame to place the
    // object first.
    co_await host::EndOfFrame();
    // The track may have been removed during the wait, or `placedOnTrack_` set by `SnapToTrack` or
    // a direct automatic move. The starting value would undo such a placement.
    if (!track || placedOnTrack_) co_return;
    if (setOnStart) {
        track->SetPositionAlong(trackValueOnStart, *this);
    } else {
        track->SnapToTrack(*this, true);
    }
    // Read back from the track, so that `trackValue` agrees with where the object really ended up.
    trackValue = track->GetDecimalAlong(*this);
}

void Moveable_Drag::SetGravity(bool on) const {
    const auto body = Rigidbody();
    // Gravity is left alone on a track, and also when `noGravityWhenHeld` is off.
    if (body && !IsOnTrack() && noGravityWhenHeld) body->useGravity = on;
}

// Holding

void Moveable_Drag::Grab(host::Vec3 grabPosition) {
    isHeld = true;
    restingSnapID_ = -1;
    PlaceGrabPoint(grabPosition);
    grabWorldPosition_ = grabPosition;
    // The offset from the object's centre is kept, as the track needs it to match the pointer with
    // the point that was grabbed.
    grabPositionRelative = grabPosition - GetObject().Position();
    grabDistance = glm::length(grabPositionRelative);
    if (IsOnTrack()) {
        GrabOnTrack(grabPosition);
    } else {
        // Off a track the move list runs on grabbing; on a track it waits until the object is
        // dragged or its body moves.
        RunInteraction(true);
    }
    SetGravity(false);
    const auto body = Rigidbody();
    // Stops a spin left from an earlier drag, so that the new one starts from rest.
    if (body && dragMode == DragMode::RotateOnly) body->velocity = body->angularVelocity = host::Vec3(0);
    DragBase::Grab(grabPosition);
}

void Moveable_Drag::GrabOnTrack(host::Vec3 grabPosition) {
    StopAutoMove(false);
    if (track->dragMovementCalculation == DragMovementCalculation::CursorPosition) {
        const auto input = KickStarter::playerInput();
        const auto pointer = input ? input->GetMousePosition() : host::Vec2(0);
        // Keeps the gap between object and pointer, so that the object doesn't jump when grabbed
        // off its centre. With the object at 0.5 and the pointer at 0.4 the offset is 0.1, and a
        // pointer at 0.45 then asks for 0.55.
        screenToWorldOffset = trackValue - track->GetScreenPointProportionAlong(pointer, grabPositionRelative, this);
        lastFrameTotalCursorPositionAlong = GetPositionAlong();
        if (track->Loops()) {
            // On a loop the two may lie on either side of the seam. With the object at 0.05 and
            // the pointer at 0.95 the offset is -0.9, which becomes 0.1, the short way round. The
            // other branch mirrors this.
            if (trackValue < 0.5f && screenToWorldOffset < -0.5f) {
                screenToWorldOffset += 1;
            } else if (trackValue > 0.5f && screenToWorldOffset > 0.5f) {
                screenToWorldOffset -= 1;
            }
        }
    }
    // What `dragVector` holds depends on the track: the grabbed world point for a hinge, a
    // sideways vector for a straight track.
    if (track.As<DragTrack_Hinge>()) {
        dragVector = grabPosition;
    } else if (track.As<DragTrack_Straight>()) {
        UpdateScrewVector();
    }
}

void Moveable_Drag::LetGo(bool ignoreInteractions) {
    lastFrameForce = host::Vec3(0);
    SetGravity(true);
    const auto body = Rigidbody();
    if (body) {
        if (dragMode == DragMode::RotateOnly) body->velocity = body->angularVelocity = host::Vec3(0);
        // Damping goes back to the stored original values, whatever it was while the object was
        // held.
        body->linearDamping = originalDrag;
        body->angularDamping = originalAngularDrag;
    }
    // The drop list is started before the base class ends the hold, and the track is told last.
    if (!ignoreInteractions) RunInteraction(false);
    DragBase::LetGo(ignoreInteractions);
    if (IsOnTrack()) track->OnLetGo(*this);
}

float Moveable_Drag::GetPositionAlong() const {
    // A hinge counts whole turns as well: a value of 0.25 after 2 revolutions gives 2.25.
    return track.As<DragTrack_Hinge>() ? trackValue + static_cast<float>(revolutions) : trackValue;
}

void Moveable_Drag::UpdateScrewVector() {
    const auto grab = GetGrabPosition() - GetObject().Position();
    const auto forward = GetObject().Forward();
    const auto right = GetObject().Right();
    // Turns the grab offset a quarter turn in the object's forward and right plane. An offset of 2
    // forward and 0 right becomes 2 right.
    dragVector = glm::dot(grab, forward) * right - glm::dot(grab, right) * forward;
}

// Dragging

void Moveable_Drag::ApplyDragForce(host::Vec3 force, host::Vec3 mousePosition, float distance) {
    distanceToCamera = distance;
    // With a speed factor of 1 the force is unchanged at a distance of 50 and halved at 25.
    // `maxSpeed` then limits its length.
    force = host::ClampLength(force * speedFactor * distanceToCamera / 50.f, maxSpeed);
    switch (dragMode) {
        case DragMode::MoveAlongPlane: DragAlongPlane(force); break;
        case DragMode::RotateOnly: DragRotation(force); break;
        case DragMode::LockToTrack:
            if (!track) break;
            if (track->dragMovementCalculation == DragMovementCalculation::CursorPosition) {
                DragToPointer({mousePosition.x, mousePosition.y});
            } else {
                DragByForce(force);
            }
            break;
    }
}

void Moveable_Drag::DragAlongPlane(host::Vec3 force) const {
    const auto body = Rigidbody();
    const auto camera = KickStarter::CameraMainTransform();
    if (alignMovement == AlignDragMovement::AlignToPlane && !plane) {
        PWDebug::LogWarning("No alignment plane assigned to " + GetObject().Name(), this);
        return;
    }
    if (!body || !camera) return;
    const auto position = GetObject().Position();
    if (alignMovement == AlignDragMovement::AlignToPlane) {
        const auto up = plane->Up();
        // The second cross product is at right angles to the plane's up direction, so the push has
        // no part that lifts the object off the plane.
        const auto along = glm::cross(glm::cross(force, camera->Forward()), up);
        body->AddForceAtPosition(along, position + up * grabDistance);
    } else {
        // The force acts at a point moved towards the camera by the grab distance, not at the
        // object's position, so it can turn the body as well as push it.
        body->AddForceAtPosition(force, position - camera->Forward() * grabDistance);
    }
}

void Moveable_Drag::DragRotation(host::Vec3 force) {
    const auto torque = TorqueFor(force);
    if (const auto body = Rigidbody()) {
        body->AddTorque(torque);
    } else {
        // Without a body the torque is smoothed and stored here, and `_FixedUpdate` applies it as
        // a rotation.
        thisFrameTorque = torqueDampingLerp.Update(thisFrameTorque, torque, toruqeDamping);
    }
    if (allowZooming) UpdateZoom();
}

// A speed factor of 10 and a mass of 2 give 0.1. A mass of 0 gives no movement and avoids a
// division by zero.
float Moveable_Drag::PointerFollowSpeed() const { return simulatedMass > 0 ? speedFactor * 0.02f / simulatedMass : 0; }

void Moveable_Drag::DragToPointer(host::Vec2 pointer) {
    float along = track->GetScreenPointProportionAlong(pointer, grabPositionRelative, this) + screenToWorldOffset;
    if (track->preventEndToEndJumping) {
        // Reaching or passing an end sets the lock, and a value strictly between 0 and 1 clears
        // it.
        endLocked = along <= 0 || along >= 1 ? true : along > 0 && along < 1 ? false : endLocked;
        if (!track->Loops() && endLocked) {
            // While locked, the last accepted value is used again. If that was 0.8 and the pointer
            // now asks for 1.3, the object keeps aiming at 0.8 instead of jumping to the end.
            along = lastFrameTotalCursorPositionAlong;
        } else {
            lastFrameTotalCursorPositionAlong = along;
        }
    }
    // A move the wrong way is dropped before the move list runs. With `ForwardOnly` and the object
    // at 0.6, a pointer asking for 0.5 does nothing.
    if (dragTrackDirection == DragTrackDirection::ForwardOnly && along < GetPositionAlong()) return;
    if (dragTrackDirection == DragTrackDirection::BackwardOnly && along > GetPositionAlong()) return;
    RunInteraction(true);
    // Remembered for `Coast`, which goes on towards this value after release.
    lastFrameTotalPositionAlong = along;
    track->ApplyAutoForce(along, PointerFollowSpeed(), *this, false);
}

void Moveable_Drag::DragByForce(host::Vec3 force) {
    const bool withBody = UsesRigidbody();
    // Without a body there is no inertia, so the force eases in from the last one: a frame of 0.02
    // seconds goes 0.2 of the way to the new force.
    if (!withBody) force = host::Slerp(lastFrameForce, force, 10 * host::Time::Delta());
    track->ApplyDragForce(force, *this);
    lastFrameForce = force;
    // With a body, `UpdateMovement` runs the list once it finds the body moving.
    if (!withBody) RunInteraction(true);
}

// Every frame and physics step

void Moveable_Drag::UpdateMovement() {
    if (IsOnTrack()) track->UpdateDraggable(*this);
    const auto body = Rigidbody();
    // The limits are squared, so linear or angular speeds from about 0.00001 count as movement.
    if (body && (host::SqrLength(body->velocity) >= 1e-10f || host::SqrLength(body->angularVelocity) >= 1e-10f))
        RunInteraction(true);
    if (activeAutoMove) {
        // The strict test lets the object come within 0.001 before it is put exactly on the
        // target.
        if (CheckForEnd(true)) StopAutoMove(true);
    } else if (IsOnTrack() && !UsesRigidbody()) {
        Coast();
    }
    UpdateEndKnock();
    if (!IsOnTrack() && isHeld && dragMode == DragMode::RotateOnly && allowZooming && distanceToCamera > 0) LimitZoom();
    if (IsOnTrack()) {
        // The intensity comes from the change in `trackValue` since the last frame, so the last
        // line of this method must store the value after this point.
        PlayMoveSound(track->GetMoveSoundIntensity(trackValue - lastFrameTrackValue));
    } else {
        PlayMoveSound(body ? glm::length(body->velocity) : 0);
    }
    lastFrameTrackValue = trackValue;
}

void Moveable_Drag::Coast() {
    if (isHeld) {
        // Kept at full strength while held, so that coasting starts from 1 on release.
        heldIntensity = 1;
        return;
    }
    // Coasting ends once it has faded to 0.01 or the object has reached either end.
    if (heldIntensity <= 0.01f || trackValue <= 0 || trackValue >= 1) return;
    if (track->dragMovementCalculation == DragMovementCalculation::CursorPosition) {
        if (simulatedMass > 0)
            track->ApplyAutoForce(lastFrameTotalPositionAlong, heldIntensity * PointerFollowSpeed(), *this, false);
    } else {
        track->ApplyDragForce(lastFrameForce * heldIntensity, *this);
    }
    // A heavier object coasts for less time. With a mass of 2 and a frame of 0.02 seconds the
    // weight is 0.08, which takes 1 down to 0.92.
    heldIntensity = host::Lerp(heldIntensity, 0.f, host::Clamp01(host::Time::Delta() * (simulatedMass + 2)));
}

void Moveable_Drag::UpdateEndKnock() {
    if (!IsOnTrack() || track->UsesEndColliders() || !collideSoundClip) return;
    // The sound is armed away from the ends, between 0.03 and 0.97, and plays once on arrival. An
    // object trembling at an end therefore doesn't knock again until it has left that margin.
    if (trackValue > knockMargin && trackValue < 1 - knockMargin) {
        canPlayCollideSound = true;
        return;
    }
    if (!canPlayCollideSound) return;
    const bool atLower = host::Approximately(trackValue, 0);
    const bool atUpper = host::Approximately(trackValue, 1) && !onlyPlayLowerCollisionSound;
    // Inside the margin but not yet at an end, such as at 0.98, the sound stays armed and waits.
    if (!atLower && !atUpper) return;
    canPlayCollideSound = false;
    PlayCollideSound();
}

void Moveable_Drag::_FixedUpdate() {
    if (activeAutoMove) {
        if (track) track->ApplyAutoForce(activeAutoMove->targetValue, activeAutoMove->speed, *this, true);
        // The track moves the object during an automatic move, so the free spin and the force on
        // the body below are skipped.
        return;
    }
    const auto body = Rigidbody();
    if (dragMode == DragMode::RotateOnly && !body) {
        // After release the stored torque fades towards zero, so the object spins down gradually.
        // While held, `DragRotation` sets it.
        if (!isHeld) thisFrameTorque = torqueDampingLerp.Update(thisFrameTorque, host::Vec3(0), toruqeDamping);
        GetObject().SetRotation(host::FromEuler(thisFrameTorque) * GetObject().Rotation());
        return;
    }
    if (body && !isHeld && applyGravity)
        body->AddForceAtPosition(-(host::Physics3D::Gravity() * host::Time::Delta()), body->Position());
}

// Moving by itself

void Moveable_Drag::AutoMoveAlongTrack(float targetValue, float speed, bool removePlayerControl,
                                       host::LayerMask layerMask, int snapID) {
    if (!track) {
        PWDebug::LogWarning(
            fmt::format("Cannot move {} along a track, because no track has been assigned to it", GetObject().Name()),
            this);
        return;
    }
    // Passing true lets go without running the drop list, since the player did not drop it.
    if (removePlayerControl && isHeld) LetGo(true);
    // A move without a snap point was asked for directly, so `InitToTrack` must not replace it
    // with the starting value.
    if (snapID < 0) placedOnTrack_ = true;
    if (speed > 0) {
        // A speed of 60 is stored as 0.01.
        activeAutoMove = AutoMoveTrackData{targetValue, speed / autoMoveSpeedScale, layerMask, snapID};
        // Arms the snap events again, so they can fire once for this move.
        canCallSnapEvents = true;
        return;
    }
    // Placing it at once ends any move under way.
    activeAutoMove.reset();
    track->SetPositionAlong(targetValue, *this);
}

float Moveable_Drag::DistanceAlong(float value) const {
    float current = trackValue;
    // On a loop, a gap over half the track is shorter across the seam. From 0.9 to 0.1, the
    // current value becomes -0.1 and the distance 0.2 instead of 0.8.
    if (track && track->Loops() && std::abs(value - current) > 0.5f) current += value > current ? 1.f : -1.f;
    return std::abs(value - current);
}

bool Moveable_Drag::CheckForEnd(bool strict) {
    // With no automatic move under way there is nothing left to wait for, so it counts as ended.
    if (!activeAutoMove) return true;
    const float distance = DistanceAlong(activeAutoMove->targetValue);
    if (distance < 0.01f && canCallSnapEvents && activeAutoMove->snapID >= 0 && track) {
        if (const auto point = track->GetSnapData(activeAutoMove->snapID); point && point->IsEnabled()) {
            // Cleared before the cutscene and the event run, so that later checks within 0.01 of
            // the target don't fire them again.
            canCallSnapEvents = false;
            point->RunSnapCutscene(track->actionListSource);
            EventManager::Call_OnDraggableSnap(this, track.Get(), point.get());
        }
    }
    return strict ? distance < 0.001f : distance < 0.01f;
}

void Moveable_Drag::StopAutoMove(bool snapToTarget) {
    lastFrameForce = host::Vec3(0);
    if (activeAutoMove) {
        if (snapToTarget && track) track->SetPositionAlong(activeAutoMove->targetValue, *this);
        // Taken before the move is reset, so that `IsRestingOn` can later tell which snap point
        // the object was sent to; -1 means none.
        restingSnapID_ = activeAutoMove->snapID;
    }
    activeAutoMove.reset();
    ZeroVelocities();
}

bool Moveable_Drag::IsRestingOn(int snapID) const {
    if (snapID < 0 || restingSnapID_ != snapID || !track) return false;
    const auto point = track->GetSnapData(snapID);
    // The stored ID alone doesn't prove rest, as the object may have moved since, so its place
    // must also be within 0.01 of the point.
    return point && std::abs(point->positionAlong - trackValue) < 0.01f;
}

void Moveable_Drag::OnCollisionEnter(host::Collider3D& other) {
    DragBase::OnCollisionEnter(other);
    // Hitting something on a blocked layer ends the move where the object stands, without jumping
    // to the target.
    if (activeAutoMove && activeAutoMove->blockLayerMask.Contains(other.GetObject().Layer())) StopAutoMove(false);
}

// Changing track

void Moveable_Drag::SnapToTrack(DragTrack* newTrack, float positionAlong) {
    if (!newTrack) return;
    placedOnTrack_ = true;
    // A running move is finished on the old track, while `track` still refers to it.
    if (activeAutoMove) StopAutoMove(true);
    const bool changes = track != newTrack;
    // The old track must be told before `track` is replaced. Snapping to the same track skips both
    // disconnecting and connecting.
    if (changes && track) track->OnDisconnect(*this);
    dragMode = DragMode::LockToTrack;
    track = newTrack;
    // The new track is connected before the object is positioned along it.
    if (changes) track->Connect(*this);
    track->SetPositionAlong(positionAlong, *this);
    ZeroVelocities();
}

void Moveable_Drag::SnapToTrack(DragTrack* newTrack, int newRegionID) {
    // Tested here as well as in the other overload, because the region's position is read from the
    // track before that call.
    if (newTrack) SnapToTrack(newTrack, newTrack->GetRegionPositionAlong(newRegionID));
}

// Drawing and interactions

void Moveable_Drag::DrawGrabIcon() {
    if (!isHeld || !showIcon) return;
    // On a track with a stationary icon, the icon stays at the world point first grabbed;
    // otherwise it follows the grab point on the object.
    DrawIconAt(track && track->IconIsStationary() ? grabWorldPosition_ : GetGrabPosition());
}

void Moveable_Drag::RunInteraction(bool onMove) {
    // One flag picks the scene list, the list file and the parameter together, so a move list
    // can't receive the drop list's parameter.
    RunList(actionListSource, onMove ? interactionOnMove.Get() : interactionOnDrop.Get(),
            onMove ? actionListAssetOnMove : actionListAssetOnDrop, onMove ? moveParameterID : dropParameterID, false);
}

}  // namespace PW
