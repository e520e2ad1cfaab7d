/*
 * Declares the camera actions as settings that content or a CreateNew call fills in, with the
 * methods that carry them out. An object to act on is often given three ways: a direct reference,
 * a constant id with 0 for none, and a parameter id with -1 for none. AssignValues settles these
 * into runtime fields, which Run and Skip then read. The two actions that take the view to another
 * game camera share a base class; the others build on Action directly.
 */
#pragma once

#include "actionlists/action.h"
#include "cameras/main_camera.h"
#include "core/enums.h"
#include "menus/fade_type.h"

namespace PW {

// Declared by name only, which is enough for the Ref members below; the source file that calls its
// methods includes the full header.
class GameCameraThirdPerson;

/// An action that takes the view to a game camera.
class CameraChangeAction : public Action {
public:
    static void Describe(host::Type<CameraChangeAction>& type);

    host::Ref<_Camera> linkedCamera;
    int constantID = 0;
    int parameterID = -1;
    bool returnToLast = false;  ///< To the last gameplay camera, in place of `linkedCamera`.
    float transitionTime = 0;
    int transitionTimeParameterID = -1;

    void AssignValues(const ActionParameters* parameters) override;
    void Skip() override;

protected:
    using Action::Action;
    /// Settles on the camera and starts its clip, if it has one. False when there is no camera to change to.
    bool Prepare();

    // The camera that is really used, set by AssignValues and replaced in Prepare and Skip when
    // returnToLast is on. Derived actions read it in Run, after Prepare has given true.
    host::Ref<_Camera> runtimeLinkedCamera;
};

class ActionCamera : public CameraChangeAction {
public:
    ActionCamera();
    static void Describe(host::Type<ActionCamera>& type);
    static std::shared_ptr<ActionCamera> CreateNew(_Camera* newCamera, float duration = 0, bool waitUntilFinish = true,
                                                   MoveMethod moveMethod = MoveMethod::Smooth);

    // Content starts from Linear, whereas CreateNew passes Smooth unless told otherwise, so the
    // two ways of making this action blend differently by default.
    MoveMethod moveMethod = MoveMethod::Linear;
    host::Curve timeCurve = host::Curve::Linear(0, 0, 1, 1);
    bool retainPreviousSpeed = false;
    bool waitForAnimation = false;  ///< For an animated camera: wait for its clip rather than the transition.

    float Run() override;

private:
    // Changes nothing, so Run can ask it on each call while it waits.
    bool IsUnderWay() const;
};

class ActionCameraCrossfade : public CameraChangeAction {
public:
    ActionCameraCrossfade();
    static void Describe(host::Type<ActionCameraCrossfade>& type);
    static std::shared_ptr<ActionCameraCrossfade> CreateNew(_Camera* newCamera, float transitionTime = 1,
                                                            bool waitUntilFinish = false);

    host::Curve fadeCurve = host::Curve::Linear(0, 0, 1, 1);

    float Run() override;
    // Needed because the base's Skip changes the camera but does not stop a crossfade that is
    // running.
    void Skip() override;
};

class ActionCameraShake : public Action {
public:
    ActionCameraShake();
    static void Describe(host::Type<ActionCameraShake>& type);
    static std::shared_ptr<ActionCameraShake> CreateNew(int intensity, float duration = 1, bool waitUntilFinish = true);

    // The default of 0 gives a shake without strength, so a value has to be set.
    int shakeIntensity = 0;
    int shakeIntensityParameterID = -1;
    float duration = 1;
    int durationParameterID = -1;
    // Falls from 1 to 0, so by default the shake starts at full strength and dies away.
    host::Curve intensityCurve = host::Curve::Linear(0, 1, 1, 0);
    CameraShakeEffect cameraShakeEffect = CameraShakeEffect::Translate;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    // A shake leaves no lasting result, so skipping asks for one of no strength and no length.
    void Skip() override { DoShake(0, 0); }

private:
    void DoShake(float intensity, float seconds) const;
};

class ActionCameraSplit : public Action {
public:
    ActionCameraSplit();
    static void Describe(host::Type<ActionCameraSplit>& type);
    static std::shared_ptr<ActionCameraSplit> CreateNew_Overlay(_Camera* underlayCamera, _Camera* overlayCamera,
                                                                host::Rect overlayRect);
    static std::shared_ptr<ActionCameraSplit> CreateNew_AboveAndBelow(_Camera* topCamera, _Camera* bottomCamera,
                                                                      bool topIsActive = true,
                                                                      float topCameraSpace = 0.49f,
                                                                      float bottomCameraSpace = 0.49f);
    static std::shared_ptr<ActionCameraSplit> CreateNew_SideBySide(_Camera* leftCamera, _Camera* rightCamera,
                                                                   bool leftIsActive = true,
                                                                   float leftCameraSpace = 0.49f,
                                                                   float rightCameraSpace = 0.49f);

