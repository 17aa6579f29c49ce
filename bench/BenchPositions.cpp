/*
 * Builds the stone lists the benchmarks start from and puts them on a table. RandomPosition places
 * stones on a scratch table as it goes, so that each new stone can be tested against those before
 * it. ManyFindsPosition needs no test, since its pattern is fixed. Both return plain lists, which
 * LoadPosition can replay onto the same table again and again.
 */
#include "BenchPositions.h"

#include <algorithm>
#include <random>

namespace {

// Whether a stone of `code` at (line, column) would stand in five or more in a row.
bool MakesFive(const TableWithPlayer& table, std::int32_t line, std::int32_t column,
               std::int32_t code) {
    constexpr std::int32_t kSteps[][2] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}};
    for (const auto& step : kSteps) {
        // The stone under test counts as one and its cell is never read, so it may still be empty.
        // Two equal stones on each side give 1 + 2 + 2 = 5.
        int run = 1;
        for (const int sign : {1, -1}) {
            std::int32_t l = line + sign * step[0];
            std::int32_t c = column + sign * step[1];
            // The walk has no bounds check: it ends because GetCell gives something other than the
            // code beyond the edge.
            while (table.GetCell(l, c) == code) {
                ++run;
                l += sign * step[0];
                c += sign * step[1];
            }
        }
        if (run >= 5) {
            return true;
        }
    }
    return false;
}

} // namespace

BenchPosition RandomPosition(std::int32_t lines, std::int32_t columns, int densityPercent,
                             unsigned seed) {
    TableWithPlayer table;
    table.SetLines(lines);
    table.SetColumns(columns);
    std::vector<std::pair<std::int32_t, std::int32_t>> cells;
    for (std::int32_t line = 0; line < lines; ++line) {
        for (std::int32_t column = 0; column < columns; ++column) {
            cells.emplace_back(line, column);
        }
    }
    std::mt19937 random(seed);
    std::shuffle(cells.begin(), cells.end(), random);
    // The division rounds down: 15 x 15 cells at 10 percent give 2250 / 100 = 22 stones. Skipped
    // cells can leave the list shorter.
    const std::size_t wanted = cells.size() * static_cast<std::size_t>(densityPercent) / 100;
    BenchPosition position{lines, columns, {}};
    std::int32_t code = 1;
    for (const auto& [line, column] : cells) {
        if (position.stones.size() == wanted) {
            break;
        }
        // If the code whose turn it is would make a five, the other is tried. After two failures
        // the code has flipped twice, so the cell stays empty and the turn is unchanged. A break
        // skips the loop's own flip, hence the one after push_back.
        for (int attempt = 0; attempt < 2; ++attempt, code = 3 - code) {
            if (!MakesFive(table, line, column, code)) {
                table.Place(line, column, code);
                position.stones.push_back({line, column, code});
                code = 3 - code;
                break;
            }
        }
    }
    return position;
}

BenchPosition ManyFindsPosition(std::int32_t lines, std::int32_t columns) {
    BenchPosition position{lines, columns, {}};
    for (std::int32_t line = 0; line < lines; line += 2) {
        for (std::int32_t column = 0; column < columns; column += 2) {
            position.stones.push_back({line, column, line % 4 == 0 ? 1 : 2});
        }
    }
    return position;
}

void LoadPosition(TableWithPlayer& table, const BenchPosition& position) {
    table.SetLines(position.lines);
    table.SetColumns(position.columns);
    table.ClearCells();
    for (const BenchStone& stone : position.stones) {
        table.Place(stone.line, stone.column, stone.code);
    }
}
