// libFuzzer's entry for one reader, chosen by name when the target is built
// (KURVAST_FUZZ_READER, the reader's corpus folder).
#include "readers.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzReader& reader = *std::find_if(std::begin(FuzzReaders), std::end(FuzzReaders), [](const FuzzReader& r) {
        return std::strcmp(r.name, KURVAST_FUZZ_READER) == 0;
    });
    reader.read(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
