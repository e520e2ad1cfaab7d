/*
 * Turns a camera's settings and its object's pose into matrices, and converts points between
 * world, viewport and screen with them. World points go through the view and projection matrices
 * to the viewport, and from there through the pixel rectangle to the screen; the way back runs in
 * reverse, and rays are built from it. Enabling and disabling a camera keeps the registry that the
 * main camera is looked up in. Matrices are computed afresh on each call, so changed fields count
 * at once, unless a projection was set explicitly.
 */
#include "host/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "host/objects/world.h"
#include "host/render/screen.h"

namespace host {
namespace {

// Divides each axis on its own; a zero divisor gives 0 on that axis instead of infinity or NaN.
Vec2 SafeRatio(Vec2 value, Vec2 divisor) {
    return {divisor.x != 0 ? value.x / divisor.x : 0, divisor.y != 0 ? value.y / divisor.y : 0};
}

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.About("A camera: the main camera's draws; a game camera's stays disabled, as a pose to take.");
    type.Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("rect", &Camera::rect)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("transparencySortMode", &Camera::transparencySortMode)
        .Field("usePhysicalProperties", &Camera::usePhysicalProperties)
        .Field("sensorSize", &Camera::sensorSize)
        .Field("lensShift", &Camera::lensShift);
    type.About("orthographic", "it draws without perspective")
        .About("orthographicSize", "half the height of an orthographic view, in scene units")
        .About("fieldOfView", "the height of a perspective view, in degrees")
        .About("nearClipPlane", "the nearest it draws, in scene units")
        .About("farClipPlane", "the farthest it draws, in scene units")
        .About("rect", "its part of the screen: x, y, width and height from 0 to 1")
        .About("depth", "its drawing order among cameras; lower draws first")
        .About("cullingMask", "the layers it draws")
        .About("clearFlags", "what it draws behind everything: the sky, backgroundColor, nothing but depth, or nothing")
        .About("backgroundColor", "the colour behind everything, with SolidColor")
        .About("transparencySortMode", "how see-through things are ordered: by default, by distance, or along the view")
        .About("usePhysicalProperties", "lensShift applies")
        .About("sensorSize", "the size of its sensor, in millimetres")
        .About("lensShift", "shifts its view, in widths and heights of the view");
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : All()) {
        if (camera->GetObject().Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

const Registry<Camera>& Camera::All() { return PerRun<Registry<Camera>>(); }

void Camera::OnEnable() { PerRun<Registry<Camera>>().Add(this); }

void Camera::OnDisable() { PerRun<Registry<Camera>>().Remove(this); }

Rect Camera::PixelRect() const {
    // Parts of `rect` beyond the screen are cut off: x 0.5 with width 1 on a screen 800 wide gives
    // pixels 400 to 800.
    const Rect onScreen = rect.Intersection({0, 0, 1, 1});
    return Rect::FromMinMax(onScreen.Min() * Screen::Size(), onScreen.Max() * Screen::Size());
}

void Camera::SetPixelRect(Rect pixels) {
    // A screen without area would make the division below store infinities or NaN in `rect`, so
    // the old value stays.
    if (Screen::Width() == 0 || Screen::Height() == 0) return;
    rect = Rect::FromMinMax(pixels.Min() / Screen::Size(), pixels.Max() / Screen::Size());
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

// Half the sensor's height over the tangent of half the angle: 24 mm and 60 degrees give 12 /
// 0.577, about 20.8 mm.
float Camera::FocalLength() const { return sensorSize.y / 2 / std::tan(fieldOfView * degToRad / 2); }

void Camera::SetFocalLength(float millimetres) {
    fieldOfView = 2 * std::atan2(sensorSize.y / 2, millimetres) * radToDeg;
}

Mat4 Camera::ProjectionMatrix() const {
    // A matrix that was set wins over all the fields below until it is reset.
    if (projection_) return *projection_;
    if (orthographic) {
        // A size of 0 would make the ortho matrix divide by zero, so a tiny one replaces it.
        const Vec2 half = Vec2(Aspect(), 1) * (orthographicSize != 0 ? orthographicSize : 1e-4f);
        return glm::ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    }
    // The frustum's sides are given at the near plane, so a near distance of 0 would collapse them
    // to a point.
    const float nearest = std::max(nearClipPlane, 1e-3f);
    const Vec2 half = Vec2(Aspect(), 1) * nearest * std::tan(Clamp(fieldOfView, 0.01f, 179.f) * degToRad / 2);
    // `half * 2` is the whole view, so a shift of 0.5 moves the frustum by half a view: sides of
    // -1 and 1 become 0 and 2.
    const Vec2 shift = usePhysicalProperties ? lensShift * half * 2.f : Vec2(0);
    return glm::frustum(shift.x - half.x, shift.x + half.x, shift.y - half.y, shift.y + half.y, nearest, farClipPlane);
}

Mat4 Camera::ViewMatrix() const {
    // For a unit quaternion the conjugate is the inverse. Only rotation and position are undone
    // here, so the object's scale does not affect the view.
    const Quat inverse = glm::conjugate(GetObject().Rotation());
    // The object looks along +z but the projection looks down -z, hence the flip of z after the
    // inverse pose.
    return Compose({}, {}, {1, 1, -1}) * Compose(inverse * -GetObject().Position(), inverse, Vec3(1));
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec4 view = ViewMatrix() * Vec4(world, 1);
    const Vec4 clip = ProjectionMatrix() * view;
    // A point in the eye's own plane has w 0 in perspective and lands on 0.5, 0.5. Callers must
    // check z: it is negative behind the camera.
    return {SafeRatio(Vec2(clip), Vec2(clip.w)) / 2.f + 0.5f, -view.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    // At a known distance the projection is linear in x and y, so it is solved rather than inverted.
    const Mat4 projection = ProjectionMatrix();
    // The point straight ahead at this distance supplies w and any lens shift. With a 90 degree
    // square view, distance 10 and viewport x 0.75, w is 10, clip x is 5 and the scale is 1, so
    // the point lies 5 to the right.
    const Vec4 centre = projection * Vec4(0, 0, -viewport.z, 1);
    const Vec2 clip = (Vec2(viewport) * 2.f - 1.f) * centre.w;
    const Vec2 across = SafeRatio(clip - Vec2(centre), {projection[0][0], projection[1][1]});
    return GetObject().Position() + GetObject().Rotation() * Vec3(across, viewport.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 viewport = WorldToViewportPoint(world);
    return {ViewportToScreenPoint(Vec2(viewport)), viewport.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint({ScreenToViewportPoint(Vec2(screen)), screen.z});
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const {
    const Rect pixels = PixelRect();
    return SafeRatio(screen - pixels.Min(), pixels.Size());
}

Vec2 Camera::ViewportToScreenPoint(Vec2 viewport) const {
    const Rect pixels = PixelRect();
    return pixels.Min() + viewport * pixels.Size();
}

Ray Camera::ScreenPointToRay(Vec2 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    const Vec3 origin = ViewportToWorldPoint({viewport, nearClipPlane});
    // The direction comes from two depths of the same viewport point, which serves both
    // projections: rays spread in perspective and run parallel in orthographic.
    return {origin, Normalized(ViewportToWorldPoint({viewport, nearClipPlane + 10}) - origin)};
}

bool Camera::Sees(const Bounds& bounds) const {
    // GLM stores columns, so transposing lets `rows[i]` read a row. Each of the six clip planes is
    // then w plus or minus x, y or z.
    const Mat4 rows = glm::transpose(ProjectionMatrix() * ViewMatrix());
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
            // How far the box extends along the plane's normal. If even its farthest corner is
            // outside one plane, the box is out of view; a box near the frustum's corners may pass
            // without being visible.
            const float reach = glm::dot(glm::abs(Vec3(plane)), bounds.Extents());
            if (glm::dot(plane, Vec4(bounds.Centre(), 1)) + reach < 0) return false;
        }
    }
    return true;
}

}  // namespace host
