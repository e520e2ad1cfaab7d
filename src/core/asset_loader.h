#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/objects/entity.h"

namespace host {
class AnimationClip;
class AnimatorController;
class AudioClip;
class Material;
class Texture;
class Timeline;
class VideoClip;
}  // namespace host

namespace PW {

class ActionListAsset;

/// Finds the assets that a saved game names, in the folders under "resources/SaveableData".
class AssetLoader {
public:
    using Assets = std::vector<std::shared_ptr<host::Asset>>;

    /// The key that saves store: the name of the asset's kind, then its own. Empty for null.
    static std::string GetAssetInstanceID(const std::shared_ptr<const host::Asset>& asset);
    /// The first asset with that key or plain name.
    static std::shared_ptr<host::Asset> GetAssetFile(const Assets& assets, std::string_view name);

    static std::shared_ptr<host::Texture> RetrieveTextures(std::string_view name);
    static std::shared_ptr<host::AudioClip> RetrieveAudioClip(std::string_view name);
    static std::shared_ptr<host::AnimationClip> RetrieveAnimClips(std::string_view name);
    static std::shared_ptr<host::Material> RetrieveMaterials(std::string_view name);
    static std::shared_ptr<ActionListAsset> RetrieveActionListAssets(std::string_view name);
    static std::shared_ptr<host::Timeline> RetrieveTimelines(std::string_view name);
    static std::shared_ptr<host::VideoClip> RetrieveVideoClips(std::string_view name);
    static std::shared_ptr<host::AnimatorController> RetrieveRuntimeAnimatorControllerAssets(std::string_view name);

    /// The asset of `T`'s kind with that key or name, else `original`.
    template <class T>
    static std::shared_ptr<T> RetrieveAsset(const std::shared_ptr<T>& original, std::string_view name) {
        const auto found = std::dynamic_pointer_cast<T>(Retrieve(typeid(T), name));
        return found ? found : original;
    }

    static void UnloadAssets();

private:
    static std::shared_ptr<host::Asset> Retrieve(const std::type_info& type, std::string_view name);
};

}  // namespace PW
