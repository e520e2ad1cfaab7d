#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/content/json.h"

namespace PW {

/// The identifier that a new entry takes: the smallest from `first` on that is not in `used`.
inline int SmallestUnusedID(const std::vector<int>& used, int first = 0) {
    while (std::ranges::find(used, first) != used.end()) ++first;
    return first;
}

/// The first record whose `key` is `value`, or null: `FindRecord(items, &InvItem::id, 3)`.
template <class T, class Key, class Value>
std::shared_ptr<T> FindRecord(const std::vector<std::shared_ptr<T>>& records, Key key, const Value& value) {
    for (const auto& record : records) {
        if (record && std::invoke(key, *record) == value) return record;
    }
    return nullptr;
}

/// For a list that content has just set, and whose users do not expect gaps. Throws `host::ContentError`.
template <class T>
void RequireRecords(const std::vector<std::shared_ptr<T>>& records, const std::string& field) {
    if (std::ranges::count(records, nullptr) > 0) throw host::ContentError('"' + field + "\" cannot hold null");
}

/// The position of a record in a list, or -1.
template <class T>
int IndexOfRecord(const std::vector<std::shared_ptr<T>>& records, const std::type_identity_t<T>* record) {
    const auto found = std::ranges::find_if(records, [&](const auto& entry) { return entry.get() == record; });
    return record && found != records.end() ? static_cast<int>(found - records.begin()) : -1;
}

}  // namespace PW
