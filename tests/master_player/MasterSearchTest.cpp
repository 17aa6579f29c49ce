// The master player's search: forced wins found, threats stopped, every table size, and the
// budgets that end it.

#include "master_player/MasterSearch.h"

#include "BoardPicture.h"
#include "master_player/ThreatBoard.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using master::MasterBoard;
using master::MasterSearch;
using master::SearchBudget;

// The cells where `side` would make five.
std::vector<TableCell> FiveCells(const MasterBoard& board, int side) {
    master::ThreatBoard threats;
    threats.Load(board);
    std::vector<TableCell> cells;
    for (int line = 0; line < board.lines; ++line) {
        for (int column = 0; column < board.columns; ++column) {
            const auto cell = threats.IndexOf({line, column});
            for (int direction = 0; direction < 4 && threats.IsEmpty(cell); ++direction) {
                if (threats.Pattern(cell, direction, side) == master::LinePattern::kFive) {
                    cells.push_back({line, column});
                    break;
                }
            }
        }
    }
    return cells;
}

bool IsEmptyCell(const MasterBoard& board, std::optional<TableCell> move) {
    return move && move->line >= 0 && move->line < board.lines && move->column >= 0 &&
           move->column < board.columns &&
           board.cells[static_cast<std::size_t>(move->line * board.columns + move->column)] == 0;
}

// The attacker plays its search's moves; the defender blocks a five whenever one is
// threatened, and otherwise plays the last empty cell. The answer is whether the attacker
// made five within `moves` moves, every one of them a four or five.
bool WinsByFours(MasterBoard board, int attacker, int moves) {
    MasterSearch search(std::size_t{1} << 20);
    for (int i = 0; i < moves; ++i) {
        const std::vector<TableCell> before = FiveCells(board, attacker);
        const std::optional<TableCell> move = search.Think(board, attacker, Nodes(200000)).move;
        if (!IsEmptyCell(board, move)) {
            return false;
        }
        if (std::find(before.begin(), before.end(), move) != before.end()) {
            return true; // the five
        }
        CellOf(board, move->line, move->column) = static_cast<std::int8_t>(attacker);
        const std::vector<TableCell> threats = FiveCells(board, attacker);
        if (threats.empty()) {
            return false; // not a four: the defender would be free
        }
        CellOf(board, threats.front().line, threats.front().column) =
            static_cast<std::int8_t>(3 - attacker);
    }
    return false;
}

// Positions with a win by continuous fours for X, against the table's edges, on a line, a
// column and both diagonals; each also turned about the centre with the sides swapped, so
// that O wins it at the opposite edges.
const std::vector<std::vector<std::string>> kFourWins = {
    // A four on line 3 forces O to 3,2; then column 3 becomes an open four against the top edge.
    {"...............", "...X...........", "...X......O....", "....XXXO.......", "...........O...",
     "......O........"},
    // A four on the falling diagonal from the corner, then the rising one opens.
    {"...............", ".X.......O.....", "..X............", "...............", "..X.X..........",
     ".X...O.........", "...........O..."},
    // Three fours in a row along the left edge before the last one is double.
    {"X..............", "X.....O........", "X..............", ".O.............", ".XX.X.O........",
     "..O............", "..O.....O......"},
};

TEST(MasterSearch, FindsTheWinByFoursForEitherSideNearTheEdges) {
    for (std::size_t i = 0; i < kFourWins.size(); ++i) {
        for (const std::int32_t size : {15, 20}) {
            const MasterBoard board = BoardFromPicture(size, size, kFourWins[i]);
            EXPECT_EQ(MasterSearch(std::size_t{1} << 20).Think(board, 1, Nodes(100000)).foundBy,
                      master::FoundBy::kFours)
                << "position " << i << " size " << size;
            EXPECT_TRUE(WinsByFours(board, 1, 8)) << "position " << i << " size " << size;
            EXPECT_TRUE(WinsByFours(TurnedWithSidesSwapped(board), 2, 8))
                << "turned position " << i << " size " << size;
        }
    }
}

// The attacker's search against the defender's, each with a node budget; true when the
// attacker makes five within `moves` moves.
bool WinsAgainstTheSearch(MasterBoard board, int attacker, int moves) {
    MasterSearch search(std::size_t{1} << 20);
    for (int i = 0; i < moves; ++i) {
        for (const int side : {attacker, 3 - attacker}) {
            const std::vector<TableCell> fives = FiveCells(board, side);
            const std::optional<TableCell> move = search.Think(board, side, Nodes(100000)).move;
            if (!IsEmptyCell(board, move)) {
                return false;
            }
            if (std::find(fives.begin(), fives.end(), move) != fives.end()) {
                return side == attacker;
            }
            CellOf(board, move->line, move->column) = static_cast<std::int8_t>(side);
        }
    }
    return false;
}

