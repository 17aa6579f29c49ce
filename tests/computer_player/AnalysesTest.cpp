// The analyses on drawn positions: the exact candidate entries, their order, the flag and
// the cell proposed last.

#include "TablePicture.h"
#include "tests/support/TableWithPlayer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Selects the method to run and the flag to read afterwards; kScanFours shares its flag with
// kFours.
enum class Analysis { kFours, kThrees, kTwos, kSingles, kScanFours };

// Counted from 0 with the column first, whereas the pictures are indexed by line first: cell (9,
// 5) is picture[5][9].
struct Cell {
    std::int32_t column;
    std::int32_t line;
};

struct AnalysisCase {
    const char* name;
    std::vector<std::string> picture;
    Analysis analysis;
    std::int32_t symbol; // ignored by kScanFours, which runs for symbol2 = O, then X
    // In the order in which the analysis adds them; each reads symbol (1 for X, 2 for O), column,
    // line, stones, closed.
    std::vector<MoveCandidate> expected;
    Cell proposed; // the chosen cell afterwards; (1, 1) when nothing was found
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const AnalysisCase& c, std::ostream* out) {
    *out << c.name;
}

std::int32_t Flag(const TableWithPlayer& table, Analysis analysis) {
    switch (analysis) {
    case Analysis::kFours:
    case Analysis::kScanFours:
        return table.GetFourFound();
    case Analysis::kThrees:
        return table.GetThreeFound();
    case Analysis::kTwos:
        return table.GetTwoFound();
    case Analysis::kSingles:
        return table.GetOneFound();
    }
    // Matches neither 0 nor 1, so a value without a branch above would fail the check of the flag.
    return -1;
}

class Analyses : public ::testing::TestWithParam<AnalysisCase> {};

TEST_P(Analyses, ListTheExpectedCandidates) {
    const AnalysisCase& c = GetParam();
    TableWithPlayer table;
    LoadPicture(table, c.picture);
    // Done after loading, so that the list holds only what the analysis under test adds.
    table.ClearCandidates();
    switch (c.analysis) {
    case Analysis::kFours:
        table.FindFours(c.symbol);
        break;
    case Analysis::kThrees:
        table.FindThrees(c.symbol);
        break;
    case Analysis::kTwos:
        table.FindTwos(c.symbol);
        break;
    case Analysis::kSingles:
        table.FindSingles(c.symbol);
        break;
    case Analysis::kScanFours:
        table.ScanFours();
        break;
    }
    const auto got = table.GetCandidates();
    // Must stop the test on a mismatch, because the loop indexes `expected` by the size of `got`.
    ASSERT_EQ(got.size(), c.expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        const MoveCandidate& e = c.expected[i];
        EXPECT_EQ(got[i].symbol, e.symbol) << "entry " << i;
        EXPECT_EQ(got[i].column, e.column) << "entry " << i;
        EXPECT_EQ(got[i].line, e.line) << "entry " << i;
        EXPECT_EQ(got[i].stones, e.stones) << "entry " << i;
        EXPECT_EQ(got[i].closed, e.closed) << "entry " << i;
    }
    // A cell can be proposed without any entry: the stone on the left edge at (0, 7) gives an
    // empty list but proposes (0, 6), and the flag must still be 1. A case that proposed (1, 1)
    // with no entries would count as nothing found.
    const bool found = c.proposed.column != 1 || c.proposed.line != 1 || !c.expected.empty();
    EXPECT_EQ(Flag(table, c.analysis), found ? 1 : 0);
    EXPECT_EQ(table.GetChosenCell().column, c.proposed.column);
    EXPECT_EQ(table.GetChosenCell().line, c.proposed.line);
}

