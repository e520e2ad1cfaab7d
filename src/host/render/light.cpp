/*
 * Works out the light falling on a point of a surface by summing the enabled lights. Lights enter
 * the run's registry in `OnEnable` and leave it in `OnDisable`, and `Light::At` goes through that
 * registry each time it is called.
 */
#include "host/render/light.h"

#include "host/objects/registry.h"
#include "host/objects/world.h"

namespace host {
namespace {

float Strength(const Light& light, Vec3 position, Vec3 normal) {
    if (light.kind == Light::Kind::Ambient) return 1;
    // Forward points away from the light, hence the minus: a surface that faces straight into it
    // gets 1, and one turned away gets 0.
    if (light.kind == Light::Kind::Directional) return Clamp01(-glm::dot(normal, light.GetObject().Forward()));
    const Vec3 towards = light.GetObject().Position() - position;
    // Fades in a straight line with distance: with range 10, a surface 2.5 away that faces the
    // light gets 0.75.
    return Clamp01(glm::dot(normal, Normalized(towards))) * InverseLerp(light.range, 0, glm::length(towards));
}

}  // namespace

void Light::Describe(Type<Light>& type) {
    type.About("A light that shades lit meshes while it is on.");
    type.Field("kind", &Light::kind)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range);
    type.About("kind", "Directional shines along the object's forward axis, Point from the object, Ambient evenly")
        .About("color", "the colour of its light")
        .About("intensity", "how strongly it lights, 1 for normal")
        .About("range", "of a point light, the distance in scene units at which it has faded to nothing");
}

Color Light::At(Vec3 position, Vec3 normal) {
    const auto& lights = PerRun<Registry<Light>>();
    // With no light enabled, this runs from 0.4 to 1 by how far the surface faces upwards. A
    // single enabled light replaces it, even at intensity 0.
    Vec3 sum(lights.IsEmpty() ? 0.7f + 0.3f * glm::dot(normal, Normalized(Vec3(0.3f, 1, -0.5f))) : 0);
    for (const Light* light : lights) {
        sum += Vec3(light->color.r, light->color.g, light->color.b) * light->intensity *
               Strength(*light, position, normal);
    }
    return {sum.x, sum.y, sum.z, 1};
}

void Light::OnEnable() { PerRun<Registry<Light>>().Add(this); }

void Light::OnDisable() { PerRun<Registry<Light>>().Remove(this); }

}  // namespace host
