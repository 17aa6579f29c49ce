#pragma once

#include "master_player/CellCombinations.h"

#include <array>

namespace master {

// Threat levels of one cell for one side, from its four line patterns (MasterSearch::
// ThreatLevel): what one stone there makes, the strongest first.
inline constexpr int kLevelFive = 10;
inline constexpr int kLevelOpenFour = 9; // an open four or two fours: wins unless a five answers
inline constexpr int kLevelFourThree = 8;
inline constexpr int kLevelThreeThree = 7;
inline constexpr int kLevelFour = 6;
inline constexpr int kLevelThree = 5; // an open three: a four that cannot be stopped follows

// The level of each combination.
inline constexpr std::array<int, kCombinationCount> kLevelOfCombination = {0,
                                                                           0,
                                                                           1,
                                                                           3,
                                                                           2,
                                                                           4,
                                                                           kLevelThree,
                                                                           kLevelThree,
                                                                           kLevelFour,
                                                                           kLevelFour,
                                                                           kLevelThreeThree,
                                                                           kLevelFourThree,
                                                                           kLevelOpenFour,
                                                                           kLevelFive};

constexpr int LevelOf(Combination combination) {
    return kLevelOfCombination[static_cast<std::size_t>(combination)];
}

} // namespace master
