/*
 * Declares a camera whose pan is kept apart from its starting offset: the limits and GetPosition
 * concern the pan alone, while GetPerspectiveOffset gives the sum as of the last _Update.
 */
#pragma once

#include "cameras/camera.h"

namespace PW {

enum class RotationLock { Free, Locked, Limited };

/// A camera that the player pans by dragging.
class GameCamera2DDrag : public _Camera {
public:
    static void Describe(host::Type<GameCamera2DDrag>& type);

    RotationLock xLock = RotationLock::Free;
    RotationLock yLock = RotationLock::Free;
    float xSpeed = 5, xAcceleration = 5, xDeceleration = 5;
    float ySpeed = 5, yAcceleration = 5, yDeceleration = 5;
    bool invertX = false, invertY = false;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;  ///< Of the panned position, when `Limited`.
    // Added after the limits are applied, so the view can lie beyond them by this much.
    float xOffset = 0, yOffset = 0;

    void _Update() override;
    bool Is2D() const override { return _is2D; }
    host::Vec2 GetPerspectiveOffset() const override { return perspectiveOffset; }

    /// How far it has been panned.
    host::Vec2 GetPosition() const { return {xPos, yPos}; }
    void SetPosition(host::Vec2 position);
    void SetOriginalPosition() { originalPosition = GetObject().Position(); }

protected:
    void OnWake() override;
    virtual host::Vec2 GetInputVector() const;

private:
    // Velocities kept between frames, which let the pan glide on after the drag.
    float deltaX = 0, deltaY = 0;
    float xPos = 0, yPos = 0;
    host::Vec2 perspectiveOffset{0};
    host::Vec3 originalPosition{0};
    bool _is2D = false;
};

}  // namespace PW
