/*
 * Finds, reads and shares the files in the game's folder. `TryLoadInto` splits a path into file
 * and part, then sends JSON to `Store::Document` and other files to the media loaders, picked by
 * extension and by the type of the value to fill. The run's `Store` holds JSON assets and
 * templates until it ends, but media only weakly. Paths are tested by `Resolve` before a file is
 * read. `Content` reports trouble by throwing `ContentError`, which `Resources` turns into a log
 * entry or an empty result.
 */
#include "host/content/content.h"

#include <fmt/format.h>

#include <map>

#include "host/content/object_reader.h"
#include "host/content/value_reader.h"
#include "host/objects/world.h"
#include "host/register_types.h"
#include "host/storage/files.h"
#include "host/text/log.h"
#include "host/text/strings.h"

namespace host {
namespace {

namespace fs = std::filesystem;

struct MediaKind {
    // In lower case and with the dot, since `LoadMediaInto` compares them with the file's
    // extension in that form.
    std::vector<std::string> extensions;
    Content::MediaLoader load;
    std::shared_ptr<Asset> sample;  ///< Shows whether a field takes this kind, without loading a file.
};

std::vector<MediaKind>& MediaKinds() {
    static std::vector<MediaKind> kinds;
    return kinds;
}

/// Lets go of all that a value owns or shares, which is what breaks a ring of assets.
void Release(const ValueType& type, void* value) {
    // Lists are emptied and pointers cleared, while structs are searched field by field for more
    // of both. Plain values are left as they are.
    if (type.resize) type.resize(value, 0);
    if (type.point) type.point(value, nullptr);
    if (type.kind != ValueType::Kind::Struct) return;
    type.classInfo().ForEachField(value,
                                  [](std::string_view, FieldValue field) { Release(*field.type, field.address); });
}

/// The run's loaded files.
class Store {
public:
    Store() = default;
    // A copy would destroy the same documents a second time.
    Store(const Store&) = delete;
    ~Store() { ForgetSince(0); }

    /// The asset or template in a JSON file. An asset's file names its class in "type"; when one is
    /// wanted from a file that does not, and that is no template either, the missing type is the mistake.
    Entity* Document(const std::string& path, bool wantsAsset) {
        // Documents are remembered before their contents are read, so when A refers to B and B
        // back to A, this finds the half-read A instead of reading it for ever.
        if (const auto known = documents_.find(path); known != documents_.end()) return known->second.Get();
        const Json json = Content::ReadJson(path);
        // Marks where this load begins. If three documents are known and A brings in B before
        // failing, both are forgotten and the three remain.
        const std::size_t mark = order_.size();
        try {
            if (json.Find("type")) return ReadAsset(path, json);
            return &ObjectReader::ReadTemplate(path, json, [&](Object& root) { Remember(path, &root); });
        } catch (const ContentError&) {
            // Whatever was loaded on its behalf may refer to the half-read file.
            ForgetSince(mark);
            if (wantsAsset && !json.Find("type")) throw ContentError(fmt::format("{}: needs a \"type\"", path));
            throw;
        }
    }

    std::shared_ptr<Asset> Media(const MediaKind& kind, const std::string& path, std::string_view part) {
        // The loader is part of the key because one file can give several assets, such as a
        // texture and a sprite. The reference outlives nested loads, as a map does not move its
        // entries when it grows.
        std::weak_ptr<Asset>& known = media_[{kind.load, fmt::format("{}#{}", path, part)}];
        auto asset = known.lock();
        if (asset) return asset;
        if (!Content::Exists(path)) throw ContentError(fmt::format("there is no file {}", path));
        // Only a weak pointer is kept, so the caller must hold the result. A load that throws or
        // gives null leaves an expired entry, and the next request tries again.
        known = asset = At(path, [&] { return kind.load(path, part); });
        if (asset && asset->name.empty()) asset->name = fs::path(path).stem();
        return asset;
    }

    void ForgetUnusedMedia() {
        std::erase_if(media_, [](const auto& entry) { return entry.second.expired(); });
    }

private:
    Entity* ReadAsset(const std::string& path, const Json& json) {
        return At(path, [&] {
            const ClassInfo& type = ValueReader::ClassNamed(*json.Find("type"));
            const auto asset = std::dynamic_pointer_cast<Asset>(TypeRegistry::CreateRecord(&type));
            if (!asset) throw ContentError(fmt::format("\"{}\" is not a kind of asset", type.name));
            asset->name = fs::path(path).stem();
            // Has to come before the fields are read, so that files which refer back find this
            // asset.
            Remember(path, asset);
            ValueReader reader(ValueReader::Source::GameFile);
            reader.ReadAsset(type, *asset, json);
            reader.Finish();
            return asset.get();
        });
    }

