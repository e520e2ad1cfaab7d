#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>
#include <limits>
#include <string>

namespace bench {

/// Notes a measurement for the closing table. It is a miss when `value` exceeds `target`, or falls short
/// of `least`.
void Report(const std::string& name, double value, double target, const std::string& unit,
            double least = -std::numeric_limits<double>::infinity());

/// Runs the benchmark's loop over `work`, and gives the mean seconds of one turn.
double Measure(benchmark::State& state, const std::function<void()>& work);

/// How many times the program has allocated memory.
std::size_t Allocations();

/// Lends a benchmark the folders, world and operations of a test fixture; derive from it.
template <class Fixture>
class Rig : public Fixture {
    void TestBody() override {}
};

}  // namespace bench
