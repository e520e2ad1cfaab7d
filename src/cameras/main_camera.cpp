/*
 * Keeps the drawing camera in step with the attached game camera, by cut, timed blend or Timeline
 * override, and lays shake on top. SetGameCamera changes the attached camera and then snaps or
 * starts a transition; _LateUpdate carries the transition on, stores the resulting view in
 * currentFrameCameraData and writes it to the object and the engine camera through
 * ApplyCameraData. That stored view is shared state: a new transition starts from it, so an
 * interrupted blend goes on from the last computed view. Changes of game state update the record
 * of recent gameplay cameras and can bring in the first-person camera.
 */
#include "cameras/main_camera.h"

#include "cameras/first_person_camera.h"
#include "cameras/game_camera_25d.h"
#include "characters/player.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "core/scene_settings.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "host/audio/audio_source.h"
#include "host/objects/fields.h"
#include "host/objects/time.h"
#include "host/render/gui.h"
#include "interaction/player_input.h"
#include "persistence/scene_changer.h"

namespace PW {
namespace {

/// The object whose axes movement is taken relative to.
host::Ref<host::Object> ViewObject() {
    // Without a MainCamera the result is whatever CameraMainTransform gives, which may be null, so
    // callers need a fallback. A forwardDirection of CameraComponent counts only while an engine
    // camera is found; otherwise this object's own axes are used.
    const auto mainCamera = KickStarter::mainCamera();
    if (!mainCamera) return KickStarter::CameraMainTransform();
    if (mainCamera->forwardDirection == MainCameraForwardDirection::CameraComponent && mainCamera->Camera()) {
        return &mainCamera->Camera()->GetObject();
    }
    return &mainCamera->GetObject();
}

}  // namespace

void MainCamera::Describe(host::Type<MainCamera>& type) {
    type.About("The one camera that draws: it follows its attachedCamera, fades and shakes.");
    PW_FIELDS(type, fadeTexture, renderFading, drawDepth, forwardDirection)
        .Field("attachedCamera", &MainCamera::_attachedCamera)
        .Operation("Enable", &MainCamera::Enable)
        .Operation("Disable", &MainCamera::Disable)
        .Operation("SetGameCamera", [](MainCamera& self, _Camera* camera) { self.SetGameCamera(camera); })
        .Operation("SnapToAttached", &MainCamera::SnapToAttached)
        .Operation("SetFirstPerson", &MainCamera::SetFirstPerson)
        .Operation("FadeIn", [](MainCamera& self, float duration) { self.FadeIn(duration); })
        .Operation("FadeOut", [](MainCamera& self, float duration) { self.FadeOut(duration); })
        .Operation("ReleaseFadeTexture", &MainCamera::ReleaseFadeTexture)
        .Operation("ForceOverlayForFrames", &MainCamera::ForceOverlayForFrames)
        .Operation("StopCrossfade", &MainCamera::StopCrossfade)
        .Operation("StopShaking", &MainCamera::StopShaking)
        .Operation("RemoveSplitScreen", &MainCamera::RemoveSplitScreen)
        .Operation("ResetMoving", &MainCamera::ResetMoving)
        .Operation("SetCameraTag", [](MainCamera& self, const std::string& tag) { self.SetCameraTag(tag); })
        .Operation("SetAudioState", &MainCamera::SetAudioState);
    type.About("fadeTexture", "the picture of fades and borders; black by default")
        .About("renderFading", "fades and black-outs are drawn")
        .About("drawDepth", "the drawing depth of fades against menus and other drawing")
        .About("forwardDirection",
               "whether forward for movement is that of this component's object or of the engine camera")
        .About("attachedCamera", "the game camera that it takes its view from at the start");
}

MainCamera::MainCamera() : fadeTexture(host::Texture::Solid(host::Color::Black())) {}

void MainCamera::OnInitGameEngine(bool /*hideWhileLoading*/) {
    if (GetObject().Tag() != "MainCamera") {
        PWDebug::LogWarning(
            "The PW MainCamera does not have the 'MainCamera' tag.  It may not be recognised as the same MainCamera "
            "by custom scripts or third-party assets.",
            this);
    }
    RecalculateRects();
    AssignFadeTexture();

    const auto sceneChanger = KickStarter::sceneChanger();
    const auto settings = KickStarter::settingsManager();
    // The transition texture is fetched and reset only when no loading screen is used. This comes
    // after AssignFadeTexture so that the picture handed over by the scene changer is the later
    // one to be set.
    if (sceneChanger && settings && !settings->useLoadingScreen) {
        SetFadeTexture(sceneChanger->GetAndResetTransitionTexture());
    }
}

void MainCamera::OnEnable() {
    EventManager::OnAfterChangeScene().Subscribe(this, &MainCamera::OnAfterChangeScene);
    EventManager::OnEnterGameState().Subscribe(this, &MainCamera::OnEnterGameState);
}

void MainCamera::OnStart() { RecalculateRects(); }

// Mirrors OnEnable. The events hold this object as a subscriber, so an event added there must be
// removed here too.
void MainCamera::OnDisable() {
    EventManager::OnAfterChangeScene().UnsubscribeAll(this);
    EventManager::OnEnterGameState().UnsubscribeAll(this);
}

void MainCamera::OnDestroy() { crossfadeTexture = nullptr; }

void MainCamera::OnAfterChangeScene(LoadingGame /*loadingGame*/) {
    const auto settings = KickStarter::settingsManager();
    if (settings && settings->blackOutWhenInitialising) ForceOverlayForFrames(4);
}

void MainCamera::OnEnterGameState(GameState gameState) {
    const auto settings = KickStarter::settingsManager();
    if (!settings) return;
    const bool isNormal = gameState == GameState::Normal;
    const bool isChoosing = gameState == GameState::DialogOptions;
    // The attached camera is recorded before SetFirstPerson can replace it. If camera C is
    // attached and first-person camera F takes over, C is stored first and F second, which leaves
    // F in lastNavCamera and C in lastNavCamera2.
    if (isNormal || (isChoosing && settings->allowGameplayDuringConversations)) UpdateLastGameplayCamera();
    if (settings->movementMethod == MovementMethod::FirstPerson &&
        (isNormal || (isChoosing && settings->useFPCamDuringConversations))) {
        SetFirstPerson();
    }
}

// The order matters: following the attached camera rewrites position and rotation, so shake has to
// come afterwards or it would be overwritten. While the game is paused the view still follows its
// camera and only the shake stops. In a loading scene nothing here runs, so overlayFrames does not
// count down either.
void MainCamera::_LateUpdate() {
    const auto settings = KickStarter::settingsManager();
    if (settings && settings->IsInLoadingScene()) return;

    if (overlayFrames > 0) --overlayFrames;
    WatchScreen();
    UpdateCameraFade();
    FollowAttachedCamera();
    if (shakeIntensity == 0) return;
    const auto stateHandler = KickStarter::stateHandler();
    if (!stateHandler || stateHandler->gameState() != GameState::Paused) UpdateShake();
}

void MainCamera::FollowAttachedCamera() {
    if (!_attachedCamera) return ResetMoving();

    if (_attachedCamera.As<GameCamera25D>()) {
        // Its background is a still, so there is nothing to blend.
        if (IsInTransition()) SnapToAttached();
        GetObject().SetPosition(_attachedCamera->CameraTransform().Position());
        GetObject().SetRotation(_attachedCamera->CameraTransform().Rotation());
        perspectiveOffset = _attachedCamera->GetPerspectiveOffset();
        // Read back from this object after the move, so that a later transition away starts from
        // the view just set.
        currentFrameCameraData = GameCameraData(*this);
        return;
    }

    if (mainCameraMode == MainCameraMode::NormalTransition) {
        UpdateCameraTransition();
    } else {
        currentFrameCameraData = GameCameraData(*_attachedCamera);
    }
    // Under a Timeline override the view is still computed but not applied, which keeps
    // currentFrameCameraData up to date for blends out of gameplay and for the moment the override
    // ends.
    if (!timelineOverride && currentFrameCameraData) ApplyCameraData(*currentFrameCameraData);
}

void MainCamera::UpdateCameraTransition() {
    transitionTimer -= host::Time::Delta();
    if (transitionTimer <= 0) return ResetMoving();

    // Refreshing the starting view lets the old camera's own movement carry on during the blend
    // instead of freezing at the moment of the switch.
    if (retainPreviousSpeed && previousAttachedCamera) oldCameraData = GameCameraData(*previousAttachedCamera);
    const float weight = PWGame::Interpolate(1 - transitionTimer / transitionDuration, moveMethod, timeCurve);
    currentFrameCameraData =
        oldCameraData.CreateMix(GameCameraData(*_attachedCamera), weight, moveMethod == MoveMethod::Curved);
}

// A null camera is ignored and the present one stays attached. A transitionTime of 0 or less cuts
// to the new camera, and snapCamera matters only in that case.
void MainCamera::SetGameCamera(_Camera* newCamera, float transitionTime, MoveMethod method,
                               const host::Curve* animationCurve, bool retainSpeed, bool snapCamera) {
    if (!newCamera) return;
    // Raised before any member changes, so handlers still find the old camera attached. They get
    // the requested time, even if leaving a GameCamera25D turns the switch into a cut below.
    EventManager::Call_OnSwitchCamera(_attachedCamera, newCamera, transitionTime);

    auto* const camera25D = dynamic_cast<GameCamera25D*>(newCamera);
    if (_attachedCamera.As<GameCamera25D>()) {
        transitionTime = 0;
        // Between two GameCamera25D cameras this is skipped, as the new one activates its own
        // background further down.
        if (!camera25D) RemoveBackground();
    }
    // Must be read before SmoothChange, which sets this same mode for the new transition.
    const bool interruptsTransition = mainCameraMode == MainCameraMode::NormalTransition;
    previousAttachedCamera = _attachedCamera;
    transitionFromCamera = transitionTime > 0 && newCamera != _attachedCamera ? _attachedCamera : nullptr;
    _attachedCamera = newCamera;

    if (const auto stateHandler = KickStarter::stateHandler(); stateHandler && stateHandler->IsInGameplay()) {
        UpdateLastGameplayCamera();
    } else if (stateHandler) {
        // Outside gameplay the camera is not recorded at once. The state is looked at again a
        // frame later, so a camera set just before normal play resumes still counts as a gameplay
        // camera.
        StartRoutine(ReactToGameStateNextFrame());
    }
    CopyLensSettings(*newCamera);
    if (camera25D) camera25D->SetActiveBackground();

    if (transitionTime > 0) {
        SmoothChange(transitionTime, method, animationCurve);
        // Set after SmoothChange, which clears it. An interrupted blend starts from a mix that
        // belongs to no single camera, so refreshing from the previous camera would make the view
        // jump.
        retainPreviousSpeed = retainSpeed && !interruptsTransition;
        return;
    }
    // Brings the new camera to its destination first, because SnapToAttached copies the view it
    // has at that moment.
    if (snapCamera) newCamera->MoveCameraInstant();
    SnapToAttached();
}

// ApplyCameraData does not write the clip planes or the sort mode, so these change at once, even
// when the rest of the view is blended. Resetting the projection drops an off-centre matrix left
// by a 2D camera.
void MainCamera::CopyLensSettings(const _Camera& gameCamera) {
    const auto camera = Camera();
    if (!camera) return;
    camera->ResetProjectionMatrix();
    camera->transparencySortMode = gameCamera.TransparencySortMode();
    if (const auto source = gameCamera.Camera()) {
        camera->farClipPlane = source->farClipPlane;
        camera->nearClipPlane = source->nearClipPlane;
    }
}

host::Routine MainCamera::ReactToGameStateNextFrame() {
    co_await host::NextFrame();
    if (const auto stateHandler = KickStarter::stateHandler()) OnEnterGameState(stateHandler->gameState());
}

void MainCamera::SmoothChange(float duration, MoveMethod method, const host::Curve* curve) {
    if (duration <= 0) return SnapToAttached();
    StopCrossfade();
    oldCameraData = currentFrameCameraData ? *currentFrameCameraData : GameCameraData(*this);
    retainPreviousSpeed = false;
    mainCameraMode = MainCameraMode::NormalTransition;
    moveMethod = method;
    timeCurve = curve && method == MoveMethod::CustomCurve ? *curve : host::Curve();
    transitionDuration = transitionTimer = duration;
}

// Does nothing if the attached camera has no engine camera; a running transition then goes on.
void MainCamera::SnapToAttached() {
    if (!_attachedCamera || !_attachedCamera->Camera()) return;
    transitionFromCamera = nullptr;
    ResetMoving();
    currentFrameCameraData = GameCameraData(*_attachedCamera);
    ApplyCameraData(*currentFrameCameraData);

    if (previousAttachedCamera &&
        !host::Approximately(previousAttachedCamera->GetObject().Rotation(), _attachedCamera->GetObject().Rotation())) {
        KeepInputRelativeToOldView();
    }
}

// A cut that turns the view would change what a held direction means in camera-relative movement.
// The flag is raised only for Direct movement relative to the camera, during gameplay, outside 2D
// and with a player not locked to a path; otherwise it is left as it was.
void MainCamera::KeepInputRelativeToOldView() const {
    const auto settings = KickStarter::settingsManager();
    const auto stateHandler = KickStarter::stateHandler();
    const auto input = KickStarter::playerInput();
    const auto player = KickStarter::player();
    if (!settings || !stateHandler || !input || !player) return;
    if (SceneSettings::IsEngine2D() || !stateHandler->IsInGameplay() || player->IsLockedToPath()) return;
    if (settings->movementMethod == MovementMethod::Direct &&
        settings->directMovementType == DirectMovementType::RelativeToCamera) {
        input->cameraLockSnap = true;
    }
}

void MainCamera::ResetMoving() {
    mainCameraMode = MainCameraMode::NormalSnap;
    transitionDuration = transitionTimer = 0;
}

void MainCamera::ResetProjection() {
    perspectiveOffset = {};
    if (const auto camera = Camera()) camera->ResetProjectionMatrix();
}

void MainCamera::SetFirstPerson() {
    const auto player = KickStarter::player();
    if (!player) return PWDebug::LogWarning("Cannot set first-person camera because no Player can be found!", this);
    SetGameCamera(player->FirstPersonCameraComponent(), 0, MoveMethod::Linear, nullptr, false, true);
    // SetGameCamera records the camera at once only during gameplay, so this covers a switch made
    // in a conversation. If it is already recorded, the call changes nothing.
    UpdateLastGameplayCamera();
}

// ResetMoving leaves transitionFromCamera set when a blend ends, so the mode has to be checked as
// well.
host::Ref<_Camera> MainCamera::GetTransitionFromCamera() const {
    return mainCameraMode == MainCameraMode::NormalTransition ? transitionFromCamera : nullptr;
}

host::Ref<_Camera> MainCamera::GetLastGameplayCamera() const {
    if (!lastNavCamera) PWDebug::LogWarning("Could not get the last gameplay camera - was it previously set?", this);
    // The camera in use is not an answer to where play was before. After A and then B are
    // recorded, B attached gives A, while a cutscene camera C attached gives B.
    return lastNavCamera && lastNavCamera2 && _attachedCamera == lastNavCamera ? lastNavCamera2 : lastNavCamera;
}

void MainCamera::UpdateLastGameplayCamera() {
    if (!_attachedCamera || _attachedCamera == lastNavCamera) return;
    lastNavCamera2 = std::exchange(lastNavCamera, _attachedCamera);
}

void MainCamera::ApplyCameraData(const GameCameraData& cameraData) {
    GetObject().SetPosition(cameraData.position);
    GetObject().SetRotation(cameraData.rotation);
    focalDistance = cameraData.focalDistance;
    if (cameraData.is2D) perspectiveOffset = cameraData.perspectiveOffset;

    const auto camera = Camera();
    if (!camera) return;
    camera->orthographic = cameraData.isOrthographic;
    camera->fieldOfView = cameraData.fieldOfView;
    camera->orthographicSize = cameraData.orthographicSize;
    camera->usePhysicalProperties = cameraData.usePhysicalProperties;
    camera->sensorSize = cameraData.sensorSize;
    camera->lensShift = cameraData.lensShift;
    // The lens fields are written first because SetVanishingPoint is given this camera. The reset
    // has to precede SetProjectionMatrix, or it would discard the new matrix; an orthographic
    // camera keeps the default one.
    if (!cameraData.is2D) return;
    camera->ResetProjectionMatrix();
    if (!camera->orthographic) camera->SetProjectionMatrix(PWGame::SetVanishingPoint(*camera, perspectiveOffset));
}

void MainCamera::ApplyCameraData(const GameCameraData& data1, const GameCameraData& data2, float camera2Weight,
                                 MoveMethod method, const host::Curve* curve) {
    const float weight = PWGame::Interpolate(camera2Weight, method, curve ? *curve : host::Curve());
    ApplyCameraData(data1.CreateMix(data2, weight, method == MoveMethod::Curved));
}

void MainCamera::ApplyCameraData(_Camera* camera1, _Camera* camera2, float camera2Weight, MoveMethod method,
                                 const host::Curve* curve) {
    if (camera1 && camera2) {
        ApplyCameraData(GameCameraData(*camera1), GameCameraData(*camera2), camera2Weight, method, curve);
    } else if (camera1 || camera2) {
        ApplyCameraData(GameCameraData(camera1 ? *camera1 : *camera2));
    }
}

// With cam1 alone the weight has no effect. With cam2 alone the blend starts from the gameplay
// view, so a weight of 0 shows gameplay and 1 shows cam2. A shake of 2 becomes an intensity of
// 0.4, and negative values become 0.
void MainCamera::SetTimelineOverride(_Camera* cam1, _Camera* cam2, float cam2Weight, float shake) {
    if (!cam1 && !cam2) return ReleaseTimelineOverride();
    if (!currentFrameCameraData) currentFrameCameraData = GameCameraData(*this);
    // Cameras are moved instantly only on the call that begins the override; later calls leave
    // their movement alone.
    if (!std::exchange(timelineOverride, true)) {
        if (cam1) cam1->MoveCameraInstant();
        if (cam2) cam2->MoveCameraInstant();
    }

    shakeIntensity = std::max(shake, 0.f) * 0.2f;
    if (shake > 0) shakeEffect = CameraShakeEffect::TranslateAndRotate;
    shakeCurve = {};

    if (cam1) return ApplyCameraData(cam1, cam2, cam2Weight, MoveMethod::Linear);
    ApplyCameraData(*currentFrameCameraData, GameCameraData(*cam2), cam2Weight, MoveMethod::Linear);
}

void MainCamera::ReleaseTimelineOverride() {
    timelineOverride = false;
    shakeIntensity = 0;
}

// The height is removed without normalising again, so a view pitched 60 degrees down gives a
// vector of length 0.5. With no view object the world's forward axis is returned.
host::Vec3 MainCamera::ForwardVector() {
    const auto view = ViewObject();
    return view ? view->Forward() * host::Vec3(1, 0, 1) : host::Axis::forward;
}

host::Vec3 MainCamera::RightVector() {
    const auto view = ViewObject();
    return view ? view->Right() : host::Axis::right;
}

host::Vec3 MainCamera::PositionRelativeToCamera(host::Vec3 position) {
    return ForwardVector() * position.x + RightVector() * position.z;
}

void MainCamera::PrepareForBackground() { SetClearing(host::CameraClear::DepthOnly); }
void MainCamera::RemoveBackground() { SetClearing(host::CameraClear::Sky); }

void MainCamera::SetClearing(host::CameraClear clearing) {
    const auto camera = Camera();
    if (!camera) return;
    camera->clearFlags = clearing;
    if (const auto settings = KickStarter::settingsManager()) {
        // The background layer is taken out of the mask in either clear mode, so this camera does
        // not draw it.
        camera->cullingMask = camera->cullingMask & ~host::LayerMask::Named(settings->backgroundImageLayer);
    }
}

// The result is cached. While none is found, each call searches again, but the error is logged
// just once.
host::Ref<host::Camera> MainCamera::Camera() const {
    if (!ownCamera) ownCamera = GetComponentInChildren<host::Camera>();
    if (!ownCamera && !std::exchange(reportedNoCamera_, true)) {
        PWDebug::LogError("The MainCamera script requires a Camera component.", this);
    }
    return ownCamera;
}

host::Ref<host::AudioListener> MainCamera::AudioListener() const {
    auto listener = GetComponent<host::AudioListener>();
    if (!listener && Camera()) listener = Camera()->GetComponent<host::AudioListener>();
    if (!listener) PWDebug::LogWarning("No AudioListener found on the MainCamera!", this);
    return listener;
}

void MainCamera::Enable() {
    if (const auto camera = Camera()) camera->SetEnabled(true);
    SetAudioState(true);
}

void MainCamera::Disable() {
    if (const auto camera = Camera()) camera->SetEnabled(false);
    SetAudioState(false);
}

bool MainCamera::IsEnabled() const { return Camera() && Camera()->IsEnabled(); }
bool MainCamera::IsOrthographic() const { return Camera() && Camera()->orthographic; }

void MainCamera::SetAudioState(bool state) {
    if (const auto listener = AudioListener()) listener->SetEnabled(state);
}

// Tags the engine camera's object, which may be a child and not the object whose tag
// OnInitGameEngine checks.
void MainCamera::SetCameraTag(const std::string& tag) {
    if (const auto camera = Camera()) camera->GetObject().SetTag(tag);
}

void MainCamera::DrawStatus() const {
    if (!IsEnabled()) {
        host::Gui::RowLabel("MainCamera: Disabled");
    } else if (timelineOverride) {
        host::Gui::RowLabel("Current camera: Set by Timeline");
    } else if (_attachedCamera) {
        host::Gui::RowButton("Current camera: " + _attachedCamera->Name());
    }
}

}  // namespace PW
