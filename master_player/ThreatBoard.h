#pragma once

#include "game_table/TableCell.h"
#include "master_player/CellCombinations.h"
#include "master_player/LinePatterns.h"
#include "master_player/MasterBoard.h"

#include <array>
#include <cstdint>
#include <vector>

namespace master {

// The table as the search plays on it: stones placed and taken back one at a time, and with
// every change the line patterns of the cells around the stone, their combinations, the
// counts the evaluation reads, the cells near stones and the position's Zobrist key kept up to
// date.
//
// Cells are numbered on a padded grid, four blocked cells wide around the table, so that a
// line of nine never leaves the arrays: the search works on these indices, and a TableCell is
// turned into one and back only where a move comes in or goes out.
class ThreatBoard {
public:
    // A cell's place on the padded grid, the index of its entries in the arrays.
    using CellIndex = std::int32_t;
    static constexpr int kPad = 4;
    static constexpr std::uint8_t kEmpty = 0;
    static constexpr std::uint8_t kBlocked = 3;

    // Loads the cells and reads the fives of each side as the board's rule counts them.
    void Load(const MasterBoard& board);
    // The renju side that moved first (1 or 2), 0 under every other rule.
    int RestrictedSide() const { return restrictedSide; }
    // Whether a stone of `side` on the empty cell makes a row of six or more.
    bool MakesOverline(CellIndex cell, int side) const;

    std::int32_t Columns() const { return columns; }
    std::int32_t Lines() const { return lines; }
    CellIndex IndexOf(TableCell cell) const {
        return (cell.line + kPad) * stride + cell.column + kPad;
    }
    TableCell CellOf(CellIndex index) const {
        return {index / stride - kPad, index % stride - kPad};
    }
    // The steps between neighbouring cells in the four directions.
    std::int32_t Step(int direction) const { return steps[static_cast<std::size_t>(direction)]; }
    std::size_t CellCount() const { return content.size(); }

    std::uint8_t At(CellIndex cell) const { return content[static_cast<std::size_t>(cell)]; }
    bool IsEmpty(CellIndex cell) const { return At(cell) == kEmpty; }
    // An empty cell within two steps of a stone.
    bool IsNearStone(CellIndex cell) const {
        return IsEmpty(cell) && near[static_cast<std::size_t>(cell)] != 0;
    }

    void Place(CellIndex cell, int side);
    // Takes back the stone placed last.
    void TakeBack();

    std::uint64_t Key() const { return key; }
    // The key the position would have with a stone of `side` on the empty cell.
    std::uint64_t KeyAfter(CellIndex cell, int side) const {
        return key ^
               zobrist[static_cast<std::size_t>(cell) * 2 + static_cast<std::size_t>(side - 1)];
    }
    int StoneCount() const { return static_cast<int>(placed.size()) + loadedStones; }
    int EmptyCount() const { return emptyCells; }
    bool HasStones() const { return StoneCount() > 0; }

    // A stone's cell has no patterns (kNone in every direction).
    LinePattern Pattern(CellIndex cell, int direction, int side) const {
        return static_cast<LinePattern>((PatternKey(cell, side) >> (3 * direction)) & 7);
    }
    // The four patterns of `side` on the cell, as a CombinationKey.
    int PatternKey(CellIndex cell, int side) const {
        return patterns[static_cast<std::size_t>(cell) * 2 + static_cast<std::size_t>(side - 1)];
    }
    Combination CombinationAt(CellIndex cell, int side) const {
        return CombinationOf(PatternKey(cell, side));
    }
    LineKey KeyOf(CellIndex cell, int direction) const {
        return keys[static_cast<std::size_t>(cell) * 4 + static_cast<std::size_t>(direction)];
    }
    // How many (empty cell, direction) pairs give `side` this pattern.
    int Count(int side, LinePattern pattern) const {
        return counts[static_cast<std::size_t>(side - 1)][static_cast<std::size_t>(pattern)];
    }
    // How many empty cells give `side` this combination.
    int CombinationCount(int side, Combination combination) const {
        return combinationCounts[static_cast<std::size_t>(side - 1)]
                                [static_cast<std::size_t>(combination)];
    }

    // The empty cell where `side` makes five that comes first on the table, -1 when none;
    // CombinationCount(side, Combination::kFive) tells how many there are.
    CellIndex FirstFiveCell(int side) const;
    // The count of those cells, the first of them in `first` when there is one.
    int FiveCells(int side, CellIndex* first) const {
        const int count = CombinationCount(side, Combination::kFive);
        if (count > 0) {
            *first = FirstFiveCell(side);
        }
        return count;
    }

    // The rectangle of lines and columns with stones, grown by `margin` and kept on the table.
    struct Area {
        std::int32_t firstLine, lastLine, firstColumn, lastColumn;
    };
    Area StoneArea(std::int32_t margin) const;

private:
    struct Box {
        std::int32_t firstLine, lastLine, firstColumn, lastColumn;
    };

    void SetNeighbour(CellIndex cell, int direction, int k, std::uint8_t code);
    void ClearNeighbour(CellIndex cell, int direction, int k);
    void RefreshPatterns(CellIndex cell, int direction);
    void CountCell(CellIndex cell, int sign);
    void CountCombination(CellIndex cell, int side, Combination combination, int sign);
    void CountFiveCell(CellIndex cell, int side, int sign);
    void Touch(CellIndex cell, int change);

    // Both sides' line patterns under the rule (BothPatternsOf).
    const std::uint8_t* bothPatterns = nullptr;
    int restrictedSide = 0;
    std::int32_t columns = 0;
    std::int32_t lines = 0;
    std::int32_t stride = 0;
    std::array<std::int32_t, 4> steps{};
    std::vector<std::uint8_t> content;
    std::vector<LineKey> keys;
    std::vector<std::uint16_t> patterns; // two per cell, one CombinationKey for each side
    std::vector<std::uint8_t> near;
    std::vector<std::uint64_t> zobrist; // two per cell, one for each side
    std::array<std::array<std::int32_t, kLinePatternCount>, 2> counts{};
    std::array<std::array<std::int32_t, kCombinationCount>, 2> combinationCounts{};
    // Each side's cells with Combination::kFive, in no order.
    std::array<std::vector<CellIndex>, 2> fiveCells;
    std::uint64_t key = 0;
    int emptyCells = 0;
    int loadedStones = 0;
    Box box{};
    std::vector<CellIndex> placed;
    std::vector<Box> boxes;
    // A cell's patterns for one side before a stone changed them: what taking the stone back
    // restores, without reading the lines again. changeStarts holds each stone's first.
    struct PatternChange {
        CellIndex cell;
        std::uint16_t was;
        std::uint8_t side;
    };
    std::vector<PatternChange> changes;
    std::vector<std::uint32_t> changeStarts;
};

// What a pattern is worth to its side in the order of moves.
std::int32_t WorthOf(LinePattern pattern);

} // namespace master
