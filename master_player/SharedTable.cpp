#include "master_player/SharedTable.h"

namespace master {

void SharedTable::SetBytes(std::size_t bytes) {
    const std::lock_guard lock(mutex);
    if (allocated && bytes == wanted) {
        return;
    }
    wanted = bytes;
    allocated = false;
    Allocated();
}

std::size_t SharedTable::Bytes() const {
    const std::lock_guard lock(mutex);
    return table.Bytes();
}

TranspositionTable& SharedTable::Allocated() {
    if (!allocated) {
        table.Resize(wanted);
        allocated = true;
    }
    return table;
}

} // namespace master
