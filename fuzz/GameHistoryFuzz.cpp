// Fuzzes the history file reader. Beyond surviving any input, whatever it keeps (also after
// a wrong second header) must be written as a file that reads back in full.
#include "fuzz/FuzzCheck.h"
#include "settings/GameHistory.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

std::string Written(const GameHistory& history) {
    std::ostringstream out;
    FUZZ_CHECK(history.Write(out));
    return out.str();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CountingMessageSink messages;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    GameHistory history;
    const int accepted = history.Read(in);
    FUZZ_CHECK(accepted == 1 || accepted == 0);
    FUZZ_CHECK(messages.count == (accepted == 1 ? 0 : 1));

    // The counts come back as they are. A last-game text comes back without the blanks
    // that a line break at its start became, so the file is stable from its second writing.
    const std::string first = Written(history);
    std::istringstream again(first);
    GameHistory copy;
    FUZZ_CHECK(copy.Read(again) == 1);
    FUZZ_CHECK(copy.Single().games == history.Single().games &&
               copy.Single().wins == history.Single().wins &&
               copy.Single().losses == history.Single().losses &&
               copy.Single().aborts == history.Single().aborts &&
               copy.Multi().games == history.Multi().games &&
               copy.Multi().wins == history.Multi().wins &&
               copy.Multi().losses == history.Multi().losses &&
               copy.Multi().aborts == history.Multi().aborts);
    const std::string second = Written(copy);
    std::istringstream third(second);
    GameHistory stable;
    FUZZ_CHECK(stable.Read(third) == 1);
    FUZZ_CHECK(Written(stable) == second);
    FUZZ_CHECK(messages.count == (accepted == 1 ? 0 : 1));
    return 0;
}
