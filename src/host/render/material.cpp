#include "host/render/material.h"

namespace host {

void Material::Describe(Type<Material>& type) {
    type.Field("color", &Material::color)
        .Field("mainTexture", &Material::mainTexture)
        .Field("textureScale", &Material::textureScale)
        .Field("textureOffset", &Material::textureOffset)
        .Field("lit", &Material::lit)
        .Field("transparent", &Material::transparent);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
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
    std::erase_if(otherTextures_, [&](const auto& entry) { return entry.first == property; });
    otherTextures_.emplace_back(property, std::move(texture));
}

}  // namespace host
