#pragma once

#include <memory>

#include "host/objects/object.h"
#include "host/render/texture.h"

namespace PW {

/// A picture laid over the scene whose colours tint the sprites in front of it. A 3D collider on its
/// object says where the picture lies: it spans the collider as the camera sees it.
class TintMap : public host::Component {
public:
    static void Describe(host::Type<TintMap>& type);

    std::shared_ptr<host::Texture> tintMapTexture;  ///< Optional; replaces the texture of the object's material.
    host::Color colorModifier;
    bool disableRenderer = true;

    void AssignTexture();
    /// From white at an intensity of 0 to the map's colour at 1.
    host::Color GetColorData(host::Vec2 position, float intensity = 1, float alpha = 1) const;

protected:
    void OnWake() override;

private:
    host::Color Sample(host::Vec2 position) const;

    std::shared_ptr<host::Texture> actualTexture;
};

}  // namespace PW
