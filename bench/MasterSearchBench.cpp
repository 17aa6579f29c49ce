// The master player's search under a fixed budget of nodes, so that the time per node can be
// compared between versions: on 15 x 15 and 20 x 20 middle games and on a sparse 99 x 99 table.
// Beside it the step the search repeats most, a stone placed and taken back.

#include "BenchPositions.h"
#include "master_player/MasterSearch.h"
#include "master_player/ThreatBoard.h"

#include <benchmark/benchmark.h>

namespace {

master::MasterBoard BoardOf(const BenchPosition& position) {
    master::MasterBoard board;
    board.columns = position.columns;
    board.lines = position.lines;
    board.cells.assign(static_cast<std::size_t>(board.columns * board.lines), 0);
    for (const BenchStone& stone : position.stones) {
        board.cells[static_cast<std::size_t>(stone.line * board.columns + stone.column)] =
            static_cast<std::int8_t>(stone.code);
    }
    return board;
}

void RunSearch(benchmark::State& state, const BenchPosition& position) {
    const master::MasterBoard board = BoardOf(position);
    master::MasterSearch search;
    // Allocated here, as the brain does when a game starts, not in the first timed search.
    search.SetTableBytes(master::MasterSearch::kDefaultTableBytes);
    master::SearchBudget budget;
    budget.time = std::chrono::milliseconds(0);
    budget.nodes = static_cast<std::uint64_t>(state.range(0));
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        const master::SearchReport report = search.Think(board, 2, budget);
        benchmark::DoNotOptimize(report.move);
        nodes += report.nodes;
    }
    state.counters["nodes_per_second"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

void RunPlaceAndTakeBack(benchmark::State& state, const BenchPosition& position) {
    master::ThreatBoard board;
    board.Load(BoardOf(position));
    const auto cell = board.IndexOf({position.lines / 2, position.columns / 2 + 1});
    for (auto _ : state) {
        board.Place(cell, 1);
        board.TakeBack();
        benchmark::DoNotOptimize(board.Key());
    }
}

const BenchPosition kMiddle15 = RandomPosition(15, 15, 15, 3);
const BenchPosition kMiddle20 = RandomPosition(20, 20, 10, 4);
const BenchPosition kSparse99 = RandomPosition(99, 99, 1, 5);

BENCHMARK_CAPTURE(RunSearch, middle_15x15, kMiddle15)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSearch, middle_20x20, kMiddle20)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSearch, sparse_99x99, kSparse99)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunPlaceAndTakeBack, middle_15x15, kMiddle15);

} // namespace

BENCHMARK_MAIN();
