#include "computer_player/ScanWindow.h"
#include "game_table/GameTable.h"

void GameTable::FindSingles(std::int32_t symbol) {
    const auto isSingle = [symbol](const auto& window) {
        return window[0] == 0 && window[1] == symbol && window[2] == 0;
    };

    // Horizontal singles become candidates; the empty cell left of the stone is proposed.
    ScanWindows<kHorizontal>(cells, lines, columns, 3, [&](const auto& window) {
        if (isSingle(window)) {
            ProposeCell(oneFound, window.Column(0), window.Line(0));
            AddCandidate(symbol, window.Column(0), window.Line(0), 1, 0);
        }
        return true;
    });

    // The vertical and falling scans only name the cell to fall back on (above, or above and
    // left of, the stone); their first find ends the call.
    const auto proposeAndStop = [&](const auto& window) {
        if (!isSingle(window)) {
            return true;
        }
        ProposeCell(oneFound, window.Column(0), window.Line(0));
        return false;
    };
    if (!ScanWindows<kVertical>(cells, lines, columns, 3, proposeAndStop)) {
        return;
    }
    ScanWindows<kFalling>(cells, lines, columns, 3, proposeAndStop);
}
