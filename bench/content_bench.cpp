/*
 * Times reading and writing JSON on the same generated object, whose text is made before the clock
 * starts.
 */
#include <fmt/format.h>

#include "bench/figures.h"
#include "host/content/json.h"

namespace {

/// An object of about a megabyte, such as preferences that have gathered many keys.
std::string LargeObject() {
    std::string text = "{";
    // Ends with the first key that brings the text to a million characters. Only key 0 goes
    // without a leading comma: "PW_Key0":0,"PW_Key1":1.
    for (int key = 0; text.size() < 1'000'000; ++key)
        text += fmt::format(R"({}"PW_Key{}":{})", key ? "," : "", key, key);
    return text + "}";
}

void ParsingALargeObject(benchmark::State& state) {
    const std::string text = LargeObject();
    // Nothing else uses the result, so DoNotOptimize keeps the compiler from dropping the work.
    const double seconds = bench::Measure(state, [&] { benchmark::DoNotOptimize(host::Json::Parse(text)); });
    bench::Report("parsing a JSON object of 1 MB", seconds * 1e3, 60, "ms");
}
BENCHMARK(ParsingALargeObject)->Unit(benchmark::kMillisecond);

void WritingALargeObject(benchmark::State& state) {
    const host::Json json = host::Json::Parse(LargeObject());
    const double seconds = bench::Measure(state, [&] { benchmark::DoNotOptimize(json.Dump()); });
    bench::Report("writing a JSON object of 1 MB", seconds * 1e3, 60, "ms");
}
BENCHMARK(WritingALargeObject)->Unit(benchmark::kMillisecond);

}  // namespace
