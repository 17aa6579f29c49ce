// Fuzzes the configuration file reader. Beyond surviving any input, the values it keeps
// must be written and read back to themselves, the symbols must end up different and the
// dimensions must be ones a table can have.
#include "fuzz/FuzzCheck.h"
#include "settings/ViewConfig.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

std::string Written(const ViewConfig& config) {
    std::ostringstream out;
    FUZZ_CHECK(config.Write(out));
    return out.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CountingMessageSink messages;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    ViewConfig config;
    const int accepted = config.Read(in);
    FUZZ_CHECK(accepted == 1 || accepted == 0);
    FUZZ_CHECK(messages.count == (accepted == 1 ? 0 : 1));
    FUZZ_CHECK(config.GetSymbol1() != config.GetSymbol2());
    for (const std::int32_t dimension : {config.GetColumns(), config.GetLines()}) {
        FUZZ_CHECK(dimension >= ViewConfig::kMinDimension &&
                   dimension <= ViewConfig::kMaxDimension);
    }

    const std::string first = Written(config);
    std::istringstream again(first);
    ViewConfig copy;
    FUZZ_CHECK(copy.Read(again) == 1);
    FUZZ_CHECK(Written(copy) == first);
    return 0;
}
