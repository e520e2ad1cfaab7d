/*
 * Keeps weak handles in the order of adding, with a map from anchor to index for quick lookup.
 * Removal blanks an entry instead of shifting the others, so the indexes held by a running walk
 * stay valid. Insert closes the gaps, but only when no walk is running.
 */
#include "host/objects/registry.h"

#include <algorithm>

namespace host {

std::size_t RegistryBase::Size() const {
    return std::ranges::count_if(entries_, [](const RefBase& entry) { return entry.GetEntity() != nullptr; });
}

void RegistryBase::Clear() {
    std::ranges::fill(entries_, RefBase());
    positions_.clear();
}

bool RegistryBase::Insert(const RefBase& member) {
    if (!member.GetEntity() || positions_.contains(member.anchor_)) return false;
    if (walkers_ == 0 && entries_.size() >= nextCleaning_) CloseGaps();
    positions_.emplace(member.anchor_, entries_.size());
    entries_.push_back(member);
    return true;
}

bool RegistryBase::Erase(const Entity* member) {
    const auto found = positions_.find(RefBase::AnchorOf(member));
    if (found == positions_.end()) return false;
    entries_[found->second] = RefBase();
    positions_.erase(found);
    // The next insertion cleans up once most of the entries are gaps.
    if (positions_.size() * 2 < entries_.size()) nextCleaning_ = 0;
    return true;
}

bool RegistryBase::Has(const Entity* member) const { return positions_.contains(RefBase::AnchorOf(member)); }

void RegistryBase::CloseGaps() {
    std::erase_if(entries_, [](const RefBase& entry) { return !entry.GetEntity(); });
    positions_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) positions_.emplace(entries_[i].anchor_, i);
    // With 20 entries left the limit becomes 48, so a growing set is seldom swept.
    nextCleaning_ = entries_.size() * 2 + 8;
}

}  // namespace host
