#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/objects/object.h"

namespace host {
class Renderer;
class Texture;
}  // namespace host

namespace PW {

/// Animates a mouth by swapping a material's texture.
class LipSyncTexture : public host::Component {
public:
    static void Describe(host::Type<LipSyncTexture>& type);

    host::Ref<host::Renderer> skinnedMeshRenderer;
    int materialIndex = 0;
    std::string propertyName = "_MainTex";
    std::vector<std::shared_ptr<host::Texture>> textures;  ///< One for each mouth frame.
    bool affectInLateUpdate = false;                       ///< For a material that an animation also sets.

    void SetFrame(int textureIndex);

protected:
    void OnWake() override;

private:
    void OnLateFrame() override;
    void ShowFrame();

    int thisFrameIndex = -1;
};

}  // namespace PW
