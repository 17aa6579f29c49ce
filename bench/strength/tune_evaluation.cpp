// Fits the master player's evaluation weights to games (Texel's way: logistic regression of
// each position's result on its evaluation inputs), and plays the games it learns from.
//
// To regenerate the data and the weights, from the source folder, with a Release build
// configured with -DQUORVEL_BENCH=ON:
//
//   cmake --build build/release --target tune_evaluation
//   tune=build/release/bench/strength/tune_evaluation
//   $tune play --openings /path/to/openings-freestyle.txt --games 1600
//       --nodes 6000,12000,24000,48000 --threads 3 > bench/strength/games.txt
//   $tune fit --data bench/strength/games.txt --steps 3000
//       --header master_player/EvaluationWeights.h
//
// (each command on one line). The games.txt kept here are those 1600 games, played by the
// engine before its weights were fitted, when it weighed the line patterns alone; the fit
// from them gave the weights built in (about two seconds; losses 0.625 -> 0.550, held back
// 0.646 -> 0.598). Games of the fitted engine, added to them, changed no weight by much and
// played no better.
//
// rapfi-games.txt holds games the engine lost far more often than it won: against Rapfi, a
// peer used only to play them, through the match runner, saved with its -sgf option and read
// with `import` (its first lines say which matches). For each size and time:
//
//   c-gomoku-cli -engine name=Master cmd=build/release/bin/quorvel-engine tc=100000/0.05
//       -engine name=Rapfi cmd=/path/to/pbrain-rapfi tc=100000/0.05 -rule 0 -boardsize 15
//       -games 200 -repeat -concurrency 3 -openings file=/path/to/openings-freestyle.txt
//       type=offset order=sequential -sgf games.sgf
//   $tune import --sgf games.sgf >> bench/strength/rapfi-games.txt
//
// Fitted to them (held back 0.551 -> 0.535), to them with later positions weighed more
// (`fit --late 2` or 4, positions from the sixth move, or with games.txt too), the weights
// played no better than those built in against the engine with them (42 to 51.5 % of 100
// games at 0.1 s a move; the best of them 25 % of 80 games against Rapfi at 0.5 s a move,
// where those built in scored 28.75 %), and were not kept.
//
// `play` has the master player play itself at a node budget a move from each opening of the
// match runner's list in turn, each pair of budgets in turn, and writes one game a line
// (GameRecords.h). `import` writes the runner's saved games in the same form, leaving out
// (and telling) the damaged ones and those not decided on the table. `fit` reads one or more
// data files (commas between them), starts from the weights built in, holds back every tenth
// game to check the fit on, prints both losses before and after, and writes the rounded
// weights as the header the core is built with; `--late W` counts a position up to 1 + W
// times, the more the nearer the game's end (there its result is surer). The games depend only on
// the arguments and the engine: played again by a changed engine they differ.

#include "GameRecords.h"
#include "LogisticFit.h"
#include "RunnerGames.h"
#include "SelfPlay.h"
#include "master_player/EvaluationWeights.h"

#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace {

int Usage() {
    std::cerr << "usage: tune_evaluation play --openings FILE [--games N] [--nodes A,B,...] "
                 "[--threads T] [--size S]\n"
                 "       tune_evaluation fit --data FILE[,FILE...] [--steps N] [--skip N] "
                 "[--late W] [--header FILE]\n"
                 "       tune_evaluation import --sgf FILE\n";
    return 2;
}

// The options after the command, as name -> value; none when one has no value.
std::optional<std::map<std::string, std::string>> OptionsOf(int argc, char** argv) {
    std::map<std::string, std::string> options;
    for (int i = 2; i < argc; i += 2) {
        const std::string name = argv[i];
        if (name.rfind("--", 0) != 0 || i + 1 >= argc) {
            return std::nullopt;
        }
        options[name.substr(2)] = argv[i + 1];
    }
    return options;
}

