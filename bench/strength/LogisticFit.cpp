/*
 * Fits evaluation weights to labelled positions by minimising a weighted cross-entropy. ChanceOf
 * turns a position's weighted inputs into a winning chance, which LossOf scores and Fit uses for
 * its gradient. Fit works in doubles throughout; Rounded makes the integer weights afterwards.
 */
#include "LogisticFit.h"

#include <algorithm>
#include <cmath>

namespace {

double ChanceOf(const LabelledPosition& position, const RealWeights& weights) {
    double score = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        score += weights[i] * position.inputs[i];
    }
    // A score of 0 gives 0.5, and a score equal to the scale about 0.73.
    return 1.0 / (1.0 + std::exp(-score / master::kEvaluationScale));
}

constexpr double kPull = 1e-7;

} // namespace

double LossOf(const std::vector<LabelledPosition>& positions, const RealWeights& weights) {
    if (positions.empty()) {
        return 0;
    }
    double loss = 0, total = 0;
    for (const LabelledPosition& position : positions) {
        // Keeps both logarithms finite: a certain but wrong chance costs about 27.6 instead of
        // infinity.
        const double chance = std::clamp(ChanceOf(position, weights), 1e-12, 1 - 1e-12);
        loss -= position.weight *
                (position.result * std::log(chance) + (1 - position.result) * std::log(1 - chance));
        total += position.weight;
    }
    return total > 0 ? loss / total : 0;
}

RealWeights Fit(const std::vector<LabelledPosition>& positions, const RealWeights& start,
                int steps) {
    RealWeights weights = start;
    if (positions.empty()) {
        return weights;
    }
    // An input no position has carries no evidence: its weight stays as it was.
    std::array<bool, master::kFeatureCount> seen{};
    for (const LabelledPosition& position : positions) {
        for (std::size_t i = 0; i < weights.size(); ++i) {
            seen[i] = seen[i] || position.inputs[i] != 0;
        }
    }
    double total = 0;
    for (const LabelledPosition& position : positions) {
        total += position.weight;
    }
    RealWeights first{}, second{};
    constexpr double kRate = 0.5, kBeta1 = 0.9, kBeta2 = 0.999, kEpsilon = 1e-8;
    for (int step = 1; step <= steps; ++step) {
        RealWeights gradient{};
        for (const LabelledPosition& position : positions) {
            // The slope of the cross-entropy by the score is (chance - result) / scale; the
            // division by the scale and the total weight waits until the sum is complete.
            const double error = position.weight * (ChanceOf(position, weights) - position.result);
            for (std::size_t i = 0; i < weights.size(); ++i) {
                gradient[i] += error * position.inputs[i];
            }
        }
        for (std::size_t i = 0; i < weights.size(); ++i) {
            // Skipping here also spares the weight the pull towards zero, which would move it even
            // with a zero gradient.
            if (!seen[i]) {
                continue;
            }
            const double g = gradient[i] / (master::kEvaluationScale * total) + kPull * weights[i];
            first[i] = kBeta1 * first[i] + (1 - kBeta1) * g;
            second[i] = kBeta2 * second[i] + (1 - kBeta2) * g * g;
            // Both averages start at zero and are scaled up to make up for it. At step 1, first is
            // 0.1 * g and is divided by 0.1, so the weight moves by about kRate whatever the size
            // of g. Steps count from 1 because step 0 would divide by zero.
            const double m = first[i] / (1 - std::pow(kBeta1, step));
            const double v = second[i] / (1 - std::pow(kBeta2, step));
            weights[i] -= kRate * m / (std::sqrt(v) + kEpsilon);
        }
    }
    return weights;
}

master::EvaluationWeights Rounded(const RealWeights& weights) {
    master::EvaluationWeights rounded{};
    for (std::size_t i = 0; i < weights.size(); ++i) {
        rounded[i] = static_cast<std::int32_t>(std::lround(weights[i]));
    }
    return rounded;
}
