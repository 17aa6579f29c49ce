#pragma once

#include "game_table/GameTable.h"

#include <bit>
#include <cstdint>

// The analyses look at windows of a few consecutive in-play cells along one of four
// directions; cell 0 of a window is its start cell, and start cells are visited line by line
// from the top and, within a line, column by column from the left. To look at every window
// of one start line at once, each line of the table is held as bit masks with bit c standing
// for column c: which cells hold the analysed symbol, which are empty and which are held by
// the other side. A window's cell k in a given state is then the mask of line
// start + k * lineStep shifted down by k * columnStep, and a pattern is an AND of such masks.

using ScanDirection = CellDirection;

inline constexpr ScanDirection kHorizontal = kCellDirections[0]; // start cell at the left end
inline constexpr ScanDirection kVertical = kCellDirections[1];   // start cell at the top end
inline constexpr ScanDirection kFalling = kCellDirections[2];    // start at the upper-left end
inline constexpr ScanDirection kRising = kCellDirections[3];     // start at the lower-left end

template <ScanDirection D>
constexpr std::size_t DirectionIndex() {
    return D.lineStep == 0 ? 0 : D.lineStep < 0 ? 3 : D.columnStep == 0 ? 1 : 2;
}

// Every line of the table seen from one symbol, read from the table's kept masks. Bits of
// columns out of play (and above the array) are set as they come, for no pattern looks at
// them: every find is a window wholly in play, and all its masks are taken at its start
// column. Only lines in play are looked at.
class SymbolRows {
public:
    SymbolRows(const GameTable& table, std::int32_t symbol)
        : symbol(symbol), lines(table.GetLines()), columns(table.GetColumns()),
          stones(table.Masks().StonesOf(symbol, table.Cells(), table.GetLines(), scratch)),
          occupied(table.Masks().Occupied()), masks(table.Masks()) {}
    SymbolRows(const SymbolRows&) = delete;
    SymbolRows& operator=(const SymbolRows&) = delete;

    std::int32_t Symbol() const { return symbol; }
    std::int32_t Lines() const { return lines; }
    std::int32_t Columns() const { return columns; }
    RowBits Stones(std::int32_t line) const { return stones[static_cast<std::size_t>(line)]; }
    RowBits Empty(std::int32_t line) const { return ~occupied[static_cast<std::size_t>(line)]; }
    RowBits Other(std::int32_t line) const {
        const auto index = static_cast<std::size_t>(line);
        return occupied[index] & ~stones[index];
    }

    // The lines that may hold a pattern: CellMasks::StoneLines and CellMasks::PairLines.
    RowBits StoneLines() const { return masks.StoneLines(symbol); }
    template <ScanDirection D>
    RowBits PairLines() const {
        return masks.PairLines(symbol, DirectionIndex<D>(), 1);
    }
    template <ScanDirection D>
    RowBits GapPairLines() const {
        return masks.PairLines(symbol, DirectionIndex<D>(), 2);
    }

private:
    std::int32_t symbol;
    std::int32_t lines;
    std::int32_t columns;
    LineMasks scratch; // filled only for a symbol other than X and O
    const LineMasks& stones;
    const LineMasks& occupied;
    const CellMasks& masks;
};

// The masks of a table narrower than 64 columns fit in 64 bits, which halve the work of every
// shift and AND; wider tables take all 128.
using NarrowBits = std::uint64_t;
inline constexpr std::int32_t kNarrowColumns = 63;

inline std::int32_t LowestBit(NarrowBits bits) {
    return std::countr_zero(bits);
}

// The windows of one start line: bit c of a mask stands for the window starting at column c.
// Bits is RowBits, or NarrowBits on a table of at most kNarrowColumns columns: every find is a
// window wholly in play, so no mask bit it reads lies past the table's last column.
template <ScanDirection D, class Bits = RowBits>
class WindowRows {
public:
    WindowRows(const SymbolRows& rows, std::int32_t startLine) : rows(rows), startLine(startLine) {}

    Bits Stones(std::int32_t k) const {
        return static_cast<Bits>(rows.Stones(Line(k))) >> Shift(k);
    }
    Bits Empty(std::int32_t k) const { return static_cast<Bits>(rows.Empty(Line(k))) >> Shift(k); }
    Bits Other(std::int32_t k) const { return static_cast<Bits>(rows.Other(Line(k))) >> Shift(k); }

    std::int32_t Line(std::int32_t k) const { return startLine + k * D.lineStep; }
    std::int32_t Column(std::int32_t startColumn, std::int32_t k) const {
        return startColumn + k * D.columnStep;
    }

private:
    static std::int32_t Shift(std::int32_t k) { return k * D.columnStep; }

    const SymbolRows& rows;
    std::int32_t startLine;
};

// Calls visit(windows, startColumns) for every start line among `wanted` of windows of
// `width` cells along D that lie wholly in play, from the top, until visit answers false;
// startColumns has a bit for each start column of the line. The result is false when visit
// stopped the scan.
template <ScanDirection D, class Bits = RowBits, class Visit>
bool ForEachStartLine(const SymbolRows& rows, std::int32_t lines, std::int32_t columns,
                      std::int32_t width, RowBits wanted, Visit&& visit) {
    const std::int32_t firstLine = D.lineStep < 0 ? width - 1 : 0;
    const std::int32_t lastLine = D.lineStep > 0 ? lines - width : lines - 1;
    const std::int32_t lastColumn = D.columnStep > 0 ? columns - width : columns - 1;
    if (lastColumn < 0) {
        return true;
    }
    const Bits startColumns = (Bits{1} << (lastColumn + 1)) - 1;
    for (RowBits todo = wanted & LinesBetween(firstLine, lastLine); todo != 0; todo &= todo - 1) {
        if (!visit(WindowRows<D, Bits>(rows, LowestBit(todo)), startColumns)) {
            return false;
        }
    }
    return true;
}

template <class Bits>
bool HasColumn(Bits bits, std::int32_t column) {
    return ((bits >> column) & 1) != 0;
}

// Calls onFind(column) for every set bit, lowest column first, until it answers false.
template <class Bits, class OnFind>
bool ForEachColumn(Bits bits, OnFind&& onFind) {
    for (; bits != 0; bits &= bits - 1) {
        if (!onFind(LowestBit(bits))) {
            return false;
        }
    }
    return true;
}
