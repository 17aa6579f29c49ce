#pragma once

#include "GameRecords.h"

#include <array>
#include <vector>

// Weights fitted to labelled positions by logistic regression: the chance the evaluation
// gives the mover, 1 / (1 + exp(-score / kEvaluationScale)), against the game's result.
using RealWeights = std::array<double, master::kFeatureCount>;

// The mean cross-entropy of the chances against the results, each position by its weight.
double LossOf(const std::vector<LabelledPosition>& positions, const RealWeights& weights);

// Steps of gradient descent (Adam) from `start`; a small pull towards zero keeps the weights
// of rare inputs from running away, and an input no position has keeps its weight.
RealWeights Fit(const std::vector<LabelledPosition>& positions, const RealWeights& start,
                int steps);

master::EvaluationWeights Rounded(const RealWeights& weights);