TEST(MasterSearch, FindsTheWinByThreesAndPlaysItOutAgainstItsOwnDefence) {
    // X has no three yet: at 5,7 it makes two open threes at once, and O cannot stop both.
    const MasterBoard board =
        BoardFromPicture(15, 15,
                         {"...............", "...............", "...............",
                          "...............", "..........O....", ".....XX........",
                          ".......X...O...", ".......X.......", "...O..........."});
    MasterSearch search(std::size_t{1} << 20);
    const master::SearchReport report = search.Think(board, 1, Nodes(100000));
    EXPECT_EQ(report.move, (TableCell{5, 7}));
    EXPECT_GE(report.score, master::kWinThreshold);
    EXPECT_EQ(report.foundBy, master::FoundBy::kThreats);
    EXPECT_TRUE(WinsAgainstTheSearch(board, 1, 8));
    EXPECT_TRUE(WinsAgainstTheSearch(TurnedWithSidesSwapped(board), 2, 8));
}

TEST(MasterSearch, BlocksAFourAndAnOpenThree) {
    MasterSearch search(std::size_t{1} << 20);
    // O's four held by X at one end and open at the right edge: X, with an open three of its own,
    // must block first.
    const MasterBoard four = BoardFromPicture(
        15, 15, {"...............", ".........XOOOO.", "...XXX.........", "..............."});
    EXPECT_EQ(search.Think(four, 1, Nodes(50000)).move, (TableCell{1, 14}));
    EXPECT_EQ(search.Think(TurnedWithSidesSwapped(four), 2, Nodes(50000)).move, (TableCell{13, 0}));

    // O's open three on a diagonal, and X with nothing to match it: X plays one of its ends.
    const MasterBoard three =
        BoardFromPicture(15, 15,
                         {"...............", "...............", "...............",
                          "...............", ".....O.........", "......O....X...",
                          ".......O.......", "...X...........", "..........X...."});
    const std::optional<TableCell> block = search.Think(three, 1, Nodes(100000)).move;
    EXPECT_TRUE(block == (TableCell{3, 4}) || block == (TableCell{7, 8}))
        << block.value_or(TableCell{-1, -1}).line << ","
        << block.value_or(TableCell{-1, -1}).column;
}

// True when `side`'s searches for a win by fours and by threes find one, with budgets far
// beyond those the search gives its checks of the other side's threats.
bool HasForcedWin(const MasterBoard& board, int side) {
    SearchBudget budget = Nodes(100000);
    budget.maxDepth = 1;
    return MasterSearch(std::size_t{1} << 20).Think(board, side, budget).score >=
           master::kWinThreshold;
}

TEST(MasterSearch, OnlyPlaysAMoveThatTakesAwayTheOtherSidesWinByThrees) {
    // X to win by threes and fours; O's block of X's three on line 9 at 9,8 does not stop
    // it, nor do most of O's moves.
    const MasterBoard board = BoardFromPicture(
        15, 15,
        {"...............", "...............", "...............", ".......O.......",
         "......XX.......", "....XXOX.......", "....XOO........", "....OX.O.......",
         "..OXXXOO.......", "....OXXX.......", ".....O........."});
    ASSERT_TRUE(HasForcedWin(board, 1));
    for (const std::uint64_t nodes : {10000u, 20000u, 40000u}) {
        const std::optional<TableCell> move =
            MasterSearch(std::size_t{1} << 20).Think(board, 2, Nodes(nodes)).move;
        ASSERT_TRUE(IsEmptyCell(board, move)) << nodes;
        MasterBoard after = board;
        CellOf(after, move->line, move->column) = 2;
        EXPECT_FALSE(HasForcedWin(after, 1)) << nodes << ": " << move->line << "," << move->column;
    }
}

