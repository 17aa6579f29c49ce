// The end of a game: the results rows, the winner, the statistics with their date, the game
// time and the order in which the state is cleared.
#include "tests/game_session/SessionRecorder.h"

#include <string>
#include <vector>

using sessiontest::SessionTest;
using Effects = std::vector<std::string>;

namespace {

struct Counts {
    std::int32_t singleGames, singleWins, singleLosses, singleAborts;
    std::int32_t multiGames, multiWins, multiLosses, multiAborts;
    bool operator==(const Counts&) const = default;
};

Counts CountsOf(const GameHistory& h) {
    return {h.GetSingleGames(), h.GetSingleWins(), h.GetSingleLosses(), h.GetSingleAborts(),
            h.GetMultiGames(),  h.GetMultiWins(),  h.GetMultiLosses(),  h.GetMultiAborts()};
}

struct Stone {
    std::int32_t line, firstColumn, count, code;
};

enum class Mode { Single, Double, Network };

// A game as a saved file leaves it (mode, counters, stones, elapsed time), then ended by one
// click on `click` or by an abort answered Yes.
struct EndCase {
    const char* name;
    Mode mode;
    std::int32_t columns, lines;
    std::int32_t moves1, moves2;
    std::vector<Stone> stones;
    bool abort;
    BoardCell click;
    std::int32_t elapsed; // milliseconds played
    std::string results;
    Counts counted;
    std::int32_t stonesPlaced; // by the click before the game ends
};

class GameEnds : public SessionTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(GameEnds, ShowTheResultsThenCountClearAndRepaint) {
    const EndCase& c = GetParam();
    table.SetColumns(c.columns);
    table.SetLines(c.lines);
    config.SetColumns(c.columns);
    config.SetLines(c.lines);
    table.SetPlayer1Name("Ann");
    table.SetPlayer2Name("Bob");
    for (const Stone& s : c.stones) {
        Put(s.line, s.firstColumn, s.count, s.code);
    }
    State().singleActive = c.mode == Mode::Single ? 1 : 0;
    State().doubleActive = c.mode == Mode::Double ? 1 : 0;
    State().multiActive = c.mode == Mode::Network ? 1 : 0;
    State().player1Moves = c.moves1;
    State().player2Moves = c.moves2;
    State().startTicks = now - c.elapsed;
    const std::int32_t stonesBefore = Stones(1) + Stones(2);

