#pragma once

#include <cstdint>

// Where a five in a row lies: the cell at which the scan met it and the cell four steps
// further along its direction, with the symbol that forms it.
struct WinSegment {
    std::int32_t firstLine = 0;
    std::int32_t firstColumn = 0;
    std::int32_t lastLine = 0;
    std::int32_t lastColumn = 0;
    std::int32_t symbol = 0;
};
