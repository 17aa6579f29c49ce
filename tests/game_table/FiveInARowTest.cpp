/*
 * Checks the five-in-a-row search by laying runs of stones on a table and reading back the answer,
 * the fiveFound flag and the recorded segment. The listed cases fix which five is recorded when
 * several exist: the direction counts first, then the start line. Further tests follow the flag
 * and the segment across successive searches, since the search functions differ in what they
 * clear. The last test compares the search with a plainly written one over random tables, so a
 * change to the scan order must be made in both.
 */
#include "tests/support/TableWithPlayer.h"

#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <set>
#include <tuple>
#include <vector>

namespace {

// A straight run of `length` stones from (line, column), each one step further on. A lineStep of
// -1 with a columnStep of 1 climbs to the right: {8, 2, -1, 1, 5, 1} covers (8,2), (7,3), (6,4),
// (5,5) and (4,6).
struct StoneRun {
    std::int32_t line;
    std::int32_t column;
    std::int32_t lineStep;
    std::int32_t columnStep;
    std::int32_t length;
    std::int32_t symbol;
};

// Each stone must be accepted, so a run that leaves the table or crosses an occupied cell fails
// the test. A failed ASSERT returns from this helper only; the calling test carries on.
void PlaceRun(TableWithPlayer& table, const StoneRun& run) {
    for (std::int32_t k = 0; k < run.length; ++k) {
        ASSERT_EQ(
            table.Place(run.line + k * run.lineStep, run.column + k * run.columnStep, run.symbol),
            1);
    }
}

// One search on a table of the given size. `segment` is compared only when `found` is 1, which is
// why the cases without a five leave it as {}.
struct FindCase {
    const char* name;
    std::int32_t lines;
    std::int32_t columns;
    std::vector<StoneRun> runs;
    std::int32_t searched;
    int found;
    WinSegment segment; // firstLine, firstColumn, lastLine, lastColumn, symbol
};

class FindFiveCases : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindFiveCases, RecordsTheFirstFiveInScanOrder) {
    const FindCase& c = GetParam();
    TableWithPlayer table;
    // The size comes before the stones because Place refuses cells out of play; the 99 x 99 cases
    // would otherwise lose their stones.
    table.SetLines(c.lines);
    table.SetColumns(c.columns);
    for (const StoneRun& run : c.runs) {
        PlaceRun(table, run);
    }
    EXPECT_EQ(table.HasFive(c.searched), c.found);
    EXPECT_EQ(table.GetFiveFound(), c.found);
    // On a table where no search has succeeded yet, a failed one must not create a segment.
    // Returning here also keeps the checks below from following a null pointer.
    if (c.found == 0) {
        EXPECT_EQ(table.GetWinSegment(), nullptr);
        return;
    }
    const WinSegment* s = table.GetWinSegment();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->firstLine, c.segment.firstLine);
    EXPECT_EQ(s->firstColumn, c.segment.firstColumn);
    EXPECT_EQ(s->lastLine, c.segment.lastLine);
    EXPECT_EQ(s->lastColumn, c.segment.lastColumn);
    EXPECT_EQ(s->symbol, c.segment.symbol);
}

