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

// A thinker that keeps the requests until the test answers them, as late as it likes.
class HeldThinker : public ComputerThinker {
public:
    void Start(master::MasterBoard board, std::int32_t symbol, Answer answer) override {
        requests.push_back({std::move(board), symbol, std::move(answer)});
        thinking = true;
    }
    void Stop() override {
        ++stops;
        thinking = false;
    }
    // The answer to the request made `back` requests before the last.
    void Answer(TableCell cell, std::size_t back = 0) {
        requests.at(requests.size() - 1 - back).answer(cell);
    }

    struct Request {
        master::MasterBoard board;
        std::int32_t symbol;
        ComputerThinker::Answer answer;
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
    game.OnSingle();
    recorder.effects.clear();
    Click(5, 5);
    EXPECT_EQ(game.Board().GetCell(5, 5), 1);
    EXPECT_EQ(Stones(2), 0);
    EXPECT_TRUE(State().computerThinking);
    EXPECT_TRUE(State().computerTurn);
    ASSERT_EQ(thinker.requests.size(), 1u);
    const master::MasterBoard& board = thinker.requests[0].board;
    EXPECT_EQ(thinker.requests[0].symbol, 2);
    EXPECT_EQ(board.columns, 39);
    EXPECT_EQ(board.cells[static_cast<std::size_t>(5 * 39 + 5)], 1);
    EXPECT_EQ(recorder.effects, (std::vector<std::string>{"stone 5,5 1", "menus"}));

    // Clicks wait for the answer.
    Click(7, 7);
    EXPECT_EQ(game.Board().GetCell(7, 7), 0);
    EXPECT_EQ(State().player1Moves, 1);

