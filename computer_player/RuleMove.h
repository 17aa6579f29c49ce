#pragma once

#include "computer_player/ComputerPlayer.h"
#include "master_player/MasterBoard.h"

#include <cstdint>
#include <optional>
#include <vector>

class GameTable;

// The computer's move under the table's rule. The analyses read rows as free-style does;
// Master's search is given the rule and follows it inside, approximately (MasterBoard::rule).
// Around both the rule is kept exactly: a cell that wins or stops a win under the rule is
// taken first, and the cells the rule forbids to the mover are taken out of the choice.
// Under free-style nothing here changes a move.

// The empty cells forbidden to `symbol` (renju's first player only), line by line.
std::vector<TableCell> ForbiddenCellsOf(const GameTable& table, std::int32_t symbol);

// Under a rule other than free-style: a cell where `symbol` makes a winning row, else a cell
// where `other` would make one and `symbol` may play. None under free-style.
std::optional<TableCell> RuleForcedCell(const GameTable& table, std::int32_t symbol,
                                        std::int32_t other);

// The player's ChooseMove for symbol2 with the rule kept; the board is left as it was.
TableCell ChooseMoveUnderRule(GameTable& board, ComputerPlayer& player, Sides sides);

// MasterBoardOf with the table's rule, and the cells forbidden to `symbol` barred from
// Master's answer.
master::MasterBoard MasterBoardUnderRule(const GameTable& table, std::int32_t symbol);
