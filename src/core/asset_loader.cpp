/*
 * Turns assets into text keys and finds them again from those keys. One table ties each asset type
 * to its key prefix, its folder, a type test and a loader. Retrieve picks the table row by type,
 * loads that folder on the first request, keeps the list for later requests and searches it by key
 * or plain name. The public functions for single types go through RetrieveAsset to reach it, and
 * UnloadAssets empties the kept lists, so the next request loads again.
 */
#include "core/asset_loader.h"

#include "actionlists/action_list_asset.h"
#include "host/animation/animation_clip.h"
#include "host/animation/animator_controller.h"
#include "host/audio/audio_clip.h"
#include "host/content/content.h"
#include "host/objects/world.h"
#include "host/render/material.h"
#include "host/render/texture.h"
#include "host/text/strings.h"
#include "host/timeline/timeline.h"
#include "host/video/video_player.h"

namespace PW {
namespace {

using Assets = AssetLoader::Assets;

/// One kind of asset that saves can name.
struct Kind {
    const std::type_info* type;
    std::string_view storedName;  ///< Part of the keys in saved games, so never to be changed.
    std::string_view folder;
    // Tests by dynamic_cast, so an asset of a derived class counts too, whereas Retrieve compares
    // `type` exactly.
    bool (*includes)(const host::Asset& asset);
    Assets (*load)(std::string_view folder);
};

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr.
template <class T>
constexpr Kind KindOf(std::string_view storedName, std::string_view folder) {
    return {&typeid(T), storedName, folder,
            [](const host::Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; },
            [](std::string_view from) {
                const auto assets = host::Resources::LoadAll<T>(from);
                return Assets(assets.begin(), assets.end());
            }};
}

// Searches take the first match, so a class derived from another listed class would have to stand
// before it. The position here is also the index into LoadedFolders.
constexpr std::array kinds{
    KindOf<host::Texture>("Texture", "SaveableData/Textures"),
    KindOf<host::AudioClip>("AudioClip", "SaveableData/Audio"),
    KindOf<host::AnimationClip>("AnimationClip", "SaveableData/Animations"),
    KindOf<host::Material>("Material", "SaveableData/Materials"),
    KindOf<ActionListAsset>("ActionListAsset", "SaveableData/ActionLists"),
    KindOf<host::AnimatorController>("AnimatorController", "SaveableData/Animators"),
    KindOf<host::Timeline>("Timeline", "SaveableData/Timelines"),
    KindOf<host::VideoClip>("VideoClip", "SaveableData/VideoClips"),
};

// An empty optional means that the folder is not loaded; a loaded folder without assets holds an
// empty list and is not read again.
struct LoadedFolders : std::array<std::optional<Assets>, kinds.size()> {};

std::string WithoutInstanceMark(std::string_view name) { return host::Replace(name, " (Instance)", ""); }

}  // namespace

// A texture named "Door (Instance)" gives "TextureDoor", the same key as "Door". An asset of no
// listed kind gets the prefix "Asset".
std::string AssetLoader::GetAssetInstanceID(const std::shared_ptr<const host::Asset>& asset) {
    if (!asset) return {};
    const auto kind = std::ranges::find_if(kinds, [&](const Kind& candidate) { return candidate.includes(*asset); });
    return WithoutInstanceMark(fmt::format("{}{}", kind != kinds.end() ? kind->storedName : "Asset", asset->name));
}

// Both "TextureDoor" and "Door" find a texture named "Door". Null entries are skipped, and null is
// returned when nothing matches.
std::shared_ptr<host::Asset> AssetLoader::GetAssetFile(const Assets& assets, std::string_view name) {
    const std::string wanted = WithoutInstanceMark(name);
    const auto found = std::ranges::find_if(assets, [&](const auto& asset) {
        return asset && (asset->name == wanted || GetAssetInstanceID(asset) == wanted);
    });
    return found != assets.end() ? *found : nullptr;
}

std::shared_ptr<host::Asset> AssetLoader::Retrieve(const std::type_info& type, std::string_view name) {
    const auto kind = std::ranges::find_if(kinds, [&](const Kind& candidate) { return *candidate.type == type; });
    // This comes before the loading, so an empty name or an unlisted type costs no folder read.
    if (name.empty() || kind == kinds.end()) return nullptr;

    // It must be a reference: the list loaded on the next line has to stay in the shared array.
    auto& assets = host::PerRun<LoadedFolders>()[kind - kinds.begin()];
    if (!assets) assets = kind->load(kind->folder);
    return GetAssetFile(*assets, name);
}

// With null as the original, a name that is not found gives null; the same goes for the functions
// below.
std::shared_ptr<host::Texture> AssetLoader::RetrieveTextures(std::string_view name) {
    return RetrieveAsset<host::Texture>(nullptr, name);
}

std::shared_ptr<host::AudioClip> AssetLoader::RetrieveAudioClip(std::string_view name) {
    return RetrieveAsset<host::AudioClip>(nullptr, name);
}

std::shared_ptr<host::AnimationClip> AssetLoader::RetrieveAnimClips(std::string_view name) {
    return RetrieveAsset<host::AnimationClip>(nullptr, name);
}

std::shared_ptr<host::Material> AssetLoader::RetrieveMaterials(std::string_view name) {
    return RetrieveAsset<host::Material>(nullptr, name);
}

std::shared_ptr<ActionListAsset> AssetLoader::RetrieveActionListAssets(std::string_view name) {
    return RetrieveAsset<ActionListAsset>(nullptr, name);
}

std::shared_ptr<host::Timeline> AssetLoader::RetrieveTimelines(std::string_view name) {
    return RetrieveAsset<host::Timeline>(nullptr, name);
}

std::shared_ptr<host::VideoClip> AssetLoader::RetrieveVideoClips(std::string_view name) {
    return RetrieveAsset<host::VideoClip>(nullptr, name);
}

std::shared_ptr<host::AnimatorController> AssetLoader::RetrieveRuntimeAnimatorControllerAssets(std::string_view name) {
    return RetrieveAsset<host::AnimatorController>(nullptr, name);
}

// Media lasts only while it is in use, so letting go of it unloads it.
void AssetLoader::UnloadAssets() { host::PerRun<LoadedFolders>().fill(std::nullopt); }

}  // namespace PW
