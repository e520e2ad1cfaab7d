/*
 * Follows a target by changing a two-axis offset, not by turning the camera. An orthographic
 * camera is moved by that offset from its recorded position, while a perspective one stays in
 * place and has its vanishing point shifted. Frame updates ease the offset and instant moves set
 * it outright, but both work out the goal in SetDesired and apply it in SetProjection. The offset
 * lasts between frames and is also the middle of the free zone. Limits can be derived from a
 * background sprite, and are renewed when the orthographic size changes.
 */
#include "cameras/game_camera_2d.h"

#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_game.h"
#include "core/scene_settings.h"
#include "host/objects/fields.h"
#include "host/render/renderer.h"

namespace PW {
namespace {

// Used both to set and to test the top-down rotation, so the two agree.
host::Quat LookingDown() { return host::FromEuler({90, 0, 0}); }

/// The offset that brings a target back to the edge of the free zone; `desired` while it is within it.
float Trail(float targetOffset, float offset, float freedom, float desired) {
    // With an offset of 0 and a freedom of 2, a target at 5 gives 3, one at -5 gives -3, and one
    // at 1 returns `desired` untouched.
    if (targetOffset < offset - freedom) return targetOffset + freedom;
    return targetOffset > offset + freedom ? targetOffset - freedom : desired;
}

}  // namespace

void GameCamera2D::Describe(host::Type<GameCamera2D>& type) {
    type.About("A 2D camera pose that the main camera takes: fixed, or following its target within limits.");
    PW_FIELDS(type.Base<CursorInfluenceCamera>(), lockHorizontal, lockVertical, limitHorizontal, limitVertical,
              constrainHorizontal, constrainVertical, backgroundConstraint, freedom, dampSpeed, directionInfluence,
              afterOffset, doSnapping, unitSnap)
        .Operation("SnapToOffset", &GameCamera2D::SnapToOffset)
        .Operation("SetCorrectRotation", &GameCamera2D::SetCorrectRotation)
        .Operation("ForceRecordOriginalPosition", &GameCamera2D::ForceRecordOriginalPosition);
    type.About("lockHorizontal", "it does not follow its target across")
        .About("lockVertical", "it does not follow its target up and down")
        .About("limitHorizontal", "its sideways offset stays within constrainHorizontal")
        .About("limitVertical", "its upward offset stays within constrainVertical")
        .About("constrainHorizontal", "the least and greatest sideways offset, with limitHorizontal")
        .About("constrainVertical", "the least and greatest upward offset, with limitVertical")
        .About("backgroundConstraint", "a background sprite that sets the limits so that the view stays within it")
        .About("freedom", "how far the target may stray from the middle before it is followed, across and up")
        .About("dampSpeed", "how fast it catches up with its target; 0 or less follows at once")
        .About("directionInfluence", "how far it looks ahead of the way the target faces, across and up")
        .About("afterOffset", "an offset added to the view after following, across and up")
        .About("doSnapping", "its offset moves in steps of unitSnap")
        .About("unitSnap", "the size of those steps; 0 for none");
}

void GameCamera2D::OnWake() {
    // Recorded ahead of the base class's own wake step, unless an earlier call has already done
    // it.
    SetOriginalPosition();
    _Camera::OnWake();
}

// OnDisable drops both subscriptions again, so the two methods have to be kept in step.
void GameCamera2D::OnEnable() {
    _Camera::OnEnable();
    EventManager::OnTeleport().Subscribe(this, &GameCamera2D::OnTeleport);
    EventManager::OnUpdatePlayableScreenArea().Subscribe(this, &GameCamera2D::OnUpdatePlayableScreenArea);
}

void GameCamera2D::OnStart() {
    _Camera::OnStart();
    ResetTarget();
    if (target) MoveCameraInstant();
}

void GameCamera2D::OnDisable() {
    _Camera::OnDisable();
    EventManager::OnTeleport().UnsubscribeAll(this);
    EventManager::OnUpdatePlayableScreenArea().UnsubscribeAll(this);
}

void GameCamera2D::OnTeleport(host::Object* teleported) {
    // The event names the object that was moved, and only this camera's own matters. Its new place
    // becomes the base for the offset; with the old base, the next projection would pull an
    // orthographic camera back.
    if (teleported == &GetObject()) ForceRecordOriginalPosition();
}

// Recording once matters because SetProjection moves this same object. With a base of 0 and an
// offset of 3 it stands at 3; taking that as the new base would put it at 6.
void GameCamera2D::SetOriginalPosition() {
    if (!haveSetOriginalPosition) ForceRecordOriginalPosition();
}

void GameCamera2D::ForceRecordOriginalPosition() {
    originalPosition = GetObject().Position();
    haveSetOriginalPosition = true;
}

void GameCamera2D::_Update() {
    if (!Camera()) return;
    // Another size shows more or less of the background, so the limits are renewed before the
    // camera moves by them.
    if (Camera()->orthographicSize != lastOrthographicSize) UpdateBackgroundConstraint();
    MoveCamera();
}

void GameCamera2D::MoveCamera() {
    if (target != Target()) ResetTarget();
    if (IsFollowing()) {
        SetDesired();
        const auto follow = [&](LerpUtils::FloatLerp& lerp, float& offset, float desired) {
            // Each axis has a lerp of its own, so their easing does not mix. A speed of 0 or less
            // skips it.
            offset = dampSpeed > 0 ? lerp.Update(offset, desired, dampSpeed) : desired;
        };
        if (!lockHorizontal) follow(xLerp, perspectiveOffset.x, desiredOffset.x);
        if (!lockVertical) follow(yLerp, perspectiveOffset.y, desiredOffset.y);
    } else if (!Camera()->orthographic) {
        // A perspective camera that follows nothing falls back to its fixed offset; an
        // orthographic one keeps the offset it had.
        perspectiveOffset = afterOffset;
    }
    SetProjection();
}

void GameCamera2D::MoveCameraInstant() {
    if (!Camera()) return;
    ResetTarget();
    SetOriginalPosition();
    if (IsFollowing()) {
        SetDesired();
        if (!lockHorizontal) perspectiveOffset.x = desiredOffset.x;
        if (!lockVertical) perspectiveOffset.y = desiredOffset.y;
        // The jump ends any easing under way, so both lerps start afresh on the next frame.
        xLerp.Reset();
        yLerp.Reset();
    } else if (!target && Camera()->orthographic) {
        // SetProjection does nothing without a target, so here the limits are applied to the
        // position itself.
        ClampPositionToLimits();
    }
    SetProjection();
}

void GameCamera2D::ClampPositionToLimits() {
    host::Vec3 position = GetObject().Position();
    if (limitHorizontal && !lockHorizontal) position.x = ConstrainAxis(position.x, constrainHorizontal);
    if (limitVertical && !lockVertical) position.y = ConstrainAxis(position.y, constrainVertical);
    GetObject().SetPosition(position);
}

void GameCamera2D::SnapToOffset() {
    perspectiveOffset = afterOffset;
    SetProjection();
}

// Uses the target and the camera unchecked; both callers make sure of a camera and of IsFollowing
// first.
void GameCamera2D::SetDesired() {
    const host::Vec2 targetOffset = GetOffsetForPosition(target->Position());
    for (const int axis : {0, 1}) {
        desiredOffset[axis] = Trail(targetOffset[axis], perspectiveOffset[axis], freedom[axis], desiredOffset[axis]);
    }
    desiredOffset += afterOffset;

    // A 2D character that faces up the screen faces along the camera's forward axis.
    const host::Object& view = GetObject();
    const host::Vec3 facing = TargetForward();
    const host::Vec3 upTheScreen = SceneSettings::IsTopDown() ? view.Up() : view.Forward();
    // Each part has its own weight: a unit vector facing straight right adds directionInfluence.x
    // across and nothing up.
    desiredOffset += host::Vec2(glm::dot(facing, view.Right()), glm::dot(facing, upTheScreen)) * directionInfluence;

    // Comes last, so neither the extra offset nor the lean can carry the view past its limits.
    if (limitHorizontal) desiredOffset.x = ConstrainAxis(desiredOffset.x, constrainHorizontal);
    if (limitVertical) desiredOffset.y = ConstrainAxis(desiredOffset.y, constrainVertical);
}

host::Vec2 GameCamera2D::GetOffsetForPosition(host::Vec3 position) const {
    const host::Object& view = GetObject();
    const bool isTopDown = SceneSettings::IsTopDown();
    if (Camera()->orthographic) {
        if (isTopDown) return {position.x, position.z};
        // The 0 as fourth component leaves out the matrix's translation, so only its rotation and
        // scale apply.
        return host::Vec2(view.LocalToWorld() * host::Vec4(position.x, position.y, -position.z, 0));
    }

    const host::Vec3 toTarget = position - view.Position();
    const host::Vec3 seen =
        isTopDown ? host::Vec3(-toTarget.x, -toTarget.z, toTarget.y) : view.InverseTransformDirection(toTarget);
    // Scaling with depth makes the same sideways distance count for less the farther away the
    // target is.
    const float divisor = (93 - 299 * Camera()->nearClipPlane) * seen.z;
    // A target level with the camera in depth would mean dividing by almost nothing. The present
    // offset is returned instead, which is the middle of the free zone.
    return std::abs(divisor) > 1e-5f ? host::Vec2(seen) / divisor : perspectiveOffset;
}

// Only the returned copy is stepped; the stored offset stays smooth, so slow easing is not
// swallowed by rounding. An offset of 1.3 with steps of 0.5 is 2.6 steps, rounded to 3, which
// gives 1.5. A step of 0 returns early and avoids the division.
host::Vec2 GameCamera2D::GetSnapOffset() const {
    if (!doSnapping || unitSnap == 0) return perspectiveOffset;
    const host::Vec2 steps = perspectiveOffset / unitSnap;
    return host::Vec2(host::Round(steps.x), host::Round(steps.y)) * unitSnap;
}

void GameCamera2D::SetProjection() {
    const auto camera = Camera();
    if (!target || !camera) return;
    const host::Vec2 offset = GetSnapOffset();
    if (camera->orthographic) {
        // Starts from the recorded position, not the present one, so repeated calls do not add up.
        GetObject().SetPosition(originalPosition + GetObject().TransformDirection({offset, 0}));
    } else {
        // Clears the shift of the previous call, so that the new one is made on a plain projection
        // and not on top of it.
        camera->ResetProjectionMatrix();
        camera->SetProjectionMatrix(PWGame::SetVanishingPoint(*camera, offset));
    }
}

void GameCamera2D::UpdateBackgroundConstraint() {
    const auto camera = Camera();
    if (!camera) return;
    // Stored before the early returns below; otherwise _Update would see a changed size and call
    // this again every frame.
    lastOrthographicSize = camera->orthographicSize;
    if (!backgroundConstraint || !camera->orthographic) return;
    if (!(limitHorizontal || limitVertical) || (lockHorizontal && lockVertical)) return;

    // The view is measured in the shape that the main camera will show it in.
    const host::Rect ownRect = camera->rect;
    // The shape is borrowed only for the two measurements and put back right after them.
    if (const auto mainCamera = KickStarter::CameraMain()) camera->rect = mainCamera->rect;
    const host::Vec3 bottomLeft = camera->ViewportToWorldPoint({0, 0, camera->nearClipPlane});
    const host::Vec3 topRight = camera->ViewportToWorldPoint({1, 1, camera->nearClipPlane});
    camera->rect = ownRect;

    const host::Bounds background = backgroundConstraint->WorldBounds();
    // The limits are camera positions, so each edge of the background is moved inwards by the
    // view's reach on that side. A background from -10 to 10 and a view reaching 4 each way give
    // -6 to 6.
    const host::Vec3 least = background.min + (GetObject().Position() - bottomLeft);
    const host::Vec3 greatest = background.max - (topRight - GetObject().Position());
    if (limitHorizontal) constrainHorizontal = {least.x, greatest.x};
    if (limitVertical) constrainVertical = {least.y, greatest.y};
    // Applies the new limits at once. It does not lead back here, so there is no loop.
    MoveCameraInstant();
}

void GameCamera2D::SetCorrectRotation() {
    if (SceneSettings::IsTopDown()) return GetObject().SetRotation(LookingDown());
    if (SceneSettings::IsEngine2D() && Camera()) Camera()->orthographic = true;
    GetObject().SetRotation({});
}

bool GameCamera2D::IsCorrectRotation() const {
    if (SceneSettings::IsTopDown()) return host::Approximately(GetObject().Rotation(), LookingDown());
    // Outside top-down and 2D scenes, every rotation counts as correct.
    return SceneSettings::GetCameraPerspective() != CameraPerspective::TwoD ||
           host::Approximately(GetObject().Rotation(), host::Quat());
}

}  // namespace PW
