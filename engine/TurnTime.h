#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

// The time a move may take, from what the manager says with INFO: the turn time, the match
// time and the time left in the match (milliseconds). An answer always comes within the turn
// time less 5 % and 30 ms, and within a sixth of the time left.
class TurnTime {
public:
    // Master's own pace when the manager sets no limit.
    static constexpr std::chrono::milliseconds kUnlimitedPace{500};
    // The manager's "no limit" for time_left.
    static constexpr std::int64_t kNoLimit = 2147483647;
    // The longest any move thinks, for the managers that give no limit (a turn of
    // 2147483647 ms): half a minute, long enough for the turn of any real clock, short enough
    // that a person at the manager does not take the brain for hung.
    static constexpr std::chrono::milliseconds kLongestMove{30000};

    // What one move may spend: `limit` is never passed, `aim` is what a settled move spends.
    struct Move {
        std::chrono::milliseconds limit;
        std::chrono::milliseconds aim;
        bool operator==(const Move&) const = default;
    };

    void SetTurn(std::int64_t milliseconds) { turn = milliseconds; }
    void SetMatch(std::int64_t milliseconds) { match = milliseconds; }
    void SetLeft(std::int64_t milliseconds) { left = milliseconds; }

    // The time of the next move, played on a table of `cells` cells holding `stones` stones;
    // both from 1 ms to kLongestMove. With a turn time alone, the aim is the whole limit: time
    // not spent on a move is lost. With a match clock, the time left is shared over the moves
    // still to come, the first few after the opening getting more, and the time it takes to
    // answer every move the table still has room for is kept back.
    Move Budget(std::int64_t stones, std::int64_t cells) const;

private:
    std::optional<std::int64_t> turn;
    std::int64_t match = 0; // 0: the match has no limit
    std::optional<std::int64_t> left;
};

// The transposition table's share of INFO max_memory (bytes, 0 for no limit).
std::size_t TableBytesFor(std::int64_t maxMemory);
