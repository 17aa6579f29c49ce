#pragma once

#include "master_player/MasterBoard.h"
#include "master_player/MasterSearch.h"

#include <QObject>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <thread>

// The Master behaviour's thought on a worker thread, so that the windows stay responsive while
// the computer thinks: one search at a time, on one core, for whichever document asks, the
// others' requests waiting their turn. The search and its table are made when Master first
// thinks, and serve every document after. Answers are handed back on the thread the thinker
// lives on (the program's), through its event loop. Stopping, and destroying the thinker, end
// the search at once and wait for the thread.
class MasterThinker : public QObject {
    Q_OBJECT

public:
    using Answer = std::function<void(const master::SearchReport&)>;

    explicit MasterThinker(master::SearchBudget budget = {});
    ~MasterThinker() override;
    MasterThinker(const MasterThinker&) = delete;
    MasterThinker& operator=(const MasterThinker&) = delete;

    // The thinker the program's documents share: made for the first that asks, gone with the
    // last that holds it.
    static std::shared_ptr<MasterThinker> Shared();

    // Thinks for the side playing `symbol` on `board`, for `owner`, in place of what the owner
    // asked before; `answer` is called with the report unless the owner stops first.
    void Start(const void* owner, master::MasterBoard board, std::int32_t symbol, Answer answer);
    // Ends or drops what `owner` asked: no answer comes for it.
    void Stop(const void* owner);
    // The search (with its table) has been made.
    bool HasSearch() const { return search != nullptr; }
    // A search runs, or its answer is on its way.
    bool Busy() const { return thinkingFor != nullptr; }

private:
    struct Request {
        const void* owner = nullptr;
        master::MasterBoard board;
        std::int32_t symbol = 0;
        Answer answer;
    };
    void StartNext();
    void Finished(std::uint64_t think, const master::SearchReport& report);

    master::SearchBudget budget;
    std::unique_ptr<master::MasterSearch> search;
    std::deque<Request> waiting;
    // The request being thought about, while the worker runs for it.
    const void* thinkingFor = nullptr;
    Answer answer;
    // Counts the searches started, so that the answer of one that was stopped is dropped.
    std::uint64_t started = 0;
    std::atomic<bool> stop{false};
    std::thread worker;
};
