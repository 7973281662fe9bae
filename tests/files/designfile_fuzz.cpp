// libFuzzer entry for the design file reader: any bytes must give a design or a
// refusal, never a crash, a hang or a read past a table. Seed it with the fixtures.
#include "files/designfile.h"

#include "model/design.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    auto loaded = parseDesignFile(bytes, QStringLiteral("fuzz.dtf"));
    if (loaded) {
        static auto design = std::make_unique<Design>();
        static auto dimensions = std::make_unique<DimensionTable>();
        applyLoadedDesign(loaded.value(), *design, *dimensions);
        (void)designFileBytes(*design, *dimensions);
    }
    return 0;
}
