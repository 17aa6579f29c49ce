#pragma once

#include "game_table/Rule.h"
#include "game_table/TableCell.h"

#include <cstdint>
#include <vector>

namespace master {

// A table as the master player reads it, filled by the caller: its dimensions and its cells
// line by line, `cells[line * columns + column]`. 0 is an empty cell, 1 and 2 the two sides'
// stones; any other code occupies the cell for neither side.
struct MasterBoard {
    std::int32_t columns = 0;
    std::int32_t lines = 0;
    std::vector<std::int8_t> cells;
    // Empty cells the side to move may not take (the rule's forbidden cells): never its
    // answer, though the search reads them as empty, as the other side may take them.
    std::vector<TableCell> barred;
    // The rule the search plays by; its first symbol is the side (1 or 2) that moved first.
    RuleOfGame rule;
};

} // namespace master