// The rising diagonals of the early-stop cases: a four held at its upper-right end (start
// cell line 12), an open four whose start cell comes later (line 13), and a broken four.
const std::vector<std::string> kRisingStop = {
    "............", //  0
    ".....X......", //  1
    "....X.......", //  2
    "............", //  3
    "..X.........", //  4
    ".X..........", //  5
    "O...........", //  6
    "........O...", //  7
    ".......X....", //  8
    "......X..X..", //  9
    ".....X..X...", // 10
    "....X..X....", // 11
    "......X.....", // 12
    "............", // 13
};
const std::vector<std::string> kRisingNoStop = [] {
    std::vector<std::string> rows = kRisingStop;
    rows[7][8] = '.';
    return rows;
}();
// Turns the held four into stones of O with an X at its upper end. O's scan then stops at (3, 12),
// while X's scan must still find both of its own fours, so a stop may not outlast the symbol it
// was met for.
const std::vector<std::string> kRisingStopForO = [] {
    std::vector<std::string> rows = kRisingStop;
    rows[7][8] = 'X';
    for (const auto& [line, column] : {std::pair{11, 4}, {10, 5}, {9, 6}, {8, 7}}) {
        rows[line][column] = 'O';
    }
    return rows;
}();

// Both fours are held on one end only, yet their gaps are expected with different closed values: 1
// for the horizontal gap at (3, 0) and 0 for the rising one at (3, 4).
const std::vector<std::string> kBrokenFours = {
    "OXX.XX..", // horizontal X X - X X, held on the left
    "......O.", ".....X..", "....X...", "........", "..X.....", ".X......",
    "........", // rising X X - X X from (7, 0), held at (1, 6)
};

const std::vector<std::string> kEmpty5x6 = {"......", "......", "......", "......", "......"};

// Takes the rows by value, so the shared empty picture stays as it is. The line must exist, as the
// index is not checked, and the text should be as long as the other rows to keep the picture
// rectangular.
std::vector<std::string> WithLine(std::vector<std::string> rows, std::size_t line,
                                  const std::string& text) {
    rows[line] = text;
    return rows;
}

