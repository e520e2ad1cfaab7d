#pragma once

#include <type_traits>
#include <utility>

#include "host/math/math.h"
#include "host/objects/time.h"

namespace PW::LerpUtils {

/// Eases a value towards a target over `2 / speed` seconds, and starts afresh whenever either changes.
/// It keeps state, so each moving value needs one of its own.
template <class Value>
class Follower {
public:
    Follower() : Follower(false) {}
    /// `slerp` makes a rotation blend spherically.
    explicit Follower(bool linear, bool slerp = false) : linearMotion(linear), useSlerp(slerp) {}

    /// The value for this frame.
    Value Update(Value current, Value newTarget, float newMoveSpeed) {
        if (host::Approximately(current, newTarget)) return End(current, newTarget);

        if (!isRunning || !host::Approximately(newTarget, targetValue) ||
            !host::Approximately(newMoveSpeed, moveSpeed)) {
            moveSpeed = newMoveSpeed;
            isRunning = true;
            startValue = current;
            targetValue = newTarget;
            percentageComplete = 0;
        }

        percentageComplete = std::min(percentageComplete + host::Time::Delta() * moveSpeed * 0.5f, 1.f);
        if (percentageComplete >= 1) return End(current, targetValue);

        const float remaining = 1 - percentageComplete;
        return Blend(linearMotion ? percentageComplete : 1 - remaining * remaining);
    }

    /// Stops. Gives `target` if it was moving, else `current`.
    Value End(Value current, Value target) { return std::exchange(isRunning, false) ? target : current; }
    void Reset() { isRunning = false; }
    bool IsRunning() const { return isRunning; }

private:
    Value Blend(float weight) const {
        if constexpr (std::is_same_v<Value, host::Quat>) {
            if (useSlerp) return host::Slerp(startValue, targetValue, weight);
        }
        return host::Lerp(startValue, targetValue, weight);
    }

    bool linearMotion;
    bool useSlerp;
    bool isRunning = false;
    float moveSpeed = 0;
    float percentageComplete = 0;
    Value startValue{};
    Value targetValue{};
};

using FloatLerp = Follower<float>;
using Vector2Lerp = Follower<host::Vec2>;
using Vector3Lerp = Follower<host::Vec3>;
using QuaternionLerp = Follower<host::Quat>;

}  // namespace PW::LerpUtils
