/*
 * Combines three states of a history section: the file now, the baseline and this copy's record.
 * Counts merge by adding this copy's difference to the file's number, while the last-game text is
 * chosen whole from one side. Nothing here touches a file, so the caller must keep the file
 * unchanged between reading and writing.
 */
#include "settings/HistoryMerge.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <tuple>

namespace {

std::int32_t MergedCount(std::int32_t onDisk, std::int32_t read, std::int32_t now, bool reset) {
    if (reset) {
        return now;
    }
    // With 12 on disk, 10 read and 13 now, the result is 12 + 3 = 15. The 64-bit sum cannot
    // overflow before it is clamped.
    const std::int64_t sum = std::int64_t{onDisk} + (std::int64_t{now} - std::int64_t{read});
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// "day.month.year" as the game writes it, as (year, month, day) to compare; none for any
// other text.
std::optional<std::tuple<long, long, long>> DateOf(const std::string& text) {
    long parts[3] = {0, 0, 0};
    std::size_t at = 0;
    for (int part = 0; part < 3; ++part) {
        const std::size_t start = at;
        // An eleventh digit stays unread and then fails the test for the dot or the end of the
        // text.
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 10) {
            parts[part] = parts[part] * 10 + (text[at] - '0');
            ++at;
        }
        if (at == start || (part < 2 && (at >= text.size() || text[at++] != '.'))) {
            return std::nullopt;
        }
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    return std::make_tuple(parts[2], parts[1], parts[0]);
}

std::string MergedLastGame(const std::string& onDisk, const std::string& read,
                           const std::string& now) {
    if (now == read) {
        return onDisk;
    }
    if (onDisk == read) {
        return now;
    }
    const auto diskDate = DateOf(onDisk);
    const auto ownDate = DateOf(now);
    // Year first makes "5.3.2024" later than "28.2.2024". Equal dates, or one that does not parse,
    // leave this copy's text.
    return diskDate && ownDate && *diskDate > *ownDate ? onDisk : now;
}

} // namespace

ModeStats MergedSection(const ModeStats& onDisk, const ModeStats& read, const ModeStats& now,
                        bool reset) {
    ModeStats merged;
    merged.games = MergedCount(onDisk.games, read.games, now.games, reset);
    merged.wins = MergedCount(onDisk.wins, read.wins, now.wins, reset);
    merged.losses = MergedCount(onDisk.losses, read.losses, now.losses, reset);
    merged.aborts = MergedCount(onDisk.aborts, read.aborts, now.aborts, reset);
    merged.lastGame = MergedLastGame(onDisk.lastGame, read.lastGame, now.lastGame);
    return merged;
}
