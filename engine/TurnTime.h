#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

// The time a move may take, from what the manager says with INFO: the turn time, the match
// time and the time left in the match (milliseconds). An answer always comes within the turn
// time less 5 % and 30 ms, and within the same share of the time left.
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

    void SetTurn(std::int64_t milliseconds) { turn = milliseconds; }
    void SetMatch(std::int64_t milliseconds) { match = milliseconds; }
    void SetLeft(std::int64_t milliseconds) { left = milliseconds; }

    // The budget for the next move, from 1 ms to kLongestMove.
    std::chrono::milliseconds Budget() const;

private:
    std::optional<std::int64_t> turn;
    std::int64_t match = 0; // 0: the match has no limit
    std::optional<std::int64_t> left;
};

// The transposition table's share of INFO max_memory (bytes, 0 for no limit).
std::size_t TableBytesFor(std::int64_t maxMemory);