INSTANTIATE_TEST_SUITE_P(
    ComputerPlayer, Analyses,
    ::testing::Values(
        AnalysisCase{"OpenThreeProposesItsLeftEnd",
                     {"...............", "...............", "...............", "...............",
                      "...............", "..........XXX..", "..............."},
                     Analysis::kThrees,
                     1,
                     {{1, 9, 5, 3, 0}},
                     {9, 5}},
        AnalysisCase{"FourHeldAboveProposesItsLowerEnd",
                     {".........", ".........", ".......O.", ".......X.", ".......X.", ".......X.",
                      ".......X.", ".........", "........."},
                     Analysis::kFours,
                     1,
                     {{1, 7, 7, 4, 1}},
                     {7, 7}},
        AnalysisCase{"RunAtTheEdgeHasNoEndCell",
                     {"XXXX....", "........", "........", "........", "........"},
                     Analysis::kFours,
                     1,
                     {},
                     {1, 1}},
        AnalysisCase{"RunAtTheEdgeIsNoThree",
                     {"XXXX....", "........", "........", "........", "........"},
                     Analysis::kThrees,
                     1,
                     {},
                     {1, 1}},
        AnalysisCase{"RunAtTheEdgeIsNoTwo",
                     {"XXXX....", "........", "........", "........", "........"},
                     Analysis::kTwos,
                     1,
                     {},
                     {1, 1}},
        AnalysisCase{"BrokenThreeHeldOnOneEndProposesTheGap",
                     WithLine(kEmpty5x6, 2, "OX.XX."),
                     Analysis::kThrees,
                     1,
                     {{1, 2, 2, 3, 1}},
                     {2, 2}},
        AnalysisCase{"BrokenThreeOpenOnBothEndsIsNotReported",
                     WithLine(kEmpty5x6, 2, ".X.XX."),
                     Analysis::kThrees,
                     1,
                     {},
                     {1, 1}},
        AnalysisCase{"BrokenThreeHeldOnBothEndsIsNotReported",
                     WithLine(kEmpty5x6, 2, "OX.XXO"),
                     Analysis::kThrees,
                     1,
                     {},
                     {1, 1}},
        AnalysisCase{"OneGapAddedByTheOpenTwoAndByTheBrokenTwo",
                     WithLine(kEmpty5x6, 2, ".X.XX."),
                     Analysis::kTwos,
                     1,
                     {{1, 2, 2, 2, 0}, {1, 2, 2, 2, 1}},
                     {2, 2}},
        AnalysisCase{"AnyOtherCodeHoldsARun",
                     {"......", "7XXX..", "......"},
                     Analysis::kThrees,
                     1,
                     {{1, 4, 1, 3, 1}},
                     {4, 1}},
        AnalysisCase{"RisingFourHeldAtItsUpperEndEndsTheCall",
                     kRisingStop,
                     Analysis::kFours,
                     1,
                     {{1, 3, 12, 4, 1}},
                     {3, 12}},
        AnalysisCase{"RisingDiagonalsWithoutTheStop",
                     kRisingNoStop,
                     Analysis::kFours,
                     1,
                     {{1, 3, 12, 4, 0}, {1, 5, 13, 4, 0}, {1, 3, 3, 4, 0}},
                     {3, 3}},
        AnalysisCase{"TheStopOfOneSymbolLeavesTheOtherScanningAfresh",
                     kRisingStopForO,
                     Analysis::kScanFours,
                     0,
                     {{2, 3, 12, 4, 1}, {1, 5, 13, 4, 0}, {1, 3, 3, 4, 0}},
                     {3, 3}},
        AnalysisCase{"BrokenFourMiddleGapIsOpenOnlyOnTheRisingDiagonal",
                     kBrokenFours,
                     Analysis::kFours,
                     1,
                     {{1, 3, 0, 4, 1}, {1, 3, 4, 4, 0}},
                     {3, 4}},
        AnalysisCase{"LoneStoneProposesLeftThenAbove",
                     {"..........", "..........", "..........", "..........", "..........",
                      ".....X....", "..........", ".........."},
                     Analysis::kSingles,
                     1,
                     {{1, 4, 5, 1, 0}},
                     {5, 4}},
        AnalysisCase{"StoneOnTheLeftEdgeOnlyProposesAbove",
                     {"...", "...", "...", "...", "...", "...", "...", "X..", "...", "..."},
                     Analysis::kSingles,
                     1,
                     {},
                     {0, 6}},
        AnalysisCase{"StoneOnTheTopEdgeOnlyProposesLeft",
                     {"..........X.", "............", "............"},
                     Analysis::kSingles,
                     1,
                     {{1, 9, 0, 1, 0}},
                     {9, 0}},
        AnalysisCase{"StoneHeldOnTheRightIsNoHorizontalSingle",
                     {".....", ".....", ".....", "...XO", ".....", "....."},
                     Analysis::kSingles,
                     1,
                     {},
                     {3, 2}},
        AnalysisCase{"TheFirstVerticalSingleEndsTheCall",
                     {"...........", "...........", "..X........", "...........", "...........",
                      "...........", "...........", "...........", "...........", ".........X.",
                      "..........."},
                     Analysis::kSingles,
                     1,
                     {{1, 1, 2, 1, 0}, {1, 8, 9, 1, 0}},
                     {2, 1}},
        AnalysisCase{"FallingSingleWhenNoVerticalOne",
                     {".O...", ".X...", "....."},
                     Analysis::kSingles,
                     1,
                     {{1, 0, 1, 1, 0}},
                     {0, 0}},
        AnalysisCase{"TwoLinesHaveOnlyHorizontalSingles",
                     {"..X.....", ".....X.."},
                     Analysis::kSingles,
                     1,
                     {{1, 1, 0, 1, 0}, {1, 4, 1, 1, 0}},
                     {4, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
