// The threat board's line patterns, sums and key, kept stone by stone, against a plain recount
// of the same cells.

#include "master_player/ThreatBoard.h"

#include "BoardPicture.h"

#include <gtest/gtest.h>
#include <map>
#include <random>

namespace {

using master::LinePattern;
using master::MasterBoard;
using master::ThreatBoard;

// Two independent checks guard the incremental board. The first ranks every empty cell again from
// the raw cells, by a slow recursion over nine-cell lines, and compares patterns and sums after
// Load and after a run of Place calls. The second compares the whole visible state after TakeBack
// with that of a board loaded afresh. Both keep a plain MasterBoard in step with the ThreatBoard,
// and fixed seeds make a failure repeat. The order of these steps must be that of ThreatBoard's
// direction index, since patterns are compared direction by direction.
constexpr int kSteps[4][2] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}}; // (line, column)

// Nine cells of a line from one side: 0 empty, 1 its stone, 2 blocked; cell 4 the centre.
using Line = std::vector<int>;

// The centre is counted as a stone without being read, so the caller must have put one there.
// Stones on cells 1, 2, 3 and 5 give 1 + 3 + 1 = 5. Longer runs count as well, and a run that a
// gap parts from the centre does not.
bool FiveThroughCentre(const Line& line) {
    int run = 1;
    for (int i = 3; i >= 0 && line[static_cast<std::size_t>(i)] == 1; --i) {
        ++run;
    }
    for (int i = 5; i < 9 && line[static_cast<std::size_t>(i)] == 1; ++i) {
        ++run;
    }
    return run >= 5;
}

// The rank by its definition: five; a four has one cell (two or more: open) that makes five;
// a three a cell that makes a four, a two a cell that makes a three, open or blocked alike.
int Rank(Line line, std::map<Line, int>& known) {
    // The rank depends on the nine cells alone, so one map serves all boards, sides and
    // directions. Without it the recursion would rank the same line again for each order in which
    // its stones can be added.
    if (const auto found = known.find(line); found != known.end()) {
        return found->second;
    }
    const Line key = line;
    int rank = 0;
    if (FiveThroughCentre(line)) {
        rank = 7;
    } else {
        int fives = 0;
        int best = 0;
        // Each trial adds one stone and takes it off again, so the recursion ends at the latest
        // when no cell is empty, and every trial starts from the same line.
        for (std::size_t i = 0; i < 9; ++i) {
            if (line[i] == 0) {
                line[i] = 1;
                if (FiveThroughCentre(line)) {
                    ++fives;
                } else {
                    best = std::max(best, Rank(line, known));
                }
                line[i] = 0;
            }
        }
        if (fives > 0) {
            // Stones on 3 to 6 with 2 and 7 empty have two cells that make five: 6. With 2 blocked
            // only 7 is left: 5. The two cells need not be the ends: stones on 1, 3, 4, 5 and 7
            // make five at 2 and at 6, so they rank 6 too.
            rank = fives >= 2 ? 6 : 5;
        } else if (best >= 3) {
            rank = best - 2; // open four -> open three (4), blocked four -> blocked three (3), ...
        }
    }
    known[key] = rank;
    return rank;
}

LinePattern Recounted(const MasterBoard& board, int line, int column, int direction, int side,
                      std::map<Line, int>& known) {
    // Cells start as blocked, so those beyond the board's edge stay so and need no case of their
    // own.
    Line cells(9, 2);
    for (int k = -4; k <= 4; ++k) {
        const int l = line + k * kSteps[direction][0];
        const int c = column + k * kSteps[direction][1];
        if (l >= 0 && l < board.lines && c >= 0 && c < board.columns) {
            const int code = board.cells[static_cast<std::size_t>(l * board.columns + c)];
            // Any code but the side's own blocks, the 3 that belongs to neither side included.
            cells[static_cast<std::size_t>(k + 4)] = code == 0 ? 0 : (code == side ? 1 : 2);
        }
    }
    // The pattern is the one the side would have after playing here, so the cell must be empty;
    // ExpectRecountOf skips the others. The cast needs the ranks 0 to 7 to be the numeric values
    // of LinePattern.
    cells[4] = 1;
    return static_cast<LinePattern>(Rank(cells, known));
}

