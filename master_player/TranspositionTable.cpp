#include "master_player/TranspositionTable.h"

#include <algorithm>
#include <bit>

namespace master {

void TranspositionTable::Resize(std::size_t bytes) {
    const std::size_t count = std::bit_floor(bytes / sizeof(Entry));
    // A fresh vector rather than an assignment, which would keep a larger buffer.
    std::vector<Entry>().swap(entries);
    entries.resize(count);
    mask = count == 0 ? 0 : count - 1;
    generation = 0;
}

void TranspositionTable::NewSearch() {
    ++generation;
    if (generation == 0) {
        // After 255 searches the oldest entries would look new again.
        std::fill(entries.begin(), entries.end(), Entry{});
        generation = 1;
    }
}

void TranspositionTable::Store(std::uint64_t key, std::int32_t score, std::int32_t move, int depth,
                               Bound bound) {
    if (entries.empty()) {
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
