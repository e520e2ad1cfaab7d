// A coverage-guided fuzzer of the reader of a profile's stored options: "Binary" and the Base64 text of
// the record, or XML, or another format's name, or anything at all. `./dev fuzz` builds it and reads its
// corpus, tests/fuzz/corpus/preferences; `./dev fuzz preferences -max_total_time=600` searches further.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_world.h"
#include "host/storage/format_error.h"
#include "persistence/options_data.h"
#include "persistence/serializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::BeginWorld();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // As the options read a profile: damage is a format error, after which the profile is rebuilt.
    try {
        PW::Serializer::DeserializeOptionsData(text).GetPreviousSaveIDs();
    } catch (const host::FormatError&) {
    }
    return 0;
}
