/*
 * Lets the player hold a physics object at a distance from the camera, turn it, zoom it and throw
 * it. Grab fixes the hold distance and clears what an earlier hold left behind. While it is held,
 * OnFrame reads the throw, rotate and zoom buttons, OnLateFrame turns the pointer into a world
 * target, and ApplyDragForce moves the body towards that target through Carry. Rotation mode and
 * throw charge are shared by these steps: the first freezes the target's screen point, the second
 * pulls the target nearer. LetGo undoes the body settings, and a throw adds its force only after
 * that.
 */
#include "scene_objects/moveable_pick_up.h"
#include "host/objects/fields.h"

#include "actionlists/action_list_asset.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "host/objects/time.h"
#include "host/physics3d/physics3d.h"
#include "host/render/camera.h"
#include "interaction/player_input.h"
#include "speech_sound/sound.h"

namespace PW {

namespace {

/// The longest flick that a release passes on.
constexpr float maxReleaseSpeed = 3;
// In scene units per second. Carry multiplies it by the fixed step, so a step of 0.02 s moves the
// object at most 0.2 units.
constexpr float carrySpeed = 10;

}  // namespace

void Moveable_PickUp::Describe(host::Type<Moveable_PickUp>& type) {
    type.About("An object that the player lifts, carries, turns and throws.");
    PW_FIELDS(type.Base<DragBase>(), allowRotation, breakForce, allowThrow, chargeTime, pullbackDistance, throwForce,
              autoSetConstraints, maxAngularVelocity, maxDistance, minDistance, initialLift, actionListSource,
              interactionOnGrab, interactionOnDrop, actionListAssetOnGrab, actionListAssetOnDrop, moveParameterID,
              dropParameterID)
        .AnyNumber("breakForce")
        .Operation("OverrideMoveToPosition", &Moveable_PickUp::OverrideMoveToPosition)
        .Operation("ClearMoveOverride", &Moveable_PickUp::ClearMoveOverride);
    type.About("allowRotation", "the player can turn it while holding it")
        .About("breakForce", "the force that pulls it out of the player's grip")
        .About("allowThrow", "the player can throw it")
        .About("chargeTime", "seconds to charge a throw fully")
        .About("pullbackDistance", "how far it draws back as a throw charges, in scene units")
        .About("throwForce", "the force of a fully charged throw")
        .About("autoSetConstraints", "its turning is frozen while it is carried")
        .About("maxAngularVelocity", "the fastest it spins")
        .About("maxDistance", "the farthest from the camera at which it is first held, in scene units")
        .About("minDistance", "the nearest to the camera at which it is first held, in scene units")
        .About("initialLift", "how far it rises when grabbed, in scene units")
        .About("actionListSource", "whether its grab and drop lists are in the scene or list files")
        .About("interactionOnGrab", "the list run when it is grabbed")
        .About("interactionOnDrop", "the list run when it is let go")
        .About("actionListAssetOnGrab", "the list file run when it is grabbed")
        .About("actionListAssetOnDrop", "the list file run when it is let go")
        .About("moveParameterID", "the grab list's parameter that receives its object; -1 for none")
        .About("dropParameterID", "the drop list's parameter that receives its object; -1 for none");
}

void Moveable_PickUp::OnWake() {
    DragBase::OnWake();
    const auto body = Rigidbody();
    if (!body) {
        // A missing body is only reported. The other methods test for one before using it, so keep
        // those tests when changing them.
        PWDebug::LogWarning("A Rigidbody component is required for " + GetObject().Name(), this);
        return;
    }
    if (allowRotation) body->maxAngularVelocity = maxAngularVelocity;
}

void Moveable_PickUp::OnStart() {
    LimitCollisions();
    DragBase::OnStart();
}

// Grabbing and letting go

void Moveable_PickUp::Grab(host::Vec3 grabPosition) {
    lockedScreenOffset = host::Vec2(0);
    inRotationMode = isChargingThrow = false;
    throwCharge = 0;
    currentTorque = host::Vec3(0);
    deltaMovement = host::Vec3(0);

    const auto camera = KickStarter::CameraMainTransform();
    const auto cameraPosition = camera ? camera->Position() : host::Vec3(0);
    const auto body = Rigidbody();
    // Measured from the body, not from the grabbed point, then clamped. With limits of 1 and 3, an
    // object 5 units away is held at 3 and so is drawn in towards the camera.
    const float distance = host::Clamp(glm::distance(cameraPosition, body ? body->Position() : GetObject().Position()),
                                       minDistance, maxDistance);
    const auto holdPoint = cameraPosition + distance * host::Normalized(grabPosition - cameraPosition);
    if (body) {
        body->velocity = body->angularVelocity = host::Vec3(0);
        body->useGravity = false;
    }
    // This is the distance that zooming changes and that GetAlignedDistance turns into a depth for
    // as long as the object is held.
    originalDistanceToCamera = glm::distance(cameraPosition, holdPoint);
    FreezeRotation(autoSetConstraints);

    // The base class gets the hold point, while the grab point is placed where the object was
    // actually touched.
    DragBase::Grab(holdPoint);
    PlaceGrabPoint(grabPosition);
    RunInteraction(true);
}

void Moveable_PickUp::LetGo(bool ignoreInteractions) {
    // Must come before the locks are cleared below, because leaving rotation mode can freeze the
    // turning again. It also zeroes the velocity in either mode, so the flick below starts from
    // rest.
    SetRotationMode(false);
    const auto body = Rigidbody();
    if (body) {
        if (autoSetConstraints) body->freezeRotation = body->freezePosition = host::AxisLocks();
        body->linearDamping = originalDrag;
        body->angularDamping = originalAngularDrag;
        // A charging throw skips the flick, since ReleaseThrow adds its own force once this
        // returns.
        if (!isChargingThrow && !ignoreInteractions) {
            const auto push = host::ClampLength(deltaMovement, maxReleaseSpeed);
            // Mass and fixed step cancel out for a force that acts during one step, leaving a
            // speed change of half the push whatever the mass. With the push capped at 3, that is
            // at most 1.5 units per second.
            body->AddForce(push * body->mass * 0.5f / host::Time::fixedStep);
        }
        body->useGravity = true;
    }
    DragBase::LetGo(ignoreInteractions);
    RunInteraction(false);
}

void Moveable_PickUp::FreezeRotation(bool frozen) const {
    if (const auto body = Rigidbody()) body->freezeRotation = frozen ? host::AxisLocks::All() : host::AxisLocks();
}

// Every frame

void Moveable_PickUp::OnFrame() {
    Moveable::OnFrame();
    if (!isHeld) return;
    const auto input = KickStarter::playerInput();
    if (!input) return;
    if (allowThrow) {
        if (input->InputGetButton("ThrowMoveable")) {
            ChargeThrow();
        } else if (isChargingThrow) {
            // The hold ends here, so rotation and zoom must not run for the rest of the frame.
            ReleaseThrow();
            return;
        }
    }
    if (allowRotation && !DetectRotationInput()) return;
    if (allowZooming) ZoomHoldDistance();
}

// Returns false on the frame in which rotation ends, which makes OnFrame skip zooming for that
// frame. It relies on OnFrame having checked that there is a player input.
bool Moveable_PickUp::DetectRotationInput() {
    const auto input = KickStarter::playerInput();
    if (input->InputGetButton("RotateMoveable")) {
        SetRotationMode(true);
    } else if (input->InputGetButtonUp("RotateMoveable")) {
        SetRotationMode(false);
        return false;
    }
    if (input->InputGetButtonDown("RotateMoveableToggle")) {
        SetRotationMode(!inRotationMode);
        if (!inRotationMode) return false;
    }
    return true;
}

void Moveable_PickUp::ZoomHoldDistance() {
    const float zoom = KickStarter::playerInput()->InputGetAxis("ZoomMoveable");
    const bool atLimit =
        (originalDistanceToCamera <= minZoom && zoom < 0) || (originalDistanceToCamera >= maxZoom && zoom > 0);
    // With the axis at 1 and zoomSpeed at 10, the distance grows by one unit per second.
    if (!atLimit) originalDistanceToCamera += host::Time::Delta() * zoom * zoomSpeed / 10;
    // Grab clamps with minDistance and maxDistance instead, so this can also shift a freshly
    // grabbed object into the zoom range without any zoom input.
    originalDistanceToCamera = host::Clamp(originalDistanceToCamera, minZoom, maxZoom);
}

void Moveable_PickUp::ChargeThrow() {
    if (!isChargingThrow) {
        isChargingThrow = true;
        chargeStartTime = host::Time::Now();
        throwCharge = 0;
        // The first frame only starts the clock, so a press released on the next frame throws with
        // no force.
        return;
    }
    if (throwCharge >= 1) return;
    // With a chargeTime of 0.5, holding for 0.2 seconds gives 0.4. A chargeTime of zero or less
    // charges fully on the second frame and avoids the division.
    throwCharge = chargeTime > 0 ? (host::Time::Now() - chargeStartTime) / chargeTime : 1;
    if (throwCharge > 1) throwCharge = 1;
}

void Moveable_PickUp::ReleaseThrow() {
    // Called while isChargingThrow is still set, so that LetGo leaves out the flick. The charge is
    // cleared only at the end because the force below depends on it.
    LetGo(false);
    const auto body = Rigidbody();
    const auto camera = KickStarter::CameraMainTransform();
    if (body && camera) {
        body->useGravity = true;
        body->linearDamping = originalDrag;
        body->angularDamping = originalAngularDrag;
        body->AddForce(host::Normalized(GetObject().Position() - camera->Position()) * throwForce * throwCharge);
    }
    isChargingThrow = false;
    throwCharge = 0;
}

void Moveable_PickUp::SetRotationMode(bool on) {
    const auto body = Rigidbody();
    // Comes before the early return, so holding the rotate button stops the body's drift on each
    // frame, not just on the first.
    if (body) body->velocity = host::Vec3(0);
    if (inRotationMode == on) return;
    inRotationMode = on;
    const auto input = KickStarter::playerInput();
    if (on) {
        if (input) {
            // Kept to work out the offset on leaving. If the pointer goes from x = 400 to x = 450
            // during the rotation, the offset becomes -50 and the object is still aimed at 400.
            startRotationMousePosition = input->GetMousePosition();
            cursorUnlockedWhenRotate = !input->IsCursorLocked();
            input->forceGameplayCursor = ForceGameplayCursor::KeepUnlocked;
        }
        // Frees the turning that Grab froze, as otherwise the torque from ApplyDragForce could not
        // rotate the body.
        if (autoSetConstraints && body) body->freezeRotation = body->freezePosition = host::AxisLocks();
        return;
    }
    if (input) input->forceGameplayCursor = ForceGameplayCursor::None;
    FreezeRotation(autoSetConstraints);
    // So that it stays where it was while the pointer moved during the rotation.
    lockedScreenOffset = cursorUnlockedWhenRotate && input
                             ? lockedScreenOffset + (startRotationMousePosition - input->GetMousePosition())
                             : host::Vec2(0);
}

void Moveable_PickUp::UpdateMovement() {
    const auto body = Rigidbody();
    if (!body || !moveSound || !moveSoundClip || inRotationMode) return;
    // The sound plays only while the object is touching something, and lifting it clear stops it.
    if (numCollisions >= 1) {
        PlayMoveSound(glm::length(body->velocity));
    } else if (moveSound->IsPlaying()) {
        moveSound->Stop();
    }
}

// Carrying

void Moveable_PickUp::OnLateFrame() {
    // The target is refreshed before the flick is eased towards a hundred times the remaining gap.
    // A steady gap of 0.03 units settles at 3, the most that LetGo passes on. At 0.02 s per frame,
    // each frame covers 12% of the difference.
    if (!isHeld) return;
    worldMousePosition = GetWorldMousePosition();
    const auto body = Rigidbody();
    const auto from = body ? body->Position() : GetObject().Position();
    deltaMovement =
        host::Lerp(deltaMovement, (worldMousePosition - from) * 100.f, host::Clamp01(6 * host::Time::Delta()));
}

host::Vec3 Moveable_PickUp::GetWorldMousePosition() {
    const auto input = KickStarter::playerInput();
    const auto camera = KickStarter::CameraMain();
    // Without an input or a camera the last target stands, so the object is not sent elsewhere.
    if (!input || !camera) return worldMousePosition;
    // In rotation mode the screen point keeps its last value, so moving the pointer turns the
    // object without carrying it along.
    if (!inRotationMode) {
        screenMousePosition =
            (input->IsCursorLocked() ? input->LockedCursorPosition() : input->GetMousePosition()) + lockedScreenOffset;
    }
    // A half-charged throw with a pullbackDistance of 0.4 brings the object 0.2 nearer in depth.
    const float depth = GetAlignedDistance(screenMousePosition) - throwCharge * pullbackDistance;
    return camera->ScreenToWorldPoint({screenMousePosition, depth}) + host::Axis::up * initialLift;
}

float Moveable_PickUp::GetAlignedDistance(host::Vec2 screenPoint) const {
    const auto camera = KickStarter::CameraMain();
    if (!camera) return originalDistanceToCamera;
    const auto ray = camera->ScreenPointToRay(screenPoint);
    // Keeps the object on a sphere about the camera.
    const float cosine = glm::dot(camera->GetObject().Forward(), ray.direction);
    // Depth runs along the camera's forward axis, not along the ray. At a hold distance of 2 and a
    // ray 60 degrees off that axis, the depth is 1 and the point is still 2 units from the camera.
    return originalDistanceToCamera * cosine;
}

void Moveable_PickUp::ApplyDragForce(host::Vec3 force, host::Vec3 /*mousePosition*/, float distance) {
    distanceToCamera = distance;
    const auto body = Rigidbody();
    if (!body) return;
    if (inRotationMode) {
        // The body's linear damping is a factor here, so a damping of zero gives no turning at
        // all.
        const auto push = host::ClampLength(
            force * speedFactor * body->linearDamping * distanceToCamera * host::Time::Delta(), maxSpeed);
        currentTorque = TorqueFor(push);
    } else {
        // Outside rotation mode the leftover torque fades: a delta of 0.01 s halves it on each
        // call, and 0.02 s or more removes it at once.
        currentTorque = host::Lerp(currentTorque, host::Vec3(0), host::Clamp01(50 * host::Time::Delta()));
    }
    body->AddTorque(currentTorque);
    Carry(*body);
}

// A position set by a script wins over the pointer for as long as the override holds a value.
void Moveable_PickUp::Carry(host::Body3D& body) const {
    const auto target = moveToPositionOverride.value_or(worldMousePosition);
    const auto from = body.Position();
    auto to = host::MoveTowards(from, target, carrySpeed * host::Time::fixedStep);
    const float step = glm::distance(from, to);
    // At the target the step is zero, and dividing by it would give the ray no valid direction.
    if (step > 0) {
        // It never passes through the first thing of another object that lies in the way.
        for (const auto& hit : host::Physics3D::RaycastAll({from, (to - from) / step}, step,
                                                           host::Physics3D::DefaultMask(), host::Triggers::Ignore)) {
            // Its own colliders and those of its children would otherwise block it from moving.
            if (!hit.collider || hit.collider->GetObject().IsChildOf(&GetObject())) continue;
            to = hit.point;
            break;
        }
    }
    body.MovePosition(to);
}

void Moveable_PickUp::RunInteraction(bool onGrab) {
    RunList(actionListSource, onGrab ? interactionOnGrab.Get() : interactionOnDrop.Get(),
            onGrab ? actionListAssetOnGrab : actionListAssetOnDrop, onGrab ? moveParameterID : dropParameterID,
            !onGrab);
}

// JointBreaker

void JointBreaker::OnJointBreak(float /*breakForce*/) {
    // Marks the pick-up as no longer held without going through its LetGo, then destroys the
    // object that carries the joint, not the pick-up itself.
    if (fixedJoint && fixedJoint->connectedBody) {
        if (const auto pickUp = fixedJoint->connectedBody->GetComponent<Moveable_PickUp>()) pickUp->MarkNotHeld();
    }
    GetObject().Destroy();
}

}  // namespace PW

namespace PW {

void JointBreaker::Describe(host::Type<JointBreaker>& type) {
    type.About("Drops the pick-up at the far end of its object's fixed joint when that joint breaks.");
}

}  // namespace PW