    void Remember(const std::string& path, AnyRef document) {
        // The path must be new: `ForgetSince` expects one entry in `documents_` for each one in
        // `order_`.
        documents_[path] = std::move(document);
        order_.push_back(path);
    }

    void ForgetSince(std::size_t mark) {
        for (; order_.size() > mark; order_.pop_back()) {
            // Newest first, and out of the map before it is taken apart. The local reference keeps
            // an asset alive while its fields are released.
            const AnyRef document = documents_.extract(order_.back()).mapped();
            if (const auto object = document.As<Object>()) {
                object->DestroyNow();
            } else if (document) {
                document->Class()->ForEachField(
                    dynamic_cast<void*>(document.Get()),
                    [](std::string_view, FieldValue field) { Release(*field.type, field.address); });
            }
        }
    }

    std::map<std::string, AnyRef> documents_;
    std::vector<std::string> order_;
    std::map<std::pair<Content::MediaLoader, std::string>, std::weak_ptr<Asset>> media_;
};

bool IsInside(const fs::path& path, const fs::path& folder) {
    // Compares the text of the paths alone, so both should be normalized. From "/game", "/game/a"
    // is "a" and inside, "/other" is "../other" and outside, and the folder itself is "." and
    // inside.
    const fs::path relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

/// "keeper.svg.json" describes "keeper.svg".
bool IsSidecar(const fs::path& path) {
    // The last test keeps "level.json" from passing as the sidecar of a file named just "level".
    return path.extension() == ".json" && fs::exists(fs::path(path).replace_extension()) && path.stem().has_extension();
}

bool LoadMediaInto(const std::string& file, std::string_view part, const ValueType& type, void* value) {
    const std::string extension = ToLower(fs::path(file).extension().string());
    for (const MediaKind& kind : MediaKinds()) {
        // Pointing the value at the sample is the test of whether it takes this kind, and so picks
        // among the loaders for one extension.
        if (std::ranges::count(kind.extensions, extension) == 0 || !type.point(value, kind.sample.get())) continue;
        // The sample must not stay behind if the load then throws or gives nothing.
        type.point(value, nullptr);
        if (const auto asset = PerRun<Store>().Media(kind, file, part)) return type.point(value, asset.get());
    }
    return false;
}

}  // namespace

void Content::AddMediaLoader(std::vector<std::string> extensions, MediaLoader loader, std::shared_ptr<Asset> sample) {
    // Registering the same loader again changes nothing.
    if (std::ranges::count(MediaKinds(), loader, &MediaKind::load) > 0) return;
    MediaKinds().push_back({std::move(extensions), loader, std::move(sample)});
}

fs::path Content::Resolve(std::string_view path) {
    // Links are followed before the test, so that none leads out either.
    std::error_code folderError;
    std::error_code fileError;
    // The weak form accepts a path whose last parts do not exist, so a missing file can still be
    // asked about.
    const fs::path folder = fs::weakly_canonical(Files::GameFolder(), folderError);
    fs::path file = fs::weakly_canonical(folder / path, fileError);
    // An absolute path replaces the folder when joined to it, and then fails `IsInside`. A zero
    // character would cut the name short for the system, so the file opened would not be the one
    // tested.
    if (folder.empty() || folderError || fileError || Contains(path, std::string_view("\0", 1)) ||
        !IsInside(file, folder)) {
        throw ContentError(fmt::format("the path \"{}\" is not inside the game's folder", path));
    }
    return file;
}

// A path that leads out of the folder throws here too, instead of reading as false.
bool Content::Exists(std::string_view path) { return Files::Exists(Resolve(path)); }

std::string Content::ReadFile(std::string_view path) {
    if (auto bytes = Files::Read(Resolve(path))) return std::move(*bytes);
    throw ContentError(fmt::format("there is no file {}", path));
}

Json Content::ReadJson(std::string_view path) {
    const std::string text = ReadFile(path);
    return At(path, [&] { return Json::Parse(text); });
}

std::vector<std::string> Content::ListFiles(std::string_view folder) {
    const fs::path root = Resolve(folder);
    std::vector<std::string> paths;
    std::error_code error;
    // With an error code, a missing folder gives an empty list, and an error on the way ends the
    // list early; neither throws.
    for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error)) {
        if (!Files::Exists(entry->path()) || IsSidecar(entry->path())) continue;
        // Put back under the folder as the caller wrote it: "a/b.wav" found in "sounds" becomes
        // "sounds/a/b.wav".
        paths.push_back((folder / entry->path().lexically_relative(root)).lexically_normal());
    }
    // Folders are read in no fixed order, and `Resources::Load` takes the first match, so sorting
    // keeps its choice the same everywhere.
    std::ranges::sort(paths);
    return paths;
}

