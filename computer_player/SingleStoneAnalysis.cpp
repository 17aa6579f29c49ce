#include "computer_player/ComputerPlayer.h"
#include "computer_player/RowMasks.h"
#include "game_table/GameTable.h"

namespace {

// The start columns of the windows - S - on one start line.
template <ScanDirection D>
RowBits Singles(const WindowRows<D>& windows, RowBits startColumns) {
    return startColumns & windows.Empty(0) & windows.Stones(1) & windows.Empty(2);
}

} // namespace

void ComputerPlayer::FindSingles(const GameTable& board, std::int32_t symbol) {
    FindSinglesIn(SymbolRows(board, symbol));
}

void ComputerPlayer::FindSinglesIn(const SymbolRows& rows) {
    const std::int32_t symbol = rows.Symbol();

    // Horizontal singles become candidates; the empty cell left of the stone is proposed.
    const bool listedAll = ForEachStartLine<kHorizontal>(
        rows, rows.Lines(), rows.Columns(), 3, rows.StoneLines(),
        [&](const auto& windows, RowBits startColumns) {
            return ForEachColumn(Singles(windows, startColumns), [&](std::int32_t column) {
                return ListFind(oneFound, {symbol, column, windows.Line(0), 1, 0});
            });
        });
    if (!listedAll) {
        return;
    }

    // The vertical and falling scans only name the cell to fall back on (above, or above and
    // left of, the stone); their first find ends the call.
    const auto proposeFirst = [&](const auto& windows, RowBits startColumns) {
        const RowBits found = Singles(windows, startColumns);
        if (found == 0) {
            return true;
        }
        ProposeCell(oneFound, LowestBit(found), windows.Line(0));
        return false;
    };
    const RowBits stoneOnCell1 = StartLinesWithCell(rows.StoneLines(), kVertical, 1);
    if (!ForEachStartLine<kVertical>(rows, rows.Lines(), rows.Columns(), 3, stoneOnCell1,
                                     proposeFirst)) {
        return;
    }
    ForEachStartLine<kFalling>(rows, rows.Lines(), rows.Columns(), 3, stoneOnCell1, proposeFirst);
}
