#pragma once

#include "game_table/GameTable.h"

#include <array>
#include <cstdint>

// The windows that the computer player's analyses look at: a few consecutive in-play cells
// along one of four directions. Cell 0 of a window is its start cell; the start cells are
// visited line by line from the top and, within a line, column by column from the left.

using CellGrid = std::array<std::array<std::int32_t, GameTable::kCapacity>, GameTable::kCapacity>;

struct ScanDirection {
    std::int32_t lineStep;
    std::int32_t columnStep;
};

inline constexpr ScanDirection kHorizontal{0, 1}; // start cell at the left end
inline constexpr ScanDirection kVertical{1, 0};   // start cell at the top end
inline constexpr ScanDirection kFalling{1, 1};    // down and right: start at the upper-left end
inline constexpr ScanDirection kRising{-1, 1};    // up and right: start at the lower-left end

template <ScanDirection D>
class ScanWindow {
public:
    ScanWindow(const CellGrid& grid, std::int32_t startLine, std::int32_t startColumn)
        : grid(grid), startLine(startLine), startColumn(startColumn) {}

    std::int32_t operator[](std::int32_t k) const { return grid[Line(k)][Column(k)]; }
    std::int32_t Line(std::int32_t k) const { return startLine + k * D.lineStep; }
    std::int32_t Column(std::int32_t k) const { return startColumn + k * D.columnStep; }

private:
    const CellGrid& grid;
    std::int32_t startLine;
    std::int32_t startColumn;
};

// Calls visit(window) for every window of `width` cells along D that lies wholly inside the
// `lines` x `columns` cells in play, until visit answers false. The result is false when visit
// stopped the scan. A table too small for the window has no start cell and is not scanned.
template <ScanDirection D, class Visit>
bool ScanWindows(const CellGrid& grid, std::int32_t lines, std::int32_t columns, std::int32_t width,
                 Visit&& visit) {
    const std::int32_t firstLine = D.lineStep < 0 ? width - 1 : 0;
    const std::int32_t lastLine = D.lineStep > 0 ? lines - width : lines - 1;
    const std::int32_t lastColumn = D.columnStep > 0 ? columns - width : columns - 1;
    for (std::int32_t line = firstLine; line <= lastLine; ++line) {
        for (std::int32_t column = 0; column <= lastColumn; ++column) {
            if (!visit(ScanWindow<D>(grid, line, column))) {
                return false;
            }
        }
    }
    return true;
}

// Seen from the analysed symbol, a cell holds one of its stones, is empty (0) or is held by
// the other side (any other code).
inline bool HeldByOther(std::int32_t code, std::int32_t symbol) {
    return code != 0 && code != symbol;
}
