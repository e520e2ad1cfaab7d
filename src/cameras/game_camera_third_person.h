#pragma once

#include <string>

#include "cameras/camera.h"
#include "core/lerp_utils.h"
#include "host/math/curve.h"

namespace PW {

class Player;
class PlayerStart;

/// Orbits its target by a spin and a pitch, in degrees; a positive pitch looks down. Its engine camera is a child.
class GameCameraThirdPerson : public _Camera {
public:
    enum class InitialDirection {
        BehindTarget,
        PreviousCameraSpin,
        PreviousCameraDirection,
        PreviousCameraRelativePosition,
        SetAngles,
        None,
    };
    enum class ZoomMethod { None, AxisControlsDistance, ButtonControlsFOV };

    /// The framing at the top, middle or bottom of the pitch range.
    struct RegionInfluence {
        static void Describe(host::Type<RegionInfluence>& type);
        float heightOffset = 1.5f;
        float distance = 2;
    };

    static void Describe(host::Type<GameCameraThirdPerson>& type);

    std::string spinAxis = "CursorHorizontal";
    std::string pitchAxis = "CursorVertical";
    bool requireLockedCursor = false;
    bool allowCutsceneControl = false;
    bool allowConversationControl = false;
    host::Vec2 inputInfluence{3, 3};
    host::Vec2 maxInput{3, 3};
    host::Vec2 inputSmoothing{0.3f, 0.3f};

    InitialDirection initialDirection = InitialDirection::BehindTarget;
    host::Vec2 intialDirectionAngles{0};  ///< Spin and pitch. Content spells it this way.
    bool initialOnSwitch = false;

    RegionInfluence topRegion, midRegion, bottomRegion;
    host::Curve heightOffsetCurve = host::Curve::Linear(-1, -1, 1, 1);
    float heightOffset = 0;
    float normalDistance = 2;
    float fastDistanceFactor = 2;
    float distanceAcceleration = 5;
    float distanceInfluenceAcceleration = 10;

    bool targetMovementInfluencesSpin = true;
    float targetSpinAcceleration = 2;
    float targetSpinInfluence = 1;
    float targetSpinDelay = 2;  ///< Seconds without input before the camera drifts behind the target.
    bool targetMovementInfluencesPitch = true;
    float targetPitchInfluence = 1;
    float targetPitchRestAngle = 0;
    float heightChangeInfluenceLimit = 10;

    float minPitch = -80, maxPitch = 80, pitchAcceleration = 8;
    bool doLimitSpin = false;
    float minSpin = -80, maxSpin = 80, spinLimitOffset = 0, spinAcceleration = 8;
    float edgeCurvature = 0;  ///< 0..1: how much of the spin range has its pitch range narrowed.
    host::Curve edgeCurve{{0, 0}, {0.2f, 0.003f}, {0.715f, 0.263f}, {0.9363f, 0.648f}, {1, 1}};

    bool detectCollisions = true;
    host::LayerMask collisionLayerMask;
    float minimumDistance = 0.2f;
    float wallSeparator = 0.1f;
    float maxRaycastDistance = 5;
    float horizontalOffset = 0;

    host::Curve lookAtCurve = host::Curve::Linear(0, 0, 1, 1);

    ZoomMethod zoomMethod = ZoomMethod::None;
    std::string zoomAxis = "Mouse ScrollWheel";
    float zoomSpeed = 1;
    float zoomLimit = 0.5f;

    bool focalPointIsTarget = true;
    host::Color gizmoColor{1, 0, 0, 1};  ///< For editing tools only.

    void SetTarget(host::Object* newTarget);
    host::Vec3 TargetPoint() const;
    host::Vec3 FocalPosition() const;
    host::Ref<Player> GetPlayer() const { return player; }

    void SetLookAtOverride(host::Object* newOverride, float transitionTime);
    void ClearLookAtOverride(float transitionTime);
    host::Ref<host::Object> LookAtOverride() const { return lookAtOverride; }
    bool IsLookAtInfluenceComplete() const { return lookAtInfluence >= 1; }

