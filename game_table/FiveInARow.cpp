#include "game_table/GameTable.h"

#include <array>
#include <bit>

namespace {

// One line of the table seen from one symbol: bit c is set when column c holds it. 99
// columns fit in 128 bits.
__extension__ typedef unsigned __int128 LineBits;

std::uint64_t HalfLine(const std::int32_t* row, std::int32_t first, std::int32_t end,
                       std::int32_t symbol) {
    std::uint64_t bits = 0;
    for (std::int32_t column = first; column < end; ++column) {
        bits |= std::uint64_t{row[column] == symbol} << static_cast<unsigned>(column - first);
    }
    return bits;
}

int LowestBit(LineBits bits) {
    const auto low = static_cast<std::uint64_t>(bits);
    return low != 0 ? std::countr_zero(low)
                    : 64 + std::countr_zero(static_cast<std::uint64_t>(bits >> 64));
}

// One pass of the search: a direction, from the start cell towards the other four cells.
// The rising diagonal starts at its lower-left end, so its start lines begin at 4.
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

// The passes visit start cells line by line and, within a line, column by column; a whole
// start line is looked at at once: bit j of the AND of the five shifted lines is set when the
// five cells from (i, j) all hold the symbol, and its lowest set bit is the first such start.
int GameTable::FindFive(std::int32_t symbol) {
    std::array<LineBits, kCapacity> rows;
    const std::int32_t lowEnd = columns < 64 ? columns : 64;
    for (std::int32_t i = 0; i < lines; ++i) {
        const std::int32_t* row = cells[static_cast<std::size_t>(i)].data();
        rows[static_cast<std::size_t>(i)] =
            (LineBits{HalfLine(row, 64, columns, symbol)} << 64) | HalfLine(row, 0, lowEnd, symbol);
    }

    for (const FivePass& pass : kPasses) {
        const std::int32_t firstStartLine = pass.lineStep < 0 ? 4 : 0;
        const std::int32_t lastStartLine = pass.lineStep > 0 ? lines - 5 : lines - 1;
        const std::int32_t lastStartColumn = pass.columnStep > 0 ? columns - 5 : columns - 1;
        if (lastStartColumn < 0) {
            continue;
        }
        const LineBits startColumns = (LineBits{1} << (lastStartColumn + 1)) - 1;
        for (std::int32_t i = firstStartLine; i <= lastStartLine; ++i) {
            LineBits starts = startColumns;
            for (std::int32_t k = 0; k < 5 && starts != 0; ++k) {
                starts &=
                    rows[static_cast<std::size_t>(i + k * pass.lineStep)] >> (k * pass.columnStep);
            }
            if (starts == 0) {
                continue;
            }
            const std::int32_t j = LowestBit(starts);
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
