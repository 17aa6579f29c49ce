#include "master_player/IterationPlan.h"

#include <algorithm>

namespace master {
namespace {

// Each iteration costs a few times the one before; a growth outside these bounds is read from
// iterations too short to time.
constexpr std::int64_t kLeastGrowthPercent = 150;
constexpr std::int64_t kMostGrowthPercent = 800;
// The growth assumed until two iterations have been timed.
constexpr std::int64_t kFirstGrowthPercent = 300;
// A change of the best move stretches the aim by four fifths, a fall of its score by this
// much doubles it; each stretch halves at every iteration after it.
constexpr std::int64_t kChangeStretch = 80;
constexpr std::int32_t kScoreFall = 60;
constexpr std::int64_t kFallStretch = 100;
// The most the aim is stretched: two and a half times.
constexpr std::int64_t kMostNeedPercent = 250;

} // namespace

IterationPlan::IterationPlan(Duration limit, Duration aim, Duration begun)
    : limit(limit), aim(std::min(aim, limit)), lastEnd(begun) {}

void IterationPlan::Completed(Duration elapsed, std::int32_t move, std::int32_t score) {
    timeBefore = lastTime;
    lastTime = elapsed - lastEnd;
    lastEnd = elapsed;
    // A move that settles again soon needs less.
    needPercent = 100 + (needPercent - 100) / 2;
    if (completed > 0) {
        if (move != lastMove) {
            needPercent += kChangeStretch;
        }
        if (score <= lastScore - kScoreFall) {
            needPercent += kFallStretch;
        }
    }
    needPercent = std::min(needPercent, kMostNeedPercent);
    lastMove = move;
    lastScore = score;
    ++completed;
}

IterationPlan::Duration IterationPlan::StretchedAim() const {
    return std::min(limit, aim * needPercent / 100);
}

bool IterationPlan::WorthAnother(Duration elapsed) const {
    if (completed == 0 || aim >= limit) {
        return elapsed < limit;
    }
    std::int64_t growthPercent = kFirstGrowthPercent;
    if (completed >= 2 && timeBefore.count() > 0) {
        growthPercent = std::clamp<std::int64_t>(lastTime * 100 / timeBefore, kLeastGrowthPercent,
                                                 kMostGrowthPercent);
    }
    const Duration next = lastTime * growthPercent / 100;
    if (elapsed + next > limit) {
        return false; // it could not finish
    }
    // Short of the limit, an iteration is begun while it is expected to end near the aim.
    return elapsed + next / 2 <= StretchedAim();
}

} // namespace master
