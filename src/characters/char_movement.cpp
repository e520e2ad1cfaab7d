// How a character speeds up, brakes, moves and turns.
#include <cmath>
#include <numbers>

#include "cameras/camera.h"
#include "cameras/main_camera.h"
#include "characters/anim_engine.h"
#include "characters/char.h"
#include "characters/player.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/scene_settings.h"
#include "core/settings_manager.h"
#include "host/objects/time.h"
#include "host/physics2d/body2d.h"
#include "host/physics2d/queries2d.h"
#include "host/physics3d/body3d.h"
#include "host/physics3d/collider3d.h"
#include "host/physics3d/physics3d.h"
#include "host/render/renderer.h"
#include "interaction/player_input.h"

namespace PW {

namespace {

// The squared length is compared, so anything shorter than 1e-5 counts as zero. Callers use this
// to avoid normalising, or taking an angle from, a vector with no direction.
bool IsZero(host::Vec3 vector) { return glm::dot(vector, vector) < 1e-10f; }

// Without scene settings the factor is 1, which leaves movement unreduced.
float VerticalReductionFactor() {
    const auto sceneSettings = KickStarter::sceneSettings();
    return sceneSettings ? sceneSettings->GetVerticalReductionFactor() : 1.f;
}

/// Slows movement up and down the screen, where the floor is foreshortened.
float VerticalReduction(host::Vec3 direction, host::Vec3 axis) {
    // The value a is the absolute cosine between direction and axis, so up and down count alike.
    // With a factor of 0.5, travel along the axis gives 0.5, travel across it gives 1, and a
    // 45-degree diagonal (a about 0.707) gives about 0.65.
    const float a = std::abs(glm::dot(host::Normalized(direction), axis));
    return (1 - a) + a * VerticalReductionFactor();
}

}  // namespace

// Speed

void Char::SpeedUpdate() {
    // While an animation shot is in control, the speed eases towards its target whatever charState
    // is, and the state handling below is skipped.
    if (AnimationControlledByAnimationShot()) {
        ApproachSpeed(GetTargetSpeed(), acceleration);
        return;
    }
    switch (charState) {
        case CharState::Idle:
            if (moveSpeed > 0) moveSpeed = 0;
            // Resetting lastDist lets the first distance measured on a later approach pass the
            // "getting closer" tests in Accelerate and AccurateAcc.
            lastDist = farAway;
            isExactLerping = false;
            break;
        case CharState::Move:
            lastDist = farAway;
            Accelerate();
            break;
        case CharState::Decelerate:
        // Custom brakes as well, but Decelerate leaves the state at Custom once the speed reaches
        // zero.
        case CharState::Custom: Decelerate(); break;
    }
}

// moveSpeed is measured in multiples of walking speed, because CalculateVelocity multiplies it by
// walkSpeedScale. With a walk scale of 2 and a run scale of 6 the ratio is 3, and 3 * 2 gives the
// run speed of 6. A zero walk scale yields 1 rather than a division by zero.
float Char::RunRatio() const { return isRunning && walkSpeedScale != 0 ? runSpeedScale / walkSpeedScale : 1.f; }

// With the animator on the root the result is the plain walk or run scale; otherwise it is a ratio
// to walking speed. The last case also scales with the length of moveDirection, so a direction
// shortened by smoothing lowers the speed.
float Char::GetTargetSpeed() const {
    GetAnimator();
    if (animatorIsOnRoot) return isRunning ? runSpeedScale : walkSpeedScale;
    if (AnimationControlledByAnimationShot()) return RunRatio();
    return glm::length(moveDirection) * RunRatio();
}

// Gates the exact stop performed by AccurateAcc. It needs automatic motion, no retro pathfinding,
// the accuracy settings and a stored exactDestination, and it is refused for a player who walks
// straight to the cursor.
bool Char::AccurateDestination() const {
    const auto settings = KickStarter::settingsManager();
    if (retroPathfinding || motionControl != MotionControl::Automatic || !settings) return false;
    if (!settings->experimentalAccuracy || settings->destinationAccuracy < 1) return false;
    if (IsPlayer() && settings->movementMethod == MovementMethod::StraightToCursor) return false;
    return exactDestination.has_value();
}

// Grows with the run ratio and shrinks with deceleration. At a deceleration of 10, a walker (ratio
// 1) brakes from 0.3 units away and a runner with ratio 3 from 0.9.
float Char::BrakeDistance() const { return RunRatio() * 3 / GetDeceleration(); }

// Gives 1 outside the braking distance and falls linearly to 0 at the destination: 0.15 units away
// with a braking distance of 0.3 gives 0.5. It also changes state: inside that distance isRunning
// is cleared, so later calls use the shorter walking distance.
float Char::BrakeFactor(float distance) {
    const float brakeDistance = BrakeDistance();
    if (distance >= brakeDistance) return 1;
    isRunning = false;
    return brakeDistance > 0 ? distance / brakeDistance : 0.f;
}

void Char::Accelerate() {
    if (!IsApproachingExactDestination()) {
        ApproachSpeed(GetTargetSpeed(), acceleration);
        return;
    }
    // The speed stays as it is until the turn on the spot has finished.
    if (IsTurningBeforeWalking()) return;
    const float distance = glm::distance(Position(), GetSmartPosition(*exactDestination));
    isExactLerping = false;
    if (distance < lastDist) ApproachSpeed(BrakeFactor(distance) * GetTargetSpeed(), acceleration);
}

void Char::AccurateAcc(float targetSpeed) {
    // Only called while braking onto the exact destination.
    if (IsTurningBeforeWalking() || !exactDestination) return;
    const host::Vec3 destination = GetSmartPosition(*exactDestination);
    const float distance = glm::distance(Position(), destination);
    // Only an exact zero counts as arrival. Clearing exactDestination here makes
    // AccurateDestination false, so this approach cannot start again after the character is idle.
    if (distance == 0) {
        charState = CharState::Idle;
        GetObject().SetPosition(destination);
        moveSpeed = 0;
        isExactLerping = false;
        exactDestination.reset();
        return;
    }
    // In the last quarter of the braking distance, or once the character is moving away from the
    // point, the position itself is interpolated. With a braking distance of 0.3 that begins below
    // 0.075. GetMoveSpeed reports 0 meanwhile.
    if (distance < BrakeDistance() * 0.25f || distance > lastDist) {
        isExactLerping = true;
        GetObject().SetPosition(exactPositionLerp.Update(Position(), destination, GetDeceleration()));
    } else {
        isExactLerping = false;
    }
    // The speed is adjusted only while the gap is closing. lastDist must be updated after this
    // test and the one above, since both compare against the previous value.
    if (distance < lastDist) ApproachSpeed(BrakeFactor(distance) * targetSpeed, GetDeceleration());
    lastDist = distance;
    // Position is read again because the interpolation may just have moved the character. The
    // direction is not normalised, so a velocity built from it scales with the remaining distance.
    moveDirection = destination - Position();
}

// Linear turning brakes at three times the normal rate and skips the exact approach. Otherwise the
// character either homes in on exactDestination through AccurateAcc or brakes plainly.
void Char::Decelerate() {
    if (animEngine && animEngine->turningStyle == TurningStyle::Linear) {
        ApproachSpeed(0, GetDeceleration() * 3);
    } else if (AccurateDestination() && !IsTurning() && charState == CharState::Decelerate) {
        AccurateAcc(moveSpeed);
    } else {
        // Once plain braking has begun, the exact approach must not take over on a later update,
        // for instance when a turn finishes.
        exactDestination.reset();
        ApproachSpeed(0, GetDeceleration());
    }
    if (moveSpeed <= 0) {
        moveSpeed = 0;
        if (charState != CharState::Custom) charState = CharState::Idle;
    }
}

// Idle and Custom keep their state; just the two moving states fall back to Idle.
void Char::StopAtOnce() {
    moveSpeed = 0;
    exactDestination.reset();
    if (charState == CharState::Move || charState == CharState::Decelerate) charState = CharState::Idle;
}

void Char::StartDecelerating() {
    if (retroPathfinding) {
        StopAtOnce();
    } else {
        charState = CharState::Decelerate;
    }
}

// Provides a signed speed, negative when reversing. Reversing returns early, so neither the facing
// nor the wall reduction applies to it. Each call that reaches the reduceNonFacing branch advances
// the smoothing of nonFacingFactor, so extra calls in one frame change the result.
float Char::GetMoveSpeed(bool reduceNonFacing) {
    if (isExactLerping && charState == CharState::Decelerate) return 0;
    if (isReversing) return -moveSpeed * reverseSpeedFactor;
    float facing = 1;
    if (reduceNonFacing) {
        nonFacingFactor = nonFacingFactorLerp.Update(nonFacingFactor, GetNonFacingReductionFactor(), 10);
        facing = nonFacingFactor;
    }
    return facing * moveSpeed * (doWallReduction ? wallReductionFactor : 1.f);
}

// Squares the cosine between facing and the target node: 60 degrees off gives 0.25 and 90 degrees
// gives 0. Squaring drops the sign, so facing directly away gives 1 again. Without a valid target
// node nothing is reduced.
float Char::GetNonFacingReductionFactor() const {
    if (!activePath || !activePath->HasNode(targetNode)) return 1;
    const host::Vec3 toTarget = host::Normalized(GetSmartPosition(activePath->nodes[targetNode]) - Position());
    const float dot = glm::dot(TransformForward(), toTarget);
    return std::min(1.f, dot * dot);
}

// Direction of travel

void Char::SetMoveDirection(host::Vec3 direction, bool useSmoothing) {
    // A zero vector is ignored, so the previous direction is kept instead of being normalised into
    // invalid numbers.
    if (IsZero(direction)) return;
    const host::Vec3 normalised = glm::normalize(direction);
    // The blend depends on frame time: 0.02 s moves 24 percent of the way, and from about 0.083 s
    // upwards the new direction is taken whole. The blended vector is not normalised again and can
    // be shorter than 1.
    moveDirection =
        useSmoothing ? glm::mix(moveDirection, normalised, host::Clamp01(host::Time::Delta() * 12)) : normalised;
}

void Char::SetMoveDirectionAsForward() {
    isReversing = false;
    host::Vec3 facing = TransformForward();
    // In a 2D engine scene the facing's floor depth (z) becomes vertical travel on the screen (y).
    if (SceneSettings::IsEngine2D()) facing = {facing.x, facing.z, 0};
    moveDirection = host::Normalized(facing);
}

void Char::SetMoveDirectionAsBackward() {
    SetMoveDirectionAsForward();
    moveDirection = -moveDirection;
    // This has to follow SetMoveDirectionAsForward, which clears the flag.
    isReversing = true;
}

// Moving

bool Char::DoRigidbodyMovement() const {
    // Besides deciding who moves the character, this tells DoTurn whether to turn in the fixed
    // update or the normal one.
    return _rigidbody && useRigidbodyForMovement && !followSortingMap && !IsRetroOnPath();
}

bool Char::DoRigidbodyMovement2D() const {
    return _rigidbody2D && useRigidbody2DForMovement && !antiGlideMode && !IsRetroOnPath();
}

// Remembers the new name while testing, so a second call for the same sprite returns false. With
// no renderer or sprite it reports a change, which keeps Move from being blocked in anti-glide
// mode.
bool Char::SpriteHasChanged() {
    if (!_spriteRenderer || !_spriteRenderer->sprite) return true;
    const std::string& name = _spriteRenderer->sprite->Name();
    if (name == currentSpriteName) return false;
    currentSpriteName = name;
    return true;
}

void Char::MoveUpdate() {
    if (!animEngine || motionControl != MotionControl::Automatic) {
        Turn(false);
        DoTurn(false);
        return;
    }
    // MoveRigidbody reads newVel in its own step, so a leftover value would keep pushing a body
    // after the character has stopped.
    if (std::abs(moveSpeed) < 1e-6f) newVel = host::Vec3(0);

    const float deltaTime = host::Time::Delta();
    const RootMotionType rootMotion = GetRootMotionType();
    if (moveSpeed <= 0 || rootMotion == RootMotionType::ThreeD) {
        // Move is skipped on this branch, so a standing controller that is off the ground has its
        // fall applied here.
        if (_characterController && rootMotion != RootMotionType::ThreeD && !IsGrounded() && !ignoreGravity) {
            simulatedVerticalSpeed -= simulatedMass * deltaTime;
            // simulatedVerticalSpeed becomes negative while falling, and the negated gravity turns
            // that into downward travel. With gravity -9.81, mass 1 and a first step of 0.02 s,
            // the speed is -0.02 and the move is about -0.0039.
            _characterController->Move(-host::Physics3D::Gravity() * (simulatedVerticalSpeed * deltaTime));
        }
    } else {
        Move();
    }
    Turn(false);
    DoTurn(false);
}

// Combines direction, speed and scales, then applies the reductions that suit the view. Facing and
// wall reductions belong to scenes that are neither top-down nor 2D engine. The other two
// foreshorten travel instead, along the up axis for a 2D engine and along the forward axis for
// top-down.
host::Vec3 Char::CalculateVelocity() {
    host::Vec3 velocity = moveDirection * moveSpeed * walkSpeedScale * sortingMapScale;
    if (isReversing) velocity *= reverseSpeedFactor;

    const bool isTopDown = SceneSettings::IsTopDown();
    const bool isEngine2D = SceneSettings::IsEngine2D();
    if (!isTopDown && !isEngine2D) {
        velocity *= GetNonFacingReductionFactor();
        if (doWallReduction && !wallReductionOnlyParameter) velocity *= wallReductionFactor;
    } else if (isEngine2D) {
        velocity.z = 0;
        // VerticalReduction normalises its argument, so a zero velocity must not reach it.
        if (!IsZero(velocity)) velocity *= VerticalReduction(velocity, host::Axis::up);
    } else if (!IsZero(velocity)) {
        velocity *= VerticalReduction(velocity, host::Axis::forward);
    }
    if (const auto input = KickStarter::playerInput()) velocity *= input->GetDragMovementSlowDown();
    return velocity;
}

// Stores newVel even when a physics body does the moving, because MoveRigidbody later turns it
// into a position change or a force. The character is moved here only when neither body is in
// charge.
void Char::Move() {
    newVel = CalculateVelocity();

    // Two-dimensional root motion already supplies travel along the axis the sprite faces, so that
    // component is removed to avoid counting it twice. Other sprite directions keep both
    // components.
    if (GetRootMotionType() == RootMotionType::TwoD) {
        if (spriteDirection == "L" || spriteDirection == "R") newVel.x = 0;
        if (spriteDirection == "U" || spriteDirection == "D") newVel.y = 0;
    }
    // Anti-glide movement happens in jumps, one for each sprite change, so feet do not slide
    // between frames.
    if (antiGlideMode && !SpriteHasChanged()) return;
    if (AnimationControlledByAnimationShot()) return;

    // In anti-glide mode each jump covers a fixed time step, making its length independent of the
    // frame rate.
    const float deltaTime = antiGlideMode ? host::Time::fixedStep : host::Time::Delta();
    if (deltaTime <= 0) return;
    if (!DoRigidbodyMovement() && !DoRigidbodyMovement2D()) {
        if (_characterController) {
            MoveController(newVel, deltaTime);
        } else if (IsRetroOnPath()) {
            MoveTowardsNode(deltaTime);
        } else {
            GetObject().SetPosition(Position() + newVel * deltaTime);
        }
    }

    if (antiGlideMode) {
        const auto mainCamera = KickStarter::mainCamera();
        // The camera is moved at once so that it keeps up with the jump.
        if (mainCamera && mainCamera->attachedCamera()) mainCamera->attachedCamera()->MoveCameraInstant();
    }
}

// Steps at the full walk or run scale without using moveSpeed, so there is no acceleration or
// braking on this route.
void Char::MoveTowardsNode(float deltaTime) {
    if (!activePath || !activePath->HasNode(targetNode)) return;
    const host::Vec3 target = GetSmartPosition(activePath->nodes[targetNode]);
    const host::Vec3 toTarget = target - Position();
    const host::Vec3 axis = SceneSettings::IsEngine2D() ? host::Axis::up : host::Axis::forward;
    const float speed =
        (isRunning ? runSpeedScale : walkSpeedScale) * sortingMapScale * VerticalReduction(toTarget, axis);
    const float step = deltaTime * speed;
    const float distance = glm::length(toTarget);
    // The step is capped so the node is not overshot: at speed 2 and 0.05 s the step is 0.1, and a
    // node 0.06 away is reached exactly. Being on the node already takes the first choice too,
    // which avoids dividing by a zero distance.
    GetObject().SetPosition(distance <= step ? target : Position() + toTarget / distance * step);
}

void Char::MoveController(host::Vec3 velocity, float deltaTime) {
    if (!ignoreGravity) {
        if (!IsGrounded()) {
            simulatedVerticalSpeed -= simulatedMass * host::Time::Delta();
            velocity -= host::Physics3D::Gravity() * simulatedVerticalSpeed;
        } else {
            simulatedVerticalSpeed = 0;
            // A tiny downward velocity replaces any vertical movement on the ground, pressing the
            // controller against the floor.
            velocity.y = -0.001f;
        }
    }
    _characterController->Move(velocity * deltaTime);
}

// Physics

void Char::PhysicsUpdate() {
    if (motionControl != MotionControl::Automatic) return;
    // Gravity is dropped for a character that is nearly still in Custom state, and on a path whose
    // nodes dictate height, where falling would fight the steering.
    const bool gravityOff =
        ignoreGravity || (charState == CharState::Custom && moveSpeed < 0.01f) || (activePath && activePath->affectY);
    if (_rigidbody) _rigidbody->useGravity = !gravityOff;
    if (_rigidbody2D) _rigidbody2D->gravityScale = gravityOff ? 0.f : originalGravityScale;
}

// Finds the force that closes the gap to newVel. With a gap of 2, mass 3 and both time steps at
// 0.02, it is 300, and 300 acting for 0.02 s on mass 3 changes the velocity by 2.
host::Vec3 Char::CalcForce(host::Vec3 bodyVelocity, float mass) const {
    const float deltaTime = host::Time::Delta();
    if (deltaTime <= 0) return host::Vec3(0);
    return (newVel - bodyVelocity) * mass / deltaTime * host::Time::fixedStep / 0.02f;
}

void Char::MoveRigidbody() {
    if (motionControl != MotionControl::Automatic) return;
    // Locks are refreshed before the root motion test, so they stay current even while the
    // animation drives the movement.
    FreezeBodies();
    if (GetRootMotionType() != RootMotionType::None) return;
    const float deltaTime = host::Time::Delta();
    if (DoRigidbodyMovement()) {
        // A kinematic body does not respond to forces, so it is given a position; a dynamic one is
        // pushed.
        if (_rigidbody->isKinematic) {
            _rigidbody->MovePosition(_rigidbody->Position() + newVel * deltaTime);
        } else {
            _rigidbody->AddForce(CalcForce(_rigidbody->velocity, _rigidbody->mass));
        }
    } else if (DoRigidbodyMovement2D()) {
        if (_rigidbody2D->IsKinematic()) {
            _rigidbody2D->MovePosition(_rigidbody2D->Position() + host::Vec2(newVel) * deltaTime);
        } else {
            const host::Vec3 force = CalcForce(host::Vec3(_rigidbody2D->Velocity(), 0), _rigidbody2D->mass);
            _rigidbody2D->AddForce(host::Vec2(force));
        }
    }
}

// Rotation is locked throughout, so contacts cannot tip the character over. Position locks are
// touched only when freezeRigidbodyWhenIdle is set, and they are lifted during a jump.
void Char::FreezeBodies() {
    const bool freezeAll =
        freezeRigidbodyWhenIdle && !isJumping && (charState == CharState::Idle || charState == CharState::Custom);
    if (_rigidbody) {
        _rigidbody->freezeRotation = host::AxisLocks::All();
        if (freezeRigidbodyWhenIdle)
            _rigidbody->freezePosition = freezeAll ? host::AxisLocks::All() : host::AxisLocks{};
    }
    if (_rigidbody2D) {
        _rigidbody2D->freezeRotation = true;
        if (freezeRigidbodyWhenIdle) _rigidbody2D->freezePositionX = _rigidbody2D->freezePositionY = freezeAll;
    }
}

void Char::UpdateWallReductionFactor() {
    if (!doWallReduction) return;
    const host::Vec3 forward = TransformForward();
    const host::Vec3 origin = Position() + wallRayOrigin + forward * wallRayForward;
    const host::LayerMask mask = host::LayerMask::Named(wallLayer);
    float factor = 1;
    if (SceneSettings::GetCameraPerspective() == CameraPerspective::TwoD) {
        const host::Vec2 facing = SceneSettings::IsEngine2D() ? host::Vec2(forward.x, forward.z) : host::Vec2(forward);
        const auto hit =
            host::Queries2D::Raycast(host::Vec2(origin), host::Normalized(host::Vec3(facing, 0)), wallDistance, mask);
        if (hit && wallDistance > 0) factor = hit.distance / wallDistance;
    } else {
        const auto hit = host::Physics3D::Raycast({origin, forward}, wallDistance, mask);
        if (hit && wallDistance > 0) factor = hit.distance / wallDistance;
    }
    wallReductionFactor = wallReductionLerp.Update(wallReductionFactor, factor, 10);
}

// Facing

host::Vec3 Char::LookDirectionAlong(host::Vec3 displacement) {
    if (SceneSettings::IsEngine2D()) return {displacement.x, 0, displacement.y};
    return {displacement.x, 0, displacement.z};
}

void Char::SetLookDirection(host::Vec3 direction, bool isInstant) {
    const host::Vec3 oldDirection = lookDirection;
    lookDirection = {direction.x, 0, direction.z};

    const auto settings = KickStarter::settingsManager();
    if (settings && settings->rotationsAffectedByVerticalReduction && SceneSettings::IsEngine2D() &&
        settings->movementMethod == MovementMethod::PointAndClick) {
        const host::Vec3 facing = TransformForward();
        if (!host::Approximately(host::Normalized(lookDirection), host::Normalized({facing.x, 0, facing.z}))) {
            // Undoes the foreshortening of depth before turning: with a factor of 0.5, (1, 0, 1)
            // becomes (1, 0, 2). A zero factor is left out to avoid the division.
            if (const float factor = VerticalReductionFactor(); factor != 0) lookDirection.z /= factor;
        }
    }
    if (isInstant) Turn(true);
    // Directions are compared normalised, so a mere change of length raises no event.
    if (!host::Approximately(host::Normalized(lookDirection), host::Normalized(oldDirection)))
        EventManager::Call_OnSetLookDirection(this, lookDirection, isInstant);
}

// Sets lookDirection along with the rotation; otherwise the next Turn would start rotating the
// character back to its old heading.
void Char::SetRotation(host::Quat rotation) {
    lookDirection = rotation * host::Axis::forward;
    lookDirection.y = 0;
    newRotation = rotation;
    SetTransformRotation(rotation);
}

void Char::SetRotation(float angle) { SetRotation(host::AngleAxis(angle, host::Axis::up)); }

host::Quat Char::GetTargetRotation() const {
    if (IsZero(lookDirection)) return TransformRotation();
    return host::LookRotation(lookDirection);
}

// The share of a turn left to script when root motion supplies the rest. A rootTurningFactor of
// 0.25 leaves 0.75, and 1 leaves nothing, in which case DoTurn does no work.
float Char::GetScriptTurningFactor() const {
    const auto animator = GetAnimator();
    return animator && animator->applyRootMotion ? 1 - rootTurningFactor : 1.f;
}

void Char::SetTransformRotation(host::Quat rotation) {
    if (CanPhysicallyRotate()) GetObject().SetRotation(rotation);
    // The wanted rotation is recorded even when the object itself may not rotate.
    actualRotation = rotation;
}

void Char::SnapTurn() {
    turnFloat = 0;
    // newRotation is replaced as well, so a DoTurn later in the frame does not apply an older,
    // half-finished turn.
    newRotation = GetTargetRotation();
    if (motionControl != MotionControl::Manual) SetTransformRotation(newRotation);
    if (spriteChild) PrepareSpriteChild();
    GetObject().SendMessage("OnSnapRotate");
}

// Works out newRotation for DoTurn to apply; only a snap applies the rotation itself. A negative
// turnSpeed means instant turning, as does following a path in retro mode, unless the character is
// turning before it sets off.
void Char::Turn(bool isInstant) {
    if (IsZero(lookDirection)) return;
    if (turnSpeed < 0 || isInstant || (IsRetroOnPath() && !isTurningBeforeWalking)) {
        SnapTurn();
        return;
    }
    constexpr float pi = std::numbers::pi_v<float>;
    const host::Vec3 forward = TransformForward();
    float target = std::atan2(lookDirection.x, lookDirection.z);
    float current = std::atan2(forward.x, forward.z);
    float difference = target - current;

    if (std::abs(difference) < 1e-6f) {
        turnFloat = turnFloatLerp.Update(turnFloat, 0, turnSpeed);
        newRotation = TransformRotation();
        return;
    }
    // Shifts the target by a full circle so the turn takes the short way. Facing -170 degrees with
    // a target of 170, the difference is 340, so the target becomes -190 and the difference -20.
    if (difference < -pi) {
        target += 2 * pi;
        difference += 2 * pi;
    } else if (difference > pi) {
        target -= 2 * pi;
        difference -= 2 * pi;
    }
    if (retroPathfinding && isTurningBeforeWalking && SceneSettings::IsEngine2D() && std::abs(difference) > pi / 2 &&
        current * target < 0) {
        // Round the long way, rather than through the back.
        const float turn = current >= 0 ? 2 * pi : -2 * pi;
        target += turn;
        current += turn;
    }
    // turnFloat leans towards the side of the turn. The difference is in radians and halved, so 1
    // radian aims for half of turnSpeed, and 2 or more for all of it.
    turnFloat = turnFloatLerp.Update(turnFloat, std::clamp(difference * 0.5f, -1.f, 1.f) * turnSpeed, turnSpeed);

    const float speed = turnSpeed * GetScriptTurningFactor();
    const float angle = animEngine && animEngine->turningStyle == TurningStyle::Linear
                            ? newAngleLinearLerp.Update(current, target, speed)
                            : newAngleLerp.Update(current, target, speed);
    newRotation = host::AngleAxis(glm::degrees(angle), host::Axis::up);
}

void Char::DoTurn(bool fromFixedUpdate) {
    if (motionControl == MotionControl::Manual || IsZero(lookDirection)) return;
    // Both update passes may call this, and exactly one matches, so a turn is not applied twice.
    if (DoRigidbodyMovement() != fromFixedUpdate) return;
    const float factor = GetScriptTurningFactor();
    if (factor <= 0) return;
    // The body performs the turn only when script owns all of it. If root motion shares the turn,
    // the transform is set directly even in the fixed update.
    if (!fromFixedUpdate || factor < 1) {
        SetTransformRotation(newRotation);
    } else if (_rigidbody) {
        _rigidbody->MoveRotation(newRotation);
        actualRotation = newRotation;
    }
}

// Makes the present facing the wanted one, so no turn remains, and resets the interpolators so
// they do not carry this turn into the next.
void Char::StopTurning() {
    const host::Quat rotation = TransformRotation();
    host::Vec3 facing = rotation * host::Axis::forward;
    lookDirection = {facing.x, 0, facing.z};
    newRotation = rotation;
    StopTankTurning();
    newAngleLerp.Reset();
    newAngleLinearLerp.Reset();
    turnFloatLerp.Reset();
}

bool Char::IsTurning() const {
    if (IsZero(lookDirection)) return false;
    const host::Quat wanted = host::LookRotation(lookDirection);
    // A quaternion and its negative are the same rotation, hence the absolute value. The angle is
    // twice the arc cosine, so a dot of 0.866 means about 60 degrees. Dots above 0.999999, under
    // roughly 0.16 degrees, count as no angle.
    const float dot = std::abs(glm::dot(wanted, TransformRotation()));
    const float angle = dot > 0.999999f ? 0.f : glm::degrees(2 * std::acos(std::min(dot, 1.f)));
    return angle >= turningAngleThreshold;
}

// Signed degrees from the facing to the look direction, wrapped to the shorter way round. Facing
// +z and looking along +x gives 90; facing 170 and looking at -170 gives 20 instead of -340.
float Char::GetAngleDifference() const {
    if (IsZero(lookDirection)) return 0;
    const host::Vec3 forward = TransformForward();
    float difference = std::atan2(lookDirection.x, lookDirection.z) - std::atan2(forward.x, forward.z);
    constexpr float pi = std::numbers::pi_v<float>;
    if (difference < -pi) difference += 2 * pi;
    if (difference > pi) difference -= 2 * pi;
    return glm::degrees(difference);
}

}  // namespace PW
