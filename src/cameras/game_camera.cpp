/*
 * Moves a camera after its target by working out a desired value for each channel, clamping it,
 * and then covering a share of the remaining gap. The frame update scales that share by time and
 * an instant move uses 1, so both run through the same steps. Desired values are measured from the
 * recorded starting poses of camera and target, which therefore have to be recorded first.
 * Position is applied before rotation, because looking at the target depends on where the camera
 * now stands.
 */
#include "cameras/game_camera.h"

#include "characters/player_start.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/scene_settings.h"
#include "host/objects/fields.h"
#include "host/objects/time.h"

namespace PW {
namespace {

// Degrees either side of level. It stays short of 90, where spin and roll can no longer be told
// apart in Euler angles.
constexpr float steepestPitch = 85;

/// An Euler angle as -180..180.
float Signed(float degrees) { return host::DeltaAngle(0, degrees); }

/// The first four choices are the same. The fifth follows no coordinate, like `SideScrolling`.
CameraLocConstrainType AsLocation(CameraRotConstrainType type) { return static_cast<CameraLocConstrainType>(type); }

}  // namespace

// The names given to About are plain strings, so the compiler does not notice one that no longer
// matches its field.
void GameCamera::Describe(host::Type<GameCamera>& type) {
    type.About("A 3D camera pose that follows its target on the axes that are not locked.");
    type.Base<CursorInfluenceCamera>();
    PW_FIELDS(type, actFromDefaultPlayerStart, dampSpeed, directionInfluence, focalPointIsTarget);
    PW_FIELDS(type, lockXLocAxis, xLocConstrainType, xGradient, xOffset, limitX, constrainX, xFreedom);
    PW_FIELDS(type, lockYLocAxis, yLocConstrainType, yGradientLoc, yOffsetLoc, limitYLoc, constrainYLoc, yFreedom);
    PW_FIELDS(type, lockZLocAxis, zLocConstrainType, zGradient, zOffset, limitZ, constrainZ, zFreedom);
    PW_FIELDS(type, lockXRotAxis, xRotConstrainType, xGradientRot, xOffsetRot, limitXRot, constrainXRot);
    PW_FIELDS(type, lockYRotAxis, yRotConstrainType, yGradient, yOffset, limitY, constrainY);
    PW_FIELDS(type, targetHeight, targetXOffset, targetZOffset);
    PW_FIELDS(type, lockFOV, FOVGradient, FOVOffset, limitFOV, constrainFOV);
    type.About("actFromDefaultPlayerStart",
               "the target's movement is measured from the scene's default player start, not from where it began")
        .About("dampSpeed", "how fast it catches up; 0 or less follows at once")
        .About("directionInfluence", "how far it leans towards the way the target faces")
        .About("focalPointIsTarget", "its focal distance is the distance to its target")
        .About("targetHeight", "with LookAtTarget, how far above the target it looks")
        .About("targetXOffset", "with LookAtTarget, how far to the target's side it looks")
        .About("targetZOffset", "with LookAtTarget, how far before the target it looks")
        .About("lockFOV", "its field of view does not follow the target")
        .About("FOVGradient", "how much its field of view changes for each unit that the target moves")
        .About("FOVOffset", "added to its field of view, in degrees")
        .About("limitFOV", "its field of view stays within constrainFOV")
        .About("constrainFOV", "the least and greatest field of view, in degrees")
        .About("lockXLocAxis", "its position along x does not follow the target")
        .About("xLocConstrainType", "which of the target's movements its x position follows")
        .About("xGradient", "how far it moves along x for each unit of that movement")
        .About("xOffset", "added to its x position, in scene units")
        .About("limitX", "its x position stays within constrainX")
        .About("constrainX", "the least and greatest x position")
        .About("xFreedom", "how far the target may move before its x position follows, with SideScrolling")
        .About("lockYLocAxis", "its position along y does not follow the target")
        .About("yLocConstrainType", "which of the target's movements its y position follows")
        .About("yGradientLoc", "how far it moves along y for each unit of that movement")
        .About("yOffsetLoc", "added to its y position, in scene units")
        .About("limitYLoc", "its y position stays within constrainYLoc")
        .About("constrainYLoc", "the least and greatest y position")
        .About("yFreedom", "how far the target may move before its y position follows, with SideScrolling")
        .About("lockZLocAxis", "its position along z does not follow the target")
        .About("zLocConstrainType", "which of the target's movements its z position follows")
        .About("zGradient", "how far it moves along z for each unit of that movement")
        .About("zOffset", "added to its z position, in scene units")
        .About("limitZ", "its z position stays within constrainZ")
        .About("constrainZ", "the least and greatest z position")
        .About("zFreedom", "how far the target may move before its z position follows, with SideScrolling")
        .About("lockXRotAxis", "its tilt does not follow the target")
        .About("xRotConstrainType", "which of the target's movements its tilt follows, or LookAtTarget")
        .About("xGradientRot", "how many degrees it turns for each unit of that movement")
        .About("xOffsetRot", "added to its tilt, in degrees")
        .About("limitXRot", "its tilt stays within constrainXRot")
        .About("constrainXRot", "the least and greatest tilt, in degrees")
        .About("lockYRotAxis", "its spin does not follow the target")
        .About("yRotConstrainType", "which of the target's movements its spin follows, or LookAtTarget")
        .About("yGradient", "how many degrees it turns for each unit of that movement")
        .About("yOffset", "added to its spin, in degrees")
        .About("limitY", "its spin stays within constrainY")
        .About("constrainY", "the least and greatest spin, in degrees");
}

// The pose is recorded here, before any following has moved the object, since later results are
// built on it.
void GameCamera::OnWake() {
    _Camera::OnWake();
    SetOriginalPosition();
}

// The first move is instant, so the camera does not glide in from the pose it was placed in.
// Without a target it stays there.
void GameCamera::OnStart() {
    _Camera::OnStart();
    ResetTarget();
    if (target) MoveCameraInstant();
}

// Clearing the flag makes the next move record a new reference point. Otherwise the new target's
// movement would be measured from where the old one was. The camera's own original pose is kept.
void GameCamera::SwitchTarget(host::Object* newTarget) {
    _Camera::SwitchTarget(newTarget);
    haveSetTargetOriginalPosition_ = false;
}

void GameCamera::SetOriginalPosition() {
    // The exchange sets the flag and returns its old value, so the rest runs once however many
    // callers there are.
    if (std::exchange(haveSetOriginalPosition, true)) return;
    desiredPosition = originalPosition = GetObject().Position();
    desiredSpin = originalSpin = GetObject().EulerAngles().y;
    // The sign matters for the clamp to come: 350 degrees becomes -10 and stays so, while an
    // unsigned 350 would be cut to 85.
    desiredPitch = originalPitch = Signed(GetObject().EulerAngles().x);
    if (const float* zoom = Zoom()) desiredFOV = originalFOV = *zoom;
    // Limits touch the desired values only; the originals stay as recorded.
    ConstrainDesired();
}

// The flag is set only once a target has been found, so a call made without one leaves the next
// call free to try again.
void GameCamera::SetTargetOriginalPosition() {
    if (haveSetTargetOriginalPosition_) return;
    if (!target) ResetTarget();
    if (!target) return;
    const auto scene = KickStarter::sceneSettings();
    // With a player start as reference, the camera's place depends on where the target stands in
    // the scene and not on when following began. If the start is at x 0 and the target appears at
    // x 5, it has already moved 5. Without scene settings or a start, the target's present
    // position serves.
    const bool usesStart = actFromDefaultPlayerStart && scene && scene->defaultPlayerStart;
    originalTargetPosition = usesStart ? scene->defaultPlayerStart->Position() : target->Position();
    haveSetTargetOriginalPosition_ = true;
}

bool GameCamera::AllLocked() const {
    return lockXLocAxis && lockYLocAxis && lockZLocAxis && lockXRotAxis && lockYRotAxis && lockFOV;
}

// The pointer leads into the camera itself, so a write through it changes the view. It is chosen
// anew on each call, by the projection in use at that moment.
float* GameCamera::Zoom() const {
    const auto camera = Camera();
    if (!camera) return nullptr;
    return camera->orthographic ? &camera->orthographicSize : &camera->fieldOfView;
}

void GameCamera::_Update() {
    // The share is of the gap that is left, so the camera slows as it gets closer. A frame of 0.02
    // seconds at a speed of 0.9 covers 0.018 of it.
    if (target) Approach(dampSpeed > 0 ? host::Time::Delta() * dampSpeed : 1);
}

void GameCamera::MoveCameraInstant() {
    SetOriginalPosition();
    // This may itself find a target, which is why the target is tested only afterwards.
    SetTargetOriginalPosition();
    if (target) return Approach(1);
    // Only a spin that has to face a target is worth a warning, and a missing player gives none.
    if (!targetIsPlayer && !lockYRotAxis && yRotConstrainType == CameraRotConstrainType::LookAtTarget) {
        PWDebug::LogWarning(Name() + " has no target", this);
    }
}

// Needs a target, which both callers check first. The focal point is updated even with every
// channel locked, because the target can still move nearer or farther.
void GameCamera::Approach(float share) {
    if (!AllLocked()) {
        SetDesired();
        // A locked axis has its present position as the desired one, so blending leaves it where
        // it is.
        GetObject().SetPosition(host::Lerp(GetObject().Position(), desiredPosition, share));
        if (float* zoom = Zoom(); zoom && !lockFOV) *zoom = host::Lerp(*zoom, desiredFOV, share);
        ApproachRotation(share);
    }
    SetFocalPoint();
}

void GameCamera::ApproachRotation(float share) {
    if (lockXRotAxis && lockYRotAxis) return;
    host::Object& view = GetObject();
    // The three offsets run along the world axes and do not turn with the target; only the
    // directionInfluence term follows its facing.
    const host::Vec3 focus = target->Position() + host::Vec3(targetXOffset, targetHeight, targetZOffset) +
                             TargetForward() * directionInfluence;
    const host::Quat lookingAtTarget = host::LookRotation(focus - view.Position());
    const bool spinsToTarget = !lockYRotAxis && yRotConstrainType == CameraRotConstrainType::LookAtTarget;
    // The tilt worked out in SetDesired is replaced here, as the angle to the target is known only
    // after the camera has moved. It has to be clamped again for the same reason. The tilt's
    // gradient and offset play no part in this case.
    if (xRotConstrainType == CameraRotConstrainType::LookAtTarget) {
        desiredPitch = Signed(host::ToEuler(lookingAtTarget).x);
        ConstrainDesired();
    }

    host::Vec3 angles = view.EulerAngles();
    if (!lockXRotAxis) angles.x = host::Lerp(Signed(angles.x), desiredPitch, share);
    // Spin may cross the point where the circle closes, so it is blended as an angle: halfway from
    // 350 to 10 is 0, where a plain blend would give 180.
    if (!lockYRotAxis && !spinsToTarget) angles.y = host::LerpAngle(angles.y, desiredSpin, share);
    view.SetEulerAngles(angles);
    // Follows the Euler step because it blends from the angles just written; done earlier, its
    // result would be overwritten.
    if (spinsToTarget) view.SetRotation(host::Slerp(view.Rotation(), lookingAtTarget, share));
}

// The order counts: the reference point is subtracted in every following step, and the limits come
// last so that they cover all the new values.
void GameCamera::SetDesired() {
    SetTargetOriginalPosition();
    SetDesiredPosition();
    SetDesiredRotation();
    SetDesiredFOV();
    ConstrainDesired();
}

void GameCamera::SetDesiredPosition() {
    const auto follow = [&](int axis, bool locked, CameraLocConstrainType type, float gradient, float offset,
                            float freedom) {
        if (locked) return GetObject().Position()[axis];
        // Side scrolling compares present positions, so the gradient and the original position are
        // not used.
        if (type == CameraLocConstrainType::SideScrolling) return TrackTarget2D(axis, freedom, offset);
        return GetDesiredPosition(originalPosition[axis], gradient, offset, type);
    };
    // All three axes are worked out before the assignment, so TrackTarget2D still reads the
    // previous desired position.
    desiredPosition = {follow(0, lockXLocAxis, xLocConstrainType, xGradient, xOffset, xFreedom),
                       follow(1, lockYLocAxis, yLocConstrainType, yGradientLoc, yOffsetLoc, yFreedom),
                       follow(2, lockZLocAxis, zLocConstrainType, zGradient, zOffset, zFreedom)};
}

void GameCamera::SetDesiredRotation() {
    // LookAtTarget turns into SideScrolling in the cast, which adds no movement. The result is
    // then only the original plus the offset, and ApproachRotation aims at the target by itself.
    desiredPitch = GetDesiredPosition(originalPitch, xGradientRot, xOffsetRot, AsLocation(xRotConstrainType));
    // The added turn depends on how far the target faces across the view: none when it faces
    // straight along the camera's line of sight, and the full directionInfluence in degrees when a
    // unit forward vector points to the camera's right.
    desiredSpin = GetDesiredPosition(originalSpin, yGradient, yOffset, AsLocation(yRotConstrainType)) +
                  directionInfluence * glm::dot(TargetForward(), GetObject().Right());
}

void GameCamera::SetDesiredFOV() {
    desiredFOV = GetDesiredPosition(originalFOV, FOVGradient, FOVOffset, CameraLocConstrainType::TargetIntoScreen);
}

// Locked channels skip their own limits, but the last clamp on pitch holds regardless of locks and
// settings. A limit that allows 89 degrees still ends at 85.
void GameCamera::ConstrainDesired() {
    if (!lockXLocAxis && limitX) desiredPosition.x = ConstrainAxis(desiredPosition.x, constrainX);
    if (!lockYLocAxis && limitYLoc) desiredPosition.y = ConstrainAxis(desiredPosition.y, constrainYLoc);
    if (!lockZLocAxis && limitZ) desiredPosition.z = ConstrainAxis(desiredPosition.z, constrainZ);
    // Made signed again before the final clamp, which expects angles around zero.
    if (!lockXRotAxis && limitXRot) desiredPitch = Signed(ConstrainAxis(desiredPitch, constrainXRot, true));
    if (!lockYRotAxis && limitY) desiredSpin = ConstrainAxis(desiredSpin, constrainY, true);
    if (!lockFOV && limitFOV) desiredFOV = ConstrainAxis(desiredFOV, constrainFOV);
    desiredPitch = host::Clamp(desiredPitch, -steepestPitch, steepestPitch);
}

// Works from the total movement since the reference point, so nothing builds up from frame to
// frame. An original of 10, an offset of 1, a gradient of 2 and a movement of 3 give 10 + 1 + 2 *
// 3 = 17.
float GameCamera::GetDesiredPosition(float original, float gradient, float offset,
                                     CameraLocConstrainType constrainType) const {
    const host::Vec3 moved = target->Position() - originalTargetPosition;
    float distance = 0;
    switch (constrainType) {
        case CameraLocConstrainType::TargetX: distance = moved.x; break;
        case CameraLocConstrainType::TargetZ: distance = moved.z; break;
        case CameraLocConstrainType::TargetHeight: distance = moved.y; break;
        case CameraLocConstrainType::TargetAcrossScreen: distance = -PositionRelativeToCamera(moved).z; break;
        case CameraLocConstrainType::TargetIntoScreen: distance = -PositionRelativeToCamera(moved).x; break;
        // Reached only by rotations that look at the target, since positions with this choice go
        // to TrackTarget2D.
        case CameraLocConstrainType::SideScrolling: break;
    }
    return original + offset + gradient * distance;
}

// Outside the free zone, the camera goes just far enough to put the target on the zone's edge.
// With the camera at 0, a freedom of 2 and no offset, a target at 5 gives 3 and one at -5 gives
// -3.
float GameCamera::TrackTarget2D(int axis, float freedom, float offset) const {
    const float own = GetObject().Position()[axis];
    const float targets = target->Position()[axis];
    if (targets < own - freedom) return targets + freedom + offset;
    if (targets > own + freedom) return targets - freedom + offset;
    return desiredPosition[axis] + offset;
}

void GameCamera::SetFocalPoint() {
    if (!focalPointIsTarget) return;
    // Measures depth along the line of sight, not the straight distance: a target 3 ahead and 4 to
    // the side gives 3, not 5. One behind the camera would come out negative and gives 0.
    focalDistance = std::max(glm::dot(GetObject().Forward(), target->Position() - GetObject().Position()), 0.f);
}

}  // namespace PW
