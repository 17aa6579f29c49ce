#pragma once

#include "master_player/MasterBoard.h"
#include "master_player/MasterSearch.h"

#include <QObject>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

// Master's reading of one position for the side to move, on a worker thread of its own (one
// core), deepening without a time limit until it is stopped or has nothing deeper to find. Each
// depth reached is told on the thread the analysis lives on, through its event loop; after Stop
// (or a new Start) nothing more is told of the position before. It never plays a move: it reads
// a copy of the table. Its search and table are its own, made when it first analyses.
class PositionAnalysis : public QObject {
    Q_OBJECT

public:
    PositionAnalysis() = default;
    ~PositionAnalysis() override;
    PositionAnalysis(const PositionAnalysis&) = delete;
    PositionAnalysis& operator=(const PositionAnalysis&) = delete;

    // Analyses `board` for the side playing `symbol` (1 or 2), in place of what went before.
    void Start(master::MasterBoard board, std::int32_t symbol);
    // Ends the analysis at once and waits for its thread.
    void Stop();
    // Its thread runs.
    bool Running() const { return worker.joinable() && !finished; }

    // The table the analysis may use.
    static constexpr std::size_t kTableBytes = std::size_t{16} << 20;

signals:
    // What the search found so far for the side playing `symbol`; `final` once it is done.
    void progressed(const master::SearchReport& report, std::int32_t symbol, bool final);

private:
    void Tell(std::uint64_t run, const master::SearchReport& report, std::int32_t symbol,
              bool final);

    std::unique_ptr<master::MasterSearch> search;
    std::atomic<bool> stop{false};
    std::atomic<bool> finished{false};
    // Counts the analyses started, so that what an older one told is dropped.
    std::uint64_t started = 0;
    std::thread worker;
};
