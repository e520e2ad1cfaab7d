#pragma once

#include <optional>

#include "host/objects/layers.h"
#include "host/objects/object.h"
#include "host/objects/registry.h"

namespace host {

enum class CameraClear { Sky, SolidColor, DepthOnly, Nothing };
/// How distance is measured for blended things: by the projection, from the eye, or along the view.
enum class TransparencySort { Default, Perspective, Orthographic };

/// Draws what lies along its object's forward axis. Screen points are pixels with y up, viewport
/// points are 0..1 within `rect`, and the z of either is the distance along the view. The
/// conversions work on a disabled camera too.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The first enabled camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();
    /// The enabled cameras.
    static const Registry<Camera>& All();

    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height.
    float fieldOfView = 60;      ///< Vertical.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect rect{0, 0, 1, 1};  ///< Its share of the screen.
    float depth = 0;        ///< Lower draws first.
    LayerMask cullingMask = LayerMask::All();
    CameraClear clearFlags = CameraClear::SolidColor;
    Color backgroundColor = Color::Black();
    TransparencySort transparencySortMode = TransparencySort::Default;
    bool usePhysicalProperties = false;  ///< Whether `lensShift` applies.
    Vec2 sensorSize{36, 24};             ///< Millimetres.
    Vec2 lensShift{0};                   ///< In widths and heights of the view.

    Rect PixelRect() const;
    void SetPixelRect(Rect pixels);
    /// The viewport's width over its height; 1 when it has no area.
    float Aspect() const;
    /// `fieldOfView` as the focal length of a lens over the sensor.
    float FocalLength() const;
    void SetFocalLength(float millimetres);

    /// As OpenGL has it: the view looks down -z.
    Mat4 ProjectionMatrix() const;
    void SetProjectionMatrix(const Mat4& matrix) { projection_ = matrix; }
    void ResetProjectionMatrix() { projection_.reset(); }
    Mat4 ViewMatrix() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec2 ScreenToViewportPoint(Vec2 screen) const;
    Vec2 ViewportToScreenPoint(Vec2 viewport) const;
    /// From the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;
    Ray ViewportPointToRay(Vec2 viewport) const;
    /// Whether some of the box may be in view.
    bool Sees(const Bounds& bounds) const;

protected:
    int ExecutionOrder() const override { return hostOrder; }
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<Mat4> projection_;
};

}  // namespace host
