#include "engine/TurnTime.h"

#include "master_player/MasterSearch.h"

#include <algorithm>

namespace {

// What may be spent of a limit: 5 % and 30 ms are kept back for reading, answering and the
// manager's own clock.
std::int64_t SafeShare(std::int64_t limit) {
    return limit - limit / 20 - 30;
}

// No move takes more than a sixth of the time left, so that the clock never runs out.
constexpr std::int64_t kLargestShareOfLeft = 6;
// The moves of one side still to come, for the share of the time left a settled move aims at:
// a game lasts 20 to 60 moves a side, so at first some 35 more are counted, one fewer every
// two stones, and never fewer than 15.
constexpr std::int64_t kMovesAheadAtFirst = 35;
constexpr std::int64_t kFewestMovesAhead = 15;
// The first moves after the opening stones decide most games: on a table of fewer stones
// than this a move aims at half as much again.
constexpr std::int64_t kOpeningStones = 12;
// The time an answer takes however short the search, kept back for each move the table still
// has room for, so that a long game does not end on the clock; at most half the time left.
constexpr std::int64_t kAnswerMilliseconds = 3;

std::chrono::milliseconds Clamped(std::int64_t milliseconds) {
    return std::chrono::milliseconds(
        std::clamp<std::int64_t>(milliseconds, 1, TurnTime::kLongestMove.count()));
}

} // namespace

TurnTime::Move TurnTime::Budget(std::int64_t stones, std::int64_t cells) const {
    stones = std::max<std::int64_t>(stones, 0);
    std::int64_t limit = -1;
    if (turn && *turn >= 0) {
        limit = SafeShare(*turn);
    }
    std::int64_t aim = limit;
    if (left && *left >= 0 && *left < kNoLimit && match != 0) {
        const std::int64_t movesPossible = (std::max<std::int64_t>(cells - stones, 0) + 1) / 2;
        const std::int64_t reserve = std::min(*left / 2, movesPossible * kAnswerMilliseconds);
        const std::int64_t spare = *left - reserve;
        const std::int64_t share = std::min(SafeShare(*left), spare / kLargestShareOfLeft);
        limit = limit < 0 ? share : std::min(limit, share);
        const std::int64_t ahead = std::max(kFewestMovesAhead, kMovesAheadAtFirst - stones / 2);
        std::int64_t settled = spare / ahead;
        if (stones < kOpeningStones) {
            settled += settled / 2;
        }
        aim = std::min(limit, settled);
    }
    if (limit < 0 && !turn) {
        limit = kUnlimitedPace.count();
        aim = limit;
    }
    return {Clamped(limit), std::min(Clamped(limit), Clamped(aim))};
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
