#include "game_table/GameTable.h"
#include "game_table/RenjuForbidden.h"
#include "game_table/RuleFives.h"

#include <bit>

namespace {

// The passes of the search: the four directions, from the start cell towards the other four
// cells. The rising diagonal starts at its lower-left end, so its start lines begin at 4.
using FivePass = CellDirection;
constexpr const auto& kPasses = kCellDirections;

} // namespace

// The passes visit start cells line by line and, within a line, column by column; a whole
// start line is looked at at once: bit j of the AND of the five shifted lines is set when the
// five cells from (i, j) all hold the symbol, and its lowest set bit is the first such start.
// Bits of columns out of play never reach a start column whose five lies in play.
FiveSpot GameTable::FirstFiveOf(std::int32_t symbol) const {
    if (rule.rule != Rule::FreeStyle) {
        return FirstWinningRowOf(symbol);
    }
    LineMasks scratch;
    const LineMasks& rows = masks.StonesOf(symbol, cells, lines, scratch);

    for (std::size_t p = 0; p < std::size(kPasses); ++p) {
        const FivePass& pass = kPasses[p];
        const std::int32_t firstStartLine = pass.lineStep < 0 ? 4 : 0;
        const std::int32_t lastStartLine = pass.lineStep > 0 ? lines - 5 : lines - 1;
        const std::int32_t lastStartColumn = pass.columnStep > 0 ? columns - 5 : columns - 1;
        if (lastStartColumn < 0) {
            continue;
        }
        const RowBits startColumns = (RowBits{1} << (lastStartColumn + 1)) - 1;
        // A five has a pair of neighbouring stones on each of its cells 0 to 3.
        RowBits startLines = LinesBetween(firstStartLine, lastStartLine);
        for (std::int32_t k = 0; k < 4; ++k) {
            startLines &= StartLinesWithCell(masks.PairLines(symbol, p, 1), pass, k);
        }
        for (; startLines != 0; startLines &= startLines - 1) {
            const std::int32_t i = LowestBit(startLines);
            RowBits starts = startColumns;
            for (std::int32_t k = 0; k < 5 && starts != 0; ++k) {
                starts &=
                    rows[static_cast<std::size_t>(i + k * pass.lineStep)] >> (k * pass.columnStep);
            }
            if (starts == 0) {
                continue;
            }
            return {true, static_cast<std::int32_t>(p), i, LowestBit(starts)};
        }
    }
    return {};
}

// The same order of passes, start lines and start columns; a row is met at its first five
// cells, and only a row the rule lets win is kept.
FiveSpot GameTable::FirstWinningRowOf(std::int32_t symbol) const {
    const CellsInPlay table{cells, lines, columns};
    for (std::size_t p = 0; p < std::size(kPasses); ++p) {
        const FivePass& pass = kPasses[p];
        for (std::int32_t i = 0; i < lines; ++i) {
            for (std::int32_t j = 0; j < columns; ++j) {
                if (table.At(i, j) != symbol ||
                    table.At(i - pass.lineStep, j - pass.columnStep) == symbol) {
                    continue;
                }
                std::int32_t length = 1;
                while (table.At(i + length * pass.lineStep, j + length * pass.columnStep) ==
                       symbol) {
                    ++length;
                }
                const std::int32_t before = table.At(i - pass.lineStep, j - pass.columnStep);
                const std::int32_t after =
                    table.At(i + length * pass.lineStep, j + length * pass.columnStep);
                if (length >= 5 && RunWins(rule, symbol, length, before, after)) {
                    return {true, static_cast<std::int32_t>(p), i, j};
                }
            }
        }
    }
    return {};
}

void GameTable::SetRule(const RuleOfGame& newRule) {
    if (newRule == rule) {
        return;
    }
    rule = newRule;
    ForgetEndTest();
}

bool GameTable::IsForbiddenToFirst(std::int32_t line, std::int32_t column) const {
    return rule.rule == Rule::Renju && GetCell(line, column) == 0 &&
           IsRenjuForbidden(CellsInPlay{cells, lines, columns}, rule.firstSymbol, line, column);
}

bool GameTable::FindFive(std::int32_t symbol) {
    const FiveSpot five = FirstFiveOf(symbol);
    if (!five.found) {
        return false;
    }
    RecordFive(five, symbol);
    return true;
}

bool GameTable::HasFive(std::int32_t symbol) {
    fiveFound = false;
    FindFive(symbol);
    return fiveFound;
}

