#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "host/content/content.h"
#include "host/objects/routine.h"

namespace host {

/// A named set of assets: a sub-folder of the game's "bundles". Dropping it unloads those of its
/// assets that nothing else holds.
class AssetBundle {
public:
    static constexpr std::string_view folder = "bundles";

    /// Takes a frame: `co_await AssetBundle::LoadAsync(name, &bundle)`. Leaves null for a missing bundle.
    static Routine LoadAsync(std::string name, std::shared_ptr<AssetBundle>* result);
    /// For messages.
    static std::string PathOf(std::string_view name);

    explicit AssetBundle(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    /// By extensionless name; null when it has no such `T`.
    template <std::derived_from<Asset> T>
    std::shared_ptr<T> Load(std::string_view assetName) {
        auto asset = Resources::Load<T>(assetName, PathOf(name_));
        if (asset) loaded_.insert(asset);
        return asset;
    }

private:
    std::string name_;
    std::set<std::shared_ptr<Asset>> loaded_;
};

}  // namespace host
