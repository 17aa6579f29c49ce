// The Master behaviour thinking apart from the game: the human's stone first, clicks ignored
// until the answer, and Abort or Take Back stopping the thought.
#include "game_session/ComputerThinker.h"
#include "settings/Behaviour.h"
#include "tests/game_session/SessionRecorder.h"

#include <optional>
#include <string>
#include <vector>

using sessiontest::SessionTest;

namespace {

// A thinker that keeps the request until the test answers it.
class HeldThinker : public ComputerThinker {
public:
    // Only records the request and never answers; a test plays the thinker's part by calling
    // OnComputerAnswer with a cell of its choice. The board is held by value, so it shows the
    // position as it stood when the game asked.
    void Start(master::MasterBoard board, std::int32_t symbol) override {
        requests.push_back({std::move(board), symbol});
        thinking = true;
    }
    // Leaves the stored requests alone, so requests.size() counts each thought begun, stopped ones
    // included.
    void Stop() override {
        ++stops;
        thinking = false;
    }

    struct Request {
        master::MasterBoard board;
        std::int32_t symbol;
    };
    std::vector<Request> requests;
    bool thinking = false;
    int stops = 0;
};

class ThinkingApart : public SessionTest {
protected:
    // The configuration is set before a test starts its game. The base fixture and thinker are
    // already built when this body runs, so the game gets a pointer to a complete object.
    ThinkingApart() {
        config.SetBehaviour(CodeOf(Behaviour::Master));
        game.SetThinker(&thinker);
    }
    HeldThinker thinker;
};

TEST_F(ThinkingApart, TheHumansStoneComesFirstAndTheAnswerLater) {
    game.OnSingle(recorder);
    // Drops what starting the game recorded, so the exact comparison below covers the click alone.
    recorder.effects.clear();
    Click(5, 5);
    EXPECT_EQ(game.Board().GetCell(5, 5), 1);
    EXPECT_EQ(Stones(2), 0);
    EXPECT_TRUE(State().computerThinking);
    EXPECT_TRUE(State().computerTurn);
    ASSERT_EQ(thinker.requests.size(), 1u);
    // This refers into the requests vector and holds only until another Start adds to it, so it is
    // used before the next accepted click.
    const master::MasterBoard& board = thinker.requests[0].board;
    EXPECT_EQ(thinker.requests[0].symbol, 2);
    EXPECT_EQ(board.columns, 39);
    EXPECT_EQ(board.cells[static_cast<std::size_t>(5 * 39 + 5)], 1);
    EXPECT_EQ(recorder.effects, (std::vector<std::string>{"stone 5,5 1", "menus"}));

    // Clicks wait for the answer.
    Click(7, 7);
    EXPECT_EQ(game.Board().GetCell(7, 7), 0);
    EXPECT_EQ(State().player1Moves, 1);

    game.OnComputerAnswer(recorder, {6, 6});
    EXPECT_FALSE(State().computerThinking);
    EXPECT_FALSE(State().computerTurn);
    EXPECT_EQ(game.Board().GetCell(6, 6), 2);
    EXPECT_EQ(State().player2Moves, 1);
    ASSERT_EQ(game.Moves().size(), 2u);
    EXPECT_TRUE(game.Moves()[1].byComputer);
    // A late answer, or one that no thought asked for, plays nothing.
    game.OnComputerAnswer(recorder, {8, 8});
    EXPECT_EQ(game.Board().GetCell(8, 8), 0);
    // The same cell that was refused during the thought is accepted now that the turn is back with
    // the human.
    Click(7, 7);
    EXPECT_EQ(game.Board().GetCell(7, 7), 1);
}

TEST_F(ThinkingApart, TheComputersOpeningIsThoughtApartToo) {
    // With this setting the computer moves first, so OnSingle itself starts the thought, without a
    // click.
    config.SetMove(1);
    game.OnSingle(recorder);
    EXPECT_TRUE(State().computerThinking);
    EXPECT_EQ(Stones(2), 0);
    game.OnComputerAnswer(recorder, {12, 19});
    EXPECT_EQ(game.Board().GetCell(12, 19), 2);
    EXPECT_EQ(State().player2Moves, 1);
}

TEST_F(ThinkingApart, AnAnswerThatEndsTheGameShowsTheResults) {
    sessiontest::SavedPosition position;
    position.stones = {{3, 3, 4, 2}, {9, 3, 3, 1}};
    Open(position);
    game.SetBehaviour(CodeOf(Behaviour::Master)); // the file holds another
    // Away from both rows, this stone ends nothing and only passes the turn to the computer.
    Click(0, 0);
    ASSERT_TRUE(State().computerThinking);
    game.OnComputerAnswer(recorder, {3, 7});
    EXPECT_FALSE(game.IsGameInProgress());
    EXPECT_EQ(history.Single().losses, 1);
    EXPECT_NE(std::find_if(recorder.effects.begin(), recorder.effects.end(),
                           [](const std::string& effect) {
                               // Only the names and the winner are compared; the move counts and
                               // time that follow are left open.
                               return effect.starts_with("results Player 1|Computer|Computer|");
                           }),
              recorder.effects.end());
}

TEST_F(ThinkingApart, AbortStopsTheThoughtAndNoResumesIt) {
    game.OnSingle(recorder);
    Click(5, 5);
    ASSERT_TRUE(thinker.thinking);
    recorder.abortAnswer = false;
    game.OnAbort(recorder);
    EXPECT_EQ(thinker.stops, 1);
    EXPECT_TRUE(thinker.thinking); // asked again after No
    // The stopped request and the repeated one are both in the list.
    EXPECT_EQ(thinker.requests.size(), 2u);
    EXPECT_TRUE(State().computerThinking);

    recorder.abortAnswer = true;
    game.OnAbort(recorder);
    EXPECT_EQ(thinker.stops, 2);
    EXPECT_FALSE(thinker.thinking);
    EXPECT_FALSE(game.IsGameInProgress());
    EXPECT_FALSE(State().computerThinking);
    EXPECT_EQ(history.Single().aborts, 1);
    game.OnComputerAnswer(recorder, {6, 6}); // a late answer changes nothing
    // Zero, not one: the abort has also cleared the human's stone at 5,5.
    EXPECT_EQ(Stones(1) + Stones(2), 0);
}

TEST_F(ThinkingApart, TakeBackStopsTheThoughtAndTakesBackTheHumansMove) {
    game.OnSingle(recorder);
    Click(5, 5);
    ASSERT_TRUE(game.CanTakeBack());
    EXPECT_FALSE(game.Hint()); // not the human's turn
    game.TakeBack();
    EXPECT_EQ(thinker.stops, 1);
    EXPECT_FALSE(State().computerThinking);
    EXPECT_FALSE(State().computerTurn);
    EXPECT_EQ(game.Board().GetCell(5, 5), 0);
    EXPECT_EQ(State().player1Moves, 0);
    Click(4, 4);
    // The stopped thought is not reused; the new click makes a second request.
    EXPECT_EQ(thinker.requests.size(), 2u);
}

// Without a thinker the Master behaviour plays within the click, as the others do.
TEST_F(SessionTest, MasterWithoutAThinkerAnswersInTheClick) {
    config.SetBehaviour(CodeOf(Behaviour::Master));
    game.OnSingle(recorder);
    Click(11, 19);
    EXPECT_FALSE(State().computerThinking);
    // The answer is already on the table when Click returns, with no call to OnComputerAnswer.
    EXPECT_EQ(Stones(2), 1);
    EXPECT_EQ(State().player2Moves, 1);
}

} // namespace
