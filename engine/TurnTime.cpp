#include "engine/TurnTime.h"

#include "master_player/MasterSearch.h"

#include <algorithm>

namespace {

// What may be spent of a limit: 5 % and 30 ms are kept back for reading, answering and the
// manager's own clock.
std::int64_t SafeShare(std::int64_t limit) {
    return limit - limit / 20 - 30;
}

// Of the time left in the match, a move takes a fifteenth: games rarely last longer.
constexpr std::int64_t kMovesAhead = 15;

} // namespace

std::chrono::milliseconds TurnTime::Budget() const {
    std::int64_t budget = -1;
    if (turn && *turn >= 0) {
        budget = SafeShare(*turn);
    }
    if (left && *left >= 0 && *left < kNoLimit && match != 0) {
        const std::int64_t share = std::min(SafeShare(*left), *left / kMovesAhead);
        budget = budget < 0 ? share : std::min(budget, share);
    }
    if (budget < 0 && !turn) {
        budget = kUnlimitedPace.count();
    }
    return std::chrono::milliseconds(std::clamp<std::int64_t>(budget, 1, kLongestMove.count()));
}

std::size_t TableBytesFor(std::int64_t maxMemory) {
    constexpr std::size_t kLargest = std::size_t{256} << 20;
    if (maxMemory <= 0) {
        return master::MasterSearch::kDefaultTableBytes;
    }
    // Half the allowance: the rest is the program, its tables and the position. A small
    // allowance gives a small table, or none.
    return std::min(static_cast<std::size_t>(maxMemory) / 2, kLargest);
}