    std::int32_t stonesShown = -1;
    port.whileResultsShow = [&](const ResultRows&) {
        stonesShown = Stones(1) + Stones(2);
        EXPECT_EQ(CountsOf(port.history), Counts{});
    };
    if (c.abort) {
        session.OnAbort(port);
    } else {
        Click(c.click.line, c.click.column);
    }
    const Effects ending =
        c.abort ? Effects{"confirm abort", "results " + c.results, "menus", "all views"}
                : Effects{"all views", "results " + c.results, "menus", "all views"};
    ASSERT_GE(port.effects.size(), ending.size());
    EXPECT_EQ(Effects(port.effects.end() - static_cast<long>(ending.size()), port.effects.end()),
              ending);
    EXPECT_EQ(stonesShown, stonesBefore + c.stonesPlaced);
    EXPECT_EQ(CountsOf(port.history), c.counted);
    EXPECT_EQ(port.history.GetSingleLastGame(), c.counted.singleGames != 0 ? "5.3.2027" : "");
    EXPECT_EQ(port.history.GetMultiLastGame(), c.counted.multiGames != 0 ? "5.3.2027" : "");
    EXPECT_FALSE(session.IsGameInProgress());
    EXPECT_EQ(State().gameOver + State().gameAborted + State().player1Won + State().player2Won +
                  State().player1Moves + State().player2Moves,
              0);
    EXPECT_EQ(State().stopTicks, now);
    EXPECT_EQ(Stones(1) + Stones(2), 0);
    EXPECT_EQ(table.GetWinSegment(), nullptr);
    EXPECT_EQ(table.GetSymbol1(), 1);
    EXPECT_EQ(table.GetSymbol2(), 2);
}

INSTANTIATE_TEST_SUITE_P(Games, GameEnds,
                         ::testing::Values(EndCase{"HumanCompletesFive",
                                                   Mode::Single,
                                                   39,
                                                   24,
                                                   8,
                                                   8,
                                                   {{3, 4, 4, 1}, {10, 4, 3, 2}},
                                                   false,
                                                   {3, 8},
                                                   75900,
                                                   "Ann|Computer|Ann|9 + 8|75 seconds",
                                                   {1, 1, 0, 0, 0, 0, 0, 0},
                                                   1},
                                           EndCase{"ComputerCompletesFive",
                                                   Mode::Single,
                                                   39,
                                                   24,
                                                   4,
                                                   4,
                                                   {{5, 10, 4, 2}},
                                                   false,
                                                   {20, 30},
                                                   999,
                                                   "Ann|Computer|Computer|5 + 5|0 seconds",
                                                   {1, 0, 1, 0, 0, 0, 0, 0},
                                                   2},
                                           EndCase{"SavedFiveEndsAtTheFirstClickWithoutAMove",
                                                   Mode::Single,
                                                   39,
                                                   24,
                                                   5,
                                                   1,
                                                   {{3, 4, 5, 1}},
                                                   false,
                                                   {12, 20},
                                                   12000,
                                                   "Ann|Computer|Ann|5 + 1|12 seconds",
                                                   {1, 1, 0, 0, 0, 0, 0, 0},
                                                   0},
                                           EndCase{"SavedFullTableEndsAtTheFirstClick",
                                                   Mode::Single,
                                                   2,
                                                   1,
                                                   1,
                                                   1,
                                                   {{0, 0, 1, 1}, {0, 1, 1, 2}},
                                                   false,
                                                   {0, 0},
                                                   0,
                                                   "Ann|Computer|nobody|1 + 1|0 seconds",
                                                   {1, 1, 0, 0, 0, 0, 0, 0},
                                                   0},
                                           EndCase{"DoubleWonByPlayer2IsNotCounted",
                                                   Mode::Double,
                                                   39,
                                                   24,
                                                   4,
                                                   4,
                                                   {{5, 10, 4, 2}, {7, 2, 3, 1}},
                                                   false,
                                                   {5, 14},
                                                   3000,
                                                   "Ann|Bob|Bob|4 + 5|3 seconds",
                                                   {0, 0, 0, 0, 0, 0, 0, 0},
                                                   1},
                                           EndCase{
                                               "AbortedSingleGame",
                                               Mode::Single,
                                               39,
                                               24,
                                               0,
                                               0,
                                               {},
                                               true,
                                               {},
                                               3200,
                                               "Ann|Computer|nobody (game aborted)|0 + 0|3 seconds",
                                               {1, 0, 0, 1, 0, 0, 0, 0},
                                               0},
                                           EndCase{"AbortedDoubleGameIsNotCounted",
                                                   Mode::Double,
                                                   39,
                                                   24,
                                                   2,
                                                   1,
                                                   {{1, 1, 2, 1}},
                                                   true,
                                                   {},
                                                   0,
                                                   "Ann|Bob|nobody (game aborted)|2 + 1|0 seconds",
                                                   {0, 0, 0, 0, 0, 0, 0, 0},
                                                   0},
                                           EndCase{"AbortedNetworkGame",
                                                   Mode::Network,
                                                   39,
                                                   24,
                                                   3,
                                                   2,
                                                   {{3, 4, 2, 1}},
                                                   true,
                                                   {},
                                                   12000,
                                                   "Ann|Bob|nobody (game aborted)|3 + 2|12 seconds",
                                                   {0, 0, 0, 0, 1, 0, 0, 1},
                                                   0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionTest, AFullTableWithoutAFiveCountsAsAWinAndTheComputerDoesNotMove) {
    config.SetColumns(3);
    config.SetLines(3);
    session.OnSingle(port);
    // X O X / O X O / O X . : the last cell ends the game without a five.
    const std::int32_t codes[] = {1, 2, 1, 2, 1, 2, 2, 1};
    for (std::int32_t cell = 0; cell < 8; ++cell) {
        table.Place(cell / 3, cell % 3, codes[cell]);
    }
    port.effects.clear();
    Click(2, 2);
    ASSERT_EQ(port.effects.size(), 5u);
    EXPECT_EQ(port.effects[0], "rect 28,30,68,70");
    EXPECT_EQ(port.effects[2], "results Player 1|Computer|nobody|1 + 0|0 seconds");
    EXPECT_EQ(port.history.GetSingleWins(), 1);
}

TEST_F(SessionTest, TheDateIsWrittenWithoutLeadingZeros) {
    const std::pair<CalendarDate, std::string> cases[] = {
        {{1, 1, 2027}, "1.1.2027"}, {{5, 3, 2027}, "5.3.2027"}, {{31, 12, 2026}, "31.12.2026"}};
    for (const auto& [day, text] : cases) {
        date = day;
        State().singleActive = 1;
        State().gameAborted = 1;
        session.RecordStatistics(&port.history);
        EXPECT_EQ(port.history.GetSingleLastGame(), text);
        State().singleActive = 0;
        State().multiActive = 1;
        session.RecordStatistics(&port.history);
        EXPECT_EQ(port.history.GetMultiLastGame(), text);
        State().multiActive = 0;
    }
}

TEST_F(SessionTest, StatisticsByHowTheGameEnded) {
    struct Case {
        std::int32_t single, multi, aborted, won1, won2;
        Counts counted;
    };
    const Case cases[] = {
        {1, 0, 0, 1, 0, {1, 1, 0, 0, 0, 0, 0, 0}}, {1, 0, 0, 0, 1, {1, 0, 1, 0, 0, 0, 0, 0}},
        {1, 0, 0, 0, 0, {1, 1, 0, 0, 0, 0, 0, 0}}, {1, 0, 1, 0, 0, {1, 0, 0, 1, 0, 0, 0, 0}},
        {0, 1, 0, 1, 0, {0, 0, 0, 0, 1, 1, 0, 0}}, {0, 1, 0, 0, 0, {0, 0, 0, 0, 1, 0, 1, 0}},
        {0, 1, 1, 0, 0, {0, 0, 0, 0, 1, 0, 0, 1}}, {0, 0, 0, 1, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        GameHistory history;
        State() = {};
        State().singleActive = c.single;
        State().multiActive = c.multi;
        State().doubleActive = c.single + c.multi == 0 ? 1 : 0;
        State().gameAborted = c.aborted;
        State().player1Won = c.won1;
        State().player2Won = c.won2;
        session.RecordStatistics(&history);
        EXPECT_EQ(CountsOf(history), c.counted)
            << c.single << c.multi << c.aborted << c.won1 << c.won2;
    }
    session.RecordStatistics(nullptr); // a window without statistics counts nothing
}

TEST_F(SessionTest, CountsStopAtTheirLargestValue) {
    port.history.SetSingleGames(2147483647);
    port.history.SetSingleWins(2147483647);
    State().singleActive = 1;
    State().player1Moves = 2147483647;
    State().startTicks = now;
    table.Place(0, 0, 1);
    table.Place(0, 1, 1);
    table.Place(0, 2, 1);
    table.Place(0, 3, 1);
    Click(0, 4);
    EXPECT_EQ(port.effects.back(), "all views");
    EXPECT_EQ(port.effects[port.effects.size() - 3],
              "results Player 1|Computer|Player 1|2147483647 + 0|0 seconds");
    EXPECT_EQ(port.history.GetSingleGames(), 2147483647);
    EXPECT_EQ(port.history.GetSingleWins(), 2147483647);
}

} // namespace
