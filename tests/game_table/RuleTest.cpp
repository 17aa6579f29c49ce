/*
 * Checks how the rule in force changes two answers of the table: which cells are forbidden to the
 * first player, and which rows win. Positions are drawn as text pictures that Draw turns into
 * stones on a 15 x 15 table, so a case is a picture, a rule and the expected answer. One suite
 * judges the cell marked in the picture, the other runs the end test on the finished position. A
 * last test adds stones and changes the rule between end tests on a single table, where an earlier
 * answer must not linger.
 */
#include "game_table/GameTable.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A picture of part of a 15 x 15 table, drawn from (kTop, kLeft) so that its edge touches
// the table's only where a case says so: X and O stones, '?' the cell judged, '.' empty.
constexpr std::int32_t kTop = 3;
constexpr std::int32_t kLeft = 3;

// Where the '?' of a picture landed on the table. It stays at -1 when the picture has none.
struct Judged {
    std::int32_t line = -1;
    std::int32_t column = -1;
};

// Puts the picture's character [i][j] on the cell (top + i, left + j) and returns the judged cell.
// In OpenDoubleThree the '?' is at row 3, column 4 of the picture, so from (3, 3) it lands on (6,
// 7). A picture drawn from there can be at most 12 wide and 12 high, because Place refuses cells
// outside the table.
Judged Draw(GameTable& table, const std::vector<std::string>& picture, std::int32_t top,
            std::int32_t left) {
    // The size is set before any stone is placed, so that the edges are where the cases expect
    // them.
    table.SetLines(15);
    table.SetColumns(15);
    Judged judged;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        for (std::size_t j = 0; j < picture[i].size(); ++j) {
            const auto line = top + static_cast<std::int32_t>(i);
            const auto column = left + static_cast<std::int32_t>(j);
            switch (picture[i][j]) {
            case 'X':
                table.Place(line, column, 1);
                break;
            case 'O':
                table.Place(line, column, 2);
                break;
            case '?':
                // Only the position is noted and the cell stays empty, since the question is
                // whether a stone may be put there.
                judged = {line, column};
                break;
            default:
                break;
            }
        }
    }
    return judged;
}

// `name` becomes the end of the test's name, so it must be unique in the list and made of letters,
// digits and underscores only, as GoogleTest demands.
struct ForbiddenCase {
    const char* name;
    std::vector<std::string> picture;
    bool forbidden;
};

class RenjuForbiddenCases : public ::testing::TestWithParam<ForbiddenCase> {};

// X moved first; the judged cell is X's next move.
TEST_P(RenjuForbiddenCases, JudgesTheFirstPlayersCell) {
    const ForbiddenCase& c = GetParam();
    GameTable table;
    // The second value is the symbol of the player who moved first, here 1 for X. The end cases
    // use 2 to make O the first player.
    table.SetRule({Rule::Renju, 1});
    const Judged judged = Draw(table, c.picture, kTop, kLeft);
    // Stops a picture without a '?' here, before -1 is used as a line.
    ASSERT_GE(judged.line, 0);
    EXPECT_EQ(table.IsForbiddenToFirst(judged.line, judged.column), c.forbidden);

    // The second player and the other rules have no forbidden cells.
    table.SetRule({Rule::Renju, 2});
    // The same stones are asked about again under another rule without being redrawn, so the
    // answer has to follow the rule in force at the time of the question.
    EXPECT_FALSE(table.IsForbiddenToFirst(judged.line, judged.column));
    table.SetRule({Rule::Standard, 1});
    EXPECT_FALSE(table.IsForbiddenToFirst(judged.line, judged.column));
}

