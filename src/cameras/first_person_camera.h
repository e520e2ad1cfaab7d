/*
 * Declares a camera that keeps two tilt values, the one it has now and the one it aims at, next to
 * its own settings for zoom and head bobbing. The player drives it with a call every frame, while
 * the overridden wake, enable and disable hooks tie it to the life of its object.
 */
#pragma once

#include <string>

#include "cameras/camera.h"
#include "core/lerp_utils.h"

namespace host {
class Animator;
}

namespace PW {

class Player;

enum class FirstPersonHeadBobMethod { BuiltIn, CustomAnimation, CustomScript };

/// The eyes of a first-person player, placed below it in the hierarchy.
class FirstPersonCamera : public _Camera {
public:
    static void Describe(host::Type<FirstPersonCamera>& type);

    host::Vec2 sensitivity{15, 15};
    float minY = -60, maxY = 60;  ///< Degrees of tilt; positive looks down.
    bool allowMouseWheelZooming = false;
    float minimumZoom = 13, maximumZoom = 65;
    bool headBob = true;
    FirstPersonHeadBobMethod headBobMethod = FirstPersonHeadBobMethod::BuiltIn;
    float builtInSpeedFactor = 1;
    float bobbingAmount = 0.2f;
    std::string headBobSpeedParameter;
    std::string headBobSpeedSideParameter;

    // Empty on purpose of the override: a call through the base class leaves the target as it is.
    void ResetTarget() override {}
    /// Called by the player, every frame.
    void _UpdateFPCamera();
    void ApplyTilt();
    float GetHeadBobSpeed() const;
    void SetPitch(float angle, bool isInstant = true);
    void IncreasePitch(float increase);
    // Compares exactly with zero, so even a tiny remaining tilt counts, and a new target tilt does
    // not until the actual one has moved.
    bool IsTilting() const { return actualTilt != 0; }
    float GetTilt() const { return actualTilt; }
    float GetTargetTilt() const { return targetTilt; }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FindPlayer();
    void BobHead();
    void AnimateHeadBob();
    void ZoomByWheel();

    host::Ref<Player> player;
    host::Ref<host::Animator> headBobAnimator;
    float actualTilt = 0, targetTilt = 0;
    float bobTimer = 0;
    float height = 0;
    LerpUtils::FloatLerp tiltLerp;
};

}  // namespace PW