const FindCase kFindCases[] = {
    {"FourIsNotFive", 24, 39, {{5, 5, 0, 1, 4, 1}}, 1, 0, {}},
    {"HorizontalAtRightEdge", 24, 39, {{3, 34, 0, 1, 5, 1}}, 1, 1, {3, 34, 3, 38, 1}},
    {"SixHorizontalGivesLeftmostFive", 24, 39, {{2, 3, 0, 1, 6, 1}}, 1, 1, {2, 3, 2, 7, 1}},
    {"VerticalAtBottomEdge", 24, 39, {{19, 0, 1, 0, 5, 2}}, 2, 1, {19, 0, 23, 0, 2}},
    {"SixVerticalGivesTopmostFive", 24, 39, {{4, 7, 1, 0, 6, 2}}, 2, 1, {4, 7, 8, 7, 2}},
    {"FallingDiagonal", 24, 39, {{10, 30, 1, 1, 5, 1}}, 1, 1, {10, 30, 14, 34, 1}},
    {"SixFallingGivesTopmostFive", 24, 39, {{0, 0, 1, 1, 6, 1}}, 1, 1, {0, 0, 4, 4, 1}},
    {"RisingDiagonalRecordsLowerLeftFirst", 24, 39, {{8, 2, -1, 1, 5, 1}}, 1, 1, {8, 2, 4, 6, 1}},
    {"SixRisingGivesTopmostFive", 24, 39, {{9, 0, -1, 1, 6, 2}}, 2, 1, {8, 1, 4, 5, 2}},
    {"HorizontalBeatsVertical",
     24,
     39,
     {{10, 10, 1, 0, 5, 1}, {20, 20, 0, 1, 5, 1}},
     1,
     1,
     {20, 20, 20, 24, 1}},
    {"VerticalBeatsFalling",
     24,
     39,
     {{0, 0, 1, 1, 5, 1}, {15, 30, 1, 0, 5, 1}},
     1,
     1,
     {15, 30, 19, 30, 1}},
    {"FallingBeatsRising",
     24,
     39,
     {{4, 0, -1, 1, 5, 1}, {19, 20, 1, 1, 5, 1}},
     1,
     1,
     {19, 20, 23, 24, 1}},
    {"SmallerStartLineWinsWithinADirection",
     24,
     39,
     {{7, 0, 0, 1, 5, 2}, {6, 30, 0, 1, 5, 2}},
     2,
     1,
     {6, 30, 6, 34, 2}},
    {"FourLinesFindHorizontal", 4, 39, {{3, 0, 0, 1, 5, 1}}, 1, 1, {3, 0, 3, 4, 1}},
    {"FourLinesHaveNoVertical", 4, 39, {{0, 0, 1, 0, 4, 1}}, 1, 0, {}},
    {"FourColumnsFindVertical", 24, 4, {{0, 3, 1, 0, 5, 1}}, 1, 1, {0, 3, 4, 3, 1}},
    {"OtherSymbolIsNotFound", 24, 39, {{0, 0, 0, 1, 5, 2}}, 1, 0, {}},
    {"LargestTableBottomRight",
     99,
     99,
     {{98, 90, 0, 1, 5, 1}, {94, 98, 1, 0, 5, 2}},
     2,
     1,
     {94, 98, 98, 98, 2}},
    {"LargestTableRisingCorner", 99, 99, {{98, 0, -1, 1, 5, 1}}, 1, 1, {98, 0, 94, 4, 1}},
};

// The lambda turns each case's name into the test's name, so names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(TableWithPlayer, FindFiveCases, ::testing::ValuesIn(kFindCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Tables are filled entirely with one symbol, so a five exists exactly when one dimension reaches
// 5: a 5 x 1 table has a vertical five, while 4 x 4 has none even on its diagonal.
TEST(FindFive, TinyTablesNeverReadOutside) {
    for (std::int32_t lines = 1; lines <= 6; ++lines) {
        for (std::int32_t columns = 1; columns <= 6; ++columns) {
            TableWithPlayer table;
            table.SetLines(lines);
            table.SetColumns(columns);
            for (std::int32_t i = 0; i < lines; ++i) {
                for (std::int32_t j = 0; j < columns; ++j) {
                    table.Place(i, j, 1);
                }
            }
            const int expected = (lines >= 5 || columns >= 5) ? 1 : 0;
            EXPECT_EQ(table.HasFive(1), expected) << lines << " x " << columns;
        }
    }
}

// The run covers columns 30 to 34. With 33 columns only 30, 31 and 32 are in play, three stones;
// the others stay stored and count again once the table is widened.
TEST(FindFive, AFivePartlyOutOfPlayIsFoundAgainWhenTheColumnsGrow) {
    TableWithPlayer table;
    PlaceRun(table, {0, 30, 0, 1, 5, 1});
    table.SetColumns(33);
    EXPECT_EQ(table.HasFive(1), 0);
    table.SetColumns(39);
    EXPECT_EQ(table.HasFive(1), 1);
}

