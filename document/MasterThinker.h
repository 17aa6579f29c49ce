#pragma once

#include "game_session/ComputerThinker.h"
#include "master_player/MasterSearch.h"

#include <QObject>
#include <atomic>
#include <cstdint>
#include <thread>

// The Master behaviour's thought on a worker thread of its own, so that the window stays
// responsive while the computer thinks: at most half a second a move, on one core. The answer
// is handed back on the thread the thinker lives on (the program's), through its event loop.
// Stopping, and destroying the thinker, end the search at once and wait for the thread.
class MasterThinker : public QObject, public ComputerThinker {
    Q_OBJECT

public:
    MasterThinker() = default;
    ~MasterThinker() override;
    MasterThinker(const MasterThinker&) = delete;
    MasterThinker& operator=(const MasterThinker&) = delete;

    void Start(master::MasterBoard board, std::int32_t symbol) override;
    void Stop() override;

signals:
    // The cell the search chose for the move last started (line -1 when it found none).
    void answered(std::int32_t line, std::int32_t column);

private:
    master::MasterSearch search;
    std::atomic<bool> stop{false};
    // Counts the moves started, so that an answer queued before a Stop is dropped.
    std::uint64_t started = 0;
    std::thread worker;
};
