#pragma once

#include <cstdint>

namespace master {

// What one more stone of a side makes on one line through an empty cell, from the eight
// cells around it (four on each side). The ranks build on each other: a three is a stone
// away from a four, a two a stone away from a three.
enum class LinePattern : std::uint8_t {
    kNone = 0,
    kBlockedTwo = 1,   // one more stone makes a blocked three
    kOpenTwo = 2,      // one more stone makes an open three
    kBlockedThree = 3, // one more stone makes a blocked four
    kOpenThree = 4,    // one more stone makes an open four
    kBlockedFour = 5,  // one cell left to make five
    kOpenFour = 6,     // two or more cells make five: the other side cannot stop both
    kFive = 7,
};

inline constexpr int kLinePatternCount = 8;

// The state of the eight cells around a cell on one line, two bits each (0 empty, 1 and 2
// the two sides' stones, 3 off the table or a blocked cell). Bits 0-7 hold the four cells
// before the centre, nearest last; bits 8-15 the four after it, nearest first.
using LineKey = std::uint16_t;

// The bit offset in a LineKey of the cell `k` steps from the centre (k = -4..-1, 1..4).
constexpr int LineKeyShift(int k) {
    return 2 * (k < 0 ? k + 4 : k + 3);
}

// The pattern that a stone of `side` (1 or 2) at the centre makes with these neighbours.
// With `exactFive` only a row of exactly five is a five: a stone that makes six or more makes
// nothing. The line is read over the nine cells only, so a row of five at the window's end
// counts as five even when a stone of the side stands just beyond it.
LinePattern PatternOf(int side, LineKey key, bool exactFive = false);

// The same patterns as a table indexed by the key.
const LinePattern* PatternsOf(int side, bool exactFive);

// Both sides' patterns of a key in one byte, side 1's in bits 0-2 and side 2's in bits 3-5,
// each side with its own `exactFive`: the board's updates read both in one look.
const std::uint8_t* BothPatternsOf(bool exactFiveFirst, bool exactFiveSecond);

} // namespace master
