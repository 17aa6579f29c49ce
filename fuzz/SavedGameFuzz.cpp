// Fuzzes the saved-game reader. Beyond surviving any input, the table must stay within its
// rules, and a game read with a mode and one-digit cell codes must be written and read back
// to the same file.
#include "fuzz/FuzzCheck.h"
#include "game_session/Game.h"
#include "settings/ViewConfig.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

constexpr std::int32_t kClockNow = 123456;

bool CellsAreSingleDigits(const GameTable& table) {
    for (std::int32_t i = 0; i < table.GetLines(); ++i) {
        for (std::int32_t j = 0; j < table.GetColumns(); ++j) {
            const std::int32_t code = table.GetCell(i, j);
            if (code < 0 || code > 9) {
                return false;
            }
        }
    }
    return true;
}

// A game as a document holds one, on a clock that stands still.
struct FuzzedGame {
    ViewConfig config;
    Game game{config, nullptr, [] { return kClockNow; }, [] { return CalendarDate{}; }};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CountingMessageSink messages;
    FuzzedGame read;
    read.game.Load(std::string_view(reinterpret_cast<const char*>(data), size));
    const GameTable& table = read.game.Board();
    const GameState& state = read.game.State();

    FUZZ_CHECK(messages.count <= 1);
    FUZZ_CHECK(table.GetLines() >= 1 && table.GetLines() <= GameTable::kMaxDimension);
    FUZZ_CHECK(table.GetColumns() >= 1 && table.GetColumns() <= GameTable::kMaxDimension);
    const Sides sides = read.game.GetPlayers().sides;
    FUZZ_CHECK(sides.symbol1 + sides.symbol2 == 3);

    if (state.IsGameInProgress() && CellsAreSingleDigits(table)) {
        const std::string first = read.game.Save();
        FuzzedGame again;
        again.game.Load(first);
        FUZZ_CHECK(again.game.Save() == first);
    }
    return 0;
}
