/*
 * Lines an object up with a game camera: Align copies the camera's turn, then KeepDistance slides
 * the object along the line between them and, with lockScale, resizes it. Scaling hangs on
 * lockDistance, because only KeepDistance does it. scaleFactor is kept between calls, with 0
 * meaning not yet measured.
 */
#include "scene_objects/align_to_camera.h"
#include "host/objects/fields.h"

#include "cameras/camera.h"

namespace PW {

void AlignToCamera::Describe(host::Type<AlignToCamera>& type) {
    type.About("Turns its object to face a game camera, at a fixed distance from it.");
    PW_FIELDS(type, cameraToAlignTo, lockDistance, distanceToCamera, lockScale, scaleFactor, alignType)
        .Operation("Align", &AlignToCamera::Align);
    type.About("cameraToAlignTo", "the game camera that it faces")
        .About("lockDistance", "it stays distanceToCamera from the camera")
        .About("distanceToCamera", "its distance from the camera, in scene units; 0 takes the present distance")
        .About("lockScale", "it keeps its apparent size when the distance changes")
        .About("scaleFactor", "how its size follows the distance, across and up")
        .About("alignType", "whether it turns only about the up axis or copies the camera's whole turn");
}

void AlignToCamera::Align() {
    if (!cameraToAlignTo) {
        scaleFactor = host::Vec2(0);
        return;
    }
    const auto& camera = cameraToAlignTo->GetObject();
    auto& object = GetObject();
    if (alignType == AlignType::CopyFullRotation) {
        object.SetRotation(camera.Rotation());
    } else {
        const auto own = object.EulerAngles();
        object.SetEulerAngles({own.x, camera.EulerAngles().y, own.z});
    }
    if (lockDistance) KeepDistance(camera);
    // Forgets the measured factor, so that turning lockScale on later measures the object afresh.
    if (!lockScale) scaleFactor = host::Vec2(0);
}

void AlignToCamera::KeepDistance(const host::Object& camera) {
    auto& object = GetObject();
    const float distance = glm::distance(object.Position(), camera.Position());
    if (distanceToCamera < 0) distanceToCamera = 0;
    if (distanceToCamera == 0 && distance > 0) distanceToCamera = distance;
    if (distanceToCamera > 0 && !host::Approximately(distance, distanceToCamera)) {
        // With the camera at 0, the object at 4 and a distance of 6, the offset becomes 4 * 6 / 4
        // = 6. At distance 0 there is no offset to stretch, so the camera's forward is used.
        object.SetPosition(distance > 0 ? camera.Position() +
                                              (object.Position() - camera.Position()) * distanceToCamera / distance
                                        : camera.Position() + camera.Forward() * distanceToCamera);
    }
    if (!lockScale) return;
    CalculateScale();
    if (scaleFactor != host::Vec2(0))
        object.SetLocalScale({distanceToCamera * scaleFactor.x, distanceToCamera * scaleFactor.y, 0});
}

void AlignToCamera::CalculateScale() {
    // Measured once: a scale of 2 at distance 4 gives 0.5, so at distance 8 the object is scaled
    // to 4.
    if (scaleFactor != host::Vec2(0) || distanceToCamera <= 0) return;
    const auto scale = GetObject().LocalScale();
    scaleFactor = {scale.x / distanceToCamera, scale.y / distanceToCamera};
}

}  // namespace PW
