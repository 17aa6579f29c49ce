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

// A five as the search meets it: which of the four passes (0 horizontal, 1 vertical,
// 2 falling diagonal, 3 rising diagonal) and its start cell. Earlier passes, then smaller
// start lines, then smaller start columns are met first.
struct FiveSpot {
    bool found = false;
    std::int32_t pass = 0;
    std::int32_t line = 0;
    std::int32_t column = 0;
    bool operator==(const FiveSpot&) const = default;
    bool MetBefore(const FiveSpot& other) const {
        if (!other.found) {
            return found;
        }
        if (!found) {
            return false;
        }
        if (pass != other.pass) {
            return pass < other.pass;
        }
        return line != other.line ? line < other.line : column < other.column;
    }
};