TEST(MasterSearch, PlaysOnEveryTableSizeAndOnTheOneFreeCell) {
    MasterSearch search(std::size_t{1} << 16);
    for (std::int32_t columns = 1; columns <= 99; columns += 7) {
        for (const std::int32_t lines : {1, 2, 5, 99}) {
            MasterBoard board = BoardFromPicture(columns, lines, {});
            const std::optional<TableCell> first = search.Think(board, 1, Nodes(2000)).move;
            ASSERT_TRUE(IsEmptyCell(board, first)) << columns << "x" << lines;
            CellOf(board, first->line, first->column) = 1;
            if (columns * lines > 1) {
                const std::optional<TableCell> second = search.Think(board, 2, Nodes(2000)).move;
                EXPECT_TRUE(IsEmptyCell(board, second)) << columns << "x" << lines;
            }
        }
    }
    // A full table but one cell, with X and O and cells of neither: that cell.
    for (const auto& [columns, lines] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{9, 9}}) {
        MasterBoard board = BoardFromPicture(columns, lines, {});
        for (std::size_t i = 0; i < board.cells.size(); ++i) {
            board.cells[i] = static_cast<std::int8_t>(1 + (i * 7 / 3) % 3);
        }
        board.cells.back() = 0;
        EXPECT_EQ(search.Think(board, 2, Nodes(1000)).move, (TableCell{lines - 1, columns - 1}));
    }
    // No empty cell: no move.
    const MasterBoard full = BoardFromPicture({"XO", "OX"});
    EXPECT_FALSE(search.Think(full, 1, Nodes(1000)).move.has_value());
}

// A middle game with no forced line, where no budget suffices for the whole search.
const MasterBoard kMiddleGame =
    BoardFromPicture(15, 15,
                     {"...............", "...............", "...............", "...............",
                      ".....O.X.......", "......XO.......", ".....XO.X......", "....O.X.O......",
                      "......O........", "..............."});

TEST(MasterSearch, TheSameNodeBudgetGivesTheSameMove) {
    MasterSearch first;
    MasterSearch second;
    const master::SearchReport a = first.Think(kMiddleGame, 1, Nodes(30000));
    // A search of another position in between leaves nothing behind that changes the move.
    second.Think(TurnedWithSidesSwapped(kMiddleGame), 2, Nodes(30000));
    const master::SearchReport b = second.Think(kMiddleGame, 1, Nodes(30000));
    EXPECT_EQ(a.move, b.move);
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.nodes, b.nodes);
    EXPECT_EQ(a.depth, b.depth);
    EXPECT_TRUE(IsEmptyCell(kMiddleGame, a.move));
}

TEST(MasterSearch, ANodeBudgetEndsTheSearchAtItsLimit) {
    MasterSearch search;
    for (const std::uint64_t nodes : {500u, 5000u, 40000u}) {
        const master::SearchReport report = search.Think(kMiddleGame, 2, Nodes(nodes));
        EXPECT_TRUE(report.stopped) << nodes;
        EXPECT_LE(report.nodes, nodes) << nodes;
        EXPECT_GE(report.nodes, nodes * 9 / 10) << nodes;
        EXPECT_TRUE(IsEmptyCell(kMiddleGame, report.move)) << nodes;
    }
}

// A clock that moves on one millisecond each time it is read: the search's time is then a
// count of its readings, the same on every machine.
struct SteppingClock {
    std::shared_ptr<std::atomic<int>> readings = std::make_shared<std::atomic<int>>(0);
    std::chrono::steady_clock::time_point operator()() const {
        return std::chrono::steady_clock::time_point(std::chrono::milliseconds(++*readings));
    }
};

TEST(MasterSearch, ATimeBudgetEndsTheSearchWhenItsClockRunsOut) {
    MasterSearch search;
    SteppingClock clock;
    search.SetClock(clock);
    SearchBudget budget;
    budget.time = std::chrono::milliseconds(40);
    budget.nodes = 400000; // only a search that never looks at its clock gets this far
    const master::SearchReport report = search.Think(kMiddleGame, 1, budget);
    EXPECT_TRUE(report.stopped);
    EXPECT_LE(*clock.readings, 42);
    EXPECT_LT(report.nodes, 40u * 256u + 256u);
    EXPECT_TRUE(IsEmptyCell(kMiddleGame, report.move));
}

TEST(MasterSearch, TheTimeLimitIsNeverPassedWhateverTheAim) {
    for (const int aim : {0, 3, 20, 40, 400}) {
        MasterSearch search;
        SteppingClock clock;
        search.SetClock(clock);
        SearchBudget budget;
        budget.time = std::chrono::milliseconds(40);
        budget.aim = std::chrono::milliseconds(aim);
        budget.nodes = 400000;
        const master::SearchReport report = search.Think(kMiddleGame, 1, budget);
        // The start, the readings every 256 nodes and one at each iteration's end.
        EXPECT_LE(*clock.readings, 42) << aim;
        EXPECT_TRUE(IsEmptyCell(kMiddleGame, report.move)) << aim;
    }
}

