/*
 * Works out what a game camera follows and what view it offers to the main camera. Its engine
 * camera is switched off at waking, so it holds view settings without drawing, and split screen
 * switches it on for a while. SwitchTarget keeps the target and its character in step, and the
 * direction helpers read from them. The cursor camera adds a lean that is eased from one call to
 * the next.
 */
#include "cameras/camera.h"

#include "cameras/main_camera.h"
#include "characters/player.h"
#include "core/pw_debug.h"
#include "core/pw_screen.h"
#include "core/registration.h"
#include "host/objects/fields.h"
#include "host/objects/time.h"
#include "interaction/player_input.h"

namespace PW {

void _Camera::Describe(host::Type<_Camera>& type) {
    type.About("The base of every game camera: a pose for the main camera to take.");
    PW_FIELDS(type, targetIsPlayer, target, isDragControlled, focalDistance, is2D)
        .Operation("SwitchTarget", &_Camera::SwitchTarget)
        .Operation("ResetTarget", &_Camera::ResetTarget)
        .Operation("MoveCameraInstant", &_Camera::MoveCameraInstant);
    type.About("targetIsPlayer", "it follows the active player, not target")
        .About("target", "the object that it follows, when targetIsPlayer is off")
        .About("isDragControlled", "the player moves it by dragging")
        .About("focalDistance", "how far ahead it focuses, in scene units")
        .About("is2D", "it is a 2D pose, moved by offsets rather than turned");
}

void _Camera::OnWake() {
    // With no main camera to copy the view, the engine camera is left as it is and can go on
    // drawing.
    if (const auto camera = Camera(); camera && KickStarter::mainCamera()) camera->SetEnabled(false);
    // Looks up the character for a target that was set as a field rather than through
    // SwitchTarget.
    SwitchTarget(target);
}

void _Camera::OnEnable() { RegisterWithStateHandler(this); }
void _Camera::OnStart() { RegisterWithStateHandler(this); }
void _Camera::OnDisable() { UnregisterFromStateHandler(this); }

void _Camera::SwitchTarget(host::Object* newTarget) {
    target = newTarget;
    // TargetForward prefers this reference, so a new target should come through here; setting the
    // field alone would leave the old character in use. Null clears both.
    targetChar = newTarget ? newTarget->GetComponent<Char>() : nullptr;
}

void _Camera::ResetTarget() {
    // With no player, or with targetIsPlayer off, the current target stays.
    if (const auto player = KickStarter::player(); player && targetIsPlayer) SwitchTarget(&player->GetObject());
}

host::TransparencySort _Camera::TransparencySortMode() const {
    const auto camera = Camera();
    return camera && camera->orthographic ? host::TransparencySort::Orthographic : host::TransparencySort::Perspective;
}

bool _Camera::IsActive() const {
    const auto mainCamera = KickStarter::mainCamera();
    return mainCamera && mainCamera->attachedCamera() == this;
}

host::Ref<host::Camera> _Camera::Camera() const {
    // The search is repeated on each call until a camera turns up, and the result is then kept.
    if (!_camera) _camera = GetComponentInChildren<host::Camera>();
    // The exchange sets the flag as it reads it, so the warning is given once per component even
    // though many methods call this.
    if (!_camera && !std::exchange(reportedNoCamera_, true)) {
        PWDebug::LogWarning(Name() + " has no Camera component!", this);
    }
    return _camera;
}

host::Object& _Camera::CameraTransform() const {
    const auto camera = Camera();
    return camera ? camera->GetObject() : GetObject();
}

host::Ref<host::Object> _Camera::Target() const {
    // The player is looked up on each call, so a change of player shows at once.
    return targetIsPlayer ? host::ObjectOf(KickStarter::player()) : target;
}

host::Vec3 _Camera::TargetForward() const {
    if (targetChar) return targetChar->TransformForward();
    return target ? target->Forward() : host::Vec3(0);
}

// Dropping the height makes the vector shorter as the camera tilts: at 60 degrees down its length
// is 0.5.
host::Vec3 _Camera::ForwardVector() const { return GetObject().Forward() * host::Vec3(1, 0, 1); }
host::Vec3 _Camera::RightVector() const { return GetObject().Right(); }

host::Vec3 _Camera::PositionRelativeToCamera(host::Vec3 position) const {
    return ForwardVector() * position.x + RightVector() * position.z;
}

float _Camera::ConstrainAxis(float desired, host::Vec2 range, bool isAngle) {
    const auto [low, high] = std::minmax(range.x, range.y);
    // An angle more than half a turn outside the range is moved one turn closer, so that it clamps
    // to the nearer end. With a range of 10 to 50, 350 exceeds 230, becomes -10 and clamps to 10;
    // without this step it would clamp to 50.
    if (isAngle && desired > high + 180) {
        desired -= 360;
    } else if (isAngle && desired < low - 180) {
        desired += 360;
    }
    return host::Clamp(desired, low, high);
}

void _Camera::SetSplitScreen() {
    const auto camera = Camera();
    const auto mainCamera = KickStarter::mainCamera();
    if (!camera || !mainCamera) return;
    // In split screen this camera draws for itself beside the main one, so it must be enabled.
    camera->SetEnabled(true);
    camera->rect = mainCamera->GetSplitScreenRect(false);
}

void _Camera::RemoveSplitScreen() {
    const auto camera = Camera();
    // A disabled engine camera is taken as not being in split screen, and its rectangle is left
    // alone.
    if (!camera || !camera->IsEnabled()) return;
    camera->rect = {0, 0, 1, 1};
    camera->SetEnabled(false);
}

void CursorInfluenceCamera::Describe(host::Type<CursorInfluenceCamera>& type) {
    type.About("What game cameras whose view leans towards the pointer share.");
    PW_FIELDS(type.Base<_Camera>(), followCursor, cursorInfluence, constrainCursorInfluenceX, limitCursorInfluenceX,
              constrainCursorInfluenceY, limitCursorInfluenceY, followCursorSpeed);
    type.About("followCursor", "it leans towards the cursor")
        .About("cursorInfluence", "how far it leans, across and up")
        .About("constrainCursorInfluenceX", "its sideways lean stays within limitCursorInfluenceX")
        .About("limitCursorInfluenceX", "the least and greatest sideways lean, where the screen spans -1 to 1")
        .About("constrainCursorInfluenceY", "its upward lean stays within limitCursorInfluenceY")
        .About("limitCursorInfluenceY", "the least and greatest upward lean, where the screen spans -1 to 1")
        .About("followCursorSpeed", "how fast it leans");
}

host::Vec2 CursorInfluenceCamera::CreateRotationOffset() {
    const auto stateHandler = KickStarter::stateHandler();
    if (!followCursor || !stateHandler) return {};

    const auto input = KickStarter::playerInput();
    const glm::ivec2 halfScreen(PWScreen::width() / 2, PWScreen::height() / 2);
    // The last lean is held while there is no input or the game is not in gameplay, so the view
    // does not jump. The halves are tested because the next step divides by them, and a screen one
    // pixel wide gives 0.
    if (!input || !stateHandler->IsInGameplay() || halfScreen.x <= 0 || halfScreen.y <= 0) return actualCursorOffset;

    // Puts the pointer on a scale of -1 to 1 with 0 in the middle: on a screen 1920 wide, x = 1440
    // gives 1440 / 960 - 1 = 0.5.
    host::Vec2 lean = input->GetMousePosition() / host::Vec2(halfScreen) - 1.f;
    // A full corner has a squared length of 2, so 1.96 is passed only close to one; at (1, 0.9) it
    // is 1.81 and the limits still apply.
    const bool isInCorner = host::SqrLength(lean) >= 1.96f;
    if (constrainCursorInfluenceX && !isInCorner) lean.x = ConstrainAxis(lean.x, limitCursorInfluenceX);
    if (constrainCursorInfluenceY && !isInCorner) lean.y = ConstrainAxis(lean.y, limitCursorInfluenceY);
    // Each call closes part of the remaining gap: at speed 3 and a frame of 1/60 second, that is
    // 0.05 of it.
    actualCursorOffset =
        host::Lerp(actualCursorOffset, lean * cursorInfluence, host::Time::Delta() * followCursorSpeed);
    return actualCursorOffset;
}

}  // namespace PW