    thinker.Answer({6, 6});
    EXPECT_FALSE(State().computerThinking);
    EXPECT_FALSE(State().computerTurn);
    EXPECT_EQ(game.Board().GetCell(6, 6), 2);
    EXPECT_EQ(State().player2Moves, 1);
    ASSERT_EQ(game.Moves().size(), 2u);
    EXPECT_TRUE(game.Moves()[1].byComputer);
    // A late answer, or one that no thought asked for, plays nothing.
    thinker.Answer({8, 8});
    EXPECT_EQ(game.Board().GetCell(8, 8), 0);
    Click(7, 7);
    EXPECT_EQ(game.Board().GetCell(7, 7), 1);
}

TEST_F(ThinkingApart, TheComputersOpeningIsThoughtApartToo) {
    config.SetMove(1);
    game.OnSingle();
    EXPECT_TRUE(State().computerThinking);
    EXPECT_EQ(Stones(2), 0);
    thinker.Answer({12, 19});
    EXPECT_EQ(game.Board().GetCell(12, 19), 2);
    EXPECT_EQ(State().player2Moves, 1);
}

TEST_F(ThinkingApart, AnAnswerThatEndsTheGameShowsTheResults) {
    sessiontest::SavedPosition position;
    position.stones = {{3, 3, 4, 2}, {9, 3, 3, 1}};
    Open(position);
    game.SetBehaviour(CodeOf(Behaviour::Master)); // the file holds another
    Click(0, 0);
    ASSERT_TRUE(State().computerThinking);
    thinker.Answer({3, 7});
    EXPECT_FALSE(game.IsGameInProgress());
    EXPECT_EQ(history.Single().losses, 1);
    EXPECT_NE(std::find_if(recorder.effects.begin(), recorder.effects.end(),
                           [](const std::string& effect) {
                               return effect.starts_with("results Player 1|Computer|Computer|");
                           }),
              recorder.effects.end());
}

TEST_F(ThinkingApart, AbortStopsTheThoughtAndNoLetsItGoOn) {
    game.OnSingle();
    Click(5, 5);
    ASSERT_TRUE(thinker.thinking);
    recorder.abortAnswer = false;
    Abort();
    EXPECT_EQ(thinker.stops, 0);
    EXPECT_TRUE(State().computerThinking);

    recorder.abortAnswer = true;
    Abort();
    EXPECT_EQ(thinker.stops, 1);
    EXPECT_FALSE(thinker.thinking);
    EXPECT_FALSE(game.IsGameInProgress());
    EXPECT_FALSE(State().computerThinking);
    EXPECT_EQ(history.Single().aborts, 1);
    thinker.Answer({6, 6}); // a late answer changes nothing
    EXPECT_EQ(Stones(1) + Stones(2), 0);
}

// An answer counts only for the position it was asked for: after a take back, an abort or the
// end of the game, the answer to the earlier request is dropped, even once the same stones
// stand again and the computer thinks anew.
TEST_F(ThinkingApart, AnAnswerToAnEarlierRequestIsNeverPlayed) {
    game.OnSingle();
    Click(5, 5);
    game.TakeBack();
    Click(5, 5); // the same stone again: a new request
    ASSERT_EQ(thinker.requests.size(), 2u);
    thinker.Answer({6, 6}, 1);
    EXPECT_EQ(game.Board().GetCell(6, 6), 0);
    EXPECT_TRUE(State().computerThinking);
    thinker.Answer({7, 7});
    EXPECT_EQ(game.Board().GetCell(7, 7), 2);

    Abort();
    game.OnSingle();
    Click(5, 5);
    thinker.Answer({4, 4}, 1); // asked in the aborted game
    EXPECT_EQ(Stones(2), 0);
    EXPECT_TRUE(State().computerThinking);
}

// While the results of a game are open the finished table stays as it is: no answer, click,
// command or take back acts on it, and the game is counted only when they are closed.
TEST_F(ThinkingApart, TheFinishedGameTakesNothingUntilItsResultsAreClosed) {
    sessiontest::SavedPosition position;
    position.stones = {{3, 3, 4, 2}, {9, 3, 3, 1}};
    Open(position);
    game.SetBehaviour(CodeOf(Behaviour::Master));
    recorder.keepResultsOpen = true;
    Click(0, 0);
    thinker.Answer({3, 7});
    ASSERT_TRUE(game.ResultsPending());
    const std::size_t told = recorder.effects.size();
    Click(1, 1);
    thinker.Answer({2, 2});
    game.OnSingle();
    game.OnDouble();
    game.OnMultiplayer();
    Abort();
    game.TakeBack();
    EXPECT_FALSE(game.Hint());
    EXPECT_EQ(Stones(1) + Stones(2), 4 + 3 + 2);
    EXPECT_EQ(history.Single().games, 0);
    EXPECT_TRUE(game.IsGameInProgress());
    EXPECT_EQ(recorder.effects.size(), told);

    game.ResultsClosed();
    EXPECT_EQ(Stones(1) + Stones(2), 0);
    EXPECT_EQ(history.Single().losses, 1);
    EXPECT_FALSE(game.IsGameInProgress());
    EXPECT_EQ(recorder.effects.size(), told + 2); // menus, all views
}

// A single game saved while the computer thought opens with the computer to move: it moves,
// and only then is the human to play.
TEST_F(ThinkingApart, AGameSavedWhileTheComputerThoughtOpensWithItsMove) {
    game.OnSingle();
    Click(5, 5);
    ASSERT_TRUE(State().computerThinking);
    const std::string saved = game.Save();
    Game opened(
        config, &history, [this] { return now; }, [this] { return date; });
    HeldThinker other;
    opened.SetThinker(&other);
    ASSERT_TRUE(opened.Load(saved));
    EXPECT_TRUE(opened.State().computerTurn); // as the file says
    EXPECT_TRUE(other.requests.empty());
    opened.ResumeComputerTurn();
    ASSERT_EQ(other.requests.size(), 1u);
    EXPECT_EQ(other.requests[0].symbol, 2);
    EXPECT_TRUE(opened.State().computerThinking);
    EXPECT_FALSE(opened.HumanToMove());
    opened.PlayCell({7, 7});
    EXPECT_EQ(opened.Board().GetCell(7, 7), 0);
    other.Answer({6, 6});
    EXPECT_EQ(opened.Board().GetCell(6, 6), 2);
    EXPECT_EQ(opened.State().player1Moves, 1);
    EXPECT_EQ(opened.State().player2Moves, 1);
    EXPECT_TRUE(opened.HumanToMove());
    // The other behaviours move within the opening.
    Game quick(
        config, &history, [this] { return now; }, [this] { return date; });
    std::string agressive = saved; // line 11, the behaviour, "5" becomes "0"
    std::size_t behaviourLine = 0;
    for (int line = 1; line < 11; ++line) {
        behaviourLine = agressive.find('\n', behaviourLine) + 1;
    }
    ASSERT_EQ(agressive.substr(behaviourLine, 2), "5\n");
    agressive[behaviourLine] = '0';
    ASSERT_TRUE(quick.Load(agressive));
    quick.ResumeComputerTurn();
    EXPECT_EQ(sessiontest::Stones(quick.Board(), 2), 1);
    EXPECT_EQ(quick.State().player2Moves, 1);
    EXPECT_FALSE(quick.State().computerTurn);
}

TEST_F(ThinkingApart, TakeBackStopsTheThoughtAndTakesBackTheHumansMove) {
    game.OnSingle();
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
    EXPECT_EQ(thinker.requests.size(), 2u);
}

// Without a thinker the Master behaviour plays within the click, as the others do.
TEST_F(SessionTest, MasterWithoutAThinkerAnswersInTheClick) {
    config.SetBehaviour(CodeOf(Behaviour::Master));
    game.OnSingle();
    Click(11, 19);
    EXPECT_FALSE(State().computerThinking);
    EXPECT_EQ(Stones(2), 1);
    EXPECT_EQ(State().player2Moves, 1);
}

} // namespace
