// Fuzzes the saved-game reader. Beyond surviving any input, the table must stay within its
// rules, and a game read with a mode and one-digit cell codes must be written and read back
// to the same file.
#include "fuzz/FuzzCheck.h"
#include "game_play/SavedGameFormat.h"
#include "game_table/GameTable.h"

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

std::string Written(const GameTable& table, GameState state) {
    state.stopTicks = kClockNow; // as the document does before it saves
    StringSavedGameStream out;
    WriteSavedGame(out, table, state);
    return out.Text();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CountingMessageSink messages;
    StringSavedGameStream in(std::string(reinterpret_cast<const char*>(data), size));
    GameTable table;
    GameState state;
    ReadSavedGame(in, table, state, kClockNow);

    FUZZ_CHECK(messages.count <= 1);
    FUZZ_CHECK(table.GetLines() >= 1 && table.GetLines() <= GameTable::kMaxDimension);
    FUZZ_CHECK(table.GetColumns() >= 1 && table.GetColumns() <= GameTable::kMaxDimension);
    FUZZ_CHECK(table.GetSymbol1() + table.GetSymbol2() == 3);
    FUZZ_CHECK(table.GetComputerTurn() == 0 || table.GetComputerTurn() == 1);
    FUZZ_CHECK(state.singleActive + state.doubleActive + state.multiActive <= 1);

    if (state.singleActive + state.doubleActive + state.multiActive == 1 &&
        CellsAreSingleDigits(table)) {
        const std::string first = Written(table, state);
        StringSavedGameStream again(first);
        GameTable copy;
        GameState copyState;
        ReadSavedGame(again, copy, copyState, kClockNow);
        FUZZ_CHECK(Written(copy, copyState) == first);
    }
    return 0;
}
