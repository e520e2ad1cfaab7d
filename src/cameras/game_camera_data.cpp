/*
 * Captures a camera's placement and lens as a plain value and blends two such values. A game
 * camera's cursor lean is worked into the captured view here, so blending needs no knowledge of
 * it.
 */
#include "cameras/game_camera_data.h"

#include "cameras/camera.h"
#include "cameras/main_camera.h"

namespace PW {
namespace {

void TakeLens(GameCameraData& data, const host::Camera* camera) {
    // Without a camera the member defaults stand, such as a field of view of 60.
    if (!camera) return;
    data.isOrthographic = camera->orthographic;
    data.fieldOfView = camera->fieldOfView;
    data.orthographicSize = camera->orthographicSize;
    data.usePhysicalProperties = camera->usePhysicalProperties;
    data.sensorSize = camera->sensorSize;
    data.lensShift = camera->lensShift;
}

}  // namespace

GameCameraData::GameCameraData(MainCamera& mainCamera)
    : position(mainCamera.GetObject().Position()),
      rotation(mainCamera.GetObject().Rotation()),
      focalDistance(mainCamera.GetFocalDistance()) {
    TakeLens(*this, mainCamera.Camera());
}

GameCameraData::GameCameraData(_Camera& gameCamera)
    : position(gameCamera.CameraTransform().Position()),
      rotation(gameCamera.CameraTransform().Rotation()),
      focalDistance(gameCamera.focalDistance),
      is2D(gameCamera.Is2D()) {
    TakeLens(*this, gameCamera.Camera());
    if (is2D) perspectiveOffset = gameCamera.GetPerspectiveOffset();

    const host::Vec2 lean = gameCamera.CreateRotationOffset();
    if (isOrthographic) {
        // A 2D view leans along the world axes, any other orthographic view along its own.
        position += is2D ? host::Vec3(lean, 0) : rotation * host::Vec3(lean, 0);
    } else if (is2D) {
        perspectiveOffset += lean;
    } else {
        // Applied on the right, so it turns about the camera's own axes; a lean of (1, 1) tilts up
        // by 5 degrees and turns right by 5.
        rotation *= host::FromEuler({-5 * lean.y, 5 * lean.x, 0});
    }
}

GameCameraData GameCameraData::CreateMix(const GameCameraData& otherData, float otherDataWeight,
                                         bool slerpRotation) const {
    if (otherDataWeight <= 0) return *this;
    if (otherDataWeight >= 1) return otherData;

    const float t = otherDataWeight;
    // Starting from the destination means that what cannot be blended, such as the projection type
    // and is2D, switches over at the first weight above 0. The rest is interpolated: fields of
    // view of 60 and 40 at a weight of 0.25 give 55.
    GameCameraData mix = otherData;
    mix.perspectiveOffset = mix.is2D ? host::Lerp(perspectiveOffset, otherData.perspectiveOffset, t) : host::Vec2(0);
    mix.position = host::Lerp(position, otherData.position, t);
    mix.rotation =
        slerpRotation ? host::Lerp(rotation, otherData.rotation, t) : host::Slerp(rotation, otherData.rotation, t);
    mix.fieldOfView = host::Lerp(fieldOfView, otherData.fieldOfView, t);
    mix.orthographicSize = host::Lerp(orthographicSize, otherData.orthographicSize, t);
    mix.focalDistance = host::Lerp(focalDistance, otherData.focalDistance, t);
    mix.sensorSize = host::Lerp(sensorSize, otherData.sensorSize, t);
    mix.lensShift = host::Lerp(lensShift, otherData.lensShift, t);
    return mix;
}

}  // namespace PW
