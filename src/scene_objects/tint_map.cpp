/*
 * Turns a position in the scene into a tint read from a picture. AssignTexture settles which
 * texture is used, Sample maps a position across the collider's bounds to a texel colour, and
 * GetColorData blends that colour with white by intensity.
 */
#include "scene_objects/tint_map.h"
#include "host/objects/fields.h"

#include "host/physics3d/collider3d.h"
#include "host/render/renderer.h"

namespace PW {

void TintMap::Describe(host::Type<TintMap>& type) {
    type.About("A picture over the scene whose colours tint the sprites that follow it.");
    PW_FIELDS(type, tintMapTexture, colorModifier, disableRenderer).Operation("AssignTexture", &TintMap::AssignTexture);
    type.About("tintMapTexture", "the picture whose colours tint; without one, its material's own picture")
        .About("colorModifier", "a colour that every tint is multiplied by")
        .About("disableRenderer", "the map itself is not drawn");
}

void TintMap::OnWake() {
    AssignTexture();
    // Hiding the map does not stop the tinting, since Sample reads actualTexture and the collider,
    // not the renderer.
    if (const auto renderer = GetComponent<host::Renderer>(); renderer && disableRenderer) renderer->SetEnabled(false);
}

void TintMap::AssignTexture() {
    const auto renderer = GetComponent<host::Renderer>();
    if (!renderer) {
        actualTexture = tintMapTexture;
        return;
    }
    auto& material = renderer->OwnMaterial();
    // The map's own texture takes precedence and is also put on the material. Without one, the
    // material's picture is used.
    if (tintMapTexture) material.mainTexture = tintMapTexture;
    actualTexture = material.mainTexture;
}

host::Color TintMap::Sample(host::Vec2 position) const {
    // The picture spans the map's collider, seen from the front: a point's place across it is the texture coordinate.
    const auto collider = GetComponent<host::Collider3D>();
    if (!collider || !actualTexture) return colorModifier;
    const auto bounds = collider->WorldBounds();
    const auto size = host::Vec2(bounds.Size());
    // With bounds from (2, 0) and a size of (4, 2), the point (3, 1) becomes (0.25, 0.5). Depth
    // plays no part.
    const auto local = (position - host::Vec2(bounds.min)) / size;
    if (size.x <= 0 || size.y <= 0 || local.x < 0 || local.x > 1 || local.y < 0 || local.y > 1) return colorModifier;
    return actualTexture->Pixels().Sample(local) * colorModifier;
}

host::Color TintMap::GetColorData(host::Vec2 position, float intensity, float alpha) const {
    if (intensity <= 0) return host::Color::White().WithAlpha(alpha);
    const auto tint = Sample(position);
    const float weight = host::Clamp01(intensity);
    // Moves a channel from 1 towards the tint: a channel of 0.2 at a weight of 0.5 gives 0.6. The
    // tint's own alpha is dropped in favour of the caller's.
    const auto towards = [weight](float channel) { return 1 + (channel - 1) * weight; };
    return {towards(tint.r), towards(tint.g), towards(tint.b), alpha};
}

}  // namespace PW
