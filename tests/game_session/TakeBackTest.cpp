// Taking moves back and the hint, on the game's own list of moves, without a window.
#include "tests/game_session/SessionRecorder.h"

#include <string>
#include <vector>

using sessiontest::Cells;
using sessiontest::SavedPosition;
using sessiontest::SessionTest;

namespace {

TEST_F(SessionTest, TakeBackInASingleGameRemovesTheAnswerAndTheHumansMove) {
    game.OnSingle();
    EXPECT_FALSE(game.CanTakeBack());
    Click(5, 5);
    Click(6, 6);
    ASSERT_EQ(game.Moves().size(), 4u);
    const TableCell firstAnswer = game.Moves()[1].cell;
    const TableCell secondAnswer = game.Moves()[3].cell;
    ASSERT_TRUE(game.CanTakeBack());
    recorder.effects.clear();

    game.TakeBack();
    EXPECT_EQ(Cells(game.Moves()), (std::vector<TableCell>{{5, 5}, firstAnswer}));
    EXPECT_EQ(game.Board().GetCell(6, 6), 0);
    EXPECT_EQ(game.Board().GetCell(secondAnswer.line, secondAnswer.column), 0);
    EXPECT_EQ(State().player1Moves, 1);
    EXPECT_EQ(State().player2Moves, 1);
    EXPECT_FALSE(State().computerTurn);
    // The computer's stone goes first, then the human's; then the commands follow the state.
    EXPECT_EQ(recorder.effects,
              (std::vector<std::string>{"removed " + std::to_string(secondAnswer.line) + "," +
                                            std::to_string(secondAnswer.column) + " 2 by computer",
                                        "removed 6,6 1", "menus"}));

    game.TakeBack();
    EXPECT_TRUE(game.Moves().empty());
    EXPECT_EQ(Stones(1) + Stones(2), 0);
    EXPECT_EQ(State().player1Moves, 0);
    EXPECT_EQ(State().player2Moves, 0);
    EXPECT_FALSE(game.CanTakeBack());
    game.TakeBack(); // nothing left: nothing happens
    EXPECT_TRUE(game.IsGameInProgress());

    // The human moves again after a take-back, and the computer answers.
    Click(5, 5);
    EXPECT_EQ(game.Moves().size(), 2u);
}

TEST_F(SessionTest, TakeBackKeepsTheComputersOpeningStone) {
    config.SetMove(1);
    game.OnSingle();
    ASSERT_EQ(game.Moves().size(), 1u);
    EXPECT_FALSE(game.CanTakeBack()); // the first move of the game is the computer's
    Click(0, 0);
    game.TakeBack();
    ASSERT_EQ(game.Moves().size(), 1u);
    EXPECT_TRUE(game.Moves()[0].byComputer);
    EXPECT_EQ(State().player2Moves, 1);
    EXPECT_EQ(State().player1Moves, 0);
}

TEST_F(SessionTest, TakeBackInADoubleGameGivesTheTurnBack) {
    game.OnDouble();
    ASSERT_TRUE(State().player1Next);
    EXPECT_FALSE(game.CanTakeBack());
    Click(1, 1);
    Click(2, 2);
    EXPECT_TRUE(State().player1Next);
    game.TakeBack();
    EXPECT_EQ(game.Board().GetCell(2, 2), 0);
    EXPECT_EQ(game.Board().GetCell(1, 1), 1);
    EXPECT_FALSE(State().player1Next); // player 2 took it back and is to move again
    EXPECT_EQ(State().player1Moves, 1);
    EXPECT_EQ(State().player2Moves, 0);
    Click(3, 3);
    EXPECT_EQ(game.Board().GetCell(3, 3), 2);
    game.TakeBack();
    game.TakeBack();
    EXPECT_TRUE(State().player1Next);
    EXPECT_FALSE(State().computerTurn); // as the game began: player 1 to move
    EXPECT_EQ(State().player1Moves, 0);
    EXPECT_FALSE(game.CanTakeBack());
}

TEST_F(SessionTest, AnOpenedGameHoldsNoMovesToTakeBack) {
    SavedPosition position;
    position.mode = GameMode::Double;
    position.moves1 = 2;
    position.moves2 = 2;
    position.stones = {{3, 3, 2, 1}, {4, 3, 2, 2}};
    Open(position);
    EXPECT_FALSE(game.CanTakeBack());
    game.TakeBack();
    EXPECT_EQ(Stones(1), 2);
    // What is played after the opening can be taken back, and no further.
    Click(10, 10);
    EXPECT_TRUE(game.CanTakeBack());
    game.TakeBack();
    EXPECT_FALSE(game.CanTakeBack());
    EXPECT_EQ(Stones(1) + Stones(2), 4);
}

// The end test after a take-back sees the table as it now is: the stone taken back no longer
// counts towards a five, and the game goes on until a real five ends it.
TEST_F(SessionTest, TheEndTestAfterATakeBackSeesTheTableAsItIs) {
    game.OnDouble();
    for (std::int32_t column = 0; column < 4; ++column) {
        Click(0, column); // player 1, X
        Click(5, column); // player 2, O
    }
    game.TakeBack(); // O's fourth
    game.TakeBack(); // X's fourth
    ASSERT_TRUE(State().player1Next);
    Click(0, 5); // X at 0, 1, 2 and 5
    Click(5, 3);
    Click(0, 4); // X at 0, 1, 2, 4 and 5: no five without the stone taken back
    EXPECT_TRUE(game.IsGameInProgress());
    EXPECT_EQ(game.Board().GetWinSegment(), nullptr);
    Click(5, 5);
    recorder.whileResultsShow = [this](const ResultRows& rows) {
        EXPECT_EQ(EnglishRows(rows).winner, "Player 1");
        EXPECT_EQ(EnglishRows(rows).moves, "6 + 5");
        ASSERT_NE(game.Board().GetWinSegment(), nullptr);
        EXPECT_EQ(game.Board().GetWinSegment()->firstColumn, 0);
    };
    Click(0, 3); // now six in a row, met from column 0
    EXPECT_FALSE(game.IsGameInProgress());
}

TEST_F(SessionTest, TheHintIsTheComputersChoiceForTheHumanAndPlaysNothing) {
    EXPECT_FALSE(game.Hint()); // no game in progress
    game.OnSingle();
    // Four of the human's X in a line: the hint completes them (the computer would block the
    // same cell, but the hint is the human's own winning move first).
    SavedPosition position;
    position.stones = {{2, 2, 4, 1}, {8, 2, 3, 2}};
    Open(position);
    const std::vector<std::string> before = recorder.effects;
    const std::int32_t chosenColumn = game.Computer().GetChosenCell().column;
    const std::int32_t chosenLine = game.Computer().GetChosenCell().line;
    const std::optional<TableCell> hint = game.Hint();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->line, 2);
    EXPECT_TRUE(hint->column == 1 || hint->column == 6) << hint->column;
    EXPECT_EQ(Stones(1), 4);
    EXPECT_EQ(Stones(2), 3);
    EXPECT_EQ(State().player1Moves, 0);
    EXPECT_TRUE(game.Moves().empty());
    EXPECT_EQ(recorder.effects, before);
    // The computer's own memory of its last choice stays as it was.
    EXPECT_EQ(game.Computer().GetChosenCell().column, chosenColumn);
    EXPECT_EQ(game.Computer().GetChosenCell().line, chosenLine);
}

