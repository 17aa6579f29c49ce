#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace master {

// What the search learnt of a position, found again by its Zobrist key. Entries of earlier
// searches are ignored (each search has its own generation), so a search never depends on
// the ones before it and a budget of nodes gives the same move every time.
class TranspositionTable {
public:
    enum class Bound : std::uint8_t { kNone, kLower, kUpper, kExact };

    // All bytes zero is an entry of no search (generation 0 is never current), so the entries
    // are allocated as zero pages that the system provides when first touched: a large table
    // costs no time when it is sized, only as the search fills it. The generation is wide
    // enough never to come round again within a program's life.
    struct Entry {
        std::uint64_t key = 0;
        std::int32_t score = 0;
        std::int32_t move = 0;
        std::int8_t depth = 0;
        Bound bound = Bound::kNone;
        std::uint32_t generation = 0;
    };

    // A table of no entries: every probe misses and nothing is stored.
    TranspositionTable() = default;
    explicit TranspositionTable(std::size_t bytes) { Resize(bytes); }

    // The largest power of two of entries that fits in `bytes`, none when not even one does.
    // The memory of the old entries is given back.
    void Resize(std::size_t bytes);
    // The memory the entries hold.
    std::size_t Bytes() const { return count * sizeof(Entry); }
    void NewSearch();

    const Entry* Find(std::uint64_t key) const {
        if (count == 0) {
            return nullptr;
        }
        const Entry& entry = entries[key & mask];
        return entry.generation == generation && entry.key == key ? &entry : nullptr;
    }
    void Store(std::uint64_t key, std::int32_t score, std::int32_t move, int depth, Bound bound);

private:
    struct Free {
        void operator()(Entry* entries) const { std::free(entries); }
    };
    std::unique_ptr<Entry[], Free> entries;
    std::size_t count = 0;
    std::size_t mask = 0;
    std::uint32_t generation = 0;
};

} // namespace master
