#pragma once

#include <initializer_list>
#include <vector>

#include "host/content/json.h"

namespace host {

/// A cubic curve through keys, level before the first and after the last.
/// Content gives a list of `[time, value]` or `[time, value, inTangent, outTangent]`.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;

        bool operator==(const Key&) const = default;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> initialKeys) : keys(initialKeys) {}
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    /// 0 without keys.
    float Evaluate(float time) const;
    /// Inserts the key in order of time, unless there is one at that time.
    void AddKey(Key key);

    static Curve FromJson(const Json& json);
    Json ToJson() const;

    std::vector<Key> keys;  ///< In order of time.
};

}  // namespace host
