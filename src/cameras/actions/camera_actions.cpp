/*
 * Carries out the camera steps of an action list: switching, crossfading, shaking, splitting the
 * screen, turning a third-person camera and fading. AssignValues has to come first, as it settles
 * parameters and constant ids into the cameras and numbers that Run and Skip use. In the actions
 * that can wait, Run starts the effect while isRunning is false, and later calls only decide
 * whether to wait on or finish. The main camera from KickStarter does the work, except that the
 * third-person action drives a camera of its own.
 */
#include "cameras/actions/camera_actions.h"

#include "cameras/background_image.h"
#include "cameras/game_camera_25d.h"
#include "cameras/game_camera_2d.h"
#include "cameras/game_camera_animated.h"
#include "cameras/game_camera_third_person.h"
#include "core/kick_starter.h"
#include "host/objects/fields.h"
#include "host/render/texture.h"

namespace PW {

void CameraChangeAction::Describe(host::Type<CameraChangeAction>& type) {
    // runtimeLinkedCamera is not among the fields, as it is worked out while the game runs.
    PW_FIELDS(type.Base<Action>(), linkedCamera, constantID, parameterID, returnToLast, transitionTime,
              transitionTimeParameterID);
    type.About("The fields that the camera switch and the crossfade share.")
        .About("linkedCamera", "the game camera to change to")
        .About("constantID", "the camera, by its constant id, when no parameter gives it; 0 for none")
        .About("parameterID", "the list's parameter that gives the camera; -1 for none")
        .About("returnToLast", "it changes back to the last camera of gameplay, not to linkedCamera")
        .About("transitionTime", "the seconds the change takes; 0 is at once")
        .About("transitionTimeParameterID", "the list\'s parameter that sets transitionTime instead; -1 for none");
}

// The camera goes into a separate runtime field, so linkedCamera stays as it was set, but
// transitionTime is overwritten in place and keeps the parameter's value afterwards.
void CameraChangeAction::AssignValues(const ActionParameters* parameters) {
    runtimeLinkedCamera = AssignFile(parameters, parameterID, constantID, linkedCamera);
    transitionTime = AssignFloat(parameters, transitionTimeParameterID, transitionTime);
}

// The shared gate for a change of camera. It gives false without a main camera, without a target,
// or when the target is already attached, and the callers then start no change.
bool CameraChangeAction::Prepare() {
    const auto mainCamera = KickStarter::mainCamera();
    if (!mainCamera) return false;
    // Looked up here and not in AssignValues, since the last gameplay camera depends on what has
    // happened by now. It replaces whatever AssignValues found.
    if (returnToLast) runtimeLinkedCamera = mainCamera->GetLastGameplayCamera();
    if (!runtimeLinkedCamera || runtimeLinkedCamera == mainCamera->attachedCamera()) return false;
    // Comes after the checks, so changing to the camera already in view does not restart its clip.
    if (const auto animated = runtimeLinkedCamera.As<GameCameraAnimated>()) animated->PlayClip();
    return true;
}

// Cuts to the camera with a time of 0, so no curve is needed and the old camera's speed has no
// part in it.
void CameraChangeAction::Skip() {
    const auto mainCamera = KickStarter::mainCamera();
    if (!mainCamera) return;
    if (returnToLast) runtimeLinkedCamera = mainCamera->GetLastGameplayCamera();
    mainCamera->SetGameCamera(runtimeLinkedCamera, 0, MoveMethod::Linear, nullptr, false, true);
}

ActionCamera::ActionCamera()
    : CameraChangeAction(ActionCategory::Camera, "Switch",
                         "Moves the MainCamera to the position, rotation and field of view of a specified GameCamera. "
                         "Can be instantaneous or transition over time.") {}

void ActionCamera::Describe(host::Type<ActionCamera>& type) {
    PW_FIELDS(type.Base<CameraChangeAction>(), moveMethod, timeCurve, retainPreviousSpeed, waitForAnimation);
    type.About("moveMethod", "the curve of the blend over transitionTime")
        .About("timeCurve", "the blend's curve, with CustomCurve")
        .About("retainPreviousSpeed", "the blend starts from the old camera as it goes on moving, not as it stood")
        .About("waitForAnimation", "with an animated camera, the list waits until its clip ends, not the blend");
}

// Sets linkedCamera, not runtimeLinkedCamera, so AssignValues still has to run before Run can use
// the camera. The constant id and parameter id stay at their defaults for none.
std::shared_ptr<ActionCamera> ActionCamera::CreateNew(_Camera* newCamera, float duration, bool waitUntilFinish,
                                                      MoveMethod moveMethod) {
    auto action = Action::CreateNew<ActionCamera>();
    action->linkedCamera = newCamera;
    action->transitionTime = duration;
    action->willWait = waitUntilFinish;
    action->moveMethod = moveMethod;
    return action;
}

// The first call starts the blend; later ones, with isRunning set, poll IsUnderWay until it gives
// false. When Prepare fails, the action finishes at once.
float ActionCamera::Run() {
    if (isRunning) return IsUnderWay() ? Wait() : Finish();
    if (!Prepare()) return Finish();

    // A local copy, so the cut forced on a 2.5D camera does not change the stored setting: with
    // transitionTime at 2, a 2.5D camera gets 0 and another kind gets 2.
    float time = transitionTime;
    if (time > 0 && runtimeLinkedCamera.As<GameCamera25D>()) {
        LogWarning(fmt::format("Switching to a 2.5D camera ({}) must be instantaneous.", runtimeLinkedCamera->Name()));
        time = 0;
    }
    KickStarter::mainCamera()->SetGameCamera(runtimeLinkedCamera, time, moveMethod, &timeCurve, retainPreviousSpeed,
                                             true);
    // Without willWait the list moves on while the main camera carries on with the blend.
    return willWait && IsUnderWay() ? Wait() : Finish();
}

// Decides how long the list waits. With waitForAnimation, an animated camera counts by its clip
// alone, even if the blend is longer or shorter; otherwise the blend counts.
bool ActionCamera::IsUnderWay() const {
    if (const auto animated = runtimeLinkedCamera.As<GameCameraAnimated>(); animated && waitForAnimation) {
        return animated->IsPlaying();
    }
    const auto mainCamera = KickStarter::mainCamera();
    // The attached camera is compared too, so if something else takes the view to another camera
    // meanwhile, this action stops waiting for a blend that is no longer its own.
    return mainCamera && mainCamera->IsInTransition() && mainCamera->attachedCamera() == runtimeLinkedCamera;
}

ActionCameraCrossfade::ActionCameraCrossfade()
    : CameraChangeAction(ActionCategory::Camera, "Crossfade",
                         "Crossfades the camera from its current GameCamera to a new one, over a specified time.") {}

void ActionCameraCrossfade::Describe(host::Type<ActionCameraCrossfade>& type) {
    PW_FIELDS(type.Base<CameraChangeAction>(), fadeCurve);
    type.About("fadeCurve", "how the old picture fades out over transitionTime");
}

std::shared_ptr<ActionCameraCrossfade> ActionCameraCrossfade::CreateNew(_Camera* newCamera, float transitionTime,
                                                                        bool waitUntilFinish) {
    auto action = Action::CreateNew<ActionCameraCrossfade>();
    action->linkedCamera = newCamera;
    action->transitionTime = transitionTime;
    action->willWait = waitUntilFinish;
    return action;
}

// Waits a fixed time and does not poll: a transitionTime of 1.5 gives Wait(1.5), and the next
// call, with isRunning set, finishes. With 0 there is no wait.
float ActionCameraCrossfade::Run() {
    if (isRunning || !Prepare()) return Finish();
    // The new camera goes to its place first, so the fade does not show it still on its way there.
    runtimeLinkedCamera->MoveCameraInstant();
    KickStarter::mainCamera()->Crossfade(transitionTime, runtimeLinkedCamera, &fadeCurve);
    return willWait && transitionTime > 0 ? Wait(transitionTime) : Finish();
}

// Stops a fade in progress before cutting, so the old picture does not linger over the new view.
// If the camera is already attached, Prepare gives false and stopping the fade is enough.
void ActionCameraCrossfade::Skip() {
    if (const auto mainCamera = KickStarter::mainCamera()) mainCamera->StopCrossfade();
    if (Prepare()) CameraChangeAction::Skip();
}

ActionCameraShake::ActionCameraShake()
    : Action(ActionCategory::Camera, "Shake",
             "Causes the camera to shake, giving an earthquake screen effect. The method of shaking, i.e. moving or "
             "rotating, depends on the type of camera the Main Camera is linked to.") {}

void ActionCameraShake::Describe(host::Type<ActionCameraShake>& type) {
    PW_FIELDS(type.Base<Action>(), shakeIntensity, shakeIntensityParameterID, duration, durationParameterID,
              intensityCurve, cameraShakeEffect);
    type.About("shakeIntensity", "how hard it shakes: a 2D camera by this / 33, others by this / 67")
        .About("shakeIntensityParameterID",
               "the list\'s integer parameter that sets shakeIntensity instead; -1 for none")
        .About("duration", "the seconds it shakes for; below 0 counts as 0")
        .About("durationParameterID", "the list\'s parameter that sets duration instead; -1 for none")
        .About("intensityCurve", "the strength over the shake, 1 being shakeIntensity")
        .About("cameraShakeEffect", "whether the view moves, turns, or both");
}

std::shared_ptr<ActionCameraShake> ActionCameraShake::CreateNew(int intensity, float duration, bool waitUntilFinish) {
    auto action = Action::CreateNew<ActionCameraShake>();
    action->shakeIntensity = intensity;
    action->duration = duration;
    action->willWait = waitUntilFinish;
    return action;
}

void ActionCameraShake::AssignValues(const ActionParameters* parameters) {
    shakeIntensity = AssignInteger(parameters, shakeIntensityParameterID, shakeIntensity);
    // The clamp keeps a negative duration, set in content or by a parameter, from reaching the
    // shake: -2 becomes 0, and Run then does not wait.
    duration = std::max(AssignFloat(parameters, durationParameterID, duration), 0.f);
}

// Starts the shake once and waits by time, without asking the camera whether it is still shaking.
float ActionCameraShake::Run() {
    if (isRunning || !KickStarter::mainCamera()) return Finish();
    DoShake(static_cast<float>(shakeIntensity), duration);
    return willWait && duration > 0 ? Wait(duration) : Finish();
}

// Scales one strength to the kind of camera attached: an intensity of 10 gives 10 / 33, about
// 0.30, on a 2D camera and 10 / 67, about 0.15, on another.
void ActionCameraShake::DoShake(float intensity, float seconds) const {
    const auto mainCamera = KickStarter::mainCamera();
    if (!mainCamera) return;
    const auto attached = mainCamera->attachedCamera();
    mainCamera->Shake(intensity / (attached.As<GameCamera2D>() ? 33.f : 67.f), seconds, cameraShakeEffect,
                      &intensityCurve);
    // The background image of a 2.5D camera is shaken on its own, by a figure 100 times the
    // camera's: an intensity of 10 gives about 14.9 here. It takes the curve but not
    // cameraShakeEffect.
    if (const auto camera25D = attached.As<GameCamera25D>(); camera25D && camera25D->backgroundImage) {
        camera25D->backgroundImage->Shake(intensity / 0.67f, seconds, &intensityCurve);
    }
}

ActionCameraSplit::ActionCameraSplit()
    : Action(ActionCategory::Camera, "Split-screen",
             "Displays two cameras on the screen at once, arranged either horizontally or vertically. Which camera is "
             "the 'main' (i.e. which one responds to mouse clicks) can also be set.") {}

void ActionCameraSplit::Describe(host::Type<ActionCameraSplit>& type) {
    PW_FIELDS(type.Base<Action>(), cam1, constantID1, parameterID1, cam2, constantID2, parameterID2, splitAmount1,
              splitAmount2, overlayRect, turnOff, orientation, mainIsTopLeft);
    type.About("cam1", "the top or left camera, or with Overlay the one under the box")
        .About("constantID1", "cam1, by its constant id, when no parameter gives it; 0 for none")
        .About("parameterID1", "the list's parameter that gives cam1; -1 for none")
        .About("cam2", "the bottom or right camera, or with Overlay the one in the box")
        .About("constantID2", "cam2, by its constant id, when no parameter gives it; 0 for none")
        .About("parameterID2", "the list's parameter that gives cam2; -1 for none")
        .About("splitAmount1", "the share of the screen, 0 to 1, that the active camera takes")
        .About("splitAmount2", "the other camera's share, cut to what splitAmount1 leaves")
        .About("overlayRect", "with Overlay, the box of cam2: centre x and y, width and height, as screen fractions")
        .About("turnOff", "it ends a split screen or overlay and starts none")
        .About("orientation", "Horizontal puts one above the other, Vertical side by side, Overlay cam2 in a box")
        .About("mainIsTopLeft", "cam1, not cam2, is the active camera, which takes the clicks");
}

// Borrows the above-and-below form to set the two cameras, then changes the orientation. The
// shares and active side set there go unread, since Run uses only the cameras and the box for an
// overlay.
std::shared_ptr<ActionCameraSplit> ActionCameraSplit::CreateNew_Overlay(_Camera* underlayCamera, _Camera* overlayCamera,
                                                                        host::Rect overlayRect) {
    auto action = CreateNew_AboveAndBelow(underlayCamera, overlayCamera);
    action->orientation = CameraSplitOrientation::Overlay;
    action->overlayRect = overlayRect;
    return action;
}

// Leaves orientation at its default, Horizontal; the other two forms start from here and change
// it.
std::shared_ptr<ActionCameraSplit> ActionCameraSplit::CreateNew_AboveAndBelow(_Camera* topCamera, _Camera* bottomCamera,
                                                                              bool topIsActive, float topCameraSpace,
                                                                              float bottomCameraSpace) {
    auto action = Action::CreateNew<ActionCameraSplit>();
    action->cam1 = topCamera;
    action->cam2 = bottomCamera;
    action->mainIsTopLeft = topIsActive;
    action->splitAmount1 = topCameraSpace;
    action->splitAmount2 = bottomCameraSpace;
    return action;
}

// Left is passed as top and right as bottom, since cam1 and cam2 serve both layouts and only the
// orientation tells them apart.
std::shared_ptr<ActionCameraSplit> ActionCameraSplit::CreateNew_SideBySide(_Camera* leftCamera, _Camera* rightCamera,
                                                                           bool leftIsActive, float leftCameraSpace,
                                                                           float rightCameraSpace) {
    auto action = CreateNew_AboveAndBelow(leftCamera, rightCamera, leftIsActive, leftCameraSpace, rightCameraSpace);
    action->orientation = CameraSplitOrientation::Vertical;
    return action;
}

void ActionCameraSplit::AssignValues(const ActionParameters* parameters) {
    runtimeCam1 = AssignFile(parameters, parameterID1, constantID1, cam1);
    runtimeCam2 = AssignFile(parameters, parameterID2, constantID2, cam2);
}

// Takes effect at once and returns 0 on every path, so willWait has no part in it.
float ActionCameraSplit::Run() {
    const auto mainCamera = KickStarter::mainCamera();
    if (!mainCamera) return 0;
    // An earlier split or overlay is cleared before the checks, so turnOff needs nothing more, and
    // a missing camera leaves the screen whole.
    mainCamera->RemoveSplitScreen();
    if (turnOff || !runtimeCam1 || !runtimeCam2) return 0;

    if (orientation == CameraSplitOrientation::Overlay) {
        mainCamera->SetBoxOverlay(runtimeCam1, runtimeCam2, overlayRect, true);
    } else {
        // The active camera is passed first, whichever side it is on: with mainIsTopLeft false,
        // that is cam2. The second share is capped so that the two together never pass 1: 0.7 and
        // 0.49 become 0.7 and 0.3.
        mainCamera->SetSplitScreen(mainIsTopLeft ? runtimeCam1 : runtimeCam2, mainIsTopLeft ? runtimeCam2 : runtimeCam1,
                                   orientation, mainIsTopLeft, splitAmount1, std::min(splitAmount2, 1 - splitAmount1));
    }
    return 0;
}

ActionCameraTP::ActionCameraTP()
    : Action(ActionCategory::Camera, "Rotate third-person", "Manipulates the new third-person camera") {}

void ActionCameraTP::Describe(host::Type<ActionCameraTP>& type) {
    PW_FIELDS(type.Base<Action>(), thirdPersonCamera, thirdPersonCameraConstantID, thirdPersonCameraParameterID, method,
              lookAtOverride, lookAtOverrideConstantID, lookAtOverrideParameterID, newSpinAngle, newPitchAngle,
              newRotationParameterID, transitionTime, transitionTimeParameterID, isRelativeToTarget);
    type.About("thirdPersonCamera", "the third-person camera to turn")
        .About("thirdPersonCameraConstantID", "the camera, by its constant id, when no parameter gives it; 0 for none")
        .About("thirdPersonCameraParameterID", "the list's parameter that gives the camera; -1 for none")
        .About("method",
               "look at lookAtOverride, stop looking, turn to the new angles, or face as the main camera does")
        .About("lookAtOverride", "what it looks at, with SetLookAtOverride")
        .About("lookAtOverrideConstantID", "lookAtOverride, by its constant id, when no parameter gives it; 0 for none")
        .About("lookAtOverrideParameterID", "the list's parameter that gives lookAtOverride; -1 for none")
        .About("newSpinAngle", "the spin to turn to, in degrees, with MoveToRotation")
        .About("newPitchAngle", "the pitch to turn to, in degrees, with MoveToRotation")
        .About("newRotationParameterID",
               "the list's Vector3 parameter whose x and y set the spin and pitch instead; -1 for none")
        .About("transitionTime",
               "seconds to look at or away; with MoveToRotation a speed, 2 / it seconds; 0 is at once")
        .About("transitionTimeParameterID", "the list\'s parameter that sets transitionTime instead; -1 for none")
        .About("isRelativeToTarget", "with MoveToRotation, the spin counts from the way the target faces");
}

void ActionCameraTP::AssignValues(const ActionParameters* parameters) {
    runtimeCamera_ =
        AssignFile(parameters, thirdPersonCameraParameterID, thirdPersonCameraConstantID, thirdPersonCamera);
    runtimeLookAt_ = AssignFile(parameters, lookAtOverrideParameterID, lookAtOverrideConstantID, lookAtOverride);
    transitionTime = AssignFloat(parameters, transitionTimeParameterID, transitionTime);
    // The two angle fields serve as x and y unless the parameter gives a vector, so Perform has
    // one value to read, and the fields themselves stay as set.
    newRotation = AssignVector3(parameters, newRotationParameterID, {newSpinAngle, newPitchAngle, 0});
}

// Acts once, then waits only for MoveToRotation. Looking at or away from something also takes
// transitionTime, but the list goes on without waiting for it, even with willWait.
float ActionCameraTP::Run() {
    if (!isRunning) Perform(transitionTime);
    // The enabled check matters, because a camera that is switched off might never finish its move
    // and would hold up the list.
    const bool isMoving = method == NewTPCamMethod::MoveToRotation && runtimeCamera_ &&
                          runtimeCamera_->IsActiveAndEnabled() && runtimeCamera_->IsAutoMoving();
    return willWait && isMoving ? Wait() : Finish();
}

void ActionCameraTP::Perform(float time) const {
    if (!runtimeCamera_) return;
    switch (method) {
        case NewTPCamMethod::SetLookAtOverride: return runtimeCamera_->SetLookAtOverride(runtimeLookAt_, time);
        case NewTPCamMethod::ClearLookAtOverride: return runtimeCamera_->ClearLookAtOverride(time);
        case NewTPCamMethod::MoveToRotation:
            // Vec2 keeps x and y and drops z, so a parameter of (90, 20, 5) means spin 90 and
            // pitch 20.
            return runtimeCamera_->BeginAutoMove(time, host::Vec2(newRotation), isRelativeToTarget);
        case NewTPCamMethod::SnapToMainCamera:
            // Copies the way the main view faces at this moment. With no main view, the
            // third-person camera stays as it is.
            if (const auto view = KickStarter::CameraMainTransform()) {
                runtimeCamera_->SnapToDirection(view->Forward(), view->Right());
            }
            return;
    }
}

ActionFade::ActionFade()
    : Action(ActionCategory::Camera, "Fade",
             "Fades the camera in or out. The fade speed can be adjusted, as can the overlay texture – this is black "
             "by default.") {}

void ActionFade::Describe(host::Type<ActionFade>& type) {
    PW_FIELDS(type.Base<Action>(), fadeType, isInstant, fadeSpeed, fadeSpeedParameterID, setTexture, tempTexture,
              tempTextureParameterID, forceCompleteTransition, cameraFadePauseBehaviour, fadeCurve);
    type.About("fadeType", "fadeIn clears the screen, fadeOut covers it")
        .About("isInstant", "it fades at once, whatever fadeSpeed says")
        .About("fadeSpeed", "the seconds the fade takes")
        .About("fadeSpeedParameterID", "the list\'s parameter that sets fadeSpeed instead; -1 for none")
        .About("setTexture", "a fade out covers the screen with tempTexture, not the camera's fade texture")
        .About("tempTexture", "the picture that a fade out covers the screen with, with setTexture")
        .About("tempTextureParameterID", "the list's parameter that gives tempTexture; -1 for none")
        .About("forceCompleteTransition", "it fades the whole way, not on from where an earlier fade stopped")
        .About("cameraFadePauseBehaviour",
               "while paused: Cancel clears the fade, Hold stops it, Hide hides it, Continue runs on")
        .About("fadeCurve", "how the fade goes over fadeSpeed");
}

// A negative time asks for an instant fade: -1 sets isInstant, and Run then passes 0 in place of
// fadeSpeed. A time of 0 leaves isInstant off but passes 0 just the same.
std::shared_ptr<ActionFade> ActionFade::CreateNew(FadeType fadeType, float transitionTime, bool waitUntilFinish) {
    auto action = Action::CreateNew<ActionFade>();
    action->fadeType = fadeType;
    action->fadeSpeed = transitionTime;
    action->isInstant = transitionTime < 0;
    action->willWait = waitUntilFinish;
    return action;
}

void ActionFade::AssignValues(const ActionParameters* parameters) {
    tempTexture = AssignObject(parameters, tempTextureParameterID, tempTexture);
    // A parameter can change fadeSpeed but not isInstant, so an instant fade stays instant
    // whatever the list passes in.
    fadeSpeed = AssignFloat(parameters, fadeSpeedParameterID, fadeSpeed);
}

// Starts the fade once, then asks the main camera whether it is still fading. No seconds are
// counted, so the wait follows the fade itself.
float ActionFade::Run() {
    if (!isRunning) RunSelf(isInstant ? 0 : fadeSpeed);
    const auto mainCamera = KickStarter::mainCamera();
    return willWait && mainCamera && mainCamera->isFading() ? Wait() : Finish();
}

void ActionFade::RunSelf(float time) const {
    const auto mainCamera = KickStarter::mainCamera();
    if (!mainCamera) return;
    // A crossfade still running is ended first, so that the two effects do not overlap.
    mainCamera->StopCrossfade();
    if (fadeType == FadeType::fadeIn) {
        mainCamera->FadeIn(time, forceCompleteTransition, cameraFadePauseBehaviour, &fadeCurve);
    } else {
        // Without setTexture the null leaves the choice to the camera's own fade texture, even if
        // tempTexture is set.
        mainCamera->FadeOut(time, setTexture ? tempTexture : nullptr, forceCompleteTransition, cameraFadePauseBehaviour,
                            &fadeCurve);
    }
}

}  // namespace PW
