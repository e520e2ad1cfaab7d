#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/objects/type.h"
#include "host/render/texture.h"

namespace host {

/// How a surface looks: a tint and a texture.
class Material : public Asset {
public:
    static constexpr std::string_view colorProperty = "_Color";
    static constexpr std::string_view mainTextureProperty = "_MainTex";

    static void Describe(Type<Material>& type);

    Color color;
    std::shared_ptr<Texture> mainTexture;
    Vec2 textureScale{1};
    Vec2 textureOffset{0};
    bool lit = true;           ///< Whether lights shade it, on a mesh.
    bool transparent = false;  ///< A mesh is blended and sorted like a sprite rather than solid.

    /// Textures under other names are kept for whoever asks, but not drawn.
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);

private:
    std::vector<std::pair<std::string, std::shared_ptr<Texture>>> otherTextures_;
};

}  // namespace host