// Some cases traced by picture column. TwoFoursOnOneLine: a stone on 5 makes 1, 2, 3, 5 and 5, 7,
// 8, 9, each one stone short of a five, so it is forbidden. ThreeBlockedAtTheFarEndsIsNoThree: 2,
// 3, 4 can grow to 1-4 or 2-5, but an O on 0 or 6 closes one end each time, so only the vertical
// three counts. FiveBeatsAnOverlineElsewhere: the line gives exactly five and the column six, and
// the five makes the move allowed.
INSTANTIATE_TEST_SUITE_P(
    Positions, RenjuForbiddenCases,
    ::testing::Values(ForbiddenCase{"OpenDoubleThree",
                                    {".......", //
                                     "....X..", //
                                     "....X..", //
                                     "..XX?..", //
                                     "......."},
                                    true},
                      ForbiddenCase{"DoubleThreeThroughAGap",
                                    {"........", //
                                     "....X...", //
                                     "....X...", //
                                     ".X.X?...", //
                                     "........"},
                                    true},
                      ForbiddenCase{"ThreeAndThreeBlockedByAStone",
                                    {".......", //
                                     "....X..", //
                                     "....X..", //
                                     ".OXX?..", //
                                     "......."},
                                    false},
                      // The horizontal three's only straight four is on a cell that would make a
                      // vertical overline: it is no three, and the vertical three alone is allowed.
                      ForbiddenCase{"FalseThreeWhoseFourCellIsForbidden",
                                    {"........", //
                                     ".....X..", //
                                     "....XX..", //
                                     "....XX..", //
                                     "O.XX?..O", //
                                     ".....X..", //
                                     ".....X..", //
                                     "........"},
                                    false},
                      ForbiddenCase{"TheSameThreesWithTheFourCellFree",
                                    {"........", //
                                     "........", //
                                     "....X...", //
                                     "....X...", //
                                     "O.XX?..O", //
                                     "........", //
                                     "........", //
                                     "........"},
                                    true},
                      ForbiddenCase{"FourThroughAGapAndAStraightFour",
                                    {"........", //
                                     ".....X..", //
                                     ".....X..", //
                                     ".....X..", //
                                     ".X.XX?..", //
                                     "........"},
                                    true},
                      ForbiddenCase{"TwoFoursOnOneLine",
                                    {"...........", //
                                     ".XXX.?.XXX.", //
                                     "..........."},
                                    true},
                      ForbiddenCase{"TwoFoursOnOneLineWithAGapEach",
                                    {".........", //
                                     ".XX.?.XX.", //
                                     "...X.....", //
                                     "........."},
                                    false},
                      ForbiddenCase{"FourAndThreeIsAllowed",
                                    {"........", //
                                     ".....X..", //
                                     ".....X..", //
                                     ".....X..", //
                                     "...XX?..", //
                                     "........"},
                                    false},
                      ForbiddenCase{"OverlineOfTheFirstPlayer",
                                    {"..........", //
                                     ".XXX?XX...", //
                                     ".........."},
                                    true},
                      ForbiddenCase{"FiveThatIsAlsoADoubleFour",
                                    {"..........", //
                                     "..X..X....", //
                                     "...X.X....", //
                                     "....XX....", //
                                     ".XXXX?....", //
                                     ".........."},
                                    false},
                      ForbiddenCase{"TheSameDoubleFourWithoutTheFive",
                                    {"..........", //
                                     "..X..X....", //
                                     "...X.X....", //
                                     "....XX....", //
                                     ".....?....", //
                                     ".........."},
                                    true},
                      ForbiddenCase{"FiveBeatsAnOverlineElsewhere",
                                    {"........", //
                                     ".....X..", //
                                     ".....X..", //
                                     ".....X..", //
                                     ".XXXX?..", //
                                     ".....X..", //
                                     ".....X..", //
                                     "........"},
                                    false},
                      ForbiddenCase{"ThreeBlockedAtTheFarEndsIsNoThree",
                                    {".........", //
                                     "....X....", //
                                     "....X....", //
                                     "O.XX?.O..", //
                                     "........."},
                                    false}),
    [](const auto& info) { return std::string(info.param.name); });

// A finished position and the fives it must give. `five1` and `five2` belong to X and O whoever
// moved first; the rule's second value alone says who that was.
struct EndCase {
    const char* name;
    RuleOfGame rule;
    std::vector<std::string> picture;
    // The corner is chosen for each case because one of them needs the row to start at the table's
    // edge.
    std::int32_t top;
    std::int32_t left;
    bool five1; // X's
    bool five2; // O's
};

class RuleEndCases : public ::testing::TestWithParam<EndCase> {};