void GameTable::FindAnyFive(Sides sides) {
    winSegment.reset();
    fiveFound = false;
    if (!FindFive(sides.symbol2)) {
        FindFive(sides.symbol1);
    }
}

bool GameTable::IsGameOver(Sides sides) {
    const bool hasEmpty = HasEmptyCell();
    FindAnyFive(sides);
    return !hasEmpty || fiveFound;
}

void GameTable::NotePlaced(std::int32_t line, std::int32_t column) {
    if (!endTestKnown || cells[line][column] == 0) {
        return;
    }
    if (placedCount == kPlacedKept) {
        ForgetEndTest();
        return;
    }
    placedCells[placedCount++] = {line, column};
}

void GameTable::LearnWholeTable() {
    firstFive = {};
    for (const std::int32_t symbol : {1, 2}) {
        firstFive[static_cast<std::size_t>(symbol)] = FirstFiveOf(symbol);
    }
    const RowBits inPlay = (RowBits{1} << columns) - 1;
    emptyCells = 0;
    for (std::int32_t i = 0; i < lines; ++i) {
        const RowBits empty = ~masks.Occupied()[static_cast<std::size_t>(i)] & inPlay;
        emptyCells += std::popcount(static_cast<std::uint64_t>(empty)) +
                      std::popcount(static_cast<std::uint64_t>(empty >> 64));
    }
    endTestKnown = true;
    placedCount = 0;
}

void GameTable::RecordFive(const FiveSpot& five, std::int32_t symbol) {
    const FivePass& pass = kPasses[five.pass];
    fiveFound = true;
    if (!winSegment) {
        winSegment = std::make_unique<WinSegment>();
    }
    winSegment->firstLine = five.line;
    winSegment->firstColumn = five.column;
    winSegment->lastLine = five.line + 4 * pass.lineStep;
    winSegment->lastColumn = five.column + 4 * pass.columnStep;
    winSegment->symbol = symbol;
}

// A stone placed since the last test can only have made fives through its own cell: for
// each pass, the five start cells from which a five would cover it are looked at, and the
// first five met is kept where the search would meet it first.
void GameTable::UpdateFirstFives() {
    // Under another rule a stone can also spoil a five (an overline, a blocked end): the
    // whole table is searched again.
    if (!endTestKnown || rule.rule != Rule::FreeStyle) {
        LearnWholeTable();
    }
    for (std::size_t p = 0; p < placedCount; ++p) {
        const auto [line, column] = placedCells[p];
        const std::int32_t code =
            cells[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)];
        --emptyCells;
        if (code != 1 && code != 2) {
            continue;
        }
        FiveSpot& first = firstFive[static_cast<std::size_t>(code)];
        for (std::int32_t pass = 0; pass < 4; ++pass) {
            const FivePass& step = kPasses[pass];
            for (std::int32_t back = 0; back < 5; ++back) {
                const std::int32_t i = line - back * step.lineStep;
                const std::int32_t j = column - back * step.columnStep;
                bool five = true;
                for (std::int32_t k = 0; k < 5 && five; ++k) {
                    five = GetCell(i + k * step.lineStep, j + k * step.columnStep) == code;
                }
                const FiveSpot spot{true, pass, i, j};
                if (five && spot.MetBefore(first)) {
                    first = spot;
                }
            }
        }
    }
    placedCount = 0;
}

// What FindAnyFive leaves: symbol2's first five recorded before symbol1's.
void GameTable::RecordAnyFive(Sides sides) {
    winSegment.reset();
    fiveFound = false;
    const FiveSpot& five1 = firstFive[static_cast<std::size_t>(sides.symbol1)];
    const FiveSpot& five2 = firstFive[static_cast<std::size_t>(sides.symbol2)];
    if (five2.found) {
        RecordFive(five2, sides.symbol2);
    } else if (five1.found) {
        RecordFive(five1, sides.symbol1);
    }
}

void GameTable::RecallAnyFive(Sides sides) {
    UpdateFirstFives();
    RecordAnyFive(sides);
}

// HasFive(symbol1) and HasFive(symbol2) leave what the IsGameOver after them replaces.
TableTest GameTable::TestForEnd(Sides sides) {
    RecallAnyFive(sides);
    TableTest test;
    test.five1 = firstFive[static_cast<std::size_t>(sides.symbol1)].found;
    test.five2 = firstFive[static_cast<std::size_t>(sides.symbol2)].found;
    test.over = emptyCells == 0 || fiveFound;
    return test;
}
