#pragma once

#include <cstdint>
#include <string>

// The statistics of one kind of game as kept in the history file.
struct ModeStats {
    std::int32_t games = 0;
    std::int32_t wins = 0;
    std::int32_t losses = 0;
    std::int32_t aborts = 0;
    std::string lastGame; // date of the last game counted, "day.month.year"; empty until then
};
