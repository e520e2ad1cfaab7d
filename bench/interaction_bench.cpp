#include <fmt/format.h>

#include <string>

#include "bench/figures.h"
#include "support/game_test.h"

namespace {

/// A scene of hotspots in a grid across the view, under a pointer that never stays still.
struct Hotspots : bench::Rig<support::GameTest> {
    explicit Hotspots(int count) {
        std::string objects;
        const int columns = 40;
        for (int i = 0; i < count; ++i) {
            const float x = -8 + 16.f * static_cast<float>(i % columns) / columns;
            const float y = -4.5f + 9.f * static_cast<float>(i / columns) / (count / columns + 1);
            objects += fmt::format(R"({}{{ "name": "Spot {}", "position": [{}, {}, 0], "components": [
                {{ "type": "BoxShape2D", "size": [0.3, 0.3] }}, {{ "type": "Highlight" }},
                {{ "type": "Hotspot", "highlight": "@Spot {}", "provideUseInteraction": true }}] }})",
                                   i == 0 ? "" : ",", i, x, y, i);
        }
        StartGame(objects);
    }

    /// The mean seconds of a frame in which the pointer moves.
    static double Frame(benchmark::State& state) {
        int frame = 0;
        return bench::Measure(state, [&] {
            ++frame;
            MovePointer({static_cast<float>(37 * frame % 1280), static_cast<float>(23 * frame % 720)});
        });
    }
};

/// Of the smaller scene, for the growth that the larger one reports.
double frameWithFewHotspots = 0;

void FrameWith100Hotspots(benchmark::State& state) {
    const Hotspots game(100);
    frameWithFewHotspots = Hotspots::Frame(state);
}
BENCHMARK(FrameWith100Hotspots);

void FrameWith1000Hotspots(benchmark::State& state) {
    const Hotspots game(1000);
    const double seconds = Hotspots::Frame(state);
    bench::Report("a frame with 1,000 hotspots and a moving pointer", seconds * 1e3, 0.3, "ms");
    if (frameWithFewHotspots > 0) {
        bench::Report("its growth from 100 hotspots to 1,000", seconds / frameWithFewHotspots, 10, "times");
    }
}
BENCHMARK(FrameWith1000Hotspots);

}  // namespace
