// A coverage-guided fuzzer of the save-record reader. It is not part of the build; to run it once:
//
//   clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -Isrc -DFMT_SHARED \
//       -DGLM_FORCE_CTOR_INIT -DGLM_FORCE_XYZW_ONLY tests/fuzz/read_records_fuzz.cpp \
//       src/host/storage/binary_reader.cpp src/host/storage/xml_form.cpp build/release/libframework.a
//       build/release/libhost.a \
//       $(the other libraries of the tests' link line) -o build/read_records_fuzz
//   build/read_records_fuzz -max_total_time=600 -rss_limit_mb=512 CORPUS tests/fixtures/save_streams
//
// The corpus starts from the streams in tests/fixtures, decoded from Base64.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/storage/binary_form.h"
#include "host/storage/xml_form.h"
#include "persistence/options_data.h"
#include "persistence/save_data.h"
#include "persistence/single_level_data.h"

namespace {

template <class T>
void Read(std::string_view bytes) {
    T value{};
    try {
        host::ReadBinary(host::ValueTypeOf<T>(), &value, bytes);
    } catch (const host::FormatError&) {
    }
    T fromXml{};
    try {
        host::ReadXml(host::ValueTypeOf<T>(), &fromXml, bytes);
    } catch (const host::FormatError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Read<PW::SaveData>(bytes);
    Read<std::vector<PW::SingleLevelData>>(bytes);
    Read<PW::OptionsData>(bytes);
    return 0;
}
