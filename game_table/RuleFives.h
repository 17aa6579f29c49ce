#pragma once

#include "game_table/CellMasks.h"
#include "game_table/Rule.h"

#include <cstdint>

// The cells of a table as the rule's tests read them: `lines` x `columns` of `cells` are in
// play; every cell outside reads as -1.
struct CellsInPlay {
    const CellGrid& cells;
    std::int32_t lines;
    std::int32_t columns;

    std::int32_t At(std::int32_t line, std::int32_t column) const {
        return line >= 0 && line < lines && column >= 0 && column < columns
                   ? cells[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)]
                   : -1;
    }
};

// Whether a maximal run of `length` stones of `symbol` wins under the rule; `before` and
// `after` are the codes of the cells just beyond its ends (-1 beyond the table's edge).
bool RunWins(const RuleOfGame& rule, std::int32_t symbol, std::int32_t length, std::int32_t before,
             std::int32_t after);

// Whether a stone of `symbol` on the empty cell (line, column) would make a winning row.
bool MakesWinningRow(const CellsInPlay& table, const RuleOfGame& rule, std::int32_t symbol,
                     std::int32_t line, std::int32_t column);
