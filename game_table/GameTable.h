#pragma once

#include "game_table/CellMasks.h"
#include "game_table/Rule.h"
#include "game_table/Sides.h"
#include "game_table/WinSegment.h"

#include <array>
#include <cstdint>
#include <memory>

// The three answers of testing the table after a move: a five of symbol1, a five of
// symbol2, and the end of the game (a five or no empty cell).
struct TableTest {
    bool five1 = false;
    bool five2 = false;
    bool over = false;
    bool operator==(const TableTest&) const = default;
};

// The board of one game: the cells with the dimensions in play, and the five-in-a-row rule
// with the record of the last five found. It knows nothing of players, turns, windows or
// files; the rule is told which code is each side's (Sides).
//
// Cell and symbol codes: 0 empty, 1 X, 2 O; any other non-zero value also occupies a cell.
// Cells are indexed [line][column] in a fixed 100 x 100 array of which `lines` x `columns`
// are in play; cells outside keep their codes while the dimensions shrink.
class GameTable {
public:
    static constexpr std::int32_t kCapacity = 100;    // cells per side of the array
    static constexpr std::int32_t kMaxDimension = 99; // largest number of lines or columns
    static_assert(kCapacity == kCellArraySide);

    GameTable() = default;
    GameTable(const GameTable&) = delete;
    GameTable& operator=(const GameTable&) = delete;

    // Every cell emptied and no five recorded; the dimensions stay.
    void ClearCells();
    void Reset();

    // Dimensions: 1..99 accepted (true), anything else refused (false).
    bool SetColumns(std::int32_t n);
    bool SetLines(std::int32_t n);
    std::int32_t GetColumns() const { return columns; }
    std::int32_t GetLines() const { return lines; }
    bool InPlay(std::int32_t line, std::int32_t column) const {
        return line >= 0 && line < lines && column >= 0 && column < columns;
    }

    // Cells; positions outside the in-play area are refused (Place, Remove) or answered -1
    // (GetCell). Remove empties an occupied cell (a move taken back).
    bool Place(std::int32_t line, std::int32_t column, std::int32_t code);
    bool Remove(std::int32_t line, std::int32_t column);
    std::int32_t GetCell(std::int32_t line, std::int32_t column) const;
    bool HasEmptyCell() const;
    // The cells as bits, for the computer player's scans.
    const CellMasks& Masks() const { return masks; }
    const CellGrid& Cells() const { return cells; }

    const WinSegment* GetWinSegment() const { return winSegment.get(); }
    void SetWinSegment(std::unique_ptr<WinSegment> segment) { winSegment = std::move(segment); }

    // The rule the fives, the end of the game and the forbidden cells follow; free-style
    // until told otherwise. Changing it makes the next end test search the whole table.
    void SetRule(const RuleOfGame& newRule);
    const RuleOfGame& GetRule() const { return rule; }
    // Whether the rule forbids the empty cell to the side that moved first (renju only).
    bool IsForbiddenToFirst(std::int32_t line, std::int32_t column) const;

    // Five in a row and the end of a game: a five is a row that wins under the rule.
    bool FindFive(std::int32_t symbol);
    bool HasFive(std::int32_t symbol);
    void FindAnyFive(Sides sides);
    bool IsGameOver(Sides sides);
    bool GetFiveFound() const { return fiveFound; }
    // HasFive(symbol1), HasFive(symbol2) and IsGameOver(), in this order, with the answers,
    // fiveFound and the recorded segment those three leave. Only the lines through the cells
    // placed since the last test are searched; after any other change of the cells or the
    // dimensions (or before the first test) the whole table is.
    TableTest TestForEnd(Sides sides);
    // What FindAnyFive() leaves, from the same memory as TestForEnd.
    void RecallAnyFive(Sides sides);

private:
    // The end test's memory, kept while only Place changes the cells.
    void ForgetEndTest() { endTestKnown = false; }
    void NotePlaced(std::int32_t line, std::int32_t column);
    // The first five of the symbol in the search's order; none found when there is none.
    FiveSpot FirstFiveOf(std::int32_t symbol) const;
    FiveSpot FirstWinningRowOf(std::int32_t symbol) const;
    void LearnWholeTable();
    void RecordFive(const FiveSpot& five, std::int32_t symbol);
    void UpdateFirstFives();
    void RecordAnyFive(Sides sides);

    std::int32_t lines = 24;
    std::int32_t columns = 39;
    CellGrid cells{};
    CellMasks masks; // the cells as bits, kept by Place, Remove and ClearCells
    RuleOfGame rule;
    bool fiveFound = false;
    std::unique_ptr<WinSegment> winSegment;

    // Since the last end test: whether it still describes the table, the first five of
    // each symbol code in the search's order, the empty cells in play, and the cells placed.
    static constexpr std::size_t kPlacedKept = 4;
    bool endTestKnown = false;
    std::array<FiveSpot, 3> firstFive{};
    std::int32_t emptyCells = 0;
    std::array<std::array<std::int32_t, 2>, kPlacedKept> placedCells{};
    std::size_t placedCount = 0;
};
