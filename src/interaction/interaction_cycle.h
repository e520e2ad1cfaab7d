#pragma once

#include <algorithm>
#include <vector>

namespace PW {

/// The positions that can be chosen when cycling through a hotspot's or an item's interactions.
struct InteractionCycle {
    std::vector<int> positions;  ///< Ascending.

    void AddRange(int first, int count) {
        for (int i = 0; i < count; ++i) positions.push_back(first + i);
    }
    bool Contains(int position) const { return std::ranges::binary_search(positions, position); }
    /// Each of these gives 0 for an empty cycle.
    int First() const { return positions.empty() ? 0 : positions.front(); }
    int Last() const { return positions.empty() ? 0 : positions.back(); }
    int After(int position) const {
        const auto next = std::ranges::upper_bound(positions, position);
        return next == positions.end() ? First() : *next;
    }
    int Before(int position) const {
        const auto here = std::ranges::lower_bound(positions, position);
        return here == positions.begin() ? Last() : *std::prev(here);
    }
};

}  // namespace PW
