#pragma once

#include "computer_player/ComputerPlayer.h"

#include <cstdint>
#include <string>
#include <vector>

// One move of a recorded game: the cell, the symbol placed there (0 when the record does not
// say: the sides then alternate, the first move player 1's) and the milliseconds it took.
struct RecordedMove {
    TableCell cell;
    std::int32_t symbol = 0;
    std::int32_t time = 0;
    bool operator==(const RecordedMove&) const = default;
};

// A game as the moves played on a table of its own size, in order: what a Gomocup record and
// a move string hold, and what a review steps through.
struct GameRecord {
    std::int32_t columns = 0;
    std::int32_t lines = 0;
    std::vector<RecordedMove> moves;
    bool operator==(const GameRecord&) const = default;
};

// A record read, or why it was refused (then `error` is set and `record` means nothing).
struct RecordReading {
    GameRecord record;
    std::string error;
    bool Ok() const { return error.empty(); }
};
