#pragma once

#include "master_player/CellCombinations.h"
#include "master_player/LinePatterns.h"

#include <array>
#include <cstdint>

namespace master {

class ThreatBoard;

// The evaluation reads a position as counts, from the side to move: for the mover and then
// for the other side, the (empty cell, direction) pairs of each line pattern from the blocked
// two to the open four, and the empty cells of each combination from the blocked two to the
// double four; last a constant one. The mover's counts and the other side's have weights of
// their own: a mover's three is a threat it carries out next, the other side's one it must
// answer.
inline constexpr int kFirstPatternFeature = static_cast<int>(LinePattern::kBlockedTwo);
inline constexpr int kPatternFeatures =
    static_cast<int>(LinePattern::kOpenFour) - kFirstPatternFeature + 1;
inline constexpr int kFirstCombinationFeature = static_cast<int>(Combination::kBlockedTwo);
inline constexpr int kCombinationFeatures =
    static_cast<int>(Combination::kDoubleFour) - kFirstCombinationFeature + 1;
inline constexpr int kSideFeatures = kPatternFeatures + kCombinationFeatures;
inline constexpr int kFeatureCount = 2 * kSideFeatures + 1;

using EvaluationInputs = std::array<std::int32_t, kFeatureCount>;
using EvaluationWeights = std::array<std::int32_t, kFeatureCount>;

// The score that stands for even chances to win; the evaluation reads as the logit of the
// mover's chance, times this scale: 1 / (1 + exp(-score / kEvaluationScale)).
inline constexpr double kEvaluationScale = 400.0;

EvaluationInputs InputsOf(const ThreatBoard& board, int mover);

// The weighted sum of the inputs.
std::int32_t Evaluation(const ThreatBoard& board, int mover, const EvaluationWeights& weights);

} // namespace master
