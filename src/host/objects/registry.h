#pragma once

#include <cstddef>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "host/objects/entity.h"

namespace host {

/// The untyped part of `Registry`.
class RegistryBase {
public:
    /// How many members are alive. Takes linear time.
    std::size_t Size() const;
    bool IsEmpty() const { return NextAlive(0, entries_.size()) == entries_.size(); }
    void Clear();

protected:
    bool Insert(const RefBase& member);
    bool Erase(const Entity* member);
    bool Has(const Entity* member) const;
    void* At(std::size_t index) const { return entries_[index].target_; }
    std::size_t NextAlive(std::size_t index, std::size_t end) const {
        while (index < end && !entries_[index].GetEntity()) ++index;
        return index;
    }

    std::vector<RefBase> entries_;  ///< A removed member leaves a gap, which a later insertion closes.
    mutable int walkers_ = 0;

private:
    void CloseGaps();

    std::unordered_map<const Anchor*, std::size_t> positions_;
    std::size_t nextCleaning_ = 0;
};

/// A set of weak handles in the order of adding, safe to change while it is walked: a walk visits
/// the members that there were when it began, less those removed or destroyed meanwhile.
template <class T>
class Registry : public RegistryBase {
public:
    class Walk {
    public:
        explicit Walk(const Registry& registry)
            : registry_(registry), end_(registry.entries_.size()), index_(registry.NextAlive(0, end_)) {
            ++registry_.walkers_;
        }
        Walk(const Walk&) = delete;
        ~Walk() { --registry_.walkers_; }

        T* operator*() const { return static_cast<T*>(registry_.At(index_)); }
        void operator++() { index_ = registry_.NextAlive(index_ + 1, end_); }
        bool operator==(std::default_sentinel_t) const { return index_ == end_; }

    private:
        const Registry& registry_;
        std::size_t end_;
        std::size_t index_;
    };

    /// Whether it was absent.
    bool Add(T* member) { return Insert(Ref<T>(member)); }
    /// Whether it was present.
    bool Remove(const T* member) { return Erase(member); }
    bool Contains(const T* member) const { return Has(member); }

    Walk begin() const { return Walk(*this); }
    std::default_sentinel_t end() const { return {}; }

    std::vector<Ref<T>> ToVector() const {
        std::vector<Ref<T>> members;
        for (T* member : *this) members.emplace_back(member);
        return members;
    }
};

}  // namespace host
