#include "bench/figures.h"

#include <fmt/format.h>

#include <atomic>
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

std::atomic<std::size_t> allocations = 0;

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

std::size_t Allocations() { return allocations; }

}  // namespace bench

void* operator new(std::size_t size) {
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

// Out of line, where the compiler cannot mistake them for a mismatch with the standard operator new.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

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
