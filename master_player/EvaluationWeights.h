#pragma once

#include "master_player/EvaluationFeatures.h"

namespace master {

// The evaluation's weights, in the order of EvaluationFeatures.h, fitted to games by
// bench/strength/tune_evaluation.
inline constexpr EvaluationWeights kEvaluationWeights = {
    // the mover's patterns: blocked two .. open four
    1, 17, 7, 92, 168, 180,
    // the mover's combinations: blocked two .. double four
    8, -12, -29, 7, 15, -38, -19, -58, 57, -6, 157, 6,
    // the other side's patterns: blocked two .. open four
    -3, -27, 3, -40, -97, -113,
    // the other side's combinations: blocked two .. double four
    -3, 25, 56, -17, -9, -2, 3, -20, -63, -4, -44, -99,
    // the constant
    4};

} // namespace master
