#include "bench/figures.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <map>

#include "app/all_types.h"

namespace bench {
namespace {

struct Figure {
    double value;
    double target;
    std::string unit;
};

std::map<std::string, Figure>& Figures() {
    static std::map<std::string, Figure> figures;
    return figures;
}

}  // namespace

// A benchmark runs several times over, each time for longer, so its last report is its best.
void Report(const std::string& name, double value, double target, const std::string& unit) {
    Figures()[name] = {value, target, unit};
}

double Measure(benchmark::State& state, const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    while (state.KeepRunning()) work();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / static_cast<double>(state.iterations());
}

}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    app::RegisterAllTypes();
    benchmark::RunSpecifiedBenchmarks();

    fmt::print("\n");
    for (const auto& [name, figure] : bench::Figures()) {
        fmt::print("{:<64} {:>10.4g} {:<6} at most {:<8g} {}\n", name, figure.value, figure.unit, figure.target,
                   figure.value <= figure.target ? "ok" : "MISS");
    }
}
