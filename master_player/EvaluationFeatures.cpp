/*
 * Turns the board's pattern and combination counts into one score for the side to move: InputsOf
 * lays them out mover first, and Evaluation sums them times their weights.
 */
#include "master_player/EvaluationFeatures.h"

#include "master_player/ThreatBoard.h"

#include <algorithm>

namespace master {

EvaluationInputs InputsOf(const ThreatBoard& board, int mover) {
    EvaluationInputs inputs{};
    for (int view = 0; view < 2; ++view) {
        // Sides are numbered 1 and 2, so 3 - mover is the opponent.
        const int side = view == 0 ? mover : 3 - mover;
        const std::size_t base = static_cast<std::size_t>(view * kSideFeatures);
        for (int i = 0; i < kPatternFeatures; ++i) {
            inputs[base + static_cast<std::size_t>(i)] =
                board.Count(side, static_cast<LinePattern>(kFirstPatternFeature + i));
        }
        for (int i = 0; i < kCombinationFeatures; ++i) {
            inputs[base + static_cast<std::size_t>(kPatternFeatures + i)] = board.CombinationCount(
                side, static_cast<Combination>(kFirstCombinationFeature + i));
        }
    }
    // This slot is the same for every board, so the last weight acts as a fixed offset.
    inputs[kFeatureCount - 1] = 1;
    return inputs;
}

std::int32_t Evaluation(const ThreatBoard& board, int mover, const EvaluationWeights& weights) {
    const EvaluationInputs inputs = InputsOf(board, mover);
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        sum += static_cast<std::int64_t>(inputs[i]) * weights[i];
    }
    // The clamp runs in 64 bits before narrowing, so the result stays within 2^30 either way and
    // can be negated without overflow.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(sum, -(std::int64_t{1} << 30), std::int64_t{1} << 30));
}

} // namespace master
