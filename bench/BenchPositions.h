#pragma once

#include "tests/support/TableWithPlayer.h"

#include <cstdint>
#include <vector>

// Positions for the benchmarks: stones of both symbols at a given density with no five in
// a row anywhere, so that every move runs all the analyses.

struct BenchStone {
    std::int32_t line;
    std::int32_t column;
    std::int32_t code;
};

struct BenchPosition {
    std::int32_t lines;
    std::int32_t columns;
    std::vector<BenchStone> stones;
};

// Stones at random cells, X and O in turn, leaving out any stone that would make a five.
BenchPosition RandomPosition(std::int32_t lines, std::int32_t columns, int densityPercent,
                             unsigned seed);

// Every second line holds stones on every second column, X and O lines in turn: hundreds
// of broken twos and single stones in every direction, and no five.
BenchPosition ManyFindsPosition(std::int32_t lines, std::int32_t columns);

void LoadPosition(TableWithPlayer& table, const BenchPosition& position);
