#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace master {

// What the search learnt of a position, found again by its Zobrist key. Entries of earlier
// searches are ignored (each search has its own generation), so a search never depends on
// the ones before it and a budget of nodes gives the same move every time.
class TranspositionTable {
public:
    enum class Bound : std::uint8_t { kNone, kLower, kUpper, kExact };

    struct Entry {
        std::uint64_t key = 0;
        std::int32_t score = 0;
        std::int32_t move = -1;
        std::int8_t depth = 0;
        Bound bound = Bound::kNone;
        std::uint8_t generation = 0;
    };

    // A table of no entries: every probe misses and nothing is stored.
    TranspositionTable() = default;
    explicit TranspositionTable(std::size_t bytes) { Resize(bytes); }

    // The largest power of two of entries that fits in `bytes`, none when not even one does.
    // The memory of the old entries is given back.
    void Resize(std::size_t bytes);
    // The memory the entries hold.
    std::size_t Bytes() const { return entries.capacity() * sizeof(Entry); }
    void NewSearch();

    const Entry* Find(std::uint64_t key) const {
        if (entries.empty()) {
            return nullptr;
        }
        const Entry& entry = entries[key & mask];
        return entry.generation == generation && entry.key == key ? &entry : nullptr;
    }
    void Store(std::uint64_t key, std::int32_t score, std::int32_t move, int depth, Bound bound);

private:
    std::vector<Entry> entries;
    std::size_t mask = 0;
    std::uint8_t generation = 0;
};

} // namespace master
