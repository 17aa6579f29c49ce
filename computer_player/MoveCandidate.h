#pragma once

#include <cstdint>

// One cell proposed by the computer player's analyses. The column comes before the line,
// as everywhere in the computer player's records.
struct MoveCandidate {
    std::int32_t symbol = 0; // symbol whose stones form the pattern
    std::int32_t column = 0; // the proposed (empty) cell
    std::int32_t line = 0;
    std::int32_t stones = 0; // stones of `symbol` in the pattern: 1..4
    std::int32_t closed = 0; // 0 open at both ends, 1 held at one end or broken
};
