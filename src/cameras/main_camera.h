/*
 * Gathers what the player sees into one component: which game camera is followed, what is painted
 * over the picture and which part of the screen it fills. Requests such as a fade or a shake store
 * state, which update methods advance with time and draw methods read, so a request shows once
 * those have run. The screen geometry flows one way, from the safe area to the bars, then to the
 * playable rectangles, and last to the camera's own rectangle. Some rectangles are kept both with
 * y up and with y down, so a caller must pick the form that its drawing or input uses.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cameras/game_camera_data.h"
#include "host/math/curve.h"
#include "host/objects/object.h"
#include "host/render/camera.h"

namespace host {
class AudioListener;
class Texture;
}  // namespace host

namespace PW {

class _Camera;
struct PlayerData;
// Declared without its values, which is enough for the members and parameters below, because a
// scoped enum is an int unless told otherwise. The full definition must keep that type.
enum class FadeType;
enum class GameState;
enum class LoadingGame;
enum class MenuOrientation;
enum class MoveMethod;

enum class MainCameraForwardDirection { MainCameraComponent, CameraComponent };
// What a pause does to a running fade. Cancel draws it once more and then clears the screen, Hide
// skips the drawing but keeps alpha, and Continue counts down in unscaled time. Hold has no branch
// of its own: it is drawn as usual and counts in scaled time, which stands still if the time scale
// is 0.
enum class CameraFadePauseBehaviour { Cancel, Hold, Hide, Continue };
enum class CameraShakeEffect { Translate, Rotate, TranslateAndRotate };
// Horizontal sets the two views one above the other and Vertical side by side. Overlay shows the
// main camera in a box, over a partner that fills the playable area.
enum class CameraSplitOrientation { Horizontal, Vertical, Overlay };

/// The one camera that draws the scene. It copies or blends game cameras, and owns the fades, the
/// shake, the split screen and the part of the screen that the game may use.
class MainCamera : public host::Component {
public:
    enum class MainCameraMode { NormalSnap, NormalTransition };

    static void Describe(host::Type<MainCamera>& type);

    MainCamera();

    std::shared_ptr<host::Texture> fadeTexture;  ///< Black by default. It also paints the borders.
    // When false, alpha and the timer still run, but the fade picture is not painted. Crossfades
    // and timeline fades are drawn regardless.
    bool renderFading = true;
    int drawDepth = -1000;
    MainCameraForwardDirection forwardDirection = MainCameraForwardDirection::MainCameraComponent;

    host::Ref<_Camera> lastNavCamera;   ///< The last camera that was attached during gameplay.
    host::Ref<_Camera> lastNavCamera2;  ///< The one before that.

    void OnInitGameEngine(bool hideWhileLoading = true);
    void _LateUpdate();
    void DrawStatus() const;

    host::Ref<host::Camera> Camera() const;
    host::Ref<host::AudioListener> AudioListener() const;
    /// These three concern the engine camera and the audio listener, and not this component.
    void Enable();
    void Disable();
    bool IsEnabled() const;
    void SetAudioState(bool state);
    void SetCameraTag(const std::string& tag);
    bool IsOrthographic() const;
    static bool AllowProjectionShifting(const host::Camera* /*camera*/) { return false; }

    // Following game cameras. The default move method is `Linear`.

    host::Ref<_Camera> attachedCamera() const { return _attachedCamera; }
    void SetGameCamera(_Camera* newCamera, float transitionTime = 0, MoveMethod method = {},
                       const host::Curve* animationCurve = nullptr, bool retainSpeed = false, bool snapCamera = false);
    void SmoothChange(float duration, MoveMethod method, const host::Curve* curve = nullptr);
    void SnapToAttached();
    void ResetMoving();
    void ResetProjection();
    void SetFirstPerson();
    // The mode alone is not enough, since a transition whose timer has run down to 0 counts as
    // over.
    bool IsInTransition() const { return mainCameraMode == MainCameraMode::NormalTransition && transitionTimer > 0; }
    host::Ref<_Camera> GetTransitionFromCamera() const;
    host::Ref<_Camera> GetLastGameplayCamera() const;
    void UpdateLastGameplayCamera();

    void ApplyCameraData(const GameCameraData& cameraData);
    void ApplyCameraData(const GameCameraData& data1, const GameCameraData& data2, float camera2Weight,
                         MoveMethod method, const host::Curve* curve = nullptr);
    void ApplyCameraData(_Camera* camera1, _Camera* camera2, float camera2Weight, MoveMethod method,
                         const host::Curve* curve = nullptr);
    // Can be empty, so test it before reading. The reference is to a member, and so shows later
    // changes.
    const std::optional<GameCameraData>& CurrentFrameCameraData() const { return currentFrameCameraData; }
    host::Vec2 GetPerspectiveOffset() const { return perspectiveOffset; }
    float GetFocalDistance() const { return focalDistance; }

    /// Level, and not renormalised.
    static host::Vec3 ForwardVector();
    static host::Vec3 RightVector();
    static host::Vec3 PositionRelativeToCamera(host::Vec3 position);

    virtual void PrepareForBackground();
    virtual void RemoveBackground();

    // Fades

    virtual void FadeIn(float duration, bool forceCompleteTransition = true,
                        CameraFadePauseBehaviour pauseBehaviour = CameraFadePauseBehaviour::Cancel,
                        const host::Curve* curve = nullptr);
    virtual void FadeOut(float duration, bool forceCompleteTransition = true,
                         CameraFadePauseBehaviour pauseBehaviour = CameraFadePauseBehaviour::Cancel,
                         const host::Curve* curve = nullptr);
    // Not virtual, but it ends in the virtual overload, so an override of that one receives these
    // calls too.
    void FadeOut(float duration, const std::shared_ptr<host::Texture>& tempTex, bool forceCompleteTransition = true,
                 CameraFadePauseBehaviour pauseBehaviour = CameraFadePauseBehaviour::Cancel,
                 const host::Curve* curve = nullptr);
    virtual bool isFading() const;
    // From 0 for clear to 1 for covered. The weight of a timeline's fade is not part of it.
    float GetFadeAlpha() const { return alpha; }
    std::shared_ptr<host::Texture> GetFadeTexture();
    /// Stands in for `fadeTexture` until the screen is next clear.
    void SetFadeTexture(std::shared_ptr<host::Texture> texture);
    void SetDefaultFadeTexture(std::shared_ptr<host::Texture> texture);
    void ReleaseFadeTexture() { SetFadeTexture(nullptr); }
    // Drawing reads actualFadeTexture, so a change to either of the other two shows only after
    // this has run.
    void AssignFadeTexture() { actualFadeTexture = tempFadeTexture ? tempFadeTexture : fadeTexture; }
    void UpdateCameraFade();
    void DrawCameraFade();
    // While the count is above 0, the fade's timer is held and its picture is drawn whatever alpha
    // says.
    void ForceOverlayForFrames(int numFrames) { overlayFrames = numFrames; }
    bool IsShowingForcedOverlay() const { return overlayFrames > 0; }
    /// Covers the screen with its own picture, for the next scene to fade in from. Call it at the end of a frame.
    void TakeOverlayScreenshot();
    void Crossfade(float duration, _Camera* linkedCamera, const host::Curve* curve = nullptr);
    void StopCrossfade();

    // Shaking

    void Shake(float intensity, float duration, CameraShakeEffect effect, const host::Curve* curve = nullptr);
    void StopShaking();
    // An intensity that has fallen to 0 or below counts as no shake.
    bool IsShaking() const { return shakeIntensity > 0; }

    // The playable area: the safe area less the bars of an enforced aspect ratio

    void RecalculateRects();
    void SetCameraRect();
    // Not const, because the first call may have to calculate the rectangles. The relative form is
    // in fractions of the whole screen, and not of the safe area.
    host::Rect GetPlayableScreenArea(bool relativeToScreenSize, bool invertY = false);
    float PlayableScreenDiagonalLength() const { return playableScreenDiagonalLength; }
    void DrawBorders();
    /// Its top left corner, in pixels with y down.
    host::Vec2 GetMainGameViewOffset() const;
    host::Rect LimitMenuToAspect(host::Rect rect) const;
    host::Vec2 LimitToAspect(host::Vec2 position) const;
    /// From pixels with y down to fractions of the safe area.
    static host::Vec2 ConvertToMenuSpace(host::Vec2 point);
    /// From fractions of the playable area with y down to pixels with y up.
    static host::Vec2 ConvertRelativeScreenSpaceToUI(host::Vec2 point);
    host::Vec2 CorrectScreenPositionForEngineUI(host::Vec2 screenPosition) const;
    host::Vec2 GetWindowViewportDifference() const { return aspectRatioOffsetCorrection; }

    // Split screen

    void SetSplitScreen(_Camera* camera1, _Camera* camera2, CameraSplitOrientation orientation, bool isTopLeft,
                        float amountMain, float amountOther);
    void StartSplitScreen(float amountMain, float amountOther);
    // The rectangle is in fractions of the playable area, with y up. Its x and y mark the centre
    // if useRectCentre is set, and otherwise the corner.
    void SetBoxOverlay(_Camera* underlayCamera, _Camera* overlayCamera, host::Rect rect, bool useRectCentre = true);
    void RemoveSplitScreen();
    bool IsSplitScreen() const { return isSplitScreen; }
    host::Rect GetSplitScreenRect(bool isMainCamera);
    bool IsPointInCamera(host::Vec2 point) const;

    // Timelines

    void SetTimelineOverride(_Camera* cam1, _Camera* cam2, float cam2Weight, float shake = 0);
    void ReleaseTimelineOverride();
    void SetTimelineFadeOverride(std::shared_ptr<host::Texture> texture, float weight);
    // Drops the flag alone, which is what drawing tests. The texture stays held until another
    // override replaces it.
    void ReleaseTimelineFadeOverride() { timelineFadeOverride = false; }

    // Saved games

    void SaveData(PlayerData& playerData);
    void LoadData(const PlayerData& playerData, bool snapCamera = true);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    virtual void OnAfterChangeScene(LoadingGame loadingGame);
    void OnEnterGameState(GameState gameState);

