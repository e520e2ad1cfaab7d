#include <fmt/format.h>

#include "bench/figures.h"
#include "host/render/particle_system.h"
#include "host/render/screen.h"
#include "support/world_test.h"

namespace {

/// A system asked for far more particles than a frame bears, which keeps the most it may, at 1280x720
/// on the software renderer.
struct Spray : bench::Rig<support::WorldTest> {
    Spray() {
        LoadScene(R"({ "name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
                       "components": [{ "type": "Camera", "orthographic": true }] },
                     { "name": "Spray", "components": [{ "type": "ParticleSystem", "rate": 9.9e6,
                       "maxParticles": 2147483647, "lifetime": 9.9e6, "area": [8, 8, 0] }] })");
        StepSeconds(0.5f);
    }
};

void AFrameOfTheMostParticles(benchmark::State& state) {
    const Spray spray;
    const double seconds = bench::Measure(state, [] {
        support::Driver::Step();
        host::Screen::Draw();
        benchmark::DoNotOptimize(host::Screen::Capture({0, 0, 1, 1}));
    });
    bench::Report(
        fmt::format("a whole frame of a particle system at its most ({})", host::ParticleSystem::mostParticles),
        seconds * 1e3, 1e3 / 60, "ms");
}
BENCHMARK(AFrameOfTheMostParticles)->Unit(benchmark::kMillisecond);

}  // namespace
