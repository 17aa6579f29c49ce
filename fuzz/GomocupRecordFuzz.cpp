// Fuzzes the Gomocup record reader and the move string reader. Beyond surviving any input, a
// record read keeps its moves on distinct cells inside its table, is written and read back to
// the same record, and starts a game that holds the same moves; a move string read is written
// back to a string that reads the same cells.
#include "fuzz/FuzzCheck.h"
#include "game_session/Game.h"
#include "game_session/MoveString.h"
#include "game_session/PsqFormat.h"
#include "settings/ViewConfig.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>
#include <utility>

namespace {

bool MovesAreDistinctCellsInside(const GameRecord& record) {
    std::set<std::pair<std::int32_t, std::int32_t>> cells;
    for (const RecordedMove& move : record.moves) {
        if (move.cell.line < 0 || move.cell.line >= record.lines || move.cell.column < 0 ||
            move.cell.column >= record.columns || move.time < 0 ||
            !cells.insert({move.cell.line, move.cell.column}).second) {
            return false;
        }
    }
    return true;
}

std::vector<TableCell> Cells(const GameRecord& record) {
    std::vector<TableCell> cells;
    for (const RecordedMove& move : record.moves) {
        cells.push_back(move.cell);
    }
    return cells;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const RecordReading reading = ReadPsq(bytes);
    if (reading.Ok()) {
        const GameRecord& record = reading.record;
        FUZZ_CHECK(record.columns >= 1 && record.columns <= GameTable::kMaxDimension);
        FUZZ_CHECK(record.lines >= 1 && record.lines <= GameTable::kMaxDimension);
        FUZZ_CHECK(MovesAreDistinctCellsInside(record));
        const RecordReading again = ReadPsq(WritePsq(record));
        FUZZ_CHECK(again.Ok() && again.record == record);

        ViewConfig config;
        Game game{config, nullptr, [] { return 1000; }, [] { return CalendarDate{}; }};
        game.LoadRecord(record);
        FUZZ_CHECK(Cells(game.Record()) == Cells(record));
        FUZZ_CHECK(WritePsq(game.Record()) == WritePsq(record));
    }

    const RecordReading moves = ReadMoveString(bytes, 39, 24);
    if (moves.Ok()) {
        FUZZ_CHECK(!moves.record.moves.empty());
        FUZZ_CHECK(MovesAreDistinctCellsInside(moves.record));
        const RecordReading again = ReadMoveString(WriteMoveString(moves.record), 39, 24);
        FUZZ_CHECK(again.Ok() && again.record == moves.record);
    }
    return 0;
}
