/*
 * Shows a mouth frame by putting the texture of the same index into one material of a renderer.
 * SetFrame stores the index and either shows it at once or, with affectInLateUpdate, leaves that
 * to OnLateFrame, which sets the texture anew on each late frame. Both ways end in ShowFrame,
 * which does nothing until a first frame has been set.
 */
#include "speech_sound/lip_sync_texture.h"

#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "host/objects/fields.h"
#include "host/render/renderer.h"
#include "speech_sound/speech_manager.h"

namespace PW {

void LipSyncTexture::Describe(host::Type<LipSyncTexture>& type) {
    type.About("Moves a mouth by swapping a material's texture, one for each mouth shape.");
    PW_FIELDS(type, skinnedMeshRenderer, materialIndex, propertyName, textures, affectInLateUpdate);
    type.Operation("SetFrame", &LipSyncTexture::SetFrame);
    type.About("skinnedMeshRenderer", "the renderer whose material is changed")
        .About("materialIndex", "which of its materials")
        .About("propertyName", "the material's texture property that is set")
        .About("textures", "one texture for each mouth shape, in the order of the speech manager's phonemes")
        .About("affectInLateUpdate", "the texture is set after animations, for a material that an animation also sets");
}

void LipSyncTexture::OnWake() {
    if (!skinnedMeshRenderer) skinnedMeshRenderer = GetComponentInChildren<host::Renderer>();
    const auto speech = KickStarter::speechManager();
    // Only ever shortens the list: textures beyond the last phoneme entry have no mouth frame to
    // stand for.
    if (speech && textures.size() > speech->phonemes.size()) textures.resize(speech->phonemes.size());
}

void LipSyncTexture::SetFrame(int textureIndex) {
    thisFrameIndex = textureIndex;
    if (!affectInLateUpdate) ShowFrame();
}

void LipSyncTexture::OnLateFrame() {
    if (affectInLateUpdate) ShowFrame();
}

void LipSyncTexture::ShowFrame() {
    // A frame without a texture, as when there are fewer textures than mouth frames, leaves the
    // last one showing.
    if (!skinnedMeshRenderer || thisFrameIndex < 0 || thisFrameIndex >= std::ssize(textures)) return;
    const auto& materials = skinnedMeshRenderer->OwnMaterials();
    if (materialIndex >= 0 && materialIndex < std::ssize(materials)) {
        return materials[static_cast<std::size_t>(materialIndex)]->SetTexture(
            propertyName, textures[static_cast<std::size_t>(thisFrameIndex)]);
    }
    // Forgetting the frame keeps OnLateFrame from repeating this warning on each late frame; the
    // next SetFrame with a valid index brings it once more.
    thisFrameIndex = -1;
    PWDebug::LogWarning(fmt::format("Cannot find material index {} on SkinnedMeshRenderer {}", materialIndex,
                                    skinnedMeshRenderer->Name()),
                        skinnedMeshRenderer);
}

}  // namespace PW
