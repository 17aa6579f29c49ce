// Loading and saving the history file when it is far from what the game writes: a sparse
// file of 2 GiB whose last-game line never ends, and a file just within the readers' limit
// that is one long line. Beside the time, each reports the peak resident memory of the whole
// run so far (getrusage), which must stay a small multiple of the readers' limit however
// large the file; a plain history file is the yardstick.

#include "bench/SilentMessageSink.h"
#include "files/RegularFileReader.h"
#include "settings/GameHistory.h"
#include "tests/support/TemporaryWorkingDirectory.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>

namespace {

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
}

const std::string kHead = "[singleplayer]\ngames = 3\nwins = 1\nlosses = 1\nabort = 1\nlast = ";

void LoadAndSave(benchmark::State& state, const std::string& content, std::uintmax_t size) {
    TemporaryWorkingDirectory temporary;
    const std::filesystem::path file = temporary.EnterWithDataFolder() / "history.nfo";
    SilentMessageSink sink;
    InstallMessageSink(&sink);
    for (auto _ : state) {
        state.PauseTiming();
        TemporaryWorkingDirectory::WriteFile(file, content);
        std::filesystem::resize_file(file, size); // the rest reads as NUL bytes: no line end
        state.ResumeTiming();
        GameHistory history;
        benchmark::DoNotOptimize(history.Load());
        benchmark::DoNotOptimize(history.Save());
    }
    InstallMessageSink(nullptr);
    state.counters["file_MiB"] = static_cast<double>(size) / (1024.0 * 1024.0);
    state.counters["peak_rss_MiB"] = PeakResidentMiB();
}

void BM_PlainHistoryFile(benchmark::State& state) {
    const std::string file = kHead + "22.12.2025\n\n[multiplayer]\ngames = 0\nwins = 0\n"
                                     "losses = 0\nabort = 0\nlast = \n";
    LoadAndSave(state, file, file.size());
}

void BM_OneLongLineAtTheLimit(benchmark::State& state) {
    LoadAndSave(state, kHead, kMaxReadFileSize);
}

void BM_SparseFileOf2GiB(benchmark::State& state) {
    LoadAndSave(state, kHead, std::uintmax_t{2} << 30);
}

} // namespace

BENCHMARK(BM_PlainHistoryFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneLongLineAtTheLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SparseFileOf2GiB)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
