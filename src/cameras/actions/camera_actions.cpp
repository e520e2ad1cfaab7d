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
    PW_FIELDS(type.Base<Action>(), linkedCamera, constantID, parameterID, returnToLast, transitionTime,
              transitionTimeParameterID);
}

void CameraChangeAction::AssignValues(const ActionParameters* parameters) {
    runtimeLinkedCamera = AssignFile(parameters, parameterID, constantID, linkedCamera);
    transitionTime = AssignFloat(parameters, transitionTimeParameterID, transitionTime);
}

bool CameraChangeAction::Prepare() {
    const auto mainCamera = KickStarter::mainCamera();
    if (!mainCamera) return false;
    if (returnToLast) runtimeLinkedCamera = mainCamera->GetLastGameplayCamera();
    if (!runtimeLinkedCamera || runtimeLinkedCamera == mainCamera->attachedCamera()) return false;
    if (const auto animated = runtimeLinkedCamera.As<GameCameraAnimated>()) animated->PlayClip();
    return true;
}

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
}

std::shared_ptr<ActionCamera> ActionCamera::CreateNew(_Camera* newCamera, float duration, bool waitUntilFinish,
                                                      MoveMethod moveMethod) {
    auto action = Action::CreateNew<ActionCamera>();
    action->linkedCamera = newCamera;
    action->transitionTime = duration;
    action->willWait = waitUntilFinish;
    action->moveMethod = moveMethod;
    return action;
}

float ActionCamera::Run() {
    if (isRunning) return IsUnderWay() ? Wait() : Finish();
    if (!Prepare()) return Finish();

    float time = transitionTime;
    if (time > 0 && runtimeLinkedCamera.As<GameCamera25D>()) {
        LogWarning(fmt::format("Switching to a 2.5D camera ({}) must be instantaneous.", runtimeLinkedCamera->Name()));
        time = 0;
    }
    KickStarter::mainCamera()->SetGameCamera(runtimeLinkedCamera, time, moveMethod, &timeCurve, retainPreviousSpeed,
                                             true);
    return willWait && IsUnderWay() ? Wait() : Finish();
}

bool ActionCamera::IsUnderWay() const {
    if (const auto animated = runtimeLinkedCamera.As<GameCameraAnimated>(); animated && waitForAnimation) {
        return animated->IsPlaying();
    }
    const auto mainCamera = KickStarter::mainCamera();
    return mainCamera && mainCamera->IsInTransition() && mainCamera->attachedCamera() == runtimeLinkedCamera;
}

ActionCameraCrossfade::ActionCameraCrossfade()
    : CameraChangeAction(ActionCategory::Camera, "Crossfade",
                         "Crossfades the camera from its current GameCamera to a new one, over a specified time.") {}

void ActionCameraCrossfade::Describe(host::Type<ActionCameraCrossfade>& type) {
    PW_FIELDS(type.Base<CameraChangeAction>(), fadeCurve);
}

std::shared_ptr<ActionCameraCrossfade> ActionCameraCrossfade::CreateNew(_Camera* newCamera, float transitionTime,
                                                                        bool waitUntilFinish) {
    auto action = Action::CreateNew<ActionCameraCrossfade>();
    action->linkedCamera = newCamera;
    action->transitionTime = transitionTime;
    action->willWait = waitUntilFinish;
    return action;
}

float ActionCameraCrossfade::Run() {
    if (isRunning || !Prepare()) return Finish();
    runtimeLinkedCamera->MoveCameraInstant();
    KickStarter::mainCamera()->Crossfade(transitionTime, runtimeLinkedCamera, &fadeCurve);
    return willWait && transitionTime > 0 ? Wait(transitionTime) : Finish();
}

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
    duration = std::max(AssignFloat(parameters, durationParameterID, duration), 0.f);
}

float ActionCameraShake::Run() {
    if (isRunning || !KickStarter::mainCamera()) return Finish();
    DoShake(static_cast<float>(shakeIntensity), duration);
    return willWait && duration > 0 ? Wait(duration) : Finish();
}

void ActionCameraShake::DoShake(float intensity, float seconds) const {
    const auto mainCamera = KickStarter::mainCamera();
    if (!mainCamera) return;
    const auto attached = mainCamera->attachedCamera();
    mainCamera->Shake(intensity / (attached.As<GameCamera2D>() ? 33.f : 67.f), seconds, cameraShakeEffect,
                      &intensityCurve);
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
}

std::shared_ptr<ActionCameraSplit> ActionCameraSplit::CreateNew_Overlay(_Camera* underlayCamera, _Camera* overlayCamera,
                                                                        host::Rect overlayRect) {
    auto action = CreateNew_AboveAndBelow(underlayCamera, overlayCamera);
    action->orientation = CameraSplitOrientation::Overlay;
    action->overlayRect = overlayRect;
    return action;
}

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

float ActionCameraSplit::Run() {
    const auto mainCamera = KickStarter::mainCamera();
    if (!mainCamera) return 0;
    mainCamera->RemoveSplitScreen();
    if (turnOff || !runtimeCam1 || !runtimeCam2) return 0;

    if (orientation == CameraSplitOrientation::Overlay) {
        mainCamera->SetBoxOverlay(runtimeCam1, runtimeCam2, overlayRect, true);
    } else {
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
}

void ActionCameraTP::AssignValues(const ActionParameters* parameters) {
    runtimeCamera_ =
        AssignFile(parameters, thirdPersonCameraParameterID, thirdPersonCameraConstantID, thirdPersonCamera);
    runtimeLookAt_ = AssignFile(parameters, lookAtOverrideParameterID, lookAtOverrideConstantID, lookAtOverride);
    transitionTime = AssignFloat(parameters, transitionTimeParameterID, transitionTime);
    newRotation = AssignVector3(parameters, newRotationParameterID, {newSpinAngle, newPitchAngle, 0});
}

float ActionCameraTP::Run() {
    if (!isRunning) Perform(transitionTime);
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
            return runtimeCamera_->BeginAutoMove(time, host::Vec2(newRotation), isRelativeToTarget);
        case NewTPCamMethod::SnapToMainCamera:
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
}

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
    fadeSpeed = AssignFloat(parameters, fadeSpeedParameterID, fadeSpeed);
}

float ActionFade::Run() {
    if (!isRunning) RunSelf(isInstant ? 0 : fadeSpeed);
    const auto mainCamera = KickStarter::mainCamera();
    return willWait && mainCamera && mainCamera->isFading() ? Wait() : Finish();
}

void ActionFade::RunSelf(float time) const {
    const auto mainCamera = KickStarter::mainCamera();
    if (!mainCamera) return;
    mainCamera->StopCrossfade();
    if (fadeType == FadeType::fadeIn) {
        mainCamera->FadeIn(time, forceCompleteTransition, cameraFadePauseBehaviour, &fadeCurve);
    } else {
        mainCamera->FadeOut(time, setTexture ? tempTexture : nullptr, forceCompleteTransition, cameraFadePauseBehaviour,
                            &fadeCurve);
    }
}

}  // namespace PW
