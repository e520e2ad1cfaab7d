#include "bench/figures.h"

#include <fmt/format.h>
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>

#include "app/all_types.h"

namespace bench {
namespace {

struct Figure {
    double value;
    double target;
    std::string unit;
    double least;

    bool IsMet() const { return value <= target && value >= least; }
    std::string Bounds() const {
        return std::isinf(least) ? fmt::format("at most {:g}", target) : fmt::format("{:g} to {:g}", least, target);
    }
};

/// Prints as the library does, and keeps count of the benchmarks that could not measure.
class CountingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) failed += run.error_occurred ? 1 : 0;
        ConsoleReporter::ReportRuns(runs);
    }

    int failed = 0;
};

std::map<std::string, Figure>& Figures() {
    static std::map<std::string, Figure> figures;
    return figures;
}

}  // namespace

// A benchmark runs several times over, each time for longer, so its last report is its best.
void Report(const std::string& name, double value, double target, const std::string& unit, double least) {
    Figures()[name] = {value, target, unit, least};
}

double Measure(benchmark::State& state, const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    while (state.KeepRunning()) work();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / static_cast<double>(state.iterations());
}

}  // namespace bench

// A miss, or a benchmark that could not measure, fails the run.
int main(int argc, char** argv) {
    // A fixed threshold for the allocator's own mappings, which it would otherwise raise after a benchmark
    // that frees large blocks, so that the memory a later one measures depends on those before it.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    benchmark::Initialize(&argc, argv);
    app::RegisterAllTypes();
    bench::CountingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    fmt::print("\n");
    int misses = 0;
    for (const auto& [name, figure] : bench::Figures()) {
        misses += figure.IsMet() ? 0 : 1;
        fmt::print("{:<64} {:>10.4g} {:<6} {:<20} {}\n", name, figure.value, figure.unit, figure.Bounds(),
                   figure.IsMet() ? "ok" : "MISS");
    }
    if (misses + reporter.failed == 0) return EXIT_SUCCESS;
    fmt::print("{} missed, {} could not measure\n", misses, reporter.failed);
    return EXIT_FAILURE;
}
