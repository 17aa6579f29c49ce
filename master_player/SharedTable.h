#pragma once

#include "master_player/TranspositionTable.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace master {

// A search's transposition table, which several searches may hold (the windows of one program,
// say) so that its memory is spent once. Its entries are allocated when a search first needs
// them or when SetBytes is called, not before. One search uses it at a time: a search that
// finds it in use waits for it.
class SharedTable {
public:
    static constexpr std::size_t kDefaultBytes = std::size_t{16} << 20;

    explicit SharedTable(std::size_t bytes = kDefaultBytes) : wanted(bytes) {}

    // Allocates the table for `bytes` now, giving back the memory of the old one; 0 leaves no
    // table, with which the search still plays. Nothing is done when the table already has
    // that size. Waits for a search that uses the table.
    void SetBytes(std::size_t bytes);
    // The memory the table holds now: 0 before it is allocated.
    std::size_t Bytes() const;

private:
    friend class MasterSearch;

    // Takes the table for one search, allocating it if it was not, once no other search has
    // it; false when `stop` is raised first.
    TranspositionTable* Take(const std::atomic<bool>* stop);
    void Give();
    void Allocate();

    mutable std::mutex mutex;
    std::condition_variable given;
    bool taken = false;
    std::size_t wanted;
    bool allocated = false;
    TranspositionTable table;
};

} // namespace master
