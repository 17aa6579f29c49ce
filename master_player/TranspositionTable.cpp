#include "master_player/TranspositionTable.h"

#include <algorithm>
#include <bit>

namespace master {

void TranspositionTable::Resize(std::size_t bytes) {
    // The old entries go first: the two tables are never held at once.
    entries.reset();
    count = 0;
    const std::size_t wanted = std::bit_floor(bytes / sizeof(Entry));
    if (wanted > 0) {
        entries.reset(static_cast<Entry*>(std::calloc(wanted, sizeof(Entry))));
        // Refused memory leaves no table, with which the search still plays.
        count = entries ? wanted : 0;
    }
    mask = count == 0 ? 0 : count - 1;
    generation = 0;
}

void TranspositionTable::NewSearch() {
    ++generation;
    if (generation == 0) {
        // Only after four billion searches would the oldest entries look new again.
        std::fill(entries.get(), entries.get() + count, Entry{});
        generation = 1;
    }
}

void TranspositionTable::Store(std::uint64_t key, std::int32_t score, std::int32_t move, int depth,
                               Bound bound) {
    if (count == 0) {
        return;
    }
    Entry& entry = entries[key & mask];
    if (entry.generation == generation && entry.key != key && entry.depth > depth) {
        return; // a deeper result of this search on another position stays
    }
    entry = {key,   score,     move, static_cast<std::int8_t>(std::clamp(depth, -128, 127)),
             bound, generation};
}

} // namespace master
