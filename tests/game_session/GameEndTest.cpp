// The end of a game: the results rows, the winner, the statistics with their date, the game
// time and the order in which the state is cleared.
#include "tests/game_session/SessionRecorder.h"

#include <limits>
#include <string>
#include <vector>

using sessiontest::SavedPosition;
using sessiontest::SavedText;
using sessiontest::SessionTest;
using sessiontest::Stone;
using Effects = std::vector<std::string>;

namespace {

// All eight counters as one value, so that each comparison also covers those which must not have
// changed.
struct Counts {
    std::int32_t singleGames, singleWins, singleLosses, singleAborts;
    std::int32_t multiGames, multiWins, multiLosses, multiAborts;
    bool operator==(const Counts&) const = default;
};

// The braces fill Counts by position, so this order has to follow its declaration: games, wins,
// losses and aborts, first for single games, then for network games.
Counts CountsOf(const GameHistory& h) {
    return {h.Single().games, h.Single().wins, h.Single().losses, h.Single().aborts,
            h.Multi().games,  h.Multi().wins,  h.Multi().losses,  h.Multi().aborts};
}

// A game as a saved file leaves it (mode, counters, stones, elapsed time), then ended by one
// click on `click` or by an abort answered Yes.
struct EndCase {
    const char* name;
    GameMode mode;
    std::int32_t columns, lines;
    // Move counters as stored in the position. They need not match the stones: the first case has
    // 8 and 8 moves but only seven stones on the table.
    std::int32_t moves1, moves2;
    std::vector<Stone> stones;
    bool abort;
    // Not used when the case ends by an abort.
    TableCell click;
    std::int32_t elapsed; // milliseconds played
    // One text for the whole row: player 1, player 2, winner, the moves of both and the time
    // played, cut to whole seconds.
    std::string results;
    Counts counted;
    // 2 when the computer answers the click before the game ends, 0 when the saved position is
    // already decided and the click places nothing.
    std::int32_t stonesPlaced; // by the click before the game ends
};

class GameEnds : public SessionTest, public ::testing::WithParamInterface<EndCase> {};

// Opens the position, ends the game and checks three moments: the table and statistics while the
// results are shown, the order of the last effects, and the state left behind once all is cleared.
TEST_P(GameEnds, ShowTheResultsThenCountClearAndRepaint) {
    const EndCase& c = GetParam();
    // The settings get the table size of the position, so that both agree when it is opened.
    config.SetColumns(c.columns);
    config.SetLines(c.lines);
    Open({.mode = c.mode,
          .columns = c.columns,
          .lines = c.lines,
          .moves1 = c.moves1,
          .moves2 = c.moves2,
          .elapsed = c.elapsed,
          .stones = c.stones,
          .player1 = "Ann",
          .player2 = "Bob"});
    ASSERT_EQ(State().mode, c.mode);
    // Loading moves the start back by the time already played, so that now minus startTicks is the
    // elapsed time again.
    ASSERT_EQ(State().startTicks, now - c.elapsed);
    const std::int32_t stonesBefore = Stones(1) + Stones(2);

    // No count of stones can be negative, so this value fails the comparison below if the results
    // are never shown.
    std::int32_t stonesShown = -1;
    // Called while the results are on show. The stones must still be on the table then, and no
    // game may have been counted, as counting and clearing come afterwards.
    recorder.whileResultsShow = [&](const ResultRows&) {
        stonesShown = Stones(1) + Stones(2);
        EXPECT_EQ(CountsOf(history), Counts{});
    };
    if (c.abort) {
        Abort();
    } else {
        Click(c.click.line, c.click.column);
    }
    // An abort asks first and goes straight to the results. A game ended by a click repaints the
    // views before them, so that the final position is seen. Both close with the menus and another
    // repaint.
    const Effects ending =
        c.abort ? Effects{"confirm abort", "results " + c.results, "menus", "all views"}
                : Effects{"all views", "results " + c.results, "menus", "all views"};
    // Without this many effects, the iterator below would point before the start of the list.
    ASSERT_GE(recorder.effects.size(), ending.size());
    // Only the tail is compared, since opening the position and the stones placed may have left
    // effects before it.
    EXPECT_EQ(
        Effects(recorder.effects.end() - static_cast<long>(ending.size()), recorder.effects.end()),
        ending);
    // For ComputerCompletesFive this is 4 saved stones plus 2, so 6 must be on the table while the
    // results show.
    EXPECT_EQ(stonesShown, stonesBefore + c.stonesPlaced);
    EXPECT_EQ(CountsOf(history), c.counted);
    // The date is written only along with a counted game. A double game counts nowhere and leaves
    // both dates empty.
    EXPECT_EQ(history.Single().lastGame, c.counted.singleGames != 0 ? "5.3.2027" : "");
    EXPECT_EQ(history.Multi().lastGame, c.counted.multiGames != 0 ? "5.3.2027" : "");
    EXPECT_FALSE(game.IsGameInProgress());
    // The flags that told how the game ended must be down again, so that the next game does not
    // start with an outcome.
    EXPECT_FALSE(State().gameOver || State().gameAborted || State().player1Won ||
                 State().player2Won);
    EXPECT_EQ(State().player1Moves + State().player2Moves, 0);
    // Clearing sets the stop time to the present, not to zero.
    EXPECT_EQ(State().stopTicks, now);
    EXPECT_EQ(Stones(1) + Stones(2), 0);
    // The winning segment has to go along with the stones it marked.
    EXPECT_EQ(game.Board().GetWinSegment(), nullptr);
    EXPECT_EQ(game.GetPlayers().sides.symbol1, 1);
    EXPECT_EQ(game.GetPlayers().sides.symbol2, 2);
    EXPECT_TRUE(game.Moves().empty());
}

INSTANTIATE_TEST_SUITE_P(Games, GameEnds,
                         ::testing::Values(EndCase{"HumanCompletesFive",
                                                   GameMode::Single,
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
                                                   GameMode::Single,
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
                                                   GameMode::Single,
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
                                                   GameMode::Single,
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
                                                   GameMode::Double,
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
                                               GameMode::Single,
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
                                                   GameMode::Double,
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
                                                   GameMode::Multi,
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
    // X O X / O X O / O X . : the last cell ends the game without a five.
    Open({.mode = GameMode::Single,
          .columns = 3,
          .lines = 3,
          .stones = {{0, 0, 1, 1},
                     {0, 1, 1, 2},
                     {0, 2, 1, 1},
                     {1, 0, 1, 2},
                     {1, 1, 1, 1},
                     {1, 2, 1, 2},
                     {2, 0, 1, 2},
                     {2, 1, 1, 1}}});
    // Drops what opening the position recorded, so that the positions below count from the click.
    recorder.effects.clear();
    Click(2, 2);
    // The stone, a repaint, the results, the menus and the last repaint. A reply by the computer
    // would add to these. Stopping here on another count also keeps the indexes below in range.
    ASSERT_EQ(recorder.effects.size(), 5u);
    EXPECT_EQ(recorder.effects[0], "stone 2,2 1");
    // The position sets no move counters, so only the click is counted: 1 + 0, although eight
    // stones were there before.
    EXPECT_EQ(recorder.effects[2], "results Player 1|Computer|nobody|1 + 0|0 seconds");
    EXPECT_EQ(history.Single().wins, 1);
}

// Covers a day and month of one digit each and of two digits each. Every game is aborted at once,
// as an abort is enough to have it counted and dated.
TEST_F(SessionTest, TheDateIsWrittenWithoutLeadingZeros) {
    const std::pair<CalendarDate, std::string> cases[] = {
        {{1, 1, 2027}, "1.1.2027"}, {{5, 3, 2027}, "5.3.2027"}, {{31, 12, 2026}, "31.12.2026"}};
    for (const auto& [day, text] : cases) {
        // Changed before each pair of games, so a date kept from the round before would show up as
        // a wrong text.
        date = day;
        game.OnSingle();
        Abort();
        EXPECT_EQ(history.Single().lastGame, text);
        // The network game is opened from a saved position, and its date is kept apart from that
        // of single games.
        Open({.mode = GameMode::Multi});
        Abort();
        EXPECT_EQ(history.Multi().lastGame, text);
    }
}

// Each kind of end, from a saved game: the clicks played in turn, then an abort if asked.
// A network game takes no clicks, so it can only end by Abort.
TEST_F(SessionTest, StatisticsByHowTheGameEnded) {
    struct Case {
        const char* name;
        SavedPosition position;
        std::vector<TableCell> clicks;
        bool abort;
        Counts counted;
    };
    const std::vector<Stone> four1{{0, 0, 4, 1}};
    const std::vector<Stone> four2{{5, 10, 4, 2}};
    // The click on {20, 30} blocks nothing, so the computer completes its four in reply. The table
    // of 2 by 1 has one free cell, and filling it ends the game with no five. In the network case
    // {0, 4} would complete the five; that the game still counts as aborted and not as won shows
    // that the click did nothing.
    const Case cases[] = {
        {"single won by player 1",
         {.mode = GameMode::Single, .stones = four1},
         {{0, 4}},
         false,
         {1, 1, 0, 0, 0, 0, 0, 0}},
        {"single won by the computer",
         {.mode = GameMode::Single, .stones = four2},
         {{20, 30}},
         false,
         {1, 0, 1, 0, 0, 0, 0, 0}},
        {"single without a winner",
         {.mode = GameMode::Single, .columns = 2, .lines = 1, .stones = {{0, 0, 1, 1}}},
         {{0, 1}},
         false,
         {1, 1, 0, 0, 0, 0, 0, 0}},
        {"single aborted",
         {.mode = GameMode::Single, .stones = four1},
         {},
         true,
         {1, 0, 0, 1, 0, 0, 0, 0}},
        {"network aborted",
         {.mode = GameMode::Multi, .stones = four1},
         {{0, 4}},
         true,
         {0, 0, 0, 0, 1, 0, 0, 1}},
        // Player 2 moves first after opening; player 1 then completes the five.
        {"double won by player 1",
         {.mode = GameMode::Double, .stones = four1},
         {{9, 9}, {0, 4}},
         false,
         {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Each case gets its own statistics and game, so the counts start at zero and do not add
        // up from one case to the next.
        GameHistory counted;
        Game fresh(
            config, &counted, [this] { return now; }, [this] { return date; });
        sessiontest::SessionRecorder window;
        window.closes = &fresh;
        fresh.AddListener(&window);
        // Stops here if the position is refused, as the check for an ended game might otherwise
        // pass without a game having been played.
        ASSERT_TRUE(fresh.Load(SavedText(c.position)));
        // Played in turn through the game itself; in a double game the clicks belong to the two
        // players alternately.
        for (const TableCell click : c.clicks) {
            fresh.PlayCell(click);
        }
        if (c.abort) {
            window.Abort(fresh);
        }
        EXPECT_FALSE(fresh.IsGameInProgress()) << c.name;
        EXPECT_EQ(CountsOf(counted), c.counted) << c.name;
    }
    // A game without statistics counts nothing and still ends.
    Game unrecorded(
        config, nullptr, [this] { return now; }, [this] { return date; });
    sessiontest::SessionRecorder window;
    window.closes = &unrecorded;
    unrecorded.AddListener(&window);
    ASSERT_TRUE(unrecorded.Load(SavedText({.mode = GameMode::Single, .stones = four1})));
    // Completes the five, the point at which a win would be counted.
    unrecorded.PlayCell({0, 4});
    EXPECT_FALSE(unrecorded.IsGameInProgress());
}

// Games, wins and the moves of player 1 all start at 2147483647, the largest 32-bit value. The
// click wins the game and would raise all three by one; each must stay where it is and not wrap to
// a negative number.
TEST_F(SessionTest, CountsStopAtTheirLargestValue) {
    history.Single().games = std::numeric_limits<std::int32_t>::max();
    history.Single().wins = std::numeric_limits<std::int32_t>::max();
    Open({.mode = GameMode::Single,
          .moves1 = std::numeric_limits<std::int32_t>::max(),
          .stones = {{0, 0, 4, 1}}});
    Click(0, 4);
    EXPECT_EQ(recorder.effects.back(), "all views");
    // Third from the end, since the menus and the last repaint follow the results.
    EXPECT_EQ(recorder.effects[recorder.effects.size() - 3],
              "results Player 1|Computer|Player 1|2147483647 + 0|0 seconds");
    EXPECT_EQ(history.Single().games, 2147483647);
    EXPECT_EQ(history.Single().wins, 2147483647);
}

} // namespace
