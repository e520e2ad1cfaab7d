/*
 * Evaluates a value over time by cubic blending between neighbouring keys, and reads and writes
 * those keys as JSON. Evaluate finds its keys by binary search, so they must stay sorted by time;
 * AddKey keeps that order, and FromJson builds through it.
 */
#include "host/math/curve.h"

#include <algorithm>
#include <cmath>

namespace host {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key later than the time, so a time exactly on a key starts from that key,
    // and the span below is above 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& from = *std::prev(next);
    // An infinite tangent makes a step.
    if (std::isinf(from.outTangent) || std::isinf(next->inTangent)) return from.value;
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // Tangents are slopes per unit of time, hence the factor span. For Linear(0, 0, 2, 4) at time
    // 1, t is 0.5 and both slopes are 2, which gives 0.5 + 1.5 = 2.
    return rest * rest * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
           t * t * ((3 - 2 * t) * next->value - rest * span * next->inTangent);
}

void Curve::AddKey(Key key) {
    const auto place = std::ranges::lower_bound(keys, key.time, {}, &Key::time);
    if (place == keys.end() || place->time != key.time) keys.insert(place, key);
}

Curve Curve::FromJson(const Json& json) {
    Curve curve;
    for (const Json& entry : json.AsArray()) {
        const Json::Array& numbers = entry.AsArray();
        if (numbers.size() != 2 && numbers.size() != 4) throw ContentError("a curve's key has two numbers or four");
        const bool hasTangents = numbers.size() == 4;
        curve.AddKey({numbers[0].AsFloat(), numbers[1].AsFloat(), hasTangents ? numbers[2].AsFloat() : 0,
                      hasTangents ? numbers[3].AsFloat() : 0});
    }
    return curve;
}

Json Curve::ToJson() const {
    Json::Array entries;
    for (const Key& key : keys) entries.emplace_back(Json::Array{key.time, key.value, key.inTangent, key.outTangent});
    return entries;
}

}  // namespace host
