#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/objects/object.h"

namespace host {

/// A text file of the game's: any ".txt", ".csv", ".xml" or ".dat".
class TextAsset : public Asset {
public:
    static void Describe(Type<TextAsset>& type);
    std::string text;
};

/// The game's folder. Paths are relative to it, and none may lead out of it.
/// A missing or wrong file throws `ContentError`.
class Content {
public:
    /// Makes the asset that a media file holds. `part` is what follows a '#' in the path. A file
    /// with several forms (an image is a texture and a sprite) has a loader for each.
    using MediaLoader = std::shared_ptr<Asset> (*)(const std::string& path, std::string_view part);
    /// Called from a folder's `RegisterTypes`, with extensions such as ".wav".
    template <std::derived_from<Asset> T>
    static void AddMediaLoader(std::vector<std::string> extensions, MediaLoader loader) {
        AddMediaLoader(std::move(extensions), loader, std::make_shared<T>());
    }

    static std::filesystem::path Resolve(std::string_view path);
    static bool Exists(std::string_view path);
    static std::string ReadFile(std::string_view path);
    static Json ReadJson(std::string_view path);
    /// The files in and below a folder, sorted, without the images' sidecars. None for a missing folder.
    static std::vector<std::string> ListFiles(std::string_view folder);

    /// One shared object for each path. A JSON asset lasts for the run, and media while it is in use.
    /// Null when the file holds another kind of asset.
    template <std::derived_from<Asset> T>
    static std::shared_ptr<T> Load(std::string_view path) {
        std::shared_ptr<T> asset;
        TryLoadInto(path, ValueTypeOf<std::shared_ptr<T>>(), &asset);
        return asset;
    }
    /// One shared template for each path, which lasts for the run.
    static Ref<Object> LoadTemplate(std::string_view path);
    /// A template of the caller's own, which lasts until the caller destroys it.
    static Ref<Object> LoadUnsharedTemplate(std::string_view path);

    /// Points a `shared_ptr`, `Ref` or `AnyRef` at the asset or template in a file. False for the wrong kind.
    static bool TryLoadInto(std::string_view path, const ValueType& type, void* value);

private:
    static void AddMediaLoader(std::vector<std::string> extensions, MediaLoader loader, std::shared_ptr<Asset> sample);
};

/// Look-ups by extensionless name under "resources/", or under another folder of the game's.
/// What is missing or of another kind reads as none; so does a damaged file, with an error in the log.
class Resources {
public:
    static constexpr std::string_view folder = "resources";

    /// `T` is an asset class, `Object` for a template, or a component on a template's root.
    template <class T>
    using Handle = std::conditional_t<std::derived_from<T, Asset>, std::shared_ptr<T>, Ref<T>>;

    template <class T>
    static Handle<T> Load(std::string_view name, std::string_view root = folder) {
        Handle<T> found;
        for (const auto& path : PathsNamed(root, name)) {
            if (TryLoad(path, ValueTypeOf<Handle<T>>(), &found)) break;
        }
        return found;
    }

    /// Everything of that kind in and below a sub-folder; "" for all.
    template <class T>
    static std::vector<Handle<T>> LoadAll(std::string_view subFolder, std::string_view root = folder) {
        std::vector<Handle<T>> all;
        for (const auto& path : PathsUnder(root, subFolder)) {
            if (Handle<T> found; TryLoad(path, ValueTypeOf<Handle<T>>(), &found)) all.push_back(std::move(found));
        }
        return all;
    }

    /// The files in and below a sub-folder; none when that would lead out of `root`.
    static std::vector<std::string> PathsUnder(std::string_view root, std::string_view subFolder);

    /// Forgets the media that nothing holds any more. Media free themselves when the last holder lets
    /// go, so this only tidies the run's list of them.
    static void UnloadUnusedAssets();

private:
    static std::vector<std::string> PathsNamed(std::string_view root, std::string_view name);
    static bool TryLoad(const std::string& path, const ValueType& type, void* value);
};

}  // namespace host