private:
    void WatchScreen();
    void FollowAttachedCamera();
    void UpdateCameraTransition();
    void CopyLensSettings(const _Camera& gameCamera);
    void KeepInputRelativeToOldView() const;
    host::Routine ReactToGameStateNextFrame();
    void SetClearing(host::CameraClear clearing);

    void StartFade(FadeType type, float duration, float timeLeft, CameraFadePauseBehaviour pauseBehaviour,
                   const host::Curve* curve);
    void FinishFade(float finalAlpha);
    void DrawRunningFade();
    host::Routine StartCrossfade(float duration, host::Ref<_Camera> linkedCamera, host::Curve curve);
    void UpdateShake();

    bool SetAspectRatio();
    void CreateBorderCamera();
    void CalculatePlayableScreenArea();
    void CalculateEngineUIAspectRatioCorrection();
    /// The share of the width and of the height that each bar covers.
    host::Vec2 BorderShares() const;
    host::Vec2 LimitVector(host::Vec2 point, float xBorder, float yBorder) const;
    void SetMidBorder();
    void SaveSplitScreen(PlayerData& playerData) const;
    void LoadSplitScreen(const PlayerData& playerData);

    mutable host::Ref<host::Camera> ownCamera;
    mutable bool reportedNoCamera_ = false;
    host::Ref<_Camera> _attachedCamera;
    host::Ref<_Camera> previousAttachedCamera;
    host::Ref<_Camera> transitionFromCamera;
    MainCameraMode mainCameraMode = MainCameraMode::NormalSnap;
    std::optional<GameCameraData> currentFrameCameraData;
    GameCameraData oldCameraData;
    MoveMethod moveMethod{};
    host::Curve timeCurve;
    float transitionDuration = 0;
    float transitionTimer = 0;
    bool retainPreviousSpeed = false;
    host::Vec2 perspectiveOffset{0};
    float focalDistance = 10;
    bool timelineOverride = false;

    std::shared_ptr<host::Texture> tempFadeTexture;
    std::shared_ptr<host::Texture> actualFadeTexture;
    // Outlives the fade that set it: it stays at 1 after a fade out, so the screen remains covered
    // until something fades in.
    float alpha = 0;
    // The length of a whole fade. One that begins part way starts with a fadeTimer below this.
    float fadeDuration = 0;
    float fadeTimer = 0;
    FadeType fadeType{};
    CameraFadePauseBehaviour cameraFadePauseBehaviour = CameraFadePauseBehaviour::Cancel;
    host::Curve fadeCurve;
    int overlayFrames = 0;
    bool isCrossfading = false;
    std::shared_ptr<host::Texture> crossfadeTexture;
    // Kept so that a second crossfade, or StopCrossfade, can end a routine that is still waiting
    // for its frame to finish.
    host::RoutineHandle crossfadeRoutine_;
    bool timelineFadeOverride = false;
    std::shared_ptr<host::Texture> timelineFadeTexture;
    float timelineFadeWeight = 0;

    float shakeStartTime = 0;
    float shakeDuration = 0;
    // Fixed while a shake runs, whereas shakeIntensity is worked out from it again and again.
    float shakeStartIntensity = 0;
    float shakeIntensity = 0;
    CameraShakeEffect shakeEffect = CameraShakeEffect::Translate;
    host::Curve shakeCurve;

    // A width of 0 means that WatchScreen has not recorded a screen yet.
    host::Rect lastSafeRect;
    host::Vec2 lastScreenSize_{0};
    float lastAspectRatio = 0;
    host::Ref<host::Camera> borderCam;
    // The fraction of the safe area that one bar covers, along the axis given by
    // borderOrientation. 0 means no bars.
    float borderWidth = 0;
    MenuOrientation borderOrientation{};
    // In pixels with y down, as they are handed straight to the GUI.
    host::Rect borderRect1, borderRect2, midBorderRect;
    host::Vec2 aspectRatioScaleCorrection{1};
    host::Vec2 aspectRatioOffsetCorrection{0};
    // A width of 0 marks the rectangles as not yet calculated, which GetPlayableScreenArea tests.
    host::Rect safeScreenRectInverted;
    host::Rect playableScreenRect, playableScreenRectInverted;
    host::Rect playableScreenRectRelative{0, 0, 1, 1}, playableScreenRectRelativeInverted{0, 0, 1, 1};
    float playableScreenDiagonalLength = 0;

    bool isSplitScreen = false;
    bool isTopLeftSplit = false;
    CameraSplitOrientation splitOrientation = CameraSplitOrientation::Horizontal;
    // The partner of the main view: the second camera of a split, or the one beneath a box
    // overlay.
    host::Ref<_Camera> splitCamera;
    // Shares of the playable area's height or width. The defaults leave 1 - 0.49 - 0.49 = 0.02
    // between the views, which is painted as a border.
    float splitAmountMain = 0.49f;
    float splitAmountOther = 0.49f;
    host::Rect overlayRect;
    // The engine camera's depth from before a box overlay raised it. It has a meaning only while
    // an overlay is up.
    float overlayDepthBackup = 0;
};

}  // namespace PW
