/*
 * Runs searches one at a time on a worker thread and brings each report back to the thread the
 * thinker lives on. Start queues a request, StartNext takes the oldest one and launches the
 * worker, and the worker posts Finished, which frees the slot, starts the next search and then
 * calls the answer. The queue, `thinkingFor`, `answer` and `started` are touched only on the
 * thinker's side; the worker gets copies of its inputs and shares just the search and the atomic
 * `stop`.
 */
#include "document/MasterThinker.h"

#include <algorithm>
#include <utility>

MasterThinker::MasterThinker(master::SearchBudget budget) : budget(budget) {}

// The flag must be set before the join, or the join would last as long as the search. Requests
// still waiting are dropped without an answer.
MasterThinker::~MasterThinker() {
    stop = true;
    if (worker.joinable()) {
        worker.join();
    }
}

std::shared_ptr<MasterThinker> MasterThinker::Shared() {
    // A weak pointer, so this static does not itself keep the thinker alive.
    static std::weak_ptr<MasterThinker> shared;
    std::shared_ptr<MasterThinker> thinker = shared.lock();
    if (thinker == nullptr) {
        thinker = std::make_shared<MasterThinker>();
        shared = thinker;
    }
    return thinker;
}

// `owner` must not be null, since a null `thinkingFor` means that nothing runs. Stop comes first
// and may start another owner's waiting request, in which case the new one queues behind it.
void MasterThinker::Start(const void* owner, master::MasterBoard board, std::int32_t symbol,
                          Answer answer) {
    Stop(owner);
    waiting.push_back({owner, std::move(board), symbol, std::move(answer)});
    if (thinkingFor == nullptr) {
        StartNext();
    }
}

void MasterThinker::Stop(const void* owner) {
    std::erase_if(waiting, [owner](const Request& request) { return request.owner == owner; });
    if (thinkingFor == nullptr || thinkingFor != owner) {
        return;
    }
    stop = true;
    worker.join();
    thinkingFor = nullptr;
    answer = nullptr;
    // An answer already queued for the search stopped no longer counts.
    ++started;
    StartNext();
}

void MasterThinker::StartNext() {
    // A search that has ended leaves its thread joinable, and assigning a new thread over a
    // joinable one would terminate the program.
    if (worker.joinable()) {
        worker.join();
    }
    if (waiting.empty()) {
        return;
    }
    Request request = std::move(waiting.front());
    waiting.pop_front();
    thinkingFor = request.owner;
    answer = std::move(request.answer);
    if (search == nullptr) {
        search = std::make_unique<master::MasterSearch>();
    }
    // A search stopped before must not stop this one.
    stop = false;
    const std::uint64_t think = ++started;
    worker = std::thread(
        [this, think, budget = budget, board = std::move(request.board), symbol = request.symbol] {
            const master::SearchReport report = search->Think(board, symbol, budget, &stop);
            // Queued to the thinker's own thread; dropped by Qt if the thinker is gone by then.
            QMetaObject::invokeMethod(
                this, [this, think, report] { Finished(think, report); }, Qt::QueuedConnection);
        });
}

void MasterThinker::Finished(std::uint64_t think, const master::SearchReport& report) {
    // If search 5 is stopped, `started` becomes 6 and the next search gets 7, so a late report
    // numbered 5 is dropped here.
    if (think != started || thinkingFor == nullptr) {
        return;
    }
    // Moved out first, because StartNext puts the next request's answer in the member. It is
    // called last, when the state is settled, so it may itself call Start or Stop.
    const Answer done = std::move(answer);
    answer = nullptr;
    thinkingFor = nullptr;
    StartNext();
    done(report);
}
