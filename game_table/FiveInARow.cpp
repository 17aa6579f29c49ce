#include "game_table/GameTable.h"

namespace {

// One pass of the search: a direction and the range of start cells whose five cells all lie
// in play. The rising diagonal starts at its lower-left end, so its start lines begin at 4.
struct FivePass {
    std::int32_t lineStep;
    std::int32_t columnStep;
};

constexpr FivePass kPasses[] = {
    {0, 1},  // horizontal, to the right
    {1, 0},  // vertical, downwards
    {1, 1},  // falling diagonal
    {-1, 1}, // rising diagonal
};

} // namespace

int GameTable::FindFive(std::int32_t symbol) {
    for (const FivePass& pass : kPasses) {
        const std::int32_t firstStartLine = pass.lineStep < 0 ? 4 : 0;
        const std::int32_t lastStartLine = pass.lineStep > 0 ? lines - 5 : lines - 1;
        const std::int32_t lastStartColumn = pass.columnStep > 0 ? columns - 5 : columns - 1;
        for (std::int32_t i = firstStartLine; i <= lastStartLine; ++i) {
            for (std::int32_t j = 0; j <= lastStartColumn; ++j) {
                std::int32_t k = 0;
                while (k < 5 && cells[i + k * pass.lineStep][j + k * pass.columnStep] == symbol) {
                    ++k;
                }
                if (k < 5) {
                    continue;
                }
                fiveFound = 1;
                if (!winSegment) {
                    winSegment = std::make_unique<WinSegment>();
                }
                winSegment->firstLine = i;
                winSegment->firstColumn = j;
                winSegment->lastLine = i + 4 * pass.lineStep;
                winSegment->lastColumn = j + 4 * pass.columnStep;
                winSegment->symbol = symbol;
                return 1;
            }
        }
    }
    return 0;
}

int GameTable::HasFive(std::int32_t symbol) {
    fiveFound = 0;
    FindFive(symbol);
    return fiveFound;
}

void GameTable::FindAnyFive() {
    winSegment.reset();
    fiveFound = 0;
    if (FindFive(symbol2) == 0) {
        FindFive(symbol1);
    }
}

int GameTable::IsGameOver() {
    const int hasEmpty = HasEmptyCell();
    FindAnyFive();
    return (hasEmpty == 0 || fiveFound == 1) ? 1 : 0;
}
