// A coverage-guided fuzzer of the record streams: the MS-NRBF bytes of a saved game, of the scenes'
// records and of a profile's options, and the same records as XML. `./dev fuzz` builds it and reads its
// corpus, tests/fuzz/corpus/read_records; `./dev fuzz read_records -max_total_time=600` searches further.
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
