#pragma once

#include "master_player/LinePatterns.h"

#include <array>
#include <cstdint>

namespace master {

// What one stone of a side on an empty cell makes over its four lines together, the
// strongest first. The evaluation counts the cells of each kind, and the search's threat
// levels are read from it.
enum class Combination : std::uint8_t {
    kNone = 0,
    kBlockedTwo,      // one or more blocked twos, nothing more
    kTwo,             // one open two
    kDoubleTwo,       // two or more open twos
    kBlockedThree,    // a blocked three, no open two beside it
    kBlockedThreeTwo, // a blocked three and an open two, or two blocked threes
    kThree,           // an open three alone
    kThreeTwo,        // an open three and an open two or a blocked three
    kFour,            // a four alone
    kFourTwo,         // a four and an open two or a blocked three
    kDoubleThree,     // two or more open threes
    kFourThree,       // a four and an open three
    kDoubleFour,      // an open four, or two fours: wins unless a five answers
    kFive,
};

inline constexpr int kCombinationCount = 14;

// The index of a cell's four patterns (direction 0 in the lowest bits) in the table.
constexpr int CombinationKey(LinePattern d0, LinePattern d1, LinePattern d2, LinePattern d3) {
    return static_cast<int>(d0) | static_cast<int>(d1) << 3 | static_cast<int>(d2) << 6 |
           static_cast<int>(d3) << 9;
}
inline constexpr int kCombinationKeys = 1 << 12;

// The combination of each key's four patterns.
extern const std::array<Combination, kCombinationKeys> kCombinationOfKey;

// The combination of the four patterns of a key; read at every stone's update, so inline.
inline Combination CombinationOf(int key) {
    return kCombinationOfKey[static_cast<std::size_t>(key)];
}

} // namespace master
