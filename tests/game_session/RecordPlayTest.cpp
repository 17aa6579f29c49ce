// The game as a record: its moves' times, a game of two people started from a record, redo,
// the finished game kept and its review.
#include "tests/game_session/SessionRecorder.h"

#include <string>
#include <vector>

using sessiontest::Cells;
using sessiontest::SessionTest;

namespace {

TEST_F(SessionTest, TheRecordHoldsEachMoveWithTheTimeItTook) {
    game.OnDouble();
    now += 1500;
    Click(3, 4);
    now += 250;
    Click(5, 6);
    const GameRecord record = game.Record();
    EXPECT_EQ(record.columns, 39);
    EXPECT_EQ(record.lines, 24);
    EXPECT_EQ(record.moves, (std::vector<RecordedMove>{{{3, 4}, 1, 1500}, {{5, 6}, 2, 250}}));
}

TEST_F(SessionTest, ARecordStartsAGameOfTwoPeopleOnItsOwnTable) {
    config.SetMove(1); // who moves first in a new game does not change a record's order
    game.LoadRecord({15, 12, {{{7, 7}, 0, 1000}, {{6, 8}, 0, 2000}, {{5, 9}, 0, 3000}}});
    EXPECT_EQ(State().mode, GameMode::Double);
    EXPECT_EQ(game.Board().GetColumns(), 15);
    EXPECT_EQ(game.Board().GetLines(), 12);
    const Sides sides = game.GetPlayers().sides;
    EXPECT_EQ(game.Board().GetCell(7, 7), sides.symbol1);
    EXPECT_EQ(game.Board().GetCell(6, 8), sides.symbol2);
    EXPECT_EQ(game.Board().GetCell(5, 9), sides.symbol1);
    EXPECT_EQ(Cells(game.Moves()), (std::vector<TableCell>{{7, 7}, {6, 8}, {5, 9}}));
    EXPECT_EQ(State().player1Moves, 2);
    EXPECT_EQ(State().player2Moves, 1);
    EXPECT_FALSE(State().player1Next);
    // The game time goes on from the moves' times.
    EXPECT_EQ(now - State().startTicks, 6000);
    // Player 2 is to move; the table's own size stays when a window is opened on it.
    game.FitTableToConfig();
    Click(0, 0);
    EXPECT_EQ(game.Board().GetCell(0, 0), sides.symbol2);
    EXPECT_EQ(game.Board().GetColumns(), 39);
    // Take back goes one move at a time, as in any game of two people.
    game.TakeBack();
    game.TakeBack();
    EXPECT_EQ(Cells(game.Moves()), (std::vector<TableCell>{{7, 7}, {6, 8}}));
    EXPECT_TRUE(State().player1Next);
}

TEST_F(SessionTest, RedoPlaysAgainTheHumansMoveWithTheComputersAnswer) {
    game.OnSingle();
    Click(5, 5);
    Click(6, 6);
    const std::vector<Move> played(game.Moves().begin(), game.Moves().end());
    const GameRecord before = game.Record();
    EXPECT_FALSE(game.CanRedo());
    game.TakeBack();
    game.TakeBack();
    ASSERT_TRUE(game.CanRedo());
    recorder.effects.clear();
    game.Redo();
    EXPECT_EQ(std::vector<Move>(game.Moves().begin(), game.Moves().end()),
              std::vector<Move>(played.begin(), played.begin() + 2));
    EXPECT_EQ(recorder.effects,
              (std::vector<std::string>{
                  "stone 5,5 1", sessiontest::SessionRecorder::StoneText(played[1]), "menus"}));
    EXPECT_EQ(State().player1Moves, 1);
    EXPECT_EQ(State().player2Moves, 1);
    game.Redo();
    EXPECT_EQ(game.Record(), before); // the same moves, with the times they took
    EXPECT_FALSE(game.CanRedo());
    EXPECT_EQ(State().player1Moves, 2);
    EXPECT_EQ(State().player2Moves, 2);
    EXPECT_EQ(game.Board().GetCell(6, 6), 1);

    // A new move ends what can be played again.
    game.TakeBack();
    Click(10, 10);
    EXPECT_FALSE(game.CanRedo());
    game.Redo();
    EXPECT_EQ(game.Board().GetCell(6, 6), 0);
}

TEST_F(SessionTest, RedoInAGameOfTwoPeopleGivesTheTurnBack) {
    game.OnDouble();
    Click(1, 1);
    Click(2, 2);
    game.TakeBack();
    game.TakeBack();
    EXPECT_TRUE(State().player1Next);
    game.Redo();
    EXPECT_FALSE(State().player1Next);
    EXPECT_EQ(game.Board().GetCell(1, 1), game.GetPlayers().sides.symbol1);
    EXPECT_EQ(State().player1Moves, 1);
    EXPECT_EQ(State().player2Moves, 0);
    game.Redo();
    EXPECT_EQ(game.Board().GetCell(2, 2), game.GetPlayers().sides.symbol2);
    EXPECT_EQ(State().player2Moves, 1);
    EXPECT_TRUE(State().player1Next);
}

TEST_F(SessionTest, RedoOfAWinningMoveEndsTheGameAndTheFinishedGameIsKept) {
    // A record whose last move makes player 1's five.
    GameRecord record{39, 24, {}};
    for (std::int32_t i = 0; i < 5; ++i) {
        record.moves.push_back({{0, i}, 0, 0});
        if (i < 4) {
            record.moves.push_back({{1, i}, 0, 0});
        }
    }
    game.LoadRecord(record);
    game.TakeBack();
    recorder.keepResultsOpen = true;
    game.Redo();
    EXPECT_TRUE(game.ResultsPending());
    EXPECT_FALSE(game.CanTakeBack());
    game.ResultsClosed();
    // The finished game is kept, with its nine moves, after its table was emptied.
    EXPECT_FALSE(game.IsGameInProgress());
    EXPECT_EQ(game.Moves().size(), 0u);
    ASSERT_TRUE(game.LastFinished().has_value());
    EXPECT_EQ(game.LastFinished()->moves.size(), 9u);
    EXPECT_EQ(game.LastFinished()->moves.back().cell, (TableCell{0, 4}));
}

TEST_F(SessionTest, AReviewStepsThroughTheFinishedGameAndPlaysNothing) {
    game.OnDouble();
    Click(2, 3);
    Click(4, 5);
    Click(6, 7);
    Abort();
    ASSERT_TRUE(game.LastFinished().has_value());
    const GameRecord finished = *game.LastFinished();

    ViewConfig otherConfig;
    otherConfig.SetColumns(10);
    Game review{otherConfig, nullptr, [this] { return now; }, [this] { return date; }};
    sessiontest::SessionRecorder heard;
    review.AddListener(&heard);
    review.StartReview(finished);
    EXPECT_TRUE(review.IsReview());
    EXPECT_EQ(review.ReviewLength(), 3);
    EXPECT_EQ(review.ReviewStep(), 3);
    EXPECT_EQ(Cells(review.Moves()), (std::vector<TableCell>{{2, 3}, {4, 5}, {6, 7}}));
    EXPECT_EQ(review.Board().GetColumns(), 39);
    review.FitTableToConfig();
    EXPECT_EQ(review.Board().GetColumns(), 39);

    heard.effects.clear();
    review.ReviewTo(1);
    EXPECT_EQ(heard.effects, (std::vector<std::string>{"removed 6,7 1", "removed 4,5 2", "menus"}));
    EXPECT_EQ(Cells(review.Moves()), (std::vector<TableCell>{{2, 3}}));
    EXPECT_EQ(review.Board().GetCell(4, 5), 0);
    review.ReviewTo(-5);
    EXPECT_EQ(review.ReviewStep(), 0);
    EXPECT_EQ(sessiontest::Stones(review.Board(), 1) + sessiontest::Stones(review.Board(), 2), 0);
    review.ReviewTo(99);
    EXPECT_EQ(review.ReviewStep(), 3);
    EXPECT_EQ(review.Board().GetCell(6, 7), 1);

    // Nothing is played or taken back on it, and no game starts on it or is aborted.
    heard.effects.clear();
    review.PlayCell({0, 0});
    review.OnSingle();
    review.OnDouble();
    review.OnAbort();
    EXPECT_FALSE(review.CanTakeBack());
    review.TakeBack();
    EXPECT_FALSE(review.HumanToMove());
    EXPECT_TRUE(heard.effects.empty());
    EXPECT_EQ(review.Board().GetCell(0, 0), 0);
    EXPECT_EQ(review.ReviewStep(), 3);
    EXPECT_EQ(review.Record(), finished);
    review.RemoveListener(&heard);
}

} // namespace
