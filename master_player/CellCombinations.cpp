/*
 * Fills, at compile time, a table that turns the line patterns of a cell's four directions, packed
 * in one key, into a single combination. Each key is unpacked into counts per pattern, and the
 * counts are tested from the strongest combination down, so the first match decides.
 */
#include "master_player/CellCombinations.h"

namespace master {
namespace {

constexpr Combination Combine(int key) {
    int fives = 0, openFours = 0, fours = 0, openThrees = 0, threes = 0, openTwos = 0,
        blockedTwos = 0;
    for (int direction = 0; direction < 4; ++direction) {
        // Each direction takes three bits: direction 2 is read from bits 6 to 8.
        switch (static_cast<LinePattern>((key >> (3 * direction)) & 7)) {
        case LinePattern::kFive:
            ++fives;
            break;
        case LinePattern::kOpenFour:
            ++openFours;
            break;
        case LinePattern::kBlockedFour:
            ++fours;
            break;
        case LinePattern::kOpenThree:
            ++openThrees;
            break;
        case LinePattern::kBlockedThree:
            ++threes;
            break;
        case LinePattern::kOpenTwo:
            ++openTwos;
            break;
        case LinePattern::kBlockedTwo:
            ++blockedTwos;
            break;
        case LinePattern::kNone:
            break;
        }
    }
    if (fives > 0) {
        return Combination::kFive;
    }
    if (openFours > 0 || fours >= 2) {
        return Combination::kDoubleFour;
    }
    // Exactly one blocked four is left here, since two have already returned as a double four.
    if (fours > 0) {
        return openThrees > 0
                   ? Combination::kFourThree
                   : (openTwos + threes > 0 ? Combination::kFourTwo : Combination::kFour);
    }
    // Tested after the fours, because a four with two open threes must give kFourThree, which
    // ranks higher.
    if (openThrees >= 2) {
        return Combination::kDoubleThree;
    }
    if (openThrees > 0) {
        return openTwos + threes > 0 ? Combination::kThreeTwo : Combination::kThree;
    }
    if (threes > 0) {
        return openTwos > 0 || threes >= 2 ? Combination::kBlockedThreeTwo
                                           : Combination::kBlockedThree;
    }
    if (openTwos > 0) {
        return openTwos >= 2 ? Combination::kDoubleTwo : Combination::kTwo;
    }
    // Blocked twos count only when nothing stronger exists: a blocked three beside one stays
    // kBlockedThree.
    return blockedTwos > 0 ? Combination::kBlockedTwo : Combination::kNone;
}

constexpr std::array<Combination, kCombinationKeys> BuildTable() {
    std::array<Combination, kCombinationKeys> table{};
    for (int key = 0; key < kCombinationKeys; ++key) {
        table[static_cast<std::size_t>(key)] = Combine(key);
    }
    return table;
}

} // namespace

// The header's extern declaration gives this constexpr array external linkage; without it the
// array would be local to this file.
constexpr std::array<Combination, kCombinationKeys> kCombinationOfKey = BuildTable();

} // namespace master
