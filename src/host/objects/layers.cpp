#include "host/objects/layers.h"

#include "host/content/game_file.h"

namespace host {
namespace {

int IndexOf(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() || name.empty() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace

int Layers::Find(std::string_view name) { return IndexOf(GameFile::Current().layers, name); }

std::string Layers::NameOf(int layer) {
    const auto& names = GameFile::Current().layers;
    return layer >= 0 && layer < std::ssize(names) ? names[layer] : "";
}

int Layers::SortingRank(std::string_view name) {
    const auto& names = GameFile::Current().sortingLayers;
    const int rank = IndexOf(names, name);
    return rank >= 0 ? rank : IndexOf(names, "Default");
}

bool Layers::HasSortingLayer(std::string_view name) { return IndexOf(GameFile::Current().sortingLayers, name) >= 0; }

LayerMask LayerMask::FromJson(const Json& json) {
    if (json.IsNumber()) return {static_cast<std::uint32_t>(json.AsLong())};
    LayerMask mask;
    for (const Json& name : json.IsString() ? Json::Array{json} : json.AsArray()) {
        if (Layers::Find(name.AsString()) < 0) throw ContentError("unknown layer \"" + name.AsString() + '"');
        mask = mask | Named(name.AsString());
    }
    return mask;
}

Json LayerMask::ToJson() const { return static_cast<std::int64_t>(bits); }

}  // namespace host
