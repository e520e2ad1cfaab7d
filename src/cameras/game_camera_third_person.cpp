/*
 * Orbits a target at a spin, a pitch and a distance that are recomputed every late frame. Input
 * and the target's movement change the target angles, the actual angles follow them with
 * smoothing, and the object is then placed behind the focal point and pulled in front of walls.
 * The snapping methods bring both pairs of angles together and drop what the smoothing remembers.
 * A look-at override or an automatic move takes over the actual angles while it lasts, and both
 * finish by writing the target angles so that the view does not jump back.
 */
#include "cameras/game_camera_third_person.h"

#include "cameras/main_camera.h"
#include "characters/player.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/state_handler.h"
#include "host/objects/fields.h"
#include "host/physics3d/physics3d.h"
#include "interaction/player_input.h"

namespace PW {
namespace {

// The result is not normalised and is zero for a vertical direction. GetSpinAngle needs only the
// sign of its z.
host::Vec3 RightOf(host::Vec3 direction) { return glm::cross(host::Axis::up, direction); }

/// How many physics steps this frame is worth: the unit that input and velocity are tuned in.
float StepsThisFrame() { return host::Time::Delta() / host::Time::fixedStep; }

// A speed of 0 or less switches the smoothing off and goes straight to the target value.
float Follow(LerpUtils::FloatLerp& lerp, float current, float target, float speed) {
    return speed > 0 ? lerp.Update(current, target, speed) : target;
}

}  // namespace

void GameCameraThirdPerson::RegionInfluence::Describe(host::Type<RegionInfluence>& type) {
    PW_FIELDS(type, heightOffset, distance);
    type.About("The height and distance of the third-person camera at one end or the middle of its tilt.")
        .About("heightOffset", "how high above the target it looks, in scene units")
        .About("distance", "how far it stays from the point it looks at, in scene units");
}

void GameCameraThirdPerson::Describe(host::Type<GameCameraThirdPerson>& type) {
    type.About("A camera pose that orbits its target, turned and tilted by the player.");
    type.Base<_Camera>();
    PW_FIELDS(type, spinAxis, pitchAxis, requireLockedCursor, allowCutsceneControl, allowConversationControl,
              inputInfluence, maxInput, inputSmoothing, initialDirection, intialDirectionAngles, initialOnSwitch);
    PW_FIELDS(type, topRegion, midRegion, bottomRegion, heightOffsetCurve, heightOffset, normalDistance,
              fastDistanceFactor, distanceAcceleration, distanceInfluenceAcceleration);
    PW_FIELDS(type, targetMovementInfluencesSpin, targetSpinAcceleration, targetSpinInfluence, targetSpinDelay,
              targetMovementInfluencesPitch, targetPitchInfluence, targetPitchRestAngle, heightChangeInfluenceLimit);
    PW_FIELDS(type, minPitch, maxPitch, pitchAcceleration, doLimitSpin, minSpin, maxSpin, spinLimitOffset,
              spinAcceleration, edgeCurvature, edgeCurve);
    PW_FIELDS(type, detectCollisions, collisionLayerMask, minimumDistance, wallSeparator, maxRaycastDistance,
              horizontalOffset, lookAtCurve, zoomMethod, zoomAxis, zoomSpeed, zoomLimit, focalPointIsTarget,
              gizmoColor);
    // The lambdas supply arguments that a plain member pointer would demand from the caller: the
    // default distance for SnapBehindTarget, and a transition time of 0, which makes the look-at a
    // cut.
    type.Operation("SetTarget", &GameCameraThirdPerson::SetTarget)
        .Operation("SnapAngle", &GameCameraThirdPerson::SnapAngle)
        .Operation("SnapBehindTarget", [](GameCameraThirdPerson& self) { self.SnapBehindTarget(); })
        .Operation("SnapToOwnCameraAngle", &GameCameraThirdPerson::SnapToOwnCameraAngle)
        .Operation("SnapToCurrentCamera", &GameCameraThirdPerson::SnapToCurrentCamera)
        .Operation("SnapToCurrentCameraSpin", &GameCameraThirdPerson::SnapToCurrentCameraSpin)
        .Operation("SetLookAtOverride",
                   [](GameCameraThirdPerson& self, host::Object* lookAt) { self.SetLookAtOverride(lookAt, 0); })
        .Operation("ClearLookAtOverride", &GameCameraThirdPerson::ClearLookAtOverride);
    type.About("spinAxis", "the input that spins it round the target")
        .About("pitchAxis", "the input that tilts it up and down")
        .About("requireLockedCursor", "the input turns it only while the cursor is locked")
        .About("allowCutsceneControl", "the input turns it during cutscenes too")
        .About("allowConversationControl", "the input turns it while a conversation's options show")
        .About("inputInfluence", "how far the input turns it, for spin and pitch")
        .About("maxInput", "the most input taken in one step, for spin and pitch")
        .About("inputSmoothing", "how much the input is smoothed, for spin and pitch")
        .About("initialDirection",
               "where it starts: behind the target, as the previous camera was turned or placed, at "
               "intialDirectionAngles (SetAngles), or as it is")
        .About("intialDirectionAngles", "the spin and pitch it starts at, in degrees")
        .About("initialOnSwitch", "it goes back to its initial direction each time it becomes active")
        .About("topRegion", "its height and distance when tilted fully down onto the target")
        .About("midRegion", "its height and distance when level")
        .About("bottomRegion", "its height and distance when tilted fully up")
        .About("heightOffsetCurve", "how its height and distance pass between the regions as it tilts")
        .About("heightOffset", "how far above the target it aims, in scene units")
        .About("normalDistance", "its distance from the target, in scene units")
        .About("fastDistanceFactor", "how much farther it draws back while the target moves fast; 0 for none")
        .About("distanceAcceleration", "how fast its distance changes")
        .About("distanceInfluenceAcceleration", "how fast it responds to the target's change of speed")
        .About("targetMovementInfluencesSpin", "it drifts round behind a moving target")
        .About("targetSpinAcceleration", "how fast that drift goes")
        .About("targetSpinInfluence", "how strongly the target's sideways movement spins it")
        .About("targetSpinDelay", "seconds without input before it drifts behind the target")
        .About("targetMovementInfluencesPitch", "it tilts back to targetPitchRestAngle while the target moves")
        .About("targetPitchInfluence", "how fast it tilts back")
        .About("targetPitchRestAngle", "the pitch it tilts back to, in degrees")
        .About("heightChangeInfluenceLimit", "the most that the target's climbing and falling tilts it, in degrees")
        .About("minPitch", "the least pitch, in degrees; negative looks up")
        .About("maxPitch", "the greatest pitch, in degrees; positive looks down")
        .About("pitchAcceleration", "how fast its pitch follows the input")
        .About("doLimitSpin", "its spin stays between minSpin and maxSpin")
        .About("minSpin", "the least spin, in degrees")
        .About("maxSpin", "the greatest spin, in degrees")
        .About("spinLimitOffset", "kept for older files; nothing reads it")
        .About("spinAcceleration", "how fast its spin follows the input")
        .About("edgeCurvature",
               "how much of the spin range has its pitch range narrowed towards the spin limits, from 0 to 1")
        .About("edgeCurve", "how the pitch range narrows towards the spin limits")
        .About("detectCollisions", "it comes in front of walls between it and the target")
        .About("collisionLayerMask", "the layers that count as walls")
        .About("minimumDistance", "the nearest it comes to the target when a wall is in the way, in scene units")
        .About("wallSeparator", "how far it stays in front of a wall, in scene units")
        .About("maxRaycastDistance", "how far behind the target it looks for walls, in scene units")
        .About("horizontalOffset", "shifts it to one side of the target, in scene units")
        .About("lookAtCurve", "the curve of a turn to look at something, as actions ask")
        .About("zoomMethod", "whether an input changes its distance, its field of view, or nothing")
        .About("zoomAxis", "the input that zooms it")
        .About("zoomSpeed", "how fast it zooms")
        .About("zoomLimit", "the nearest zoom, as a part of its normal distance")
        .About("focalPointIsTarget", "its focal distance is the distance to its target")
        .About("gizmoColor", "kept for editing tools; the game does not read it");
}

void GameCameraThirdPerson::OnEnable() {
    _Camera::OnEnable();
    EventManager::OnSetPlayer().Subscribe(this, &GameCameraThirdPerson::OnSetPlayer);
    EventManager::OnSwitchCamera().Subscribe(this, &GameCameraThirdPerson::OnSwitchCamera);
    EventManager::OnOccupyPlayerStart().Subscribe(this, &GameCameraThirdPerson::OnOccupyPlayerStart);
}

void GameCameraThirdPerson::OnDisable() {
    _Camera::OnDisable();
    EventManager::OnSetPlayer().UnsubscribeAll(this);
    EventManager::OnSwitchCamera().UnsubscribeAll(this);
    EventManager::OnOccupyPlayerStart().UnsubscribeAll(this);
}

void GameCameraThirdPerson::OnStart() {
    _Camera::OnStart();
    if (const auto camera = Camera()) {
        // Zooming by field of view scales this value, so it has to be read before any zoom has
        // changed the lens.
        originalFOV = camera->fieldOfView;
        if (&camera->GetObject() == &GetObject() && horizontalOffset != 0) {
            PWDebug::LogWarning(fmt::format("Camera '{}' shares a GameObject with its Camera component - the Camera "
                                            "component should be a child of the Third-person Camera object",
                                            Name()),
                                this);
        }
    } else {
        PWDebug::LogWarning(fmt::format("Camera '{}' has no camera component!", Name()), this);
    }
    // The player may have been set before this camera subscribed, so the current one is taken
    // here. This also sets the initial direction.
    OnSetPlayer(KickStarter::player());
}

void GameCameraThirdPerson::OnSetPlayer(Player* newPlayer) {
    player = newPlayer;
    // The target has to be in place first, because the initial direction may depend on which way
    // it faces.
    if (newPlayer && targetIsPlayer) SetTarget(&newPlayer->GetObject());
    SetInitialDirection();
}

void GameCameraThirdPerson::OnSwitchCamera(_Camera* /*oldCamera*/, _Camera* newCamera, float /*transitionTime*/) {
    if (newCamera == this && initialOnSwitch) SetInitialDirection();
}

// The player has just been placed elsewhere, so the view settles there at once, at its present
// target angles, instead of gliding over.
void GameCameraThirdPerson::OnOccupyPlayerStart(Player* /*newPlayer*/, PlayerStart* /*playerStart*/) { SnapAngle(); }

void GameCameraThirdPerson::SetTarget(host::Object* newTarget) {
    SwitchTarget(newTarget);
    // Otherwise the gap between the old target and the new one would count as movement in
    // CalculateTargetVelocity.
    lastTargetPoint = TargetPoint();
}

// Without a target the camera goes on orbiting the last point it knew.
host::Vec3 GameCameraThirdPerson::TargetPoint() const { return target ? target->Position() : lastTargetPoint; }

host::Vec3 GameCameraThirdPerson::FocalPosition() const {
    return TargetPoint() + host::Axis::up * (pivotHeightOffset + heightOffset);
}

// Angles

float GameCameraThirdPerson::GetSpinAngle(host::Vec3 direction, host::Vec3 right) const {
    // The angle to forward has no sign, so the right vector tells the two sides apart: facing +x
    // gives 90 and facing -x gives -90.
    float angle = host::Angle(direction * host::Vec3(1, 0, 1), host::Axis::forward);
    if (right.z > 0) angle = -angle;
    if (!doLimitSpin) return angle;

    const host::Vec2 limits = OffsetSpinLimits();
    // The limits may lie outside -180 to 180, so the same heading is tried a full turn either way.
    // With limits of 100 and 260, an angle of -120 is taken as 240. If no candidate fits, the
    // plain angle is clamped.
    for (const float candidate : {angle, angle + 360, angle - 360}) {
        if (candidate > limits.x && candidate < limits.y) return candidate;
    }
    return host::Clamp(angle, limits.x, limits.y);
}

// Measures how far the direction rises above level: 0 when level, 90 when straight up. A camera
// placed along that direction looks down by the same angle, which is why SnapToDirection passes
// its view direction negated.
float GameCameraThirdPerson::GetPitchAngle(host::Vec3 direction) const {
    return host::Clamp(90 - host::Angle(direction, host::Axis::up), minPitch, maxPitch);
}

// Here the forward vector is the view itself, so the sign is the other way round: a view 30
// degrees below level is 120 from up and gives 30.
float GameCameraThirdPerson::GetPitchAngle(const host::Object& transform) const {
    return host::Clamp(host::Angle(transform.Forward(), host::Axis::up) - 90, minPitch, maxPitch);
}

host::Vec2 GameCameraThirdPerson::GenerateTargetAngles(const host::Object& transform) const {
    return {GetSpinAngle(transform.Forward(), transform.Right()), GetPitchAngle(transform)};
}

float GameCameraThirdPerson::TargetOwnSpin() const {
    return target ? GetSpinAngle(TargetForward(), RightOf(TargetForward())) : 0;
}

// Both angles are changed in place. The pitch comes first here, whereas SnapTo and the angle
// vectors put the spin first.
void GameCameraThirdPerson::ClampAngles(float& pitch, float& spin) const {
    pitch = host::Clamp(pitch, minPitch, maxPitch);
    if (!doLimitSpin) return;
    const host::Vec2 limits = OffsetSpinLimits();
    spin = host::Clamp(spin, limits.x, limits.y);

    // Towards either limit of the spin the pitch range narrows, which rounds the corners of what is allowed.
    const float edgeWidth = host::Clamp01(edgeCurvature) * (limits.y - limits.x) / 2;
    const float toLow = spin - limits.x;
    const float toHigh = limits.y - spin;
    // Away from the edges nothing narrows. With a curvature of 0 the width is 0 and this also
    // returns, which keeps the division below from having a zero divisor.
    if (std::min(toLow, toHigh) >= edgeWidth) return;
    // With spin limits of -90 and 90 and a curvature of 0.5 the edge is 45 wide, so a spin of 60
    // evaluates the curve at 1 - 30 / 45, about 0.33. If the curve gives 0.4 there, a pitch range
    // of -40 to 60 shrinks towards its middle, 10, and becomes -20 to 40.
    const float narrowing = host::Clamp01(edgeCurve.Evaluate(1 - std::min(toLow, toHigh) / edgeWidth));
    const float midPitch = (minPitch + maxPitch) / 2;
    const float allowed =
        host::Clamp(pitch, host::Lerp(minPitch, midPitch, narrowing), host::Lerp(maxPitch, midPitch, narrowing));
    // The pitch taken away is turned into spin away from the nearer limit, so the view slides
    // round the corner instead of sticking in it.
    const float pulledIn = std::abs(pitch - allowed);
    pitch = allowed;
    spin = host::Clamp(spin + (toLow < toHigh ? pulledIn : -pulledIn), limits.x, limits.y);
}

// Snapping

void GameCameraThirdPerson::SetInitialDirection() {
    // Each of these ends in SnapAngle, so no smoothing or automatic move from before survives.
    // None keeps the present target angles.
    switch (initialDirection) {
        case InitialDirection::BehindTarget: return SnapBehindTarget();
        case InitialDirection::PreviousCameraSpin: return SnapToCurrentCameraSpin();
        case InitialDirection::PreviousCameraDirection: return SnapToCurrentCamera(false);
        case InitialDirection::PreviousCameraRelativePosition: return SnapToCurrentCamera(true);
        case InitialDirection::SetAngles: return SnapTo(intialDirectionAngles.x, intialDirectionAngles.y);
        case InitialDirection::None: return SnapAngle();
    }
}

void GameCameraThirdPerson::SnapAngle() {
    autoMoveSpeed = 0;
    actualSpinAngle = targetSpinAngle;
    actualPitchAngle = targetPitchAngle;
    for (auto* lerp : {&spinLerp, &pitchLerp, &distanceLerp, &distanceInfluenceLerp}) lerp->Reset();
    targetVelocityLerp.Reset();
    // Has to run before actualDistance is set, because it recomputes normalDistance from the
    // target pitch.
    CalculatePitchInfluence(true);
    distanceInfluence = 0;
    actualDistance = normalDistance;
    targetVelocity = {};
    // Forgets how far the target has moved since the last frame, so a teleport does not turn into
    // velocity.
    lastTargetPoint = TargetPoint();
    heightChangeInfluence = 0;
}

void GameCameraThirdPerson::SnapTo(float spin, float pitch) {
    // Comes before the angles are stored: clearing an override copies the actual angles into the
    // target angles and would overwrite the new ones.
    ClearLookAtOverride(0);
    ClampAngles(pitch, spin);
    targetSpinAngle = spin;
    targetPitchAngle = pitch;
    SnapAngle();
}

void GameCameraThirdPerson::SnapBehindTarget(float newDistance) {
    SnapTo(TargetOwnSpin(), 0);
    // Can only bring the camera nearer than its normal distance. CalculateDistance then eases it
    // back out.
    if (newDistance > 0) actualDistance = std::min(actualDistance, newDistance);
}

void GameCameraThirdPerson::SnapToCurrentCamera(bool fromRelativePosition) {
    const auto view = KickStarter::CameraMainTransform();
    if (!view) return SnapAngle();
    // From the relative position, the spin is the one that makes this camera look from the old
    // view's side of the focal point. The pitch comes from the old view's own tilt in both cases.
    const host::Vec3 direction = fromRelativePosition ? FocalPosition() - view->Position() : view->Forward();
    SnapTo(GetSpinAngle(direction, fromRelativePosition ? RightOf(direction) : view->Right()), GetPitchAngle(*view));
}

void GameCameraThirdPerson::SnapToCurrentCameraSpin(float newPitchAngle) {
    const auto view = KickStarter::CameraMainTransform();
    // Without a main camera the spin stays as it was and only the pitch changes.
    SnapTo(view ? GenerateTargetAngles(*view).x : targetSpinAngle, newPitchAngle);
}

void GameCameraThirdPerson::SnapToOwnCameraAngle() {
    const host::Vec2 angles = GenerateTargetAngles(CameraTransform());
    SnapTo(angles.x, angles.y);
}

void GameCameraThirdPerson::SnapToDirection(host::Vec3 forward, host::Vec3 right) {
    SnapTo(GetSpinAngle(forward, right), GetPitchAngle(-forward));
}

void GameCameraThirdPerson::SnapToRotation(float newSpinAngle, float newPitchAngle, bool spinIsRelativeToTarget) {
    SnapTo(newSpinAngle + (spinIsRelativeToTarget ? TargetOwnSpin() : 0), newPitchAngle);
}

void GameCameraThirdPerson::BeginAutoMove(float speed, host::Vec2 targetAngles, bool relativeToTarget) {
    if (speed <= 0) return SnapToRotation(targetAngles.x, targetAngles.y, relativeToTarget);
    if (relativeToTarget) targetAngles.x += TargetOwnSpin();
    // Takes the shorter way round by letting the goal pass 360: from 350 to 10 the difference is
    // 20, so it moves to 370 and not back through 180.
    targetAngles.x = actualSpinAngle + host::DeltaAngle(actualSpinAngle, targetAngles.x);
    autoMoveTargetAngles = targetAngles;
    autoMoveSpeed = speed;
    autoMoveSpinLerp.Reset();
    autoMovePitchLerp.Reset();
}

// Looking at something else

void GameCameraThirdPerson::SetLookAtOverride(host::Object* newOverride, float transitionTime) {
    if (!newOverride) return PWDebug::LogWarning("No LookAt transform set!", this);
    // The sign of the transition time tells the phase: positive while the override fades in,
    // negative while it fades out, 0 when it holds fully. Asking again for the same object changes
    // nothing unless it is fading out, in which case it fades in anew.
    const bool isBeingCleared = lookAtTransitionTime < 0;
    if (newOverride == lookAtOverride && !isBeingCleared) return;
    lookAtOverride = newOverride;
    lookAtInfluence = 0;
    lookAtTransitionTime = lookAtTransitionTotalTime = std::max(transitionTime, 0.f);
}

void GameCameraThirdPerson::ClearLookAtOverride(float transitionTime) {
    if (!lookAtOverride) return;
    // The view is released from where the override has turned it, so the player carries on from
    // there and not from the angles held before.
    targetSpinAngle = actualSpinAngle;
    targetPitchAngle = actualPitchAngle;
    lookAtTransitionTotalTime = std::max(transitionTime, 0.f);
    lookAtTransitionTime = -lookAtTransitionTotalTime;
    if (transitionTime > 0) return;
    lookAtOverride = nullptr;
    // Turns the object back to the focal point at once, without waiting for the next frame.
    UpdateRotation(0);
}

float GameCameraThirdPerson::GetOverrideInfluence() {
    if (!lookAtOverride) return 0;
    // This also guards the division below: a total time of 0 goes with a transition time of 0.
    if (lookAtTransitionTime == 0) return 1;

    const bool isClearing = lookAtTransitionTime < 0;
    // Moves the transition on by one frame, so this must be called once a frame; OnLateFrame keeps
    // the result in lookAtInfluence.
    lookAtTransitionTime = host::MoveTowards(lookAtTransitionTime, 0.f, host::Time::Delta());
    if (lookAtTransitionTime == 0 && isClearing) lookAtOverride = nullptr;
    // With 0.5 of 2 seconds left the curve is read at 0.25. The value is the share of the
    // transition still to come, hence the inversion while fading in.
    const float remaining = lookAtCurve.Evaluate(std::abs(lookAtTransitionTime) / lookAtTransitionTotalTime);
    return isClearing ? remaining : 1 - remaining;
}

void GameCameraThirdPerson::AddOverrideInfluence(float influence) {
    if (!lookAtOverride) return;
    const host::Vec3 direction = lookAtOverride->Position() - FocalPosition();
    // Starts from the target angles and not the actual ones, so the blend does not build on its
    // own result. UpdateActualAngles leaves these values alone while there is an override.
    actualSpinAngle = host::LerpAngle(targetSpinAngle, GetSpinAngle(direction, RightOf(direction)), influence);
    actualPitchAngle = host::Lerp(targetPitchAngle, GetPitchAngle(direction), influence);
}

// The frame

void GameCameraThirdPerson::OnLateFrame() {
    // The order of the steps matters. The velocity feeds both the drift and the distance, all
    // changes to the target angles precede UpdateActualAngles, and the position has to be known
    // before the rotation is aimed from it.
    lookAtInfluence = GetOverrideInfluence();
    host::Vec2 input{0};
    // An inactive camera still follows its target but takes no input, so it is in place when
    // switched to. With no main camera, input is taken regardless.
    if (IsActive() || !KickStarter::mainCamera()) {
        UpdateZoom();
        // Input fades as the override takes hold: an influence of 0.25 leaves three quarters of
        // it.
        input = FrameInput() * (1 - lookAtInfluence);
    }
    AddOverrideInfluence(lookAtInfluence);
    CalculateTargetVelocity();
    AddTargetInfluence(input);
    CalculateDistance();
    AddInputInfluence(input);
    CalculatePitchInfluence(false);
    UpdateActualAngles();
    UpdatePosition();
    UpdateRotation(lookAtInfluence);
}

bool GameCameraThirdPerson::AcceptsInput() const {
    const auto stateHandler = KickStarter::stateHandler();
    // Callers use the player input without a check of their own once this has returned true.
    if (!stateHandler || !KickStarter::playerInput()) return false;
    const GameState state = stateHandler->gameState();
    return state == GameState::Normal || (state == GameState::Cutscene && allowCutsceneControl) ||
           (state == GameState::DialogOptions && allowConversationControl);
}

host::Vec2 GameCameraThirdPerson::FrameInput() {
    const auto input = KickStarter::playerInput();
    if (!AcceptsInput() || (requireLockedCursor && !input->IsCursorLocked())) return {};

    host::Vec2 movement{0};
    if (!isDragControlled) {
        movement = {input->InputGetAxis(spinAxis), input->InputGetAxis(pitchAxis)};
    } else if (input->GetDragState() == DragState::_Camera) {
        // Dragging with a free cursor is scaled down, so a drag of 250 counts as 0.5.
        movement = input->IsCursorLocked() ? input->GetFreeAim() : input->GetDragVector() / 500.f;
    }
    for (const int axis : {0, 1}) {
        // The limit is per physics step, so a frame worth half a step admits half of maxInput.
        // This keeps a sudden jump of the input from whipping the view round.
        const float most = maxInput[axis] * StepsThisFrame();
        // A smoothing of 0 or less takes the whole input at once.
        const float share = inputSmoothing[axis] > 0 ? StepsThisFrame() * inputSmoothing[axis] : 1;
        lastFrameInput[axis] = host::Lerp(lastFrameInput[axis], host::Clamp(movement[axis], -most, most), share);
    }
    return lastFrameInput * inputInfluence;
}

void GameCameraThirdPerson::UpdateZoom() {
    if (!AcceptsInput()) return;
    const auto input = KickStarter::playerInput();
    if (zoomMethod == ZoomMethod::AxisControlsDistance) {
        zoomAmount -= input->InputGetAxis(zoomAxis) * zoomSpeed * host::Time::Delta();
        // 1 is the full distance and zoomLimit the nearest, so zoomLimit must not exceed 1.
        zoomAmount = host::Clamp(zoomAmount, zoomLimit, 1.f);
    } else if (const auto camera = Camera(); camera && zoomMethod == ZoomMethod::ButtonControlsFOV) {
        // Scales the field of view recorded in OnStart and not the current one, which would shrink
        // further each frame. With 60 and a limit of 0.5, holding the button leads to 30.
        const float wanted = originalFOV * (input->InputGetButton(zoomAxis) ? zoomLimit : 1);
        camera->fieldOfView = zoomLerp.Update(camera->fieldOfView, wanted, zoomSpeed);
    }
}

void GameCameraThirdPerson::CalculateTargetVelocity() {
    // In a pause the last velocity stands, since there would be no time to divide by.
    if (!target || host::Time::Delta() <= 0) return;
    // A move of 0.1 in a frame worth 2 steps gives 0.1 / 2 / 50 = 0.001. The factors in
    // CalculateDistance and UpdateActualAngles are tuned to values this small.
    const host::Vec3 velocity = (TargetPoint() - lastTargetPoint) / StepsThisFrame() / 50.f;
    targetVelocity = targetVelocityLerp.Update(targetVelocity, velocity, targetSpinAcceleration);
    lastTargetPoint = TargetPoint();
}

void GameCameraThirdPerson::AddTargetInfluence(host::Vec2 input) {
    const float deltaTime = host::Time::Delta();
    const auto stateHandler = KickStarter::stateHandler();
    if (deltaTime <= 0 || lookAtOverride || (stateHandler && stateHandler->IsInCutscene())) return;

    // Smoothed input dies away without ever quite reaching zero.
    if (std::abs(input.x) > 1e-4f) {
        // Only spin input restarts the delay, but the delay holds back both the spin drift and the
        // return of the pitch.
        targetSpinTimer = targetSpinDelay;
    } else if (targetSpinTimer > 0) {
        targetSpinTimer -= deltaTime;
    } else {
        if (targetMovementInfluencesSpin) {
            // Only movement across the view counts: a target walking straight away from the camera
            // or towards it does not spin it.
            targetSpinAngle += glm::dot(GetObject().Right(), targetVelocity) * targetSpinInfluence * 20 / deltaTime;
        }
        if (targetMovementInfluencesPitch) {
            targetPitchAngle = host::Lerp(targetPitchAngle, targetPitchRestAngle, targetPitchInfluence * deltaTime);
        }
    }
}

void GameCameraThirdPerson::CalculateDistance() {
    // Compares squares to save a root. A velocity of 0.001 gives about 0.42, and from about
    // 0.00155 on the factor is 1.
    const float speedFactor = std::min(1.f, host::SqrLength(targetVelocity) / 2.4e-6f);
    distanceInfluence = distanceInfluenceLerp.Update(distanceInfluence, speedFactor, distanceInfluenceAcceleration);
    // The fast factor replaces the zoom as the influence grows: a zoom of 1, a factor of 1.5 and
    // an influence of 0.42 give 1.21.
    const float factor =
        fastDistanceFactor > 0 ? host::Lerp(zoomAmount, fastDistanceFactor, distanceInfluence) : zoomAmount;
    // Eases from the distance that a wall may have shortened in the last frame, so the camera
    // draws back gradually once the wall is gone.
    actualDistance = distanceLerp.Update(actualDistance, normalDistance * factor, distanceAcceleration);
    if (focalPointIsTarget) focalDistance = actualDistance;
}

void GameCameraThirdPerson::AddInputInfluence(host::Vec2 input) {
    // Turning back from the upper spin limit should not tip the view up or down as well. The matching
    // rule at the lower limit scales by 1 - clamp01(10 r - 9) with r below -0.9, which is always 1.
    if (const float upper = OffsetSpinLimits().y; doLimitSpin && upper != 0 && input.x < 0) {
        // The input fades over the last tenth before the limit: with a limit of 90, a spin of 85.5
        // gives 0.95 and halves the pitch input.
        const float nearness = targetSpinAngle / upper;
        if (nearness > 0.9f) input.y *= 1 - host::Clamp01(10 * nearness - 9);
    }
    targetSpinAngle += input.x;
    // Negative input raises the pitch, so maxPitch lies ahead of it. Movement slows over the last
    // tenth: at 57 of 60 half the input is left. A limit of 0 has no such tenth, and there
    // ClampAngles alone stops the pitch.
    const float limitAhead = input.y < 0 ? maxPitch : minPitch;
    const float nearness = limitAhead != 0 ? targetPitchAngle / limitAhead : 0;
    targetPitchAngle -= input.y * (1 - host::Clamp01((nearness - 0.9f) * 10));
    ClampAngles(targetPitchAngle, targetSpinAngle);
}

void GameCameraThirdPerson::CalculatePitchInfluence(bool isInstant) {
    float level = 0;
    // A fixed pitch has no range to divide by and uses the middle region.
    if (minPitch != maxPitch) {
        // Maps the pitch to the curve's input: maxPitch gives 1, the middle 0 and minPitch -1.
        level = heightOffsetCurve.Evaluate(((maxPitch - targetPitchAngle) / (minPitch - maxPitch) + 0.5f) * 2);
    }
    // The sign of the level picks the region and its size the share: at 0.5, a middle distance of
    // 4 and a top distance of 6 give 5.
    const RegionInfluence& outer = level > 0 ? topRegion : bottomRegion;
    const float share = isInstant ? 1 : host::Time::Delta() * 10;
    pivotHeightOffset =
        host::Lerp(pivotHeightOffset, host::Lerp(midRegion.heightOffset, outer.heightOffset, std::abs(level)), share);
    // normalDistance is a result here as much as a setting: a value assigned from outside is drawn
    // back to what the regions ask for.
    normalDistance = host::Lerp(normalDistance, host::Lerp(midRegion.distance, outer.distance, std::abs(level)), share);
}

void GameCameraThirdPerson::UpdateAutoMove() {
    // The target angles move along with the actual ones, so ordinary following has nothing to
    // catch up on when the move ends.
    targetSpinAngle = actualSpinAngle = autoMoveSpinLerp.Update(actualSpinAngle, autoMoveTargetAngles.x, autoMoveSpeed);
    targetPitchAngle = actualPitchAngle =
        autoMovePitchLerp.Update(actualPitchAngle, autoMoveTargetAngles.y, autoMoveSpeed);
    // The move ends only when both angles have arrived. The ordinary smoothing is then reset, as
    // its state dates from before the move.
    if (autoMoveSpinLerp.IsRunning() || autoMovePitchLerp.IsRunning()) return;
    autoMoveSpeed = 0;
    spinLerp.Reset();
    pitchLerp.Reset();
}

void GameCameraThirdPerson::UpdateActualAngles() {
    // An automatic move takes precedence over a look-at override as well.
    if (IsAutoMoving()) return UpdateAutoMove();
    if (lookAtOverride) return;

    // A climbing target tilts the view up and a falling one tilts it down: a vertical velocity of
    // 0.0001 asks for -2 degrees.
    heightChangeInfluence = host::Lerp(heightChangeInfluence, -20000 * targetVelocity.y, host::Time::Delta() * 5);
    heightChangeInfluence = host::Clamp(heightChangeInfluence, -heightChangeInfluenceLimit, heightChangeInfluenceLimit);
    actualSpinAngle = Follow(spinLerp, actualSpinAngle, targetSpinAngle, spinAcceleration);
    // The influence is added to the actual pitch only. Added to the target pitch it would pile up
    // frame after frame.
    actualPitchAngle = Follow(pitchLerp, actualPitchAngle, targetPitchAngle + heightChangeInfluence, pitchAcceleration);
    // The target angles are within limits already, but the height influence can push the pitch
    // beyond them.
    ClampAngles(actualPitchAngle, actualSpinAngle);
}

std::optional<float> GameCameraThirdPerson::DistanceToWall(host::Vec3 direction, float length) const {
    constexpr float cameraRadius = 0.2f;
    // A sphere and not a ray, so that the view also keeps clear of walls it would only brush past.
    const auto hit = host::Physics3D::SphereCast({FocalPosition(), direction}, cameraRadius, length, collisionLayerMask,
                                                 host::Triggers::Ignore);
    if (!hit) return std::nullopt;
    // The minimum distance wins even where the wall is nearer than that.
    return std::max(hit.distance - wallSeparator, minimumDistance);
}

void GameCameraThirdPerson::UpdatePosition() {
    const host::Quat rotation = host::FromEuler({actualPitchAngle, actualSpinAngle, 0});
    const host::Vec3 forward = rotation * host::Axis::forward;
    if (detectCollisions) {
        const auto wall = DistanceToWall(-forward, maxRaycastDistance);
        if (!wall && targetIsPlayer && player) player->Show();
        // With no wall found the distance is still held to the length searched, since nothing is
        // known of what lies beyond. The shortened value is kept as the start for the next frame's
        // easing.
        actualDistance = std::min(actualDistance, wall.value_or(maxRaycastDistance));
    }
    GetObject().SetPosition(FocalPosition() - forward * actualDistance);
    GetObject().SetRotation(rotation);
    // A lens on this same object cannot be shifted separately, so the offset is left out there.
    if (horizontalOffset != 0 && &CameraTransform() != &GetObject()) OffsetEngineCamera(rotation);
}

void GameCameraThirdPerson::OffsetEngineCamera(host::Quat rotation) {
    const host::Vec3 offset(horizontalOffset, 0, 0);
    // Set afresh each frame, which also undoes the last frame's pull away from a wall.
    CameraTransform().SetLocalPosition(offset);
    if (!detectCollisions) return;
    // The sideways place needs a check of its own, because the first cast ran straight back from
    // the focal point and saw nothing to the side.
    const host::Vec3 reach = GetObject().Position() + rotation * offset - FocalPosition();
    if (const auto wall = DistanceToWall(host::Normalized(reach), glm::length(reach))) {
        CameraTransform().SetPosition(FocalPosition() + host::Normalized(reach) * *wall);
    }
}

void GameCameraThirdPerson::UpdateRotation(float influence) {
    const host::Vec3 position = GetObject().Position();
    // With a negative normal distance the camera stands beyond the focal point. The sign then
    // keeps it facing along its angles instead of turning round.
    host::Vec3 forward = host::Normalized(FocalPosition() - position) * host::Sign(normalDistance);
    if (lookAtOverride) {
        forward = host::Lerp(forward, host::Normalized(lookAtOverride->Position() - position), influence);
    }
    // A direction without length, as when the camera sits on the focal point, gives nothing to
    // look along, so the former rotation stays.
    if (host::SqrLength(forward) > 0) GetObject().SetRotation(host::LookRotation(forward));
}

}  // namespace PW