    host::Ref<_Camera> cam1, cam2;  ///< Top and bottom, left and right, or underlay and overlay.
    int constantID1 = 0, constantID2 = 0;
    int parameterID1 = -1, parameterID2 = -1;
    float splitAmount1 = 0.49f;  ///< The main camera's share, on whichever side it is.
    // The two defaults add up to 0.98, which leaves 0.02 of the screen to neither camera.
    float splitAmount2 = 0.49f;
    // By default the box sits in the middle at half the screen's width and height, reaching from
    // 0.25 to 0.75 each way.
    host::Rect overlayRect{0.5f, 0.5f, 0.5f, 0.5f};  ///< Its centre and size.
    bool turnOff = false;
    CameraSplitOrientation orientation = CameraSplitOrientation::Horizontal;
    bool mainIsTopLeft = false;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;

private:
    // Run starts no split or overlay unless both are set.
    host::Ref<_Camera> runtimeCam1, runtimeCam2;
};

class ActionCameraTP : public Action {
public:
    // Picks the call that Perform makes, and so which settings count: lookAtOverride for
    // SetLookAtOverride, the angles and isRelativeToTarget for MoveToRotation.
    enum class NewTPCamMethod { SetLookAtOverride, ClearLookAtOverride, MoveToRotation, SnapToMainCamera };

    ActionCameraTP();
    static void Describe(host::Type<ActionCameraTP>& type);

    host::Ref<GameCameraThirdPerson> thirdPersonCamera;
    int thirdPersonCameraConstantID = 0;
    int thirdPersonCameraParameterID = -1;
    NewTPCamMethod method = NewTPCamMethod::SetLookAtOverride;
    host::Ref<host::Object> lookAtOverride;
    int lookAtOverrideConstantID = 0;
    int lookAtOverrideParameterID = -1;
    float newSpinAngle = 0;
    float newPitchAngle = 0;
    int newRotationParameterID = -1;  ///< A vector of spin and pitch.
    float transitionTime = 0;         ///< For `MoveToRotation` it is a speed.
    int transitionTimeParameterID = -1;
    bool isRelativeToTarget = false;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    void Skip() override { Perform(0); }

private:
    void Perform(float time) const;

    host::Ref<GameCameraThirdPerson> runtimeCamera_;
    host::Ref<host::Object> runtimeLookAt_;
    // Spin in x and pitch in y, in degrees; z goes unused.
    host::Vec3 newRotation{0};
};

class ActionFade : public Action {
public:
    ActionFade();
    static void Describe(host::Type<ActionFade>& type);
    static std::shared_ptr<ActionFade> CreateNew(FadeType fadeType, float transitionTime = 1,
                                                 bool waitUntilFinish = true);

    FadeType fadeType = FadeType::fadeIn;
    bool isInstant = false;
    float fadeSpeed = 0.5f;  ///< Seconds.
    int fadeSpeedParameterID = -1;
    bool setTexture = false;
    std::shared_ptr<host::Texture> tempTexture;
    int tempTextureParameterID = -1;
    bool forceCompleteTransition = true;
    CameraFadePauseBehaviour cameraFadePauseBehaviour = CameraFadePauseBehaviour::Cancel;
    host::Curve fadeCurve = host::Curve::Linear(0, 0, 1, 1);

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    // A fade has a lasting result, so skipping still performs it, in no time, and the screen ends
    // up clear or covered as fadeType says.
    void Skip() override { RunSelf(0); }

private:
    void RunSelf(float time) const;
};

}  // namespace PW