MasterBoard RandomBoard(std::mt19937& random, int columns, int lines, int stones) {
    MasterBoard board = BoardFromPicture(columns, lines, {});
    std::uniform_int_distribution<int> line(0, lines - 1), column(0, columns - 1), code(1, 12);
    for (int i = 0; i < stones; ++i) {
        const int c = code(random);
        // Of twelve draws six give side 1, five side 2 and one the code 3 that blocks both. A cell
        // may be drawn twice, the later code replacing the earlier, so the board can hold fewer
        // than the stones asked for.
        CellOf(board, line(random), column(random)) =
            static_cast<std::int8_t>(c <= 6 ? 1 : (c <= 11 ? 2 : 3));
    }
    return board;
}

// Every empty cell's patterns, the counts of patterns and of combinations they make, the
// first cell where each side makes five, and the near cells, against a recount from the cells.
void ExpectRecountOf(const ThreatBoard& threats, const MasterBoard& board,
                     std::map<Line, int>& known) {
    int counts[2][master::kLinePatternCount] = {};
    int combinations[2][master::kCombinationCount] = {};
    // The value expected of FirstFiveCell when a side has no cell that makes five.
    ThreatBoard::CellIndex firstFive[2] = {-1, -1};
    for (int line = 0; line < board.lines; ++line) {
        for (int column = 0; column < board.columns; ++column) {
            const auto cell = threats.IndexOf({line, column});
            const int code = board.cells[static_cast<std::size_t>(line * board.columns + column)];
            // A failed ASSERT leaves only this function, so the caller goes on with its next
            // position.
            ASSERT_EQ(threats.IsEmpty(cell), code == 0) << line << "," << column;
            if (code != 0) {
                continue;
            }
            // Near means within the five by five square around the cell, corners included. Code 3
            // does not count as a stone here, though it does block lines.
            bool near = false;
            for (int dl = -2; dl <= 2; ++dl) {
                for (int dc = -2; dc <= 2; ++dc) {
                    const int l = line + dl, c = column + dc;
                    near = near ||
                           (l >= 0 && l < board.lines && c >= 0 && c < board.columns &&
                            (board.cells[static_cast<std::size_t>(l * board.columns + c)] == 1 ||
                             board.cells[static_cast<std::size_t>(l * board.columns + c)] == 2));
                }
            }
            EXPECT_EQ(threats.IsNearStone(cell), near) << line << "," << column;
            for (int side = 1; side <= 2; ++side) {
                LinePattern four[4];
                for (int direction = 0; direction < 4; ++direction) {
                    four[direction] = Recounted(board, line, column, direction, side, known);
                    ASSERT_EQ(threats.Pattern(cell, direction, side), four[direction])
                        << "cell " << line << "," << column << " direction " << direction
                        << " side " << side;
                    // Each empty cell adds four patterns and one combination for each side;
                    // occupied cells add nothing, so a stone placed must take its cell's share out
                    // of the sums.
                    ++counts[side - 1][static_cast<int>(four[direction])];
                }
                const master::Combination combination = master::CombinationOf(
                    master::CombinationKey(four[0], four[1], four[2], four[3]));
                ++combinations[side - 1][static_cast<int>(combination)];
                // The scan runs line by line and then by column, so the first cell met is the one
                // FirstFiveCell must name.
                if (combination == master::Combination::kFive && firstFive[side - 1] < 0) {
                    firstFive[side - 1] = cell;
                }
            }
        }
    }
    for (int side = 1; side <= 2; ++side) {
        EXPECT_EQ(threats.FirstFiveCell(side), firstFive[side - 1]) << "side " << side;
        for (int p = 0; p < master::kLinePatternCount; ++p) {
            EXPECT_EQ(threats.Count(side, static_cast<LinePattern>(p)), counts[side - 1][p])
                << "side " << side << " pattern " << p;
        }
        for (int c = 0; c < master::kCombinationCount; ++c) {
            EXPECT_EQ(threats.CombinationCount(side, static_cast<master::Combination>(c)),
                      combinations[side - 1][c])
                << "side " << side << " combination " << c;
        }
    }
}

