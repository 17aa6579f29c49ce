#include "tests/game_session/SessionRecorder.h"

#include <gtest/gtest.h>

namespace sessiontest {
namespace {

using Effects = std::vector<std::string>;

// A game of two in which X (player 1) moves first; O's answers stand apart, on lines 20
// and 22.
class RuleGameTest : public SessionTest {
protected:
    void StartDouble(Rule rule) {
        game.SetRuleOfNextGames(rule);
        game.OnDouble();
        recorder.effects.clear();
    }
    // X's stone, then O's on line 20.
    void Pair(std::int32_t line, std::int32_t column) {
        Click(line, column);
        Click(20 + oAnswers / 4 * 2, oAnswers % 4 * 10);
        ++oAnswers;
    }
    int oAnswers = 0;
};

// X's twos meet at 7,7: a double three there.
TEST_F(RuleGameTest, RenjuRefusesTheFirstPlayersForbiddenCellAndTellsIt) {
    StartDouble(Rule::Renju);
    EXPECT_EQ(game.GameRule(), (RuleOfGame{Rule::Renju, 1}));
    for (const TableCell cell :
         {TableCell{7, 5}, TableCell{7, 6}, TableCell{5, 7}, TableCell{6, 7}}) {
        Pair(cell.line, cell.column);
    }
    EXPECT_TRUE(game.IsForbiddenToMover({7, 7}));
    recorder.effects.clear();
    Click(7, 7);
    EXPECT_EQ(recorder.effects, (Effects{"refused 7,7"}));
    EXPECT_EQ(game.Board().GetCell(7, 7), 0);
    EXPECT_TRUE(State().player1Next);
    // X plays elsewhere; O, the second player, may take the cell.
    Click(12, 12);
    EXPECT_FALSE(game.IsForbiddenToMover({7, 7}));
    Click(7, 7);
    EXPECT_EQ(game.Board().GetCell(7, 7), 2);
}

TEST_F(RuleGameTest, FreeStyleTakesTheSameCell) {
    StartDouble(Rule::FreeStyle);
    for (const TableCell cell :
         {TableCell{7, 5}, TableCell{7, 6}, TableCell{5, 7}, TableCell{6, 7}}) {
        Pair(cell.line, cell.column);
    }
    EXPECT_FALSE(game.IsForbiddenToMover({7, 7}));
    Click(7, 7);
    EXPECT_EQ(game.Board().GetCell(7, 7), 1);
}

// X X X . X X on line 3, then the gap: six in a row.
TEST_F(RuleGameTest, AStandardSixWinsNothingAndTheGameGoesOn) {
    StartDouble(Rule::Standard);
    for (const std::int32_t column : {1, 2, 3, 5, 6, 4}) {
        Pair(3, column);
    }
    EXPECT_FALSE(game.ResultsPending());
    EXPECT_TRUE(game.IsGameInProgress());
    EXPECT_EQ(game.Board().GetCell(3, 4), 1);
}

TEST_F(RuleGameTest, AFreeStyleSixWins) {
    StartDouble(Rule::FreeStyle);
    for (const std::int32_t column : {1, 2, 3, 5, 6}) {
        Pair(3, column);
    }
    recorder.keepResultsOpen = true;
    Click(3, 4);
    EXPECT_TRUE(game.ResultsPending());
}

TEST_F(RuleGameTest, TheGameInProgressKeepsItsRuleAndTheNextGameTakesTheNewOne) {
    StartDouble(Rule::Caro);
    game.SetRuleOfNextGames(Rule::Standard);
    EXPECT_EQ(game.GameRule().rule, Rule::Caro);
    game.OnAbort();
    game.OnSingle();
    EXPECT_EQ(game.GameRule().rule, Rule::Standard);
}

// The hint never gives the first player its forbidden cell; under free-style Master's hint is
// that cell.
TEST_F(RuleGameTest, FreeStyleMastersHintIsTheCell) {
    StartDouble(Rule::FreeStyle);
    for (const TableCell cell :
         {TableCell{7, 5}, TableCell{7, 6}, TableCell{5, 7}, TableCell{6, 7}}) {
        Pair(cell.line, cell.column);
    }
    config.SetBehaviour(5);
    EXPECT_EQ(game.Hint(), (TableCell{7, 7}));
}

TEST_F(RuleGameTest, TheHintKeepsRenjusForbiddenCells) {
    game.SetRuleOfNextGames(Rule::Renju);
    game.OnDouble();
    for (const TableCell cell :
         {TableCell{7, 5}, TableCell{7, 6}, TableCell{5, 7}, TableCell{6, 7}}) {
        Pair(cell.line, cell.column);
    }
    for (const std::int32_t behaviour : {0, 1, 2, 3, 4, 5}) {
        config.SetBehaviour(behaviour);
        const std::optional<TableCell> hint = game.Hint();
        ASSERT_TRUE(hint.has_value()) << behaviour;
        EXPECT_NE(*hint, (TableCell{7, 7})) << behaviour;
    }
}

} // namespace
} // namespace sessiontest
