/*
 * Loads a bundle a frame after the request, and answers null when the name is empty or no resource
 * path lies under it.
 */
#include "host/platform/asset_bundle.h"

#include <fmt/format.h>

namespace host {

Routine AssetBundle::LoadAsync(std::string name, std::shared_ptr<AssetBundle>* result) {
    co_await NextFrame();
    *result =
        name.empty() || Resources::PathsUnder(folder, name).empty() ? nullptr : std::make_shared<AssetBundle>(name);
}

std::string AssetBundle::PathOf(std::string_view name) { return fmt::format("{}/{}", folder, name); }

}  // namespace host