TEST(ThreatBoard, PatternsOfLoadedAndPlayedPositionsMatchARecount) {
    std::mt19937 random(17);
    std::map<Line, int> known;
    for (int round = 0; round < 12; ++round) {
        // Sizes run from 5 to 11 columns and 5 to 12 lines, mostly unequal, so that a swap of line
        // and column shows. Round 1 has 6 columns, 8 lines and 48 / 4 = 12 stones drawn.
        const int columns = 5 + round % 7;
        const int lines = 5 + (round * 3) % 8;
        MasterBoard board = RandomBoard(random, columns, lines, columns * lines / 4);
        ThreatBoard threats;
        threats.Load(board);
        ExpectRecountOf(threats, board, known);
        // Stones placed one by one on the loaded position keep the same state.
        std::uniform_int_distribution<int> line(0, lines - 1), column(0, columns - 1);
        // Twelve attempts, not twelve stones: an occupied cell is passed over and the side keeps
        // its turn.
        for (int move = 0, side = 1; move < 12; ++move) {
            const int l = line(random), c = column(random);
            if (CellOf(board, l, c) == 0) {
                threats.Place(threats.IndexOf({l, c}), side);
                CellOf(board, l, c) = static_cast<std::int8_t>(side);
                side = 3 - side;
            }
        }
        ExpectRecountOf(threats, board, known);
    }
}

// Every key, pattern, count and the Zobrist key of a board, to compare two boards exactly.
struct Snapshot {
    // One flat list without labels: two snapshots compare only because SnapshotOf pushes the
    // values in a fixed order.
    std::vector<int> cells;
    std::uint64_t key;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot SnapshotOf(const ThreatBoard& threats) {
    Snapshot snapshot{{}, threats.Key()};
    for (int line = 0; line < threats.Lines(); ++line) {
        for (int column = 0; column < threats.Columns(); ++column) {
            const auto cell = threats.IndexOf({line, column});
            // Occupied cells are read as well, unlike in ExpectRecountOf, so what the board keeps
            // for them must also match a fresh load.
            snapshot.cells.push_back(threats.At(cell));
            snapshot.cells.push_back(threats.IsNearStone(cell));
            for (int direction = 0; direction < 4; ++direction) {
                snapshot.cells.push_back(threats.KeyOf(cell, direction));
                snapshot.cells.push_back(static_cast<int>(threats.Pattern(cell, direction, 1)));
                snapshot.cells.push_back(static_cast<int>(threats.Pattern(cell, direction, 2)));
            }
        }
    }
    for (int side = 1; side <= 2; ++side) {
        snapshot.cells.push_back(threats.FirstFiveCell(side));
        for (int p = 0; p < master::kLinePatternCount; ++p) {
            snapshot.cells.push_back(threats.Count(side, static_cast<LinePattern>(p)));
        }
        for (int c = 0; c < master::kCombinationCount; ++c) {
            snapshot.cells.push_back(
                threats.CombinationCount(side, static_cast<master::Combination>(c)));
        }
    }
    snapshot.cells.push_back(threats.EmptyCount());
    return snapshot;
}

TEST(ThreatBoard, TakingStonesBackRestoresPatternsAndKeyExactly) {
    std::mt19937 random(5);
    for (const auto& [columns, lines] : {std::pair{15, 15}, std::pair{9, 20}, std::pair{6, 5}}) {
        MasterBoard board = RandomBoard(random, columns, lines, columns * lines / 6);
        ThreatBoard threats;
        threats.Load(board);
        const Snapshot loaded = SnapshotOf(threats);
        // Place a run of stones, take part of it back, place again, then take all back;
        // after each take-back the board must be exactly the freshly loaded position.
        std::vector<std::pair<int, int>> placed;
        std::uniform_int_distribution<int> line(0, lines - 1), column(0, columns - 1);
        for (int round = 0; round < 40; ++round) {
            const int l = line(random), c = column(random);
            if (CellOf(board, l, c) != 0) {
                continue;
            }
            // The side follows from the number of stones standing, so after a take-back the same
            // side places again.
            const int side = 1 + static_cast<int>(placed.size() % 2);
            threats.Place(threats.IndexOf({l, c}), side);
            CellOf(board, l, c) = static_cast<std::int8_t>(side);
            placed.emplace_back(l, c);
            if (round % 3 == 2) {
                threats.TakeBack();
                // The plain board must lose the stone too, before the fresh board is loaded from
                // it.
                CellOf(board, placed.back().first, placed.back().second) = 0;
                placed.pop_back();
                ThreatBoard fresh;
                fresh.Load(board);
                ASSERT_EQ(SnapshotOf(threats), SnapshotOf(fresh)) << "round " << round;
            }
        }
        // The stones come off last placed first, one TakeBack for each still standing. The plain
        // board is left as it is, since the comparison is with the snapshot taken at the start.
        while (!placed.empty()) {
            threats.TakeBack();
            placed.pop_back();
        }
        EXPECT_EQ(SnapshotOf(threats), loaded);
    }
}

} // namespace
