#pragma once

#include <chrono>
#include <cstdint>

namespace master {

// Whether the deepening search starts another iteration: never one that the last iterations'
// growth says cannot finish within the limit, and, short of the limit, while the time spent
// is below the aim, which grows while the best move changes or its score falls. With nothing
// to save (the aim is the whole limit) iterations go on until the limit: time not spent is
// lost, and even an unfinished iteration may find a better move.
class IterationPlan {
public:
    using Duration = std::chrono::steady_clock::duration;

    // `limit` is never passed; `aim` (at most `limit`) is what a settled move spends. The
    // first iteration begins `begun` after the search did (after its threat searches, say).
    IterationPlan(Duration limit, Duration aim, Duration begun = {});

    // An iteration completed `elapsed` after the search began, with its best move (any
    // number that names it) and score.
    void Completed(Duration elapsed, std::int32_t move, std::int32_t score);
    // Whether an iteration started `elapsed` after the search began is worth its time.
    bool WorthAnother(Duration elapsed) const;
    // The aim as the last iterations have stretched it.
    Duration StretchedAim() const;

private:
    Duration limit;
    Duration aim;
    Duration lastEnd{};
    Duration lastTime{};
    Duration timeBefore{};
    int completed = 0;
    std::int32_t lastMove = -1;
    std::int32_t lastScore = 0;
    // The stretch of the aim, in hundredths.
    std::int64_t needPercent = 100;
};

} // namespace master
