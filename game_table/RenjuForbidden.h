#pragma once

#include "game_table/RuleFives.h"

#include <cstdint>

// Whether the empty cell (line, column) is forbidden to the renju side that moved first,
// playing `symbol`: a stone there would make an overline, two fours or two threes, and no
// five. A four is a row that one more stone turns into exactly five (two of them may lie on
// one line, as in X X X . X . X X X); a three is a row that one more stone, itself not
// forbidden, turns into a straight four (four with both ends open to a five). A cell that
// is occupied or out of play is not forbidden.
bool IsRenjuForbidden(const CellsInPlay& table, std::int32_t symbol, std::int32_t line,
                      std::int32_t column);