TEST_P(RuleEndCases, FindsOnlyTheRowsTheRuleLetsWin) {
    const EndCase& c = GetParam();
    GameTable table;
    table.SetRule(c.rule);
    Draw(table, c.picture, c.top, c.left);
    // The end test is run once on the complete position, after all stones are down, and it also
    // sets what GetFiveFound answers.
    const TableTest test = table.TestForEnd(Sides{});
    EXPECT_EQ(test.five1, c.five1);
    EXPECT_EQ(test.five2, c.five2);
    // No picture comes near filling the 225 cells, so the game can be over only through a five,
    // never through a full table.
    EXPECT_EQ(test.over, c.five1 || c.five2);
    EXPECT_EQ(table.GetFiveFound(), c.five1 || c.five2);
}

// StandardFiveWins has a sixth X past a gap: columns 1 to 5 are still exactly five in a row, so it
// wins. Under Renju only the first player's six is worthless, so with O as first player X's six
// wins and O's does not. Under Caro a five loses its worth when the opponent stands at both ends;
// in CaroEdgeDoesNotBlock the row runs from the table's edge to an O, which is only one blocked
// end, so it wins.
INSTANTIATE_TEST_SUITE_P(
    Positions, RuleEndCases,
    ::testing::Values(
        EndCase{"FreeStyleSixWins", {Rule::FreeStyle, 1}, {".XXXXXX."}, kTop, kLeft, true, false},
        EndCase{"StandardSixWinsNothing",
                {Rule::Standard, 1},
                {".XXXXXX.", ".OOOOOO."},
                kTop,
                kLeft,
                false,
                false},
        EndCase{"StandardFiveWins", {Rule::Standard, 1}, {".XXXXX.X"}, kTop, kLeft, true, false},
        EndCase{"RenjuFirstPlayersSixWinsNothing",
                {Rule::Renju, 1},
                {"XXXXXX"},
                kTop,
                kLeft,
                false,
                false},
        EndCase{
            "RenjuSecondPlayersSixWins", {Rule::Renju, 1}, {"OOOOOO"}, kTop, kLeft, false, true},
        EndCase{"RenjuFirstPlayerIsO",
                {Rule::Renju, 2},
                {"XXXXXX", "OOOOOO"},
                kTop,
                kLeft,
                true,
                false},
        EndCase{"CaroBlockedAtBothEnds", {Rule::Caro, 1}, {"OXXXXXO"}, kTop, kLeft, false, false},
        EndCase{"CaroBlockedAtOneEnd", {Rule::Caro, 1}, {"OXXXXX."}, kTop, kLeft, true, false},
        EndCase{"CaroEdgeDoesNotBlock", {Rule::Caro, 1}, {"XXXXXO"}, 0, 0, true, false},
        EndCase{"CaroBlockedDiagonal",
                {Rule::Caro, 1},
                {"O......", ".X.....", "..X....", "...X...", "....X..", ".....X.", "......O"},
                kTop,
                kLeft,
                false,
                false},
        EndCase{
            "CaroOverlineWinsNothing", {Rule::Caro, 1}, {".XXXXXX."}, kTop, kLeft, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Stone by stone, the end test that searches only near the new stones must agree with the
// rule: a sixth stone spoils a standard five made earlier.
TEST(RuleEndTest, ASixthStoneSpoilsAStandardFive) {
    GameTable table;
    table.SetRule({Rule::Standard, 1});
    for (std::int32_t j = 1; j <= 5; ++j) {
        table.Place(7, j, 1);
    }
    EXPECT_TRUE(table.TestForEnd(Sides{}).five1);
    // Extends the row to columns 1 to 6. The new stone makes no five of its own, yet the answer
    // found before it must be withdrawn.
    table.Place(7, 6, 1);
    EXPECT_FALSE(table.TestForEnd(Sides{}).five1);
    // No stone is placed after this, so the rule change alone must make the table judge the six
    // again: nothing under Standard, a win under FreeStyle. An answer kept from the last test
    // would fail here.
    table.SetRule({Rule::FreeStyle, 1});
    EXPECT_TRUE(table.TestForEnd(Sides{}).five1);
}

} // namespace
