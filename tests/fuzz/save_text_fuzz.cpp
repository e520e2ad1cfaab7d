// A coverage-guided fuzzer of the reader of a whole save file's text: the main record and the scenes'
// records, each side in Base64 behind its method name or as XML, joined by their divider. `./dev fuzz`
// builds it and reads its corpus, tests/fuzz/corpus/save_text; `./dev fuzz save_text -max_total_time=600`
// searches further.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_world.h"
#include "host/storage/format_error.h"
#include "persistence/save_data.h"
#include "persistence/serializer.h"
#include "persistence/single_level_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginWorld();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // As a load reads it: damage is a format error, which the load reports as a failure.
    try {
        PW::Serializer::ExtractMainData(text);
    } catch (const host::FormatError&) {
    }
    try {
        PW::Serializer::ExtractSceneData(text);
    } catch (const host::FormatError&) {
    }
    return 0;
}
