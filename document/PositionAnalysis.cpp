#include "document/PositionAnalysis.h"

#include <utility>
#include <vector>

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
    worker = std::thread([this, run, symbol, board = std::move(board)] {
        // The last line told, for the final report, which has none of its own.
        std::vector<TableCell> line;
        search->SetProgress([this, run, symbol, &line](const master::SearchReport& report) {
            line = report.line;
            Tell(run, report, symbol, false);
        });
        // No time limit: it deepens until it is stopped or finds no deeper.
        master::SearchBudget budget;
        budget.time = std::chrono::milliseconds{0};
        master::SearchReport report = search->Think(board, symbol, budget, &stop);
        search->SetProgress(nullptr);
        finished = true;
        if (!report.stopped) {
            if (report.foundBy == master::FoundBy::kAlphaBeta && !line.empty() &&
                line.front() == report.move) {
                report.line = std::move(line);
            }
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
