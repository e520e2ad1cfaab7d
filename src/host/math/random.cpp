#include "host/math/random.h"

#include <random>

#include "host/objects/world.h"

namespace host {
namespace {

/// The standard fixes this engine's output, but not that of its distributions, so none is used.
struct Generator {
    std::mt19937 engine{World::Current().Options().seed};
};

std::uint64_t Next() { return PerRun<Generator>().engine(); }

}  // namespace

void Random::Seed(std::uint32_t seed) { PerRun<Generator>().engine.seed(seed); }

int Random::Range(int low, int high) {
    if (high <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() * count >> 32));
}

float Random::Range(float low, float high) { return Lerp(low, high, Value()); }

float Random::Value() { return static_cast<float>(Next() >> 8) / static_cast<float>((1 << 24) - 1); }

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.f, 2 * pi);
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

}  // namespace host
