#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

// One line of the table as bits: bit c stands for column c. The 100 columns of the array fit
// in 128 bits.
__extension__ typedef unsigned __int128 RowBits;

inline constexpr std::size_t kCellArraySide = 100;

using CellGrid = std::array<std::array<std::int32_t, kCellArraySide>, kCellArraySide>;
using LineMasks = std::array<RowBits, kCellArraySide>;

inline std::int32_t LowestBit(RowBits bits) {
    const auto low = static_cast<std::uint64_t>(bits);
    return low != 0 ? std::countr_zero(low)
                    : 64 + std::countr_zero(static_cast<std::uint64_t>(bits >> 64));
}

// The four directions of lines of stones, in the order in which the searches take them.
struct CellDirection {
    std::int32_t lineStep;
    std::int32_t columnStep;
};

inline constexpr CellDirection kCellDirections[] = {
    {0, 1},  // horizontal, to the right
    {1, 0},  // vertical, downwards
    {1, 1},  // falling diagonal, down and right
    {-1, 1}, // rising diagonal, up and right
};

// Sets of lines are masks too, bit l standing for line l.
// The lines first to last (none when last < first); first >= 0 and last < 127.
constexpr RowBits LinesBetween(std::int32_t first, std::int32_t last) {
    return last < first ? 0 : ((RowBits{1} << (last + 1)) - 1) & ~((RowBits{1} << first) - 1);
}

// The start lines of the windows along `direction` that have their cell k on one of
// `cellLines`.
constexpr RowBits StartLinesWithCell(RowBits cellLines, CellDirection direction, std::int32_t k) {
    const std::int32_t shift = k * direction.lineStep;
    return shift >= 0 ? cellLines >> shift : cellLines << -shift;
}

// The cells of the whole array, in play or not, as one mask per line for code 1 (X), one for
// code 2 (O) and one for any non-zero code. Kept stone by stone as the cells change, so that
// the searches never read the cells into masks: the cells outside the play area keep their
// bits while the dimensions shrink, as they keep their codes.
//
// For X and O the lines holding one of their stones and, for each direction, the lines l with a
// stone at some (l, c) and another one or two steps further along the direction are kept as well:
// the searches need not look at the other lines for patterns of two or more stones. Stones outside
// the play area count, so the sets hold at least the lines that matter in play, never fewer.
class CellMasks {
public:
    void Clear() {
        x.fill(0);
        o.fill(0);
        occupied.fill(0);
        stoneLines.fill(0);
        for (auto& lines : pairLines) {
            lines = {};
        }
    }

    // The cell (line, column), empty before, now holds `code`.
    void Set(std::int32_t line, std::int32_t column, std::int32_t code) {
        if (code == 0) {
            return;
        }
        const auto index = static_cast<std::size_t>(line);
        const RowBits bit = RowBits{1} << column;
        occupied[index] |= bit;
        if (code != 1 && code != 2) {
            return;
        }
        const auto side = static_cast<std::size_t>(code - 1);
        (code == 1 ? x : o)[index] |= bit;
        stoneLines[side] |= RowBits{1} << line;
        for (std::size_t d = 0; d < std::size(kCellDirections); ++d) {
            const CellDirection step = kCellDirections[d];
            for (std::int32_t steps = 1; steps <= 2; ++steps) {
                RowBits& lines = pairLines[side][static_cast<std::size_t>(steps - 1)][d];
                const std::int32_t farLine = line + steps * step.lineStep;
                const std::int32_t nearLine = line - steps * step.lineStep;
                if (Holds(code, farLine, column + steps * step.columnStep)) {
                    lines |= RowBits{1} << line;
                }
                if (Holds(code, nearLine, column - steps * step.columnStep)) {
                    lines |= RowBits{1} << nearLine;
                }
            }
        }
    }

    // The cell (line, column), holding `code` before, is empty now. The pair sets keep their
    // lines: they may hold more lines than matter, never fewer.
    void Unset(std::int32_t line, std::int32_t column, std::int32_t code) {
        const auto index = static_cast<std::size_t>(line);
        const RowBits bit = RowBits{1} << column;
        occupied[index] &= ~bit;
        if (code != 1 && code != 2) {
            return;
        }
        LineMasks& stones = code == 1 ? x : o;
        stones[index] &= ~bit;
        if (stones[index] == 0) {
            stoneLines[static_cast<std::size_t>(code - 1)] &= ~(RowBits{1} << line);
        }
    }

    const LineMasks& Occupied() const { return occupied; }

    // The masks of the cells holding `symbol`: the kept ones for X and O; for any other code
    // the first `lines` lines are read from the cells into `scratch`.
    const LineMasks& StonesOf(std::int32_t symbol, const CellGrid& cells, std::int32_t lines,
                              LineMasks& scratch) const {
        if (symbol == 1) {
            return x;
        }
        if (symbol == 2) {
            return o;
        }
        for (std::size_t line = 0; line < static_cast<std::size_t>(lines); ++line) {
            RowBits bits = 0;
            for (std::size_t column = 0; column < kCellArraySide; ++column) {
                bits |= RowBits{cells[line][column] == symbol} << column;
            }
            scratch[line] = bits;
        }
        return scratch;
    }

    // The lines with a stone of `symbol`, and those with a pair of them `steps` (1 or 2)
    // apart along kCellDirections[direction]; every line for a symbol other than X and O.
    RowBits StoneLines(std::int32_t symbol) const {
        return symbol == 1 || symbol == 2 ? stoneLines[static_cast<std::size_t>(symbol - 1)]
                                          : ~RowBits{0};
    }
    RowBits PairLines(std::int32_t symbol, std::size_t direction, std::int32_t steps) const {
        return symbol == 1 || symbol == 2
                   ? pairLines[static_cast<std::size_t>(symbol - 1)]
                              [static_cast<std::size_t>(steps - 1)][direction]
                   : ~RowBits{0};
    }

private:
    bool Holds(std::int32_t code, std::int32_t line, std::int32_t column) const {
        if (line < 0 || line >= static_cast<std::int32_t>(kCellArraySide) || column < 0 ||
            column >= static_cast<std::int32_t>(kCellArraySide)) {
            return false;
        }
        const RowBits row = (code == 1 ? x : o)[static_cast<std::size_t>(line)];
        return ((row >> column) & 1) != 0;
    }

    LineMasks x{};
    LineMasks o{};
    LineMasks occupied{};
    std::array<RowBits, 2> stoneLines{}; // [X, O]
    // [X, O][one step, two steps][direction]
    std::array<std::array<std::array<RowBits, std::size(kCellDirections)>, 2>, 2> pairLines{};
};
