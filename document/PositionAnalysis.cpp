#include "document/PositionAnalysis.h"

#include <utility>

PositionAnalysis::~PositionAnalysis() {
    Stop();
}

void PositionAnalysis::Stop() {
    stop = true;
    if (worker.joinable()) {
        worker.join();
    }
    ++started;
}

void PositionAnalysis::Start(master::MasterBoard board, std::int32_t symbol) {
    Stop();
    if (search == nullptr) {
        search = std::make_unique<master::MasterSearch>(kTableBytes);
    }
    stop = false;
    finished = false;
    const std::uint64_t run = started;
    search->SetProgress([this, run, symbol](const master::SearchReport& report) {
        Tell(run, report, symbol, false);
    });
    worker = std::thread([this, run, symbol, board = std::move(board)] {
        // No time limit: it deepens until it is stopped or finds no deeper.
        master::SearchBudget budget;
        budget.time = std::chrono::milliseconds{0};
        const master::SearchReport report = search->Think(board, symbol, budget, &stop);
        finished = true;
        if (!report.stopped) {
            Tell(run, report, symbol, true);
        }
    });
}

void PositionAnalysis::Tell(std::uint64_t run, const master::SearchReport& report,
                            std::int32_t symbol, bool final) {
    // Queued to the analysis's own thread; dropped by Qt if the analysis is gone by then.
    QMetaObject::invokeMethod(
        this,
        [this, run, report, symbol, final] {
            if (run == started) {
                emit progressed(report, symbol, final);
            }
        },
        Qt::QueuedConnection);
}
