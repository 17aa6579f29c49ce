#pragma once

#include "computer_player/MoveCandidate.h"

#include <cstdint>
#include <vector>

// A second, deliberately plain model of one computer move, kept apart from the game's code:
// every window is spelled out as a string of S (a stone of the analysed symbol), - (empty)
// and # (anything else) and compared with the patterns written out as strings. The tests
// compare it with GameTable::ComputerMove on many positions.

struct ReferencePosition {
    std::int32_t lines = 0;
    std::int32_t columns = 0;
    std::vector<std::int32_t> cells; // in-play cells, line by line
    std::int32_t symbol1 = 1;
    std::int32_t symbol2 = 2;
    std::int32_t behaviour = 0;
    std::int32_t keptColumn = 1; // the chosen cell left by the previous move
    std::int32_t keptLine = 1;

    std::int32_t At(std::int32_t line, std::int32_t column) const {
        return cells[static_cast<std::size_t>(line * columns + column)];
    }
};

enum class ReferenceOutcome {
    kFiveStands,   // nothing analysed: the kept cell is tried
    kCandidate,    // the chosen entry's cell
    kLastProposal, // no entry chosen: the cell the analyses proposed last
    kRandom,       // the random fallback
    kNoEmptyCell,  // nothing can be played
};

struct ReferenceMove {
    std::vector<MoveCandidate> finds; // every find of the move in order, also past 100
    bool analysed = false;            // false when a five stood: the flags keep their values
    std::int32_t fourFound = 0;
    std::int32_t threeFound = 0;
    std::int32_t twoFound = 0;
    std::int32_t oneFound = 0;
    std::int32_t proposedColumn = 0; // the chosen cell after the analyses
    std::int32_t proposedLine = 0;
    int choice = -1; // index into the first 100 finds
    ReferenceOutcome outcome = ReferenceOutcome::kFiveStands;
    std::int32_t column = 0; // the cell to be tried, unless the outcome is kRandom
    std::int32_t line = 0;
};

ReferenceMove ReferenceComputerMove(const ReferencePosition& position);

// The choice rule alone, over a list of entries.
int ReferenceChoice(const std::vector<MoveCandidate>& list, std::int32_t behaviour,
                    std::int32_t symbol1, std::int32_t symbol2);