// FindFive raises fiveFound but does not lower it: the failed search for symbol 2 returns 0 while
// the flag still reads 1 from symbol 1. Its return value, not the flag, tells how this call went.
TEST(FindFive, NeverClearsFiveFoundAndReusesTheSegment) {
    TableWithPlayer table;
    PlaceRun(table, {0, 0, 0, 1, 5, 1});
    ASSERT_EQ(table.FindFive(1), 1);
    const WinSegment* first = table.GetWinSegment();
    EXPECT_EQ(table.FindFive(2), 0);
    EXPECT_EQ(table.GetFiveFound(), 1);
    EXPECT_EQ(table.GetWinSegment(), first);
    PlaceRun(table, {5, 0, 0, 1, 5, 2});
    EXPECT_EQ(table.FindFive(2), 1);
    EXPECT_EQ(table.GetWinSegment(), first); // overwritten in place
    EXPECT_EQ(first->symbol, 2);
    EXPECT_EQ(first->firstLine, 5);
}

// Unlike FindFive, HasFive sets fiveFound back to 0 when it fails, but it leaves the segment of
// the earlier success. A segment that is not null therefore does not prove that the latest search
// found anything.
TEST(HasFive, LeavesAnEarlierSegmentInPlaceWhenNothingIsFound) {
    TableWithPlayer table;
    PlaceRun(table, {3, 3, 1, 0, 5, 2});
    ASSERT_EQ(table.HasFive(2), 1);
    EXPECT_EQ(table.HasFive(1), 0);
    EXPECT_EQ(table.GetFiveFound(), 0);
    ASSERT_NE(table.GetWinSegment(), nullptr);
    EXPECT_EQ(table.GetWinSegment()->symbol, 2);
    EXPECT_EQ(table.GetWinSegment()->firstLine, 3);
}

TEST(FindAnyFive, PrefersSymbol2AndReleasesTheOldSegment) {
    TableWithPlayer table;
    table.SetSymbolsByPlayer1(2); // symbol1 = O, symbol2 = X
    PlaceRun(table, {0, 0, 0, 1, 5, 2});
    PlaceRun(table, {10, 0, 0, 1, 5, 1});
    table.FindAnyFive();
    EXPECT_EQ(table.GetFiveFound(), 1);
    ASSERT_NE(table.GetWinSegment(), nullptr);
    EXPECT_EQ(table.GetWinSegment()->symbol, 1);
    EXPECT_EQ(table.GetWinSegment()->firstLine, 10);

    // With the default symbols, symbol2 is 2 and has no five, so the search falls back to symbol1.
    // After Reset neither has one, and the segment becomes null, where HasFive would have kept it.
    TableWithPlayer other;
    PlaceRun(other, {0, 0, 0, 1, 5, 1});
    other.FindAnyFive();
    ASSERT_NE(other.GetWinSegment(), nullptr);
    EXPECT_EQ(other.GetWinSegment()->symbol, 1);
    other.Reset();
    other.FindAnyFive();
    EXPECT_EQ(other.GetFiveFound(), 0);
    EXPECT_EQ(other.GetWinSegment(), nullptr);
}

// The two switches set up the table; `over` and `fiveFound` are the expected results, kept apart
// because a full table ends the game without a five.
struct OverCase {
    const char* name;
    bool fill; // fill every in-play cell, alternating symbols without a five
    bool five; // put a five of X on the table
    int over;
    int fiveFound;
};

class GameOverCases : public ::testing::TestWithParam<OverCase> {};

TEST_P(GameOverCases, FullTableOrFive) {
    const OverCase& c = GetParam();
    TableWithPlayer table;
    table.SetLines(6);
    table.SetColumns(6);
    if (c.fill) {
        // Pairs of columns alternate from line to line: no five in any direction.
        for (std::int32_t i = 0; i < 6; ++i) {
            for (std::int32_t j = 0; j < 6; ++j) {
                table.Place(i, j, ((j / 2 + i) % 2) + 1);
            }
        }
    }
    if (c.five) {
        // Widening to 11 columns brings columns 6 to 10 into play, just enough for the five, clear
        // of any cells filled above.
        table.SetColumns(11);
        PlaceRun(table, {0, 6, 0, 1, 5, 1});
    }
    EXPECT_EQ(table.IsGameOver(), c.over);
    EXPECT_EQ(table.GetFiveFound(), c.fiveFound);
    EXPECT_EQ(table.GetWinSegment() != nullptr, c.fiveFound == 1);
}

