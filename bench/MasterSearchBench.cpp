// The master player's search under a fixed budget of nodes, so that the time per node can be
// compared between versions: on 15 x 15 and 20 x 20 middle games and on a sparse 99 x 99 table.
// Beside it the step the search repeats most, a stone placed and taken back, and the
// threat-space search proving a few forced wins from a fresh table.

#include "BenchPositions.h"
#include "master_player/MasterSearch.h"
#include "master_player/ThreatBoard.h"
#include "master_player/ThreatSpaceSearch.h"

#include <benchmark/benchmark.h>
#include <vector>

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

// Lines of a 15 x 15 table, X to move, and the threats X wins by.
struct ThreatWin {
    std::vector<const char*> picture;
    master::ThreatSpaceSearch::Threats threats;
};

master::MasterBoard BoardOf(const ThreatWin& win) {
    master::MasterBoard board;
    board.columns = 15;
    board.lines = 15;
    board.cells.assign(225, 0);
    for (std::size_t line = 0; line < win.picture.size(); ++line) {
        for (std::size_t column = 0; win.picture[line][column] != 0; ++column) {
            const char c = win.picture[line][column];
            board.cells[line * 15 + column] = c == 'X' ? 1 : (c == 'O' ? 2 : 0);
        }
    }
    return board;
}

void RunThreatProof(benchmark::State& state, const ThreatWin& win) {
    master::ThreatBoard board;
    board.Load(BoardOf(win));
    std::uint64_t nodes = 0;
    master::ThreatSpaceSearch search(board, nodes, [] { return false; });
    std::uint64_t total = 0;
    for (auto _ : state) {
        nodes = 0;
        search.NewSearch();
        master::ThreatBoard::CellIndex first = -1;
        if (!search.Prove(1, win.threats, &first)) {
            state.SkipWithError("no win found");
            break;
        }
        total += nodes;
    }
    state.counters["nodes_per_second"] =
        benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate);
    state.counters["nodes_per_proof"] =
        benchmark::Counter(static_cast<double>(total), benchmark::Counter::kAvgIterations);
}

// Thirteen moves of X's against many answers; a win against many fours of O's.
const ThreatWin kLongThreatWin = {{"", "", "", "", ".....OX..O.....", ".......O..O....",
                                   "....XX...XX....", "....O.....X....", ".....OO...O....",
                                   "..........O....", ".....XX.OXX...."},
                                  master::ThreatSpaceSearch::Threats::kFoursAndThrees};
const ThreatWin kThreatWinAgainstFours = {{"", "", "", "", ".........X.....", "......X..X.....",
                                           "..........O....", "....OXOX.......", "....XO..OX.....",
                                           "....OXXOOO.....", ".....O..X......"},
                                          master::ThreatSpaceSearch::Threats::kFoursAndThrees};
BENCHMARK_CAPTURE(RunThreatProof, long_threat_win, kLongThreatWin)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunThreatProof, threat_win_against_fours, kThreatWinAgainstFours)
    ->Unit(benchmark::kMillisecond);

const BenchPosition kMiddle15 = RandomPosition(15, 15, 15, 3);
const BenchPosition kMiddle20 = RandomPosition(20, 20, 10, 4);
const BenchPosition kSparse99 = RandomPosition(99, 99, 1, 5);

BENCHMARK_CAPTURE(RunSearch, middle_15x15, kMiddle15)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSearch, middle_20x20, kMiddle20)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSearch, sparse_99x99, kSparse99)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunPlaceAndTakeBack, middle_15x15, kMiddle15);

} // namespace

BENCHMARK_MAIN();