std::optional<long long> NumberOf(const std::string& text, long long low, long long high) {
    try {
        std::size_t used = 0;
        const long long value = std::stoll(text, &used);
        if (used == text.size() && value >= low && value <= high) {
            return value;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

int PlayGames(const std::map<std::string, std::string>& options) {
    const auto find = [&](const char* name, const char* fallback) {
        const auto found = options.find(name);
        return found != options.end() ? found->second : std::string(fallback);
    };
    std::ifstream openingFile(find("openings", ""));
    if (!openingFile) {
        std::cerr << "tune_evaluation: cannot read the openings '" << find("openings", "") << "'\n";
        return 1;
    }
    const auto openings = ReadOpenings(openingFile);
    const auto games = NumberOf(find("games", "100"), 1, 1000000);
    const auto threads = NumberOf(find("threads", "1"), 1, 64);
    const auto size = NumberOf(find("size", "15"), 5, 99);
    std::vector<std::uint64_t> budgets;
    std::istringstream nodeList(find("nodes", "20000"));
    for (std::string word; std::getline(nodeList, word, ',');) {
        if (const auto nodes = NumberOf(word, 1, 1000000000)) {
            budgets.push_back(static_cast<std::uint64_t>(*nodes));
        } else {
            budgets.clear();
            break;
        }
    }
    if (openings.empty() || !games || !threads || !size || budgets.empty()) {
        std::cerr << "tune_evaluation: no openings, or a number out of range\n";
        return Usage();
    }
    std::vector<std::string> lines(static_cast<std::size_t>(*games));
    std::mutex progress;
    int done = 0;
    const auto worker = [&](long long first) {
        for (long long g = first; g < *games; g += *threads) {
            const std::size_t pair = static_cast<std::size_t>(g) / openings.size();
            SelfPlayGame game;
            game.size = static_cast<int>(*size);
            game.opening = openings[static_cast<std::size_t>(g) % openings.size()];
            game.firstNodes = budgets[pair % budgets.size()];
            game.secondNodes = budgets[(pair / budgets.size()) % budgets.size()];
            lines[static_cast<std::size_t>(g)] = FormatGameRecord(Play(game));
            const std::lock_guard lock(progress);
            if (++done % 50 == 0) {
                std::cerr << done << " games\n";
            }
        }
    };
    std::vector<std::thread> pool;
    for (long long t = 0; t < *threads; ++t) {
        pool.emplace_back(worker, t);
    }
    for (std::thread& thread : pool) {
        thread.join();
    }
    std::cout << "# master player self-play, " << *size << " x " << *size << ", nodes a move "
              << find("nodes", "20000") << "\n";
    for (const std::string& line : lines) {
        std::cout << line << '\n';
    }
    return 0;
}

// The games the match runner saved with -sgf, written as records; damaged games are told and
// left out.
int ImportGames(const std::map<std::string, std::string>& options) {
    const auto found = options.find("sgf");
    if (found == options.end()) {
        return Usage();
    }
    std::ifstream in(found->second);
    if (!in) {
        std::cerr << "tune_evaluation: cannot read the games '" << found->second << "'\n";
        return 1;
    }
    const RunnerGames games = ReadRunnerGames(in);
    for (const std::string& error : games.errors) {
        std::cerr << "tune_evaluation: " << found->second << ", " << error << '\n';
    }
    std::cerr << games.records.size() << " games taken, " << games.undecided
              << " not decided on the table, " << games.errors.size() << " damaged\n";
    std::cout << "# match runner games from " << found->second << "\n";
    for (const GameRecord& record : games.records) {
        std::cout << FormatGameRecord(record) << '\n';
    }
    return 0;
}

bool WriteHeader(const std::string& path, const master::EvaluationWeights& weights) {
    const auto row = [&](std::ostream& out, int first, int count) {
        out << "   ";
        for (int i = first; i < first + count; ++i) {
            out << ' ' << weights[static_cast<std::size_t>(i)] << ',';
        }
        out << '\n';
    };
    std::ofstream out(path);
    out << "#pragma once\n\n#include \"master_player/EvaluationFeatures.h\"\n\n"
           "namespace master {\n\n"
           "// The evaluation's weights, in the order of EvaluationFeatures.h, fitted to games by\n"
           "// bench/strength/tune_evaluation.\n"
           "inline constexpr EvaluationWeights kEvaluationWeights = {\n";
    for (int view = 0; view < 2; ++view) {
        const char* who = view == 0 ? "the mover's" : "the other side's";
        const int base = view * master::kSideFeatures;
        out << "    // " << who << " patterns: blocked two .. open four\n";
        row(out, base, master::kPatternFeatures);
        out << "    // " << who << " combinations: blocked two .. double four\n";
        row(out, base + master::kPatternFeatures, master::kCombinationFeatures);
    }
    out << "    // the constant\n    " << weights[master::kFeatureCount - 1]
        << "};\n\n} // namespace master\n";
    return static_cast<bool>(out);
}

int FitWeights(const std::map<std::string, std::string>& options) {
    const auto find = [&](const char* name, const char* fallback) {
        const auto found = options.find(name);
        return found != options.end() ? found->second : std::string(fallback);
    };
    const auto steps = NumberOf(find("steps", "2000"), 0, 1000000);
    const auto skip = NumberOf(find("skip", "3"), 0, 10000);
    const auto late = NumberOf(find("late", "0"), 0, 100);
    if (!steps || !skip || !late) {
        std::cerr << "tune_evaluation: a number out of range\n";
        return Usage();
    }
    std::vector<GameRecord> records;
    std::istringstream dataList(find("data", ""));
    for (std::string path; std::getline(dataList, path, ',');) {
        std::ifstream data(path);
        if (!data) {
            std::cerr << "tune_evaluation: cannot read the data '" << path << "'\n";
            return 1;
        }
        std::vector<std::string> errors;
        for (GameRecord& record : ReadGameRecords(data, errors)) {
            records.push_back(std::move(record));
        }
        for (const std::string& error : errors) {
            std::cerr << "tune_evaluation: " << path << ", " << error << '\n';
        }
    }
    if (records.empty()) {
        std::cerr << "tune_evaluation: no games in '" << find("data", "") << "'\n";
        return 1;
    }
    std::vector<LabelledPosition> training, held;
    for (std::size_t i = 0; i < records.size(); ++i) {
        for (const LabelledPosition& position :
             PositionsOf(records[i], static_cast<int>(*skip), static_cast<double>(*late))) {
            (i % 10 == 9 ? held : training).push_back(position);
        }
    }
    RealWeights start{};
    for (std::size_t i = 0; i < start.size(); ++i) {
        start[i] = master::kEvaluationWeights[i];
    }
    std::cout << records.size() << " games, " << training.size() << " positions to fit, "
              << held.size() << " held back\n";
    std::cout << "loss before: " << LossOf(training, start) << " (held back " << LossOf(held, start)
              << ")\n";
    const master::EvaluationWeights fitted =
        Rounded(Fit(training, start, static_cast<int>(*steps)));
    RealWeights rounded{};
    for (std::size_t i = 0; i < rounded.size(); ++i) {
        rounded[i] = fitted[i];
    }
    std::cout << "loss after:  " << LossOf(training, rounded) << " (held back "
              << LossOf(held, rounded) << ")\nweights:";
    for (const std::int32_t weight : fitted) {
        std::cout << ' ' << weight;
    }
    std::cout << '\n';
    if (const auto header = options.find("header"); header != options.end()) {
        if (!WriteHeader(header->second, fitted)) {
            std::cerr << "tune_evaluation: cannot write '" << header->second << "'\n";
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return Usage();
    }
    const std::string command = argv[1];
    const auto options = OptionsOf(argc, argv);
    if (!options) {
        return Usage();
    }
    if (command == "play") {
        return PlayGames(*options);
    }
    if (command == "fit") {
        return FitWeights(*options);
    }
    if (command == "import") {
        return ImportGames(*options);
    }
    return Usage();
}
