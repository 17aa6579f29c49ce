#pragma once

#include <cstdint>

// Where the first cell starts in document coordinates (pixels from the top-left of the
// whole board): the drawing puts the grid there and a click is counted from there. The cell
// at line l, column c starts at (kBoardLeft + c * size, kBoardTop + l * size).
inline constexpr std::int32_t kBoardLeft = 8;
inline constexpr std::int32_t kBoardTop = 10;
