#include "scene_objects/tint_map.h"
#include "host/objects/fields.h"

#include "host/physics3d/physics3d.h"
#include "host/render/renderer.h"

namespace PW {

namespace {

/// How far in front of the map the probing ray begins, and how far it reaches.
constexpr float probeOffset = 0.0005f;
constexpr float probeLength = 0.001f;

}  // namespace

void TintMap::Describe(host::Type<TintMap>& type) {
    PW_FIELDS(type, tintMapTexture, colorModifier, disableRenderer).Operation("AssignTexture", &TintMap::AssignTexture);
}

void TintMap::OnWake() {
    AssignTexture();
    if (const auto renderer = GetComponent<host::Renderer>(); renderer && disableRenderer) renderer->SetEnabled(false);
}

void TintMap::AssignTexture() {
    const auto renderer = GetComponent<host::Renderer>();
    if (!renderer) {
        actualTexture = tintMapTexture;
        return;
    }
    auto& material = renderer->OwnMaterial();
    if (tintMapTexture) material.mainTexture = tintMapTexture;
    actualTexture = material.mainTexture;
}

host::Color TintMap::Sample(host::Vec2 position) const {
    const host::Ray ray{{position.x, position.y, GetObject().Position().z - probeOffset}, host::Axis::forward};
    for (const auto& hit : host::Physics3D::RaycastAll(ray, probeLength)) {
        if (hit.collider && &hit.collider->GetObject() == &GetObject() && actualTexture)
            return actualTexture->Pixels().Sample(hit.TextureCoord()) * colorModifier;
    }
    return colorModifier;
}

host::Color TintMap::GetColorData(host::Vec2 position, float intensity, float alpha) const {
    if (intensity <= 0) return host::Color::White().WithAlpha(alpha);
    const auto tint = Sample(position);
    const float weight = host::Clamp01(intensity);
    const auto towards = [weight](float channel) { return 1 + (channel - 1) * weight; };
    return {towards(tint.r), towards(tint.g), towards(tint.b), alpha};
}

}  // namespace PW
