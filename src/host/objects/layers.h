#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/content/json.h"

namespace host {

/// The names that the game file gives to layers and sorting layers.
class Layers {
public:
    static constexpr int count = 32;

    /// The layer's number, or -1.
    static int Find(std::string_view name);
    static std::string NameOf(int layer);

    /// The sorting layer's place, from the back; that of "Default" for an unknown name.
    static int SortingRank(std::string_view name);
    static bool HasSortingLayer(std::string_view name);
};

/// A set of layers. Content gives a list of names, or the bits as a number.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    /// Empty for -1.
    static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < Layers::count ? 1U << layer : 0U}; }
    static LayerMask Named(std::string_view name) { return Of(Layers::Find(name)); }

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    static LayerMask FromJson(const Json& json);
    Json ToJson() const;
};

}  // namespace host
