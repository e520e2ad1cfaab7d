/*
 * Tilts, bobs and zooms the view of a first-person player. SetPitch and IncreasePitch only record
 * angles; _UpdateFPCamera then eases the tilt, clamps it and turns the object, before the optional
 * bob and zoom. FindPlayer supplies the player and the resting height that the bob is measured
 * from. Without a player the tilt still works, but neither kind of bob does.
 */
#include "cameras/first_person_camera.h"

#include "characters/player.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/state_handler.h"
#include "host/objects/fields.h"
#include "interaction/player_input.h"

namespace PW {

void FirstPersonCamera::Describe(host::Type<FirstPersonCamera>& type) {
    type.About("The eyes of a first-person player, on an object below it.");
    PW_FIELDS(type.Base<_Camera>(), sensitivity, minY, maxY, allowMouseWheelZooming, minimumZoom, maximumZoom, headBob,
              headBobMethod, builtInSpeedFactor, bobbingAmount, headBobSpeedParameter, headBobSpeedSideParameter)
        .Operation("SetPitch", [](FirstPersonCamera& self, float angle) { self.SetPitch(angle); })
        .Operation("IncreasePitch", &FirstPersonCamera::IncreasePitch);
    type.About("sensitivity", "how fast the input turns and tilts it")
        .About("minY", "the most it tilts up, in degrees (negative)")
        .About("maxY", "the most it tilts down, in degrees")
        .About("allowMouseWheelZooming", "the mouse wheel zooms it in and out")
        .About("minimumZoom", "its narrowest field of view, in degrees")
        .About("maximumZoom", "its widest field of view, in degrees")
        .About("headBob", "it bobs as the player walks")
        .About("headBobMethod", "whether the bob is the built-in one, an animation, or the game's code")
        .About("builtInSpeedFactor", "how fast the built-in bob goes, 1 for normal")
        .About("bobbingAmount", "how far the built-in bob moves it, in scene units")
        .About("headBobSpeedParameter",
               "the animator parameter that takes the player's forward speed, with CustomAnimation")
        .About("headBobSpeedSideParameter",
               "the animator parameter that takes the player's sideways speed, with CustomAnimation");
}

void FirstPersonCamera::OnWake() {
    _Camera::OnWake();
    FindPlayer();
}

void FirstPersonCamera::OnEnable() {
    _Camera::OnEnable();
    // Gives the search another chance when the scene is initialised, in case waking found no
    // player.
    EventManager::OnInitialiseScene().Subscribe(this, &FirstPersonCamera::FindPlayer);
}

void FirstPersonCamera::OnDisable() {
    _Camera::OnDisable();
    EventManager::OnInitialiseScene().UnsubscribeAll(this);
}

void FirstPersonCamera::FindPlayer() {
    // Once there is a player the height is not read again, because the bob may have moved the
    // object by then.
    if (player) return;
    height = GetObject().LocalPosition().y;
    player = GetComponentInParent<Player>();
    headBobAnimator = GetComponent<host::Animator>();
}

void FirstPersonCamera::_UpdateFPCamera() {
    if (actualTilt != targetTilt) {
        // Tilting shares the player's turning speed, with 7 in its place when there is no player.
        const float speed = player ? player->turnSpeed : 7;
        // A negative speed means no easing, and the tilt jumps to its target.
        actualTilt = speed < 0 ? targetTilt : tiltLerp.Update(actualTilt, targetTilt, speed);
    }
    ApplyTilt();
    if (headBob && headBobMethod == FirstPersonHeadBobMethod::BuiltIn) BobHead();
    if (headBob && headBobMethod == FirstPersonHeadBobMethod::CustomAnimation) AnimateHeadBob();
    if (allowMouseWheelZooming) ZoomByWheel();
}

void FirstPersonCamera::ApplyTilt() {
    // Both angles are clamped. If the target could pass the limit, the view would stick there
    // until the input had undone the excess.
    actualTilt = host::Clamp(actualTilt, minY, maxY);
    targetTilt = host::Clamp(targetTilt, minY, maxY);
    // Local yaw and roll are kept at zero, so any sideways turn has to come from the parent
    // object.
    GetObject().SetLocalEulerAngles({actualTilt, 0, 0});
}

float FirstPersonCamera::GetHeadBobSpeed() const {
    // Speed counts as zero off the ground, which brings the built-in bob back to the resting
    // height during a jump.
    return player && player->IsGrounded() ? std::abs(player->GetMoveSpeed()) : 0;
}

void FirstPersonCamera::BobHead() {
    if (!player) return;
    host::Vec3 position = GetObject().LocalPosition();
    // The bob grows with speed up to 1 and no further. At speed 0.5 and an amount of 0.2, the
    // highest point is 0.1 above the resting height.
    position.y = height + host::Clamp01(GetHeadBobSpeed()) * std::sin(bobTimer) * bobbingAmount;
    GetObject().SetLocalPosition(position);
    // A faster walk gives quicker bobs: speed 2 with factor 1 and a frame of 0.02 seconds moves
    // the phase by 0.2 radians.
    const float stride = builtInSpeedFactor * std::abs(player->GetMoveSpeed()) * host::Time::Delta() * 5;
    // Wrapping at a full turn leaves the sine unbroken and keeps the timer small.
    bobTimer = host::Repeat(bobTimer + stride, 2 * host::pi);
}

void FirstPersonCamera::AnimateHeadBob() {
    if (!player || !headBobAnimator) return;
    const host::Vec3 velocity = player->GetMoveDirection() * (player->IsGrounded() ? player->GetMoveSpeed() : 0);
    // The dot products split the velocity along the player's own axes, so walking backwards gives
    // a negative forward speed.
    headBobAnimator->SetFloat(headBobSpeedParameter, glm::dot(player->TransformForward(), velocity));
    headBobAnimator->SetFloat(headBobSpeedSideParameter, glm::dot(player->TransformRight(), velocity));
}

void FirstPersonCamera::ZoomByWheel() {
    const auto stateHandler = KickStarter::stateHandler();
    const auto input = KickStarter::playerInput();
    const auto camera = Camera();
    if (!camera || !input || !stateHandler || stateHandler->gameState() != GameState::Normal) return;

    constexpr float step = 3;
    const float wheel = input->InputGetAxis("Mouse ScrollWheel");
    // Each call moves by 3 degrees however far the wheel turned, and stops at the limit: 41 with a
    // minimum of 40 becomes 40.
    if (wheel > 0) camera->fieldOfView = std::max(camera->fieldOfView - step, minimumZoom);
    if (wheel < 0) camera->fieldOfView = std::min(camera->fieldOfView + step, maximumZoom);
}

void FirstPersonCamera::SetPitch(float angle, bool isInstant) {
    // The angle is stored as given; ApplyTilt brings it within the limits at the next update.
    targetTilt = angle;
    if (isInstant) actualTilt = angle;
}

// Counts from the tilt reached so far, not from the target, so steps do not pile up while the view
// is still easing. With a tilt of 10, a sensitivity of 15 and an increase of 0.2, the target is
// 13.
void FirstPersonCamera::IncreasePitch(float increase) { SetPitch(actualTilt + sensitivity.y * increase); }

}  // namespace PW
