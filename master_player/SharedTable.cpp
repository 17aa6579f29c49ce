#include "master_player/SharedTable.h"

#include <chrono>

namespace master {

void SharedTable::SetBytes(std::size_t bytes) {
    std::unique_lock lock(mutex);
    given.wait(lock, [this] { return !taken; });
    if (allocated && bytes == wanted) {
        return;
    }
    wanted = bytes;
    allocated = false;
    Allocate();
}

std::size_t SharedTable::Bytes() const {
    // A search changes the entries, never their number: no need to wait for it.
    const std::lock_guard lock(mutex);
    return table.Bytes();
}

TranspositionTable* SharedTable::Take(const std::atomic<bool>* stop) {
    // How often a search waiting for the table looks at its stop flag.
    constexpr std::chrono::milliseconds kStopLook{5};
    std::unique_lock lock(mutex);
    while (taken) {
        if (stop != nullptr && stop->load(std::memory_order_relaxed)) {
            return nullptr;
        }
        given.wait_for(lock, kStopLook);
    }
    taken = true;
    Allocate();
    return &table;
}

void SharedTable::Give() {
    {
        const std::lock_guard lock(mutex);
        taken = false;
    }
    given.notify_all();
}

void SharedTable::Allocate() {
    if (!allocated) {
        table.Resize(wanted);
        allocated = true;
    }
}

} // namespace master
