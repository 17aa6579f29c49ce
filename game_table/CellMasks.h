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

inline std::int32_t LowestColumn(RowBits bits) {
    const auto low = static_cast<std::uint64_t>(bits);
    return low != 0 ? std::countr_zero(low)
                    : 64 + std::countr_zero(static_cast<std::uint64_t>(bits >> 64));
}

// The cells of the whole array, in play or not, as one mask per line for code 1 (X), one for
// code 2 (O) and one for any non-zero code. Kept stone by stone as the cells change, so that
// the searches never read the cells into masks: the cells outside the play area keep their
// bits while the dimensions shrink, as they keep their codes.
class CellMasks {
public:
    void Clear() {
        x.fill(0);
        o.fill(0);
        occupied.fill(0);
    }

    // The cell (line, column), empty before, now holds `code`.
    void Set(std::int32_t line, std::int32_t column, std::int32_t code) {
        if (code == 0) {
            return;
        }
        const auto index = static_cast<std::size_t>(line);
        const RowBits bit = RowBits{1} << column;
        occupied[index] |= bit;
        if (code == 1) {
            x[index] |= bit;
        } else if (code == 2) {
            o[index] |= bit;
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

private:
    LineMasks x{};
    LineMasks o{};
    LineMasks occupied{};
};
