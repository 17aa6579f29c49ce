// When the deepening search starts another iteration: never past its limit, sooner done when
// the best move holds, later when it changes or its score falls.

#include "master_player/IterationPlan.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using master::IterationPlan;
using std::chrono::milliseconds;

struct Iteration {
    std::int32_t move;
    std::int32_t score;
};

// The time at which the plan starts no further iteration, each iteration taking three times
// the one before (1, 3, 9 ... ms) and ending with the next of `iterations` (the last one
// repeated).
milliseconds TimeSpent(IterationPlan plan, const std::vector<Iteration>& iterations,
                       milliseconds limit) {
    milliseconds elapsed{0};
    milliseconds length{1};
    for (std::size_t i = 0; plan.WorthAnother(elapsed); ++i) {
        elapsed += length;
        EXPECT_LE(elapsed, limit) << "an iteration was started that could not finish";
        const Iteration& done = iterations[std::min(i, iterations.size() - 1)];
        plan.Completed(elapsed, done.move, done.score);
        length *= 3;
    }
    return elapsed;
}

TEST(IterationPlan, NoIterationIsStartedThatCannotFinishWithinTheLimit) {
    // Iterations end at 1, 4, 13, 40, 121 and 364 ms, the best move changing and its score
    // falling at each: the aim is stretched as far as it goes, and only the limit stops them.
    const std::vector<Iteration> changing = {{1, 0}, {2, 0}, {3, -200}, {4, -400}, {5, -600}};
    const struct {
        int limit, aim, spent;
    } cases[] = {
        {300, 200, 121},   // the next iteration, of 243 ms, would end at 364
        {1000, 500, 364},  // the next, of 729 ms, at 1093
        {1050, 1000, 364}, // even an aim just short of the limit
    };
    for (const auto& c : cases) {
        const milliseconds limit{c.limit};
        EXPECT_EQ(TimeSpent(IterationPlan(limit, milliseconds(c.aim)), changing, limit),
                  milliseconds(c.spent))
            << c.limit;
    }
    // Nothing yet timed: the first iteration starts while any time is left.
    EXPECT_TRUE(IterationPlan(milliseconds(10), milliseconds(5)).WorthAnother(milliseconds(9)));
    EXPECT_FALSE(IterationPlan(milliseconds(10), milliseconds(5)).WorthAnother(milliseconds(10)));
}

TEST(IterationPlan, WithTheWholeLimitAsItsAimTheSearchGoesOnUntilTheLimit) {
    // Nothing is saved by stopping short: the search goes on, and its clock ends it.
    IterationPlan plan(milliseconds(100), milliseconds(100));
    plan.Completed(milliseconds(10), 1, 0);
    plan.Completed(milliseconds(40), 1, 0);
    EXPECT_TRUE(plan.WorthAnother(milliseconds(99)));
    EXPECT_FALSE(plan.WorthAnother(milliseconds(100)));
}

TEST(IterationPlan, AnUnstableRootGetsMoreTimeThanAStableOne) {
    const milliseconds limit{100000};
    const milliseconds aim{100};
    const milliseconds stable = TimeSpent(IterationPlan(limit, aim), {{7, 50}}, limit);
    const milliseconds changing =
        TimeSpent(IterationPlan(limit, aim), {{7, 50}, {8, 50}, {7, 50}, {8, 50}, {9, 50}}, limit);
    const milliseconds falling = TimeSpent(
        IterationPlan(limit, aim), {{7, 500}, {7, 400}, {7, 300}, {7, 200}, {7, 100}}, limit);
    // A settled move stops near its aim: the next iteration would end far past it.
    EXPECT_EQ(stable, milliseconds(121));
    EXPECT_GT(changing, stable);
    EXPECT_GT(falling, stable);
    // The stretch is bounded: two and a half times the aim, with the last iteration's overrun.
    EXPECT_LE(changing, aim * 5 / 2 * 3);
    EXPECT_LE(falling, aim * 5 / 2 * 3);
}

TEST(IterationPlan, AMoveThatSettlesAgainGetsLessThanOneThatKeepsChanging) {
    const milliseconds limit{100000};
    const milliseconds aim{200};
    const milliseconds settled =
        TimeSpent(IterationPlan(limit, aim), {{7, 50}, {8, 50}, {8, 50}}, limit);
    const milliseconds changing = TimeSpent(IterationPlan(limit, aim),
                                            {{7, 50}, {8, 50}, {9, 50}, {10, 50}, {11, 50}}, limit);
    EXPECT_LT(settled, changing);
}

} // namespace
