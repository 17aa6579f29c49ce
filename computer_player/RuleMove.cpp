/*
 * Fits the computer's move to the table's rule, around the player's own choice. A cell that wins
 * for the mover, or else blocks the opponent's win, is taken at once; failing that, the cells
 * forbidden to the mover are worked out and kept out of the choice. The analyses meet them as
 * stones of code 3, on the board only during the call, while Master's search gets them as a list
 * beside a copy of the cells. Free-style tables, and tables where a five stands, go straight to
 * ChooseMove.
 */
#include "computer_player/RuleMove.h"

#include "computer_player/MasterComputerMove.h"
#include "game_table/GameTable.h"
#include "game_table/RuleFives.h"
#include "settings/Behaviour.h"

namespace {

// A forbidden shape needs stones of the side within four cells along one of its lines.
bool HasStoneInReach(const GameTable& table, std::int32_t symbol, std::int32_t line,
                     std::int32_t column) {
    for (const CellDirection step : kCellDirections) {
        for (std::int32_t k = -4; k <= 4; ++k) {
            if (k != 0 &&
                table.GetCell(line + k * step.lineStep, column + k * step.columnStep) == symbol) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

std::vector<TableCell> ForbiddenCellsOf(const GameTable& table, std::int32_t symbol) {
    std::vector<TableCell> cells;
    const RuleOfGame& rule = table.GetRule();
    if (rule.rule != Rule::Renju || symbol != rule.firstSymbol) {
        return cells;
    }
    for (std::int32_t line = 0; line < table.GetLines(); ++line) {
        for (std::int32_t column = 0; column < table.GetColumns(); ++column) {
            // The shape test is asked only for empty cells with a stone of the side among the 32
            // cells around them, so an empty board never asks it.
            if (table.GetCell(line, column) == 0 && HasStoneInReach(table, symbol, line, column) &&
                table.IsForbiddenToFirst(line, column)) {
                cells.push_back({line, column});
            }
        }
    }
    return cells;
}

std::optional<TableCell> RuleForcedCell(const GameTable& table, std::int32_t symbol,
                                        std::int32_t other) {
    const RuleOfGame& rule = table.GetRule();
    if (rule.rule == Rule::FreeStyle) {
        return std::nullopt;
    }
    const CellsInPlay cells{table.Cells(), table.GetLines(), table.GetColumns()};
    // `side` is whose row is looked for, but the renju test concerns `symbol`, the mover: a block
    // counts only where the mover may play. Of several such cells the topmost is answered, and the
    // leftmost within a line.
    const auto firstWinFor = [&](std::int32_t side, bool mayPlay) -> std::optional<TableCell> {
        for (std::int32_t line = 0; line < table.GetLines(); ++line) {
            for (std::int32_t column = 0; column < table.GetColumns(); ++column) {
                if (table.GetCell(line, column) == 0 &&
                    MakesWinningRow(cells, rule, side, line, column) &&
                    (!mayPlay || rule.rule != Rule::Renju || symbol != rule.firstSymbol ||
                     !table.IsForbiddenToFirst(line, column))) {
                    return TableCell{line, column};
                }
            }
        }
        return std::nullopt;
    };
    // A five of one's own always stands, forbidden shapes or not.
    if (std::optional<TableCell> win = firstWinFor(symbol, false)) {
        return win;
    }
    return firstWinFor(other, true);
}

TableCell ChooseMoveUnderRule(GameTable& board, ComputerPlayer& player, Sides sides) {
    if (board.GetRule().rule == Rule::FreeStyle || board.GetFiveFound()) {
        return player.ChooseMove(board, sides);
    }
    if (const std::optional<TableCell> forced =
            RuleForcedCell(board, sides.symbol2, sides.symbol1)) {
        // This records the cell as the last move too, as ChooseMove does on its own path.
        player.TakeCell(*forced);
        return *forced;
    }
    // Master bars the cells from its answer (MasterBoardUnderRule). For the analyses code 3
    // occupies a cell for neither side, so that none proposes it.
    const std::vector<TableCell> forbidden = BehaviourOf(player.GetBehaviour()) == Behaviour::Master
                                                 ? std::vector<TableCell>{}
                                                 : ForbiddenCellsOf(board, sides.symbol2);
    // The list is complete before the first mark goes down, so no mark can influence which cells
    // count as forbidden.
    for (const TableCell& cell : forbidden) {
        board.Place(cell.line, cell.column, 3);
    }
    const TableCell chosen = player.ChooseMove(board, sides);
    // Each marked cell was empty when listed, so removal restores the board.
    for (const TableCell& cell : forbidden) {
        board.Remove(cell.line, cell.column);
    }
    return chosen;
}

master::MasterBoard MasterBoardUnderRule(const GameTable& table, std::int32_t symbol) {
    master::MasterBoard board = MasterBoardOf(table);
    board.rule = table.GetRule();
    for (const TableCell& cell : ForbiddenCellsOf(table, symbol)) {
        // The cell stays 0 in board.cells; only this list marks it as barred.
        board.barred.push_back({cell.line, cell.column});
    }
    return board;
}
