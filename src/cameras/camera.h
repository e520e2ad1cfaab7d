#pragma once

#include "host/objects/object.h"
#include "host/render/camera.h"

namespace PW {

class Char;

/// The base of every game camera: it works out a view for the main camera to copy, and draws nothing itself.
class _Camera : public host::Component {
public:
    static void Describe(host::Type<_Camera>& type);

    bool targetIsPlayer = true;
    host::Ref<host::Object> target;
    bool isDragControlled = false;
    float focalDistance = 10;
    bool is2D = false;

    virtual host::Vec2 CreateRotationOffset() { return {}; }
    virtual void SwitchTarget(host::Object* newTarget);
    virtual bool Is2D() const { return is2D; }
    virtual void _Update() {}
    virtual void ResetTarget();
    virtual void MoveCameraInstant() {}
    virtual host::Vec2 GetPerspectiveOffset() const { return {}; }
    virtual host::TransparencySort TransparencySortMode() const;

    /// Whether the main camera is attached to this one.
    bool IsActive() const;
    bool isFor2D() const { return is2D; }
    /// The engine camera on its object or a child.
    host::Ref<host::Camera> Camera() const;
    /// The object of that camera, or else its own.
    host::Object& CameraTransform() const;
    host::Ref<host::Object> Target() const;
    host::Vec3 TargetForward() const;

    /// Level, and not renormalised.
    host::Vec3 ForwardVector() const;
    host::Vec3 RightVector() const;
    host::Vec3 PositionRelativeToCamera(host::Vec3 position) const;
    /// The ends of `range` may come in either order.
    static float ConstrainAxis(float desired, host::Vec2 range, bool isAngle = false);

    void SetSplitScreen();
    void RemoveSplitScreen();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    host::Ref<Char> targetChar;

private:
    mutable host::Ref<host::Camera> _camera;
    mutable bool reportedNoCamera_ = false;
};

/// A game camera whose view leans towards the pointer.
class CursorInfluenceCamera : public _Camera {
public:
    static void Describe(host::Type<CursorInfluenceCamera>& type);

    bool followCursor = false;
    host::Vec2 cursorInfluence{0.3f, 0.1f};
    bool constrainCursorInfluenceX = false;
    host::Vec2 limitCursorInfluenceX{0};  ///< Least and greatest, where the screen spans -1..1.
    bool constrainCursorInfluenceY = false;
    host::Vec2 limitCursorInfluenceY{0};
    float followCursorSpeed = 3;

    host::Vec2 CreateRotationOffset() override;

private:
    host::Vec2 actualCursorOffset{0};
};

}  // namespace PW
