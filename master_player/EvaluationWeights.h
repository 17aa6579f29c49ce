#pragma once

#include "master_player/EvaluationFeatures.h"

namespace master {

// The evaluation's weights, in the order of EvaluationFeatures.h.
inline constexpr EvaluationWeights kEvaluationWeights = {
    // the mover's patterns: blocked two .. open four
    2, 7, 9, 33, 38, 180,
    // the mover's combinations: blocked two .. double four
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // the other side's patterns
    -2, -6, -8, -28, -32, -150,
    // the other side's combinations
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // the constant
    0};

} // namespace master
