#pragma once

#include "master_player/MasterBoard.h"
#include "master_player/MasterSearch.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// A table drawn line by line: '.' empty, 'X' side 1, 'O' side 2, '#' a cell of neither.
master::MasterBoard BoardFromPicture(const std::vector<std::string>& picture);

// An empty table of the given dimensions with the drawn picture in its top-left corner.
master::MasterBoard BoardFromPicture(std::int32_t columns, std::int32_t lines,
                                     const std::vector<std::string>& picture);

// The same table turned about its centre (both directions reversed), with the sides swapped.
master::MasterBoard TurnedWithSidesSwapped(const master::MasterBoard& board);

std::int8_t& CellOf(master::MasterBoard& board, std::int32_t line, std::int32_t column);

// A budget of `nodes` positions and no time limit, so that a search is reproducible.
inline master::SearchBudget Nodes(std::uint64_t nodes) {
    master::SearchBudget budget;
    budget.time = std::chrono::milliseconds(0);
    budget.nodes = nodes;
    return budget;
}