Ref<Object> Content::LoadTemplate(std::string_view path) {
    Ref<Object> root;
    if (!TryLoadInto(path, ValueTypeOf<Ref<Object>>(), &root))
        throw ContentError(fmt::format("{} is not a template", path));
    return root;
}

Ref<Object> Content::LoadUnsharedTemplate(std::string_view path) {
    // With no callback the store never learns of the template, so each call reads the file anew.
    return &ObjectReader::ReadTemplate(fs::path(path).lexically_normal(), ReadJson(path), nullptr);
}

bool Content::TryLoadInto(std::string_view path, const ValueType& type, void* value) {
    const std::size_t hash = path.find('#');
    // "art/../ui/sheet.png#3" becomes the file "ui/sheet.png" and the part "3". Normalizing lets
    // different spellings of a path share one loaded copy.
    const std::string file = fs::path(path.substr(0, hash)).lexically_normal();
    const std::string_view part = hash == std::string_view::npos ? "" : path.substr(hash + 1);
    if (!file.ends_with(".json")) return LoadMediaInto(file, part, type, value);

    Entity* document = PerRun<Store>().Document(file, type.kind == ValueType::Kind::Asset);
    // In a template the part names a child object; for a JSON asset it is ignored.
    if (auto* root = dynamic_cast<Object*>(document); root && !part.empty()) {
        document = root->FindChild(part);
        if (!document) throw ContentError(fmt::format("{} has no object at \"{}\"", file, part));
    }
    return document && PointAt(type, value, document);
}

std::vector<std::string> Resources::PathsNamed(std::string_view root, std::string_view name) {
    const fs::path wanted = (fs::path(root) / name).lexically_normal();
    std::vector<std::string> paths = PathsUnder(root, fs::path(name).parent_path().string());
    // The listing includes sub-folders, so whole paths are compared: "ui/button" matches
    // "ui/button.png" but not "ui/big/button.png".
    std::erase_if(paths, [&](const std::string& path) { return fs::path(path).replace_extension() != wanted; });
    return paths;
}

std::vector<std::string> Resources::PathsUnder(std::string_view root, std::string_view subFolder) {
    const fs::path path = (fs::path(root) / subFolder).lexically_normal();
    // Stops a sub-folder such as "../saves" from leaving `root`, even where it would still be
    // inside the game's folder.
    if (!IsInside(path, root)) return {};
    try {
        return Content::ListFiles(path.string());
    } catch (const ContentError&) {
        return {};
    }
}

void Resources::UnloadUnusedAssets() { PerRun<Store>().ForgetUnusedMedia(); }

bool Resources::TryLoad(const std::string& path, const ValueType& type, void* value) {
    try {
        return Content::TryLoadInto(path, type, value);
    } catch (const ContentError& error) {
        // Logged and passed over, so one damaged file does not keep `Load` or `LoadAll` from
        // trying the rest.
        Log::Error(error.what());
        return false;
    }
}

void RegisterContentTypes(TypeRegistry& types) {
    types.Add<TextAsset>("TextAsset");
    Content::AddMediaLoader<TextAsset>({".txt", ".csv", ".xml", ".dat"},
                                       [](const std::string& path, std::string_view) -> std::shared_ptr<Asset> {
                                           auto asset = std::make_shared<TextAsset>();
                                           asset->text = Content::ReadFile(path);
                                           // Drops the UTF-8 byte order mark, which would
                                           // otherwise be the first character of the text.
                                           if (asset->text.starts_with("\xEF\xBB\xBF")) asset->text.erase(0, 3);
                                           return asset;
                                       });
}

void TextAsset::Describe(Type<TextAsset>& type) {
    type.About("A text file of the game's: any \".txt\", \".csv\", \".xml\" or \".dat\".");
}

}  // namespace host