TEST_F(SessionTest, TheHintInADoubleGameIsForTheSideToMove) {
    SavedPosition position;
    position.mode = GameMode::Double;
    position.stones = {{2, 2, 4, 2}, {8, 2, 3, 1}};
    Open(position);
    ASSERT_FALSE(State().player1Next); // player 2, with O, is to move
    const std::optional<TableCell> hint = game.Hint();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->line, 2); // completes O's four
    Click(8, 1);              // player 2 plays elsewhere
    const std::optional<TableCell> forPlayer1 = game.Hint();
    ASSERT_TRUE(forPlayer1);
    EXPECT_EQ(forPlayer1->line, 2); // X must block O's four
}

// Where each side has four of its own, each side's best cell completes its own five: the hint
// is the side to move's, never the other side's.
TEST_F(SessionTest, TheHintCompletesTheFourOfTheSideToMoveNotTheOthers) {
    for (const auto& [mode, line] :
         {std::pair{GameMode::Single, 2}, std::pair{GameMode::Double, 8}}) {
        SavedPosition position;
        position.mode = mode; // single: the human (X) to move; double: player 2 (O)
        position.stones = {{2, 2, 4, 1}, {8, 2, 4, 2}};
        Open(position);
        const std::optional<TableCell> hint = game.Hint();
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->line, line);
        EXPECT_TRUE(hint->column == 1 || hint->column == 6) << hint->column;
    }
}

} // namespace