const OverCase kOverCases[] = {
    {"EmptyTable", false, false, 0, 0},
    {"FullWithoutFive", true, false, 1, 0},
    {"EmptyCellsAndAFive", false, true, 1, 1},
};

INSTANTIATE_TEST_SUITE_P(TableWithPlayer, GameOverCases, ::testing::ValuesIn(kOverCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// The search written the plain way: every start cell of every pass in order, five reads each.
std::optional<WinSegment> PlainFindFive(const TableWithPlayer& table, std::int32_t symbol) {
    // Line step and column step of the horizontal, vertical, falling and rising passes. Their
    // order decides which five is returned, so it has to match that of the search under test.
    const std::int32_t steps[4][2] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}};
    for (const auto& step : steps) {
        for (std::int32_t i = 0; i < table.GetLines(); ++i) {
            for (std::int32_t j = 0; j < table.GetColumns(); ++j) {
                bool five = true;
                for (std::int32_t k = 0; k < 5 && five; ++k) {
                    // No bounds check is needed: GetCell answers -1 outside the play area, which
                    // never equals the symbols 1 and 2 searched for here.
                    five = table.GetCell(i + k * step[0], j + k * step[1]) == symbol;
                }
                if (five) {
                    return WinSegment{i, j, i + 4 * step[0], j + 4 * step[1], symbol};
                }
            }
        }
    }
    return std::nullopt;
}

// Both the answer and the exact segment must match, so finding a different five on the same table
// also fails.
TEST(FindFive, AgreesWithThePlainSearchOnRandomTables) {
    std::mt19937 random(20261222);
    std::set<std::pair<std::int32_t, std::int32_t>> directionsFound;
    // The chance of the searched symbol climbs from 0.05 in round 0 to 0.743 in round 99 and then
    // starts over, giving sparse and crowded tables alike.
    for (int round = 0; round < 3000; ++round) {
        const auto lines = static_cast<std::int32_t>(1 + random() % 99);
        const auto columns = static_cast<std::int32_t>(1 + random() % 99);
        const auto symbol = static_cast<std::int32_t>(1 + random() % 2);
        // The whole array is filled, cells beyond the table included; the symbol's share of
        // the cells varies from round to round, so that fives turn up in every pass.
        std::bernoulli_distribution isSymbol(0.05 + 0.7 * (round % 100) / 100.0);
        TableWithPlayer table;
        table.SetLines(GameTable::kMaxDimension);
        table.SetColumns(GameTable::kMaxDimension);
        for (std::int32_t i = 0; i < GameTable::kMaxDimension; ++i) {
            for (std::int32_t j = 0; j < GameTable::kMaxDimension; ++j) {
                // The remaining cells get 0 or the opposite symbol: for symbol 1 that is 0 or 2.
                // Placing 0 leaves the cell empty.
                const auto other = static_cast<std::int32_t>(random() % 2) * (3 - symbol);
                table.Place(i, j, isSymbol(random) ? symbol : other);
            }
        }
        // Shrinking only after the filling leaves stones just past the edges, so a search that ran
        // over an edge could report a five that is not in play.
        table.SetLines(lines);
        table.SetColumns(columns);

        const std::optional<WinSegment> expected = PlainFindFive(table, symbol);
        ASSERT_EQ(table.HasFive(symbol), expected ? 1 : 0) << lines << " x " << columns;
        if (!expected) {
            continue;
        }
        const WinSegment* found = table.GetWinSegment();
        ASSERT_NE(found, nullptr);
        ASSERT_EQ(std::tie(found->firstLine, found->firstColumn, found->lastLine, found->lastColumn,
                           found->symbol),
                  std::tie(expected->firstLine, expected->firstColumn, expected->lastLine,
                           expected->lastColumn, expected->symbol))
            << lines << " x " << columns << ", round " << round;
        // The difference between the ends identifies the pass: (0,4) horizontal, (4,0) vertical,
        // (4,4) falling, (-4,4) rising. The set can therefore hold at most four entries.
        directionsFound.emplace(found->lastLine - found->firstLine,
                                found->lastColumn - found->firstColumn);
    }
    EXPECT_EQ(directionsFound.size(), 4u); // every pass had finds of its own
}

} // namespace
