// The master player's search under the rules: a six is no five where exactly five wins, and
// renju's first player neither plays nor threatens through its forbidden cells, nor blocks
// on them.

#include "BoardPicture.h"
#include "master_player/MasterSearch.h"

#include <gtest/gtest.h>

namespace {

using master::MasterBoard;
using master::MasterSearch;
using master::SearchBudget;

MasterBoard UnderRule(const std::vector<std::string>& picture, Rule rule, std::int32_t first) {
    MasterBoard board = BoardFromPicture(picture);
    board.rule = {rule, first};
    return board;
}

master::SearchReport ThinkFor(const MasterBoard& board, int side) {
    MasterSearch search(std::size_t{1} << 20);
    return search.Think(board, side, Nodes(30000));
}

// X's only row to fill, at 7,7, makes six; O threatens a five at 10,7.
const std::vector<std::string> kSixAgainstFive = {
    "...............", "...............", "...............", "...............", "...............",
    "...............", "...............", "..OXXXX.X......", "...............", "...............",
    "..XOOOO........", "...............", "...............", "...............", "..............."};

// X (symbol 1) wins at 7,7 by two fours, a double four; O threatens a four at 11,11 whose
// only block is 7,7 (6,6 is held by neither side).
const std::vector<std::string> kDoubleFour = {
    "...............", "...............", "...............", ".......O.......", ".......X.......",
    ".......X.......", "......#X.......", "...OXXX........", "........O......", ".........O.....",
    "..........O....", "...............", "............X..", "...............", "..............."};

struct SixCase {
    const char* name;
    Rule rule;
    std::int32_t first;
    TableCell expected;
};

class SixAgainstFive : public testing::TestWithParam<SixCase> {};

TEST_P(SixAgainstFive, XFillsTheSixOnlyWhereSixWins) {
    const SixCase& c = GetParam();
    const master::SearchReport report = ThinkFor(UnderRule(kSixAgainstFive, c.rule, c.first), 1);
    EXPECT_EQ(report.move, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SixAgainstFive,
    testing::Values(SixCase{"FreeStyleSixWins", Rule::FreeStyle, 1, {7, 7}},
                    SixCase{"StandardSixIsNoFive", Rule::Standard, 1, {10, 7}},
                    SixCase{"CaroSixIsNoFive", Rule::Caro, 1, {10, 7}},
                    SixCase{"RenjuFirstPlayersSixIsNoFive", Rule::Renju, 1, {10, 7}},
                    SixCase{"RenjuSecondPlayersSixWins", Rule::Renju, 2, {7, 7}}),
    [](const testing::TestParamInfo<SixCase>& info) { return std::string(info.param.name); });

TEST(RuleSearch, RenjusFirstPlayerDoesNotWinByADoubleFour) {
    const master::SearchReport free = ThinkFor(UnderRule(kDoubleFour, Rule::FreeStyle, 1), 1);
    EXPECT_EQ(free.move, (TableCell{7, 7}));
    EXPECT_GE(free.score, master::kWinThreshold);

    // O moved first: X's double four stands.
    EXPECT_EQ(ThinkFor(UnderRule(kDoubleFour, Rule::Renju, 2), 1).move, (TableCell{7, 7}));

    const master::SearchReport renju = ThinkFor(UnderRule(kDoubleFour, Rule::Renju, 1), 1);
    ASSERT_TRUE(renju.move);
    EXPECT_NE(renju.move, (TableCell{7, 7}));
}

TEST(RuleSearch, AFourWhoseBlockIsForbiddenWinsAgainstRenjusFirstPlayer) {
    // Under free-style X's block at 7,7 is its own win: O's four wins nothing.
    EXPECT_NE(ThinkFor(UnderRule(kDoubleFour, Rule::FreeStyle, 1), 2).foundBy,
              master::FoundBy::kFours);

    const master::SearchReport renju = ThinkFor(UnderRule(kDoubleFour, Rule::Renju, 1), 2);
    EXPECT_EQ(renju.move, (TableCell{11, 11}));
    EXPECT_EQ(renju.foundBy, master::FoundBy::kFours);
}

TEST(RuleSearch, RenjusFirstPlayerTakesAwayTheFourItCouldNotBlock) {
    // X may not block at 7,7, so O's four at 11,11 must be taken away beforehand: by 11,11
    // itself, or by a four of X's that makes 7,7 a five.
    const master::SearchReport renju = ThinkFor(UnderRule(kDoubleFour, Rule::Renju, 1), 1);
    ASSERT_TRUE(renju.move);
    const std::vector<TableCell> refutations = {{11, 11}, {7, 8}, {8, 7}};
    EXPECT_NE(std::find(refutations.begin(), refutations.end(), *renju.move), refutations.end())
        << renju.move->line << "," << renju.move->column;
}

} // namespace
