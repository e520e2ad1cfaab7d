#pragma once

#include "cameras/camera.h"

namespace PW {

enum class CameraLocConstrainType {
    TargetX,
    TargetZ,
    TargetAcrossScreen,
    TargetIntoScreen,
    SideScrolling,
    TargetHeight,
};
enum class CameraRotConstrainType { TargetX, TargetZ, TargetAcrossScreen, TargetIntoScreen, LookAtTarget };

/// A 3D shot that follows its target on the channels that are unlocked. Each channel is its original
/// value, plus its offset, plus its gradient times how far the target has gone.
class GameCamera : public CursorInfluenceCamera {
public:
    static void Describe(host::Type<GameCamera>& type);

    bool actFromDefaultPlayerStart = true;

    bool lockXLocAxis = true, lockYLocAxis = true, lockZLocAxis = true;
    CameraLocConstrainType xLocConstrainType = CameraLocConstrainType::TargetX;
    CameraLocConstrainType yLocConstrainType = CameraLocConstrainType::TargetHeight;
    CameraLocConstrainType zLocConstrainType = CameraLocConstrainType::TargetZ;
    float xGradient = 1, yGradientLoc = 1, zGradient = 1;
    float xOffset = 0, yOffsetLoc = 0, zOffset = 0;
    bool limitX = false, limitYLoc = false, limitZ = false;
    host::Vec2 constrainX{0}, constrainYLoc{0}, constrainZ{0};
    float xFreedom = 2, yFreedom = 2, zFreedom = 2;  ///< For `SideScrolling`.

    // Pitch is the turn about x, and spin the turn about y.
    bool lockXRotAxis = true, lockYRotAxis = true;
    CameraRotConstrainType xRotConstrainType = CameraRotConstrainType::TargetX;
    CameraRotConstrainType yRotConstrainType = CameraRotConstrainType::TargetX;
    float xGradientRot = 2, yGradient = 2;
    float xOffsetRot = 0, yOffset = 0;
    bool limitXRot = false, limitY = false;
    host::Vec2 constrainXRot{0}, constrainY{0};
    float targetHeight = 0, targetXOffset = 0, targetZOffset = 0;  ///< For `LookAtTarget`.
    float directionInfluence = 0;

    bool lockFOV = true;
    float FOVGradient = 2;
    float FOVOffset = 0;
    bool limitFOV = false;
    host::Vec2 constrainFOV{0};

    float dampSpeed = 0.9f;  ///< 0 or less follows without delay.
    bool focalPointIsTarget = false;

    void SwitchTarget(host::Object* newTarget) override;
    void _Update() override;
    void MoveCameraInstant() override;
    void SetOriginalPosition();
    void SetTargetOriginalPosition();
    bool AllLocked() const;

protected:
    void OnWake() override;
    void OnStart() override;

private:
    void SetDesired();
    void SetDesiredPosition();
    void SetDesiredRotation();
    void SetDesiredFOV();
    void ConstrainDesired();
    float GetDesiredPosition(float original, float gradient, float offset, CameraLocConstrainType constrainType) const;
    /// The side-scrolling rule for one axis.
    float TrackTarget2D(int axis, float freedom, float offset) const;
    /// Covers `share` of the way to the desired view.
    void Approach(float share);
    void ApproachRotation(float share);
    void SetFocalPoint();
    /// The field of view, or the size of an orthographic camera; null without a camera.
    float* Zoom() const;

    host::Vec3 desiredPosition{0};
    float desiredSpin = 0, desiredPitch = 0, desiredFOV = 0;
    host::Vec3 originalTargetPosition{0};
    host::Vec3 originalPosition{0};
    float originalSpin = 0, originalPitch = 0, originalFOV = 0;
    bool haveSetOriginalPosition = false;
    bool haveSetTargetOriginalPosition_ = false;
};

}  // namespace PW
