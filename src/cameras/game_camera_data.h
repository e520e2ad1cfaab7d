#pragma once

#include "host/math/math.h"

namespace PW {

class _Camera;
class MainCamera;

/// A view at one moment, which transitions blend.
struct GameCameraData {
    GameCameraData() = default;
    explicit GameCameraData(MainCamera& mainCamera);
    /// Advances the game camera's cursor influence.
    explicit GameCameraData(_Camera& gameCamera);

    /// `slerpRotation` selects the normalised linear blend: curved transitions are authored for it.
    GameCameraData CreateMix(const GameCameraData& otherData, float otherDataWeight, bool slerpRotation = false) const;

    host::Vec3 position{0};
    host::Quat rotation;
    bool isOrthographic = false;
    float fieldOfView = 60;
    float orthographicSize = 5;
    float focalDistance = 0;
    bool is2D = false;
    host::Vec2 perspectiveOffset{0};
    bool usePhysicalProperties = false;
    host::Vec2 sensorSize{0};
    host::Vec2 lensShift{0};
};

}  // namespace PW
