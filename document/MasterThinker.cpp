#include "document/MasterThinker.h"

#include <utility>

MasterThinker::~MasterThinker() {
    Stop();
}

void MasterThinker::Start(master::MasterBoard board, std::int32_t symbol) {
    Stop();
    stop = false;
    const std::uint64_t move = ++started;
    worker = std::thread([this, move, symbol, board = std::move(board)] {
        const master::MasterMove chosen =
            search.Think(board, symbol, master::SearchBudget{}, &stop).move;
        // Queued to the thinker's own thread; dropped by Qt if the thinker is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, move, chosen] {
                if (move == started) {
                    emit answered(chosen.line, chosen.column);
                }
            },
            Qt::QueuedConnection);
    });
}

void MasterThinker::Stop() {
    stop = true;
    if (worker.joinable()) {
        worker.join();
    }
    // An answer already queued for the move stopped no longer counts.
    ++started;
}