    /// A speed of 0 or less snaps.
    void BeginAutoMove(float speed, host::Vec2 targetAngles, bool relativeToTarget);
    bool IsAutoMoving() const { return autoMoveSpeed > 0; }

    void SnapAngle();
    void SnapBehindTarget(float newDistance = 0);
    void SnapToCurrentCamera(bool fromRelativePosition);
    void SnapToCurrentCameraSpin(float newPitchAngle = 0);
    void SnapToOwnCameraAngle();
    void SnapToDirection(host::Vec3 forward, host::Vec3 right);
    void SnapToRotation(float newSpinAngle, float newPitchAngle, bool spinIsRelativeToTarget);

    float SpinAngle() const { return actualSpinAngle; }
    float PitchAngle() const { return actualPitchAngle; }
    host::Vec2 OffsetSpinLimits() const { return host::Vec2(minSpin, maxSpin) + spinLimitOffset; }
    /// Spin and pitch.
    host::Vec2 GenerateTargetAngles(const host::Object& transform) const;
    void ClampAngles(float& pitch, float& spin) const;
    float GetSpinAngle(host::Vec3 direction, host::Vec3 right) const;
    /// Negative upwards, as the camera's own pitch is.
    float GetPitchAngle(const host::Object& transform) const;
    /// Positive upwards.
    float GetPitchAngle(host::Vec3 direction) const;

protected:
    /// Before the state handler's late pass, in which the main camera copies this one.
    int ExecutionOrder() const override { return -1; }
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void OnLateFrame() override;
    void OnSetPlayer(Player* newPlayer);
    void OnSwitchCamera(_Camera* oldCamera, _Camera* newCamera, float transitionTime);
    void OnOccupyPlayerStart(Player* newPlayer, PlayerStart* playerStart);
    void SetInitialDirection();
    void SnapTo(float spin, float pitch);
    float TargetOwnSpin() const;

    bool AcceptsInput() const;
    host::Vec2 FrameInput();
    void UpdateZoom();
    float GetOverrideInfluence();
    void AddOverrideInfluence(float influence);
    void CalculateTargetVelocity();
    void AddTargetInfluence(host::Vec2 input);
    void CalculateDistance();
    void AddInputInfluence(host::Vec2 input);
    void CalculatePitchInfluence(bool isInstant);
    void UpdateAutoMove();
    void UpdateActualAngles();
    void UpdatePosition();
    void OffsetEngineCamera(host::Quat rotation);
    /// How far from the focal point the camera can go along `direction`; nothing when no wall is within `length`.
    std::optional<float> DistanceToWall(host::Vec3 direction, float length) const;
    void UpdateRotation(float influence);

    host::Ref<Player> player;
    host::Vec2 lastFrameInput{0};
    float pivotHeightOffset = 0;
    float actualDistance = 0;
    float distanceInfluence = 0;
    float targetSpinTimer = 0;
    host::Vec3 lastTargetPoint{0};
    host::Vec3 targetVelocity{0};
    float heightChangeInfluence = 0;
    float actualPitchAngle = 0, targetPitchAngle = 0;
    float actualSpinAngle = 0, targetSpinAngle = 0;
    host::Ref<host::Object> lookAtOverride;
    float lookAtTransitionTime = 0;  ///< Positive while setting the override, negative while clearing it.
    float lookAtTransitionTotalTime = 0;
    float lookAtInfluence = 0;
    float zoomAmount = 1;
    float originalFOV = 0;
    float autoMoveSpeed = 0;
    host::Vec2 autoMoveTargetAngles{0};
    LerpUtils::FloatLerp distanceLerp, distanceInfluenceLerp, pitchLerp, spinLerp, zoomLerp;
    LerpUtils::FloatLerp autoMoveSpinLerp, autoMovePitchLerp;
    LerpUtils::Vector3Lerp targetVelocityLerp;
};

}  // namespace PW
