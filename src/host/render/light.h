#pragma once

#include "host/objects/object.h"

namespace host {

/// Shades lit meshes while it is enabled. Without any light they are shaded from above.
class Light : public Component {
public:
    enum class Kind { Directional, Point, Ambient };

    static void Describe(Type<Light>& type);
    /// The light that falls on a surface.
    static Color At(Vec3 position, Vec3 normal);

    Kind kind = Kind::Directional;  ///< A directional light shines along its object's forward axis.
    Color color;
    float intensity = 1;
    float range = 10;  ///< Of a point light.

protected:
    int ExecutionOrder() const override { return hostOrder; }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace host
