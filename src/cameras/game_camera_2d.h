#pragma once

#include "cameras/camera.h"
#include "core/lerp_utils.h"

namespace host {
class SpriteRenderer;
}

namespace PW {

/// Follows its target across a flat scene: an orthographic camera moves, a perspective one shifts its vanishing point.
class GameCamera2D : public CursorInfluenceCamera {
public:
    static void Describe(host::Type<GameCamera2D>& type);

    bool lockHorizontal = true;
    bool lockVertical = true;
    bool limitHorizontal = false;
    bool limitVertical = false;
    host::Vec2 constrainHorizontal{0};  ///< The least and greatest offset.
    host::Vec2 constrainVertical{0};
    host::Ref<host::SpriteRenderer> backgroundConstraint;  ///< Sets the limits so that the view stays within it.
    host::Vec2 freedom{0};                                 ///< How far the target may stray before it is followed.
    float dampSpeed = 0.9f;                                ///< 0 or less follows without delay.
    host::Vec2 directionInfluence{0};
    host::Vec2 afterOffset{0};
    bool doSnapping = false;
    float unitSnap = 0.1f;

    void _Update() override;
    void MoveCameraInstant() override;
    bool Is2D() const override { return true; }
    host::Vec2 GetPerspectiveOffset() const override { return GetSnapOffset(); }
    host::TransparencySort TransparencySortMode() const override { return host::TransparencySort::Orthographic; }

    void SnapToOffset();
    void SetPerspectiveOffset(host::Vec2 offset) { perspectiveOffset = offset; }
    void SetOriginalPosition();
    void ForceRecordOriginalPosition();
    void SetCorrectRotation();
    bool IsCorrectRotation() const;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void OnTeleport(host::Object* teleported);
    void OnUpdatePlayableScreenArea() { UpdateBackgroundConstraint(); }
    void UpdateBackgroundConstraint();
    bool IsFollowing() const { return target && !(lockHorizontal && lockVertical); }
    void MoveCamera();
    void SetDesired();
    void SetProjection();
    void ClampPositionToLimits();
    host::Vec2 GetOffsetForPosition(host::Vec3 position) const;
    host::Vec2 GetSnapOffset() const;

    host::Vec2 perspectiveOffset{0};
    host::Vec2 desiredOffset{0};
    host::Vec3 originalPosition{0};
    bool haveSetOriginalPosition = false;
    float lastOrthographicSize = 0;
    LerpUtils::FloatLerp xLerp, yLerp;
};

}  // namespace PW
