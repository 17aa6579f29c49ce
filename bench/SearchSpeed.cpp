// search_speed: the nodes a second of Master's search on one position, for a fixed time, so
// that it can be set beside another engine's own figure on the same position.
//
//   search_speed SIZE MILLISECONDS < position
//
// The position is given as a Gomocup BOARD block's lines, x,y,f: f 1 for the stones of the
// side to move, 2 for the other side's; other lines (BOARD, DONE) are passed over.

#include "master_player/MasterSearch.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::optional<int> Number(std::string_view text) {
    int value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (fault != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// "x,y,f" as three numbers, none when the line is anything else.
std::optional<std::array<int, 3>> Stone(std::string_view line) {
    std::array<int, 3> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t comma = i + 1 < fields.size() ? line.find(',') : line.size();
        if (comma == std::string_view::npos) {
            return std::nullopt;
        }
        const std::optional<int> value = Number(line.substr(0, comma));
        if (!value) {
            return std::nullopt;
        }
        fields[i] = *value;
        line.remove_prefix(std::min(line.size(), comma + 1));
    }
    return fields;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<int> size = argc == 3 ? Number(argv[1]) : std::nullopt;
    const std::optional<int> milliseconds = argc == 3 ? Number(argv[2]) : std::nullopt;
    if (!size || *size < 5 || *size > 99 || !milliseconds || *milliseconds <= 0) {
        std::fprintf(stderr, "usage: search_speed SIZE MILLISECONDS < position\n");
        return 2;
    }
    master::MasterBoard board;
    board.columns = *size;
    board.lines = *size;
    board.cells.assign(static_cast<std::size_t>(*size * *size), 0);
    for (std::string line; std::getline(std::cin, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const auto stone = Stone(line);
        if (!stone) {
            continue;
        }
        const auto [x, y, owner] = *stone;
        if (x < 0 || x >= *size || y < 0 || y >= *size || (owner != 1 && owner != 2)) {
            std::fprintf(stderr, "search_speed: %s is not a stone of the table\n", line.c_str());
            return 2;
        }
        board.cells[static_cast<std::size_t>(y * *size + x)] = static_cast<std::int8_t>(owner);
    }
    master::MasterSearch search;
    search.SetTableBytes(master::MasterSearch::kDefaultTableBytes);
    master::SearchBudget budget;
    budget.time = std::chrono::milliseconds(*milliseconds);
    const auto start = std::chrono::steady_clock::now();
    const master::SearchReport report = search.Think(board, 1, budget);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("nodes %llu time %.0f ms depth %d speed %.0f nodes/s\n",
                static_cast<unsigned long long>(report.nodes), seconds * 1000, report.depth,
                seconds > 0 ? static_cast<double>(report.nodes) / seconds : 0.0);
    return 0;
}