TEST(MasterSearch, ASettledMoveEndsNearItsAimFarWithinTheLimit) {
    MasterSearch search;
    SteppingClock clock;
    search.SetClock(clock);
    SearchBudget budget;
    budget.time = std::chrono::minutes(10);
    budget.aim = std::chrono::milliseconds(100);
    // Far more readings than 600: only a search that ignores its aim gets this far.
    budget.nodes = 400000;
    const master::SearchReport report = search.Think(kMiddleGame, 1, budget);
    EXPECT_FALSE(report.stopped);
    EXPECT_GE(report.depth, 2);
    // The aim stretched at most two and a half times, and the last iteration's overrun.
    EXPECT_LE(*clock.readings, 600);
    EXPECT_TRUE(IsEmptyCell(kMiddleGame, report.move));
}

TEST(MasterSearch, AForcedMoveIsAnsweredAtOnce) {
    // X's four, open at one end only: O has one move, and spends no time on it.
    const MasterBoard four =
        BoardFromPicture(15, 15,
                         {"...............", "...............", "...............",
                          "...............", "...............", "........O......",
                          "...............", "..OXXXX........", ".....O........."});
    MasterSearch search;
    SteppingClock clock;
    search.SetClock(clock);
    SearchBudget budget;
    budget.time = std::chrono::seconds(10);
    const master::SearchReport report = search.Think(four, 2, budget);
    EXPECT_EQ(report.move, (TableCell{7, 7}));
    EXPECT_LE(*clock.readings, 1);
    EXPECT_EQ(report.nodes, 0u);
}

TEST(MasterSearch, TheStopFlagRaisedByAnotherThreadEndsTheSearch) {
    MasterSearch search;
    SteppingClock clock;
    search.SetClock([clock] {
        clock();
        return std::chrono::steady_clock::time_point{};
    });
    SearchBudget budget;
    budget.time = std::chrono::hours(1);
    budget.nodes = 400000; // far more than the flag leaves it
    std::atomic<bool> stop = false;
    std::atomic<bool> thought = false;
    std::thread stopper([&] {
        while (*clock.readings < 3 && !thought) {
            std::this_thread::yield();
        }
        stop = true;
    });
    const master::SearchReport report = search.Think(kMiddleGame, 1, budget, &stop);
    thought = true;
    stopper.join();
    EXPECT_TRUE(report.stopped);
    EXPECT_LT(report.nodes, budget.nodes);
    EXPECT_TRUE(IsEmptyCell(kMiddleGame, report.move));

    // Raised before the search begins, the flag ends it at its first look.
    const master::SearchReport early = search.Think(kMiddleGame, 1, budget, &stop);
    EXPECT_TRUE(early.stopped);
    EXPECT_LE(early.nodes, 256u);
    EXPECT_TRUE(IsEmptyCell(kMiddleGame, early.move));
}

} // namespace

// The progress told after each depth: one report a depth, in order, the last as the answer;
// and the answer is the same with or without anyone told.
TEST(MasterSearch, TellsEachDepthItCompletesAndAnswersAsWithoutIt) {
    const MasterBoard board =
        BoardFromPicture(15, 15,
                         {"...............", "...............", "...............",
                          "...............", "......X........", ".......O.......",
                          "......XO.......", "...............", "..............."});
    SearchBudget budget = Nodes(0);
    budget.maxDepth = 4;
    const master::SearchReport alone = MasterSearch(std::size_t{1} << 20).Think(board, 1, budget);
    MasterSearch search(std::size_t{1} << 20);
    std::vector<master::SearchReport> told;
    search.SetProgress([&told](const master::SearchReport& report) { told.push_back(report); });
    const master::SearchReport answer = search.Think(board, 1, budget);
    ASSERT_EQ(told.size(), 4u);
    for (std::size_t i = 0; i < told.size(); ++i) {
        EXPECT_EQ(told[i].depth, static_cast<int>(i) + 1);
        EXPECT_TRUE(told[i].move);
        EXPECT_EQ(told[i].foundBy, master::FoundBy::kAlphaBeta);
        // The expected line starts with the move, on free cells, no longer than the depth.
        ASSERT_FALSE(told[i].line.empty());
        EXPECT_EQ(told[i].line.front(), told[i].move);
        EXPECT_LE(told[i].line.size(), i + 1);
        for (const TableCell cell : told[i].line) {
            EXPECT_EQ(board.cells[static_cast<std::size_t>(cell.line * 15 + cell.column)], 0);
        }
    }
    EXPECT_GE(told.back().line.size(), 2u);
    EXPECT_TRUE(answer.line.empty());
    EXPECT_EQ(told.back().move, answer.move);
    EXPECT_EQ(told.back().score, answer.score);
    EXPECT_EQ(answer.move, alone.move);
    EXPECT_EQ(answer.score, alone.score);
    EXPECT_EQ(answer.nodes, alone.nodes);
}
