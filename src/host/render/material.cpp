/*
 * Describes a material's fields for loading and keeps its textures by property name. The main
 * texture lives in its own field, and other names go to a private list that is not among the
 * described fields.
 */
#include "host/render/material.h"

namespace host {

void Material::Describe(Type<Material>& type) {
    type.About("How a surface looks: a tint and a texture.");
    type.Field("color", &Material::color)
        .Field("mainTexture", &Material::mainTexture)
        .Field("textureScale", &Material::textureScale)
        .Field("textureOffset", &Material::textureOffset)
        .Field("lit", &Material::lit)
        .Field("transparent", &Material::transparent);
    type.About("color", "a tint that multiplies the texture's colours, alpha included")
        .About("mainTexture", "the picture on a mesh's surface; none for plain colour")
        .About("textureScale", "how many times the texture repeats across the mesh's texture coordinates")
        .About("textureOffset", "how far the texture is moved, in texture widths and heights")
        .About("lit", "lights shade it, on a mesh; off shows its colours as they are")
        .About("transparent", "a mesh is blended and sorted like a sprite rather than drawn solid");
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
    // Reads the field itself, so a texture assigned directly to `mainTexture` is found by name as
    // well.
    if (property == mainTextureProperty) return mainTexture;
    for (const auto& [otherProperty, texture] : otherTextures_) {
        if (otherProperty == property) return texture;
    }
    return nullptr;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
    if (property == mainTextureProperty) {
        mainTexture = std::move(texture);
        return;
    }
    // Erasing before adding keeps at most one entry for a name, so `GetTexture` can stop at the
    // first match. Setting null stores an entry that reads back as null, just like an unknown
    // name.
    std::erase_if(otherTextures_, [&](const auto& entry) { return entry.first == property; });
    otherTextures_.emplace_back(property, std::move(texture));
}

}  // namespace host
