#pragma once

#include <cstdint>

// A cell of the table, line before column, each counted from 0.
struct TableCell {
    std::int32_t line = 0;
    std::int32_t column = 0;
    bool operator==(const TableCell&) const = default;
};
