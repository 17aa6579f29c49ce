/*
 * Decides whether a row of stones wins: one function applies the rule to a run's length and end
 * cells, the other measures the run a new stone would join in each direction and asks the first
 * about it.
 */
#include "game_table/RuleFives.h"

bool RunWins(const RuleOfGame& rule, std::int32_t symbol, std::int32_t length, std::int32_t before,
             std::int32_t after) {
    switch (rule.rule) {
    case Rule::FreeStyle:
        return length >= 5;
    case Rule::Standard:
        return length == 5;
    case Rule::Renju:
        return symbol == rule.firstSymbol ? length == 5 : length >= 5;
    case Rule::Caro: {
        // Only the opponent's stones block: the edge (-1) and empty cells do not.
        const auto blocks = [symbol](std::int32_t code) { return code > 0 && code != symbol; };
        return length == 5 && !(blocks(before) && blocks(after));
    }
    }
    return false;
}

bool MakesWinningRow(const CellsInPlay& table, const RuleOfGame& rule, std::int32_t symbol,
                     std::int32_t line, std::int32_t column) {
    for (const CellDirection step : kCellDirections) {
        // Both counts stop at the first cell without the symbol; the cell (line, column) itself is
        // never read, so it may still be empty.
        std::int32_t back = 1;
        while (table.At(line - back * step.lineStep, column - back * step.columnStep) == symbol) {
            ++back;
        }
        std::int32_t ahead = 1;
        while (table.At(line + ahead * step.lineStep, column + ahead * step.columnStep) == symbol) {
            ++ahead;
        }
        const std::int32_t before =
            table.At(line - back * step.lineStep, column - back * step.columnStep);
        const std::int32_t after =
            table.At(line + ahead * step.lineStep, column + ahead * step.columnStep);
        // With two stones on each side, back and ahead end at 3, and 3 + 3 - 1 = 5 counts the new
        // stone once.
        if (RunWins(rule, symbol, back + ahead - 1, before, after)) {
            return true;
        }
    }
    return false;
}
