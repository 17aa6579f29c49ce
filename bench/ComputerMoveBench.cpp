// One computer move in play (after the end test of the stone before it, as in a game) on
// tables of 15 x 15, 39 x 24 and 99 x 99 cells at several densities and on a position with
// hundreds of finds; beside it the five-in-a-row search over the whole table, and the
// yardstick: 54 plain passes over the same table's in-play cells, as many as the scans of one
// move.

#include "BenchPositions.h"
#include "tests/support/TableWithPlayer.h"

#include <array>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// ComputerMove places a stone, so the tables are loaded in batches and reloaded, outside the
// timing, once every table of the batch has moved.
constexpr std::size_t kBatch = 8;

// A move in play: in a game the end test runs after every stone, so the computer's move opens
// on a table whose fives are known and searches only the lines of stones placed since. Each
// load therefore ends with that end test, outside the timing; a freshly loaded table would
// otherwise make the timed move pay a five search over the whole table, which no move in a
// game pays.
void LoadForMove(TableWithPlayer& table, const BenchPosition& position) {
    LoadPosition(table, position);
    table.TestForEnd();
}

void RunComputerMove(benchmark::State& state, const BenchPosition& position) {
    std::vector<std::unique_ptr<TableWithPlayer>> tables;
    for (std::size_t i = 0; i < kBatch; ++i) {
        tables.push_back(std::make_unique<TableWithPlayer>());
        LoadForMove(*tables.back(), position);
    }
    std::size_t next = 0;
    std::int64_t listed = 0;
    for (auto _ : state) {
        if (next == kBatch) {
            state.PauseTiming();
            for (auto& table : tables) {
                LoadForMove(*table, position);
            }
            next = 0;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(tables[next]->ComputerMove());
        listed = tables[next]->GetCandidateCount();
        ++next;
    }
    state.counters["stones"] = static_cast<double>(position.stones.size());
    state.counters["listed"] = static_cast<double>(listed);
}

// The five-in-a-row search over the whole table (game_table/FiveInARow.cpp), alone: what a
// move would pay on a table whose end test is not known.
void RunFiveSearch(benchmark::State& state, const BenchPosition& position) {
    TableWithPlayer table;
    LoadPosition(table, position);
    for (auto _ : state) {
        table.FindAnyFive();
        benchmark::DoNotOptimize(table.GetFiveFound());
    }
}

void RunPlainPasses(benchmark::State& state, const BenchPosition& position) {
    TableWithPlayer table;
    LoadPosition(table, position);
    auto cells = std::make_unique<std::array<std::array<std::int32_t, 100>, 100>>();
    for (std::int32_t line = 0; line < position.lines; ++line) {
        for (std::int32_t column = 0; column < position.columns; ++column) {
            (*cells)[line][column] = table.GetCell(line, column);
        }
    }
    for (auto _ : state) {
        for (int pass = 0; pass < 54; ++pass) {
            const std::int32_t symbol = 1 + pass % 2;
            std::int32_t count = 0;
            for (std::int32_t line = 0; line < position.lines; ++line) {
                for (std::int32_t column = 0; column < position.columns; ++column) {
                    if ((*cells)[line][column] == symbol) {
                        ++count;
                    }
                }
            }
            benchmark::DoNotOptimize(count);
        }
    }
}

void RegisterPair(const std::string& name, const BenchPosition& position) {
    benchmark::RegisterBenchmark(("ComputerMove/" + name).c_str(),
                                 [position](benchmark::State& s) { RunComputerMove(s, position); });
    benchmark::RegisterBenchmark(("FiveSearch/" + name).c_str(),
                                 [position](benchmark::State& s) { RunFiveSearch(s, position); });
    benchmark::RegisterBenchmark(("PlainPasses54/" + name).c_str(),
                                 [position](benchmark::State& s) { RunPlainPasses(s, position); });
}

} // namespace

int main(int argc, char** argv) {
    const std::pair<std::int32_t, std::int32_t> sizes[] = {{15, 15}, {24, 39}, {99, 99}};
    for (const auto& [lines, columns] : sizes) {
        const std::string size = std::to_string(columns) + "x" + std::to_string(lines);
        for (const int density : {0, 10, 50, 90}) {
            RegisterPair(size + "/density:" + std::to_string(density),
                         RandomPosition(lines, columns, density, 20240u + density));
        }
        RegisterPair(size + "/many-finds", ManyFindsPosition(lines, columns));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
