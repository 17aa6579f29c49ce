#pragma once

#include "GameRecords.h"

#include <cstdint>
#include <utility>
#include <vector>

// One game of the master player against itself from an opening, each side with its own budget
// of nodes a move, so that the game depends on nothing but its arguments.
struct SelfPlayGame {
    int size = 15;
    // The opening's stones, the first side's first, as offsets (column, line) from the centre.
    std::vector<std::pair<int, int>> opening;
    std::uint64_t firstNodes = 20000;
    std::uint64_t secondNodes = 20000;
};

GameRecord Play(const SelfPlayGame& game);

// The openings of a file in the match runner's offset notation, one a line:
// "x1,y1, x2,y2, x3,y3". Lines that are no opening are skipped.
std::vector<std::vector<std::pair<int, int>>> ReadOpenings(std::istream& in);
