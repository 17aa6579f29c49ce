// Turns and game commands of the game, without a window: what each click and command does
// to the table and the state, and what it tells the windows and asks of them, in order.
#include "tests/game_session/SessionRecorder.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

using sessiontest::SavedPosition;
using sessiontest::SessionRecorder;
using sessiontest::SessionTest;
using Effects = std::vector<std::string>;

namespace {

// Drives a Game through its commands and clicks, without a window, and checks the table, the
// state, the move list and the history after each step. What the game tells its listeners is
// gathered by the recorder as strings in the order told, so comparing recorder.effects checks
// order as well as content. Several tests clear that list after their setup, so that the
// comparison covers just the step under test. One parameterized suite plays whole games from
// command to results; the other tests pin single rules. Mode picks the command that starts a game
// and is separate from the game's own GameMode.
enum class Mode { Single, Double };

// One case of the suite below. The name becomes part of the test's name, so it must be unique and
// hold just letters, digits and underscores.
struct WholeGame {
    const char* name;
    Mode mode;
    std::int32_t move; // who moves first: 0 player 1, 1 the other side
    std::int32_t columns;
    std::int32_t lines;
};

class WholeGames : public SessionTest, public ::testing::WithParamInterface<WholeGame> {};

// Every click goes to the first free cell; the game is played until it has ended, and the
// results must describe the table as it stood when they were shown.
TEST_P(WholeGames, RunFromTheCommandToTheResultsAndBackToIdle) {
    const WholeGame& g = GetParam();
    config.SetColumns(g.columns);
    config.SetLines(g.lines);
    config.SetMove(g.move);
    game.SetPlayerNames("Ann", "Bob");
    history.Single().lastGame = "old";
    if (g.mode == Mode::Single) {
        game.OnSingle();
        // The setting doubles as the expected count: with move 1 the computer has already placed
        // one stone when OnSingle returns, with move 0 it has placed none.
        EXPECT_EQ(State().player2Moves, g.move);
        EXPECT_EQ(Stones(2), g.move);
    } else {
        game.OnDouble();
        EXPECT_EQ(State().player1Next, g.move == 0);
    }
    ASSERT_TRUE(game.IsGameInProgress());

    // Filled in by the callback while the results show, because the table is emptied before the
    // loop below ends and could no longer be counted there.
    std::int32_t stones1 = 0;
    std::int32_t stones2 = 0;
    std::int32_t fiveOf = 0; // symbol of the five recorded, 0 for none
    recorder.whileResultsShow = [&](const ResultRows&) {
        const GameTable& table = game.Board();
        stones1 = Stones(1);
        stones2 = Stones(2);
        // The win segment is null when the table filled up without a five; fiveOf then stays 0 and
        // the expected winner is "nobody".
        fiveOf = table.GetWinSegment() != nullptr ? table.GetWinSegment()->symbol : 0;
        EXPECT_TRUE(game.IsGameInProgress()); // the finished table is still painted
        EXPECT_EQ(history.Single().games, 0); // counted only after the results closed
        // The move list is the table's stones, the computer's marked as its own.
        ASSERT_EQ(static_cast<std::int32_t>(game.Moves().size()), stones1 + stones2);
        for (const Move& move : game.Moves()) {
            EXPECT_EQ(table.GetCell(move.cell.line, move.cell.column), move.symbol);
            EXPECT_EQ(move.byComputer, g.mode == Mode::Single && move.symbol == 2);
        }
    };
    bool firstClick = true;
    // Each click on a free cell adds at least one stone, so columns * lines clicks are enough to
    // end a game: 63 on the 9 by 7 table. The bound keeps a game that never ends from hanging the
    // test; the assertion after the loop then reports it.
    for (int clicks = 0; game.IsGameInProgress() && clicks < g.columns * g.lines; ++clicks) {
        std::int32_t free = 0;
        while (game.Board().GetCell(free / g.columns, free % g.columns) != 0) {
            ++free;
        }
        Click(free / g.columns, free % g.columns);
        // The cell can be read only while the game still runs, since an ended game has an empty
        // table.
        if (firstClick && g.mode == Mode::Double && game.IsGameInProgress()) {
            // Who moves first places its own symbol.
            EXPECT_EQ(game.Board().GetCell(free / g.columns, free % g.columns),
                      g.move == 0 ? 1 : 2);
        }
        firstClick = false;
    }
    ASSERT_FALSE(game.IsGameInProgress());
    // Must be an ASSERT: the iterator arithmetic on the next line needs at least four effects.
    ASSERT_GE(recorder.effects.size(), 4u);
    // The last four effects in order: the finished table is repainted, the results are shown, then
    // the menus and the emptied table are brought up to date.
    const Effects ending(recorder.effects.end() - 4, recorder.effects.end());
    EXPECT_EQ(ending[0], "all views");
    EXPECT_EQ(ending[1].rfind("results ", 0), 0u) << ending[1];
    EXPECT_EQ(Effects(ending.begin() + 2, ending.end()), (Effects{"menus", "all views"}));

    // Worked out from the symbol of the recorded five, not from the results text, so that the two
    // are checked against each other.
    std::string winner = "nobody";
    if (fiveOf != 0) {
        winner = fiveOf == 1 ? "Ann" : (g.mode == Mode::Single ? "Computer" : "Bob");
    }
    const std::string second = g.mode == Mode::Single ? "Computer" : "Bob";
    // The time reads 0 seconds because this test never advances the fixture's clock between start
    // and end.
    EXPECT_EQ(ending[1], "results Ann|" + second + "|" + winner + "|" + std::to_string(stones1) +
                             " + " + std::to_string(stones2) + "|0 seconds");
    EXPECT_EQ(Stones(1) + Stones(2), 0);
    EXPECT_EQ(game.Board().GetWinSegment(), nullptr);
    EXPECT_TRUE(game.Moves().empty());
    // Just single games enter this history. A game of two must leave all counts at 0 and lastGame
    // at the "old" set before the start.
    const bool counted = g.mode == Mode::Single;
    EXPECT_EQ(history.Single().games, counted ? 1 : 0);
    EXPECT_EQ(history.Single().losses, counted && winner == "Computer" ? 1 : 0);
    // Every single game the computer did not win is expected as a win, the full 3 by 3 table with
    // no five included.
    EXPECT_EQ(history.Single().wins, counted && winner != "Computer" ? 1 : 0);
    EXPECT_EQ(history.Single().lastGame, counted ? "5.3.2027" : "old");
}

// The 3 by 3 and 2 by 4 tables have no room for five in a row, so those games can end only by
// filling the table.
INSTANTIATE_TEST_SUITE_P(Games, WholeGames,
                         ::testing::Values(WholeGame{"SingleHumanFirst", Mode::Single, 0, 9, 7},
                                           WholeGame{"SingleComputerFirst", Mode::Single, 1, 9, 7},
                                           WholeGame{"SingleOnAFullTable", Mode::Single, 0, 3, 3},
                                           WholeGame{"DoublePlayer1First", Mode::Double, 0, 9, 7},
                                           WholeGame{"DoublePlayer2First", Mode::Double, 1, 9, 7},
                                           WholeGame{"DoubleOnAFullTable", Mode::Double, 1, 2, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionTest, SingleAndDoubleCopyTheSettingsIntoTheGameAndStartTheClock) {
    for (const Mode mode : {Mode::Single, Mode::Double}) {
        ViewConfig settings;
        settings.SetSymbol1(1);
        settings.SetSymbol2(1); // both on X: player 2 keeps it
        settings.SetBehaviour(3);
        settings.SetColumns(30);
        settings.SetLines(12);
        // A game of its own for each mode, with a clock stuck at 4242, so that startTicks can hold
        // that number only if the clock was read.
        Game fresh(
            settings, &history, [] { return 4242; }, [] { return CalendarDate{}; });
        if (mode == Mode::Single) {
            fresh.OnSingle();
        } else {
            fresh.OnDouble();
        }
        EXPECT_EQ(fresh.GetPlayers().sides.symbol1, 2);
        EXPECT_EQ(fresh.GetPlayers().sides.symbol2, 1);
        // The behaviour matters to the computer alone: a game of two leaves it at 0 although the
        // settings say 3.
        EXPECT_EQ(fresh.Computer().GetBehaviour(), mode == Mode::Single ? 3 : 0);
        EXPECT_EQ(fresh.Board().GetColumns(), 30);
        EXPECT_EQ(fresh.Board().GetLines(), 12);
        EXPECT_EQ(fresh.State().startTicks, 4242);
        EXPECT_EQ(fresh.State().mode, mode == Mode::Single ? GameMode::Single : GameMode::Double);
    }
}

// The one cell of the table holding the code.
TableCell OnlyCellOf(const GameTable& table, std::int32_t code) {
    std::vector<TableCell> found;
    for (std::int32_t line = 0; line < table.GetLines(); ++line) {
        for (std::int32_t column = 0; column < table.GetColumns(); ++column) {
            if (table.GetCell(line, column) == code) {
                found.push_back({line, column});
            }
        }
    }
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function must return
    // one. With no cell found, the caller gets -1,-1, which matches no stone, and with several the
    // first.
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? TableCell{-1, -1} : found.front();
}

// Builds the expected text with the recorder's own formatter, so that the tests need not repeat
// its format for a cell they learn only at run time.
std::string StoneAt(TableCell cell, std::int32_t symbol, bool byComputer) {
    return SessionRecorder::StoneText(Move{cell, symbol, byComputer});
}

TEST_F(SessionTest, TheComputerOpensWithItsStone) {
    config.SetMove(1);
    game.OnSingle();
    // The test does not fix where the computer plays; it finds the cell on the table and then
    // expects the effect to name that same cell.
    const TableCell cell = OnlyCellOf(game.Board(), 2);
    EXPECT_EQ(Stones(1), 0);
    EXPECT_EQ(recorder.effects, (Effects{"menus", StoneAt(cell, 2, true)}));
    // The computer has already moved within OnSingle, so the turn is back with the human when the
    // command returns.
    EXPECT_FALSE(State().computerTurn);
}

TEST_F(SessionTest, AMoveOfASingleGameTellsTheHumansStoneThenTheComputers) {
    game.OnSingle();
    recorder.effects.clear();
    Click(4, 6);
    EXPECT_EQ(game.Board().GetCell(4, 6), 1);
    const TableCell cell = OnlyCellOf(game.Board(), 2);
    // The human's stone must be told before the answer, and both come from the one click.
    EXPECT_EQ(recorder.effects, (Effects{"stone 4,6 1", StoneAt(cell, 2, true)}));
    EXPECT_EQ(State().player1Moves, 1);
    EXPECT_EQ(State().player2Moves, 1);
    EXPECT_FALSE(State().computerTurn);
    // An occupied cell and a cell outside the table change nothing.
    recorder.effects.clear();
    Click(4, 6);
    // The table has 39 columns, 0 to 38, so this is the first column past its edge.
    Click(0, 39);
    Click(-1, 0);
    EXPECT_TRUE(recorder.effects.empty());
    EXPECT_EQ(State().player1Moves, 1);
}

TEST_F(SessionTest, ADoubleMoveTellsItsStoneAndPassesTheTurn) {
    game.OnDouble();
    recorder.effects.clear();
    Click(2, 3);
    EXPECT_EQ(recorder.effects, (Effects{"stone 2,3 1"}));
    EXPECT_EQ(game.Board().GetCell(2, 3), 1);
    EXPECT_FALSE(State().player1Next);
    Click(5, 5);
    EXPECT_EQ(recorder.effects, (Effects{"stone 2,3 1", "stone 5,5 2"}));
    EXPECT_EQ(game.Board().GetCell(5, 5), 2);
    EXPECT_TRUE(State().player1Next);
    EXPECT_EQ(State().player1Moves, 1);
    EXPECT_EQ(State().player2Moves, 1);
}

TEST_F(SessionTest, NoGameOrANetworkGameTakesNoClicks) {
    Click(3, 3);
    EXPECT_TRUE(recorder.effects.empty());
    Open({.mode = GameMode::Multi});
    // Without this check, a position that failed to open would leave the game idle, and the click
    // would be refused for the reason already tested above.
    ASSERT_EQ(State().mode, GameMode::Multi);
    recorder.effects.clear();
    Click(3, 3);
    EXPECT_EQ(game.Board().GetCell(3, 3), 0);
    EXPECT_TRUE(recorder.effects.empty());
    EXPECT_TRUE(game.Moves().empty());
}

TEST_F(SessionTest, CommandsDuringAGameAreRefusedAndChangeNothing) {
    // Pointers to the commands let the same checks run on a single game and on a game of two.
    for (const auto start : {&Game::OnSingle, &Game::OnDouble}) {
        Game fresh(
            config, &history, [] { return 7; }, [] { return CalendarDate{}; });
        fresh.AddListener(&recorder);
        (fresh.*start)();
        fresh.PlayCell({1, 1});
        ASSERT_EQ(fresh.Board().GetCell(1, 1), 1);
        const GameState before = fresh.State();
        // A copy, so that the list as it was can be compared with the list after the commands.
        const std::vector<Move> movesBefore(fresh.Moves().begin(), fresh.Moves().end());
        recorder.effects.clear();
        for (const auto command : {&Game::OnSingle, &Game::OnDouble, &Game::OnMultiplayer}) {
            (fresh.*command)();
        }
        // Three equal messages, one for each refused command, and nothing else: no stone, no
        // menus, no repaint.
        EXPECT_EQ(recorder.effects, Effects(3, "message in progress"));
        EXPECT_EQ(fresh.State().mode, before.mode);
        EXPECT_EQ(fresh.State().player1Next, before.player1Next);
        EXPECT_EQ(fresh.State().player1Moves, before.player1Moves);
        EXPECT_EQ(fresh.State().player2Moves, before.player2Moves);
        EXPECT_EQ(fresh.Board().GetCell(1, 1), 1);
        EXPECT_EQ(std::vector<Move>(fresh.Moves().begin(), fresh.Moves().end()), movesBefore);
    }
}

TEST_F(SessionTest, MultiplayerWhileIdleOnlyTellsItIsNotOffered) {
    game.OnMultiplayer();
    // While idle the refusal is followed by a menu update; during a game, as the test above shows,
    // the message comes alone.
    EXPECT_EQ(recorder.effects, (Effects{"message not available", "menus"}));
    EXPECT_FALSE(game.IsGameInProgress());
}

TEST_F(SessionTest, AbortAnsweredNoGoesOnAndAbortWhileIdleAsksNothing) {
    Abort();
    EXPECT_TRUE(recorder.effects.empty());
    game.OnSingle();
    Click(2, 2);
    recorder.effects.clear();
    // Makes the recorder answer no when the game asks whether to abort.
    recorder.abortAnswer = false;
    Abort();
    EXPECT_EQ(recorder.effects, (Effects{"confirm abort"}));
    EXPECT_EQ(State().mode, GameMode::Single);
    EXPECT_FALSE(State().gameAborted);
    EXPECT_EQ(game.Board().GetCell(2, 2), 1);
    // The human's stone and the computer's answer, both still there.
    EXPECT_EQ(game.Moves().size(), 2u);
}

// The end of a game clears its counters and flags; the clock readings and who moves next
// in a game of two stay.
TEST_F(SessionTest, AnEndedGameKeepsTheClockReadingsAndWhoMovesNext) {
    // Two clicks give the turn back to player 1, one leaves it with player 2. With both values
    // tried, an ending that reset the flag either way would fail in one of the rounds.
    for (const auto& [clicks, player1Next] : {std::pair{2, true}, std::pair{1, false}}) {
        now = 300;
        game.OnDouble(); // player 1 first
        for (std::int32_t click = 0; click < clicks; ++click) {
            Click(click, click);
        }
        ASSERT_EQ(State().player1Next, player1Next);
        now = 500;
        Abort();
        const GameState& s = State();
        EXPECT_EQ(s.mode, GameMode::None);
        EXPECT_FALSE(s.gameOver || s.gameAborted || s.player1Won || s.player2Won);
        EXPECT_FALSE(s.computerTurn);
        EXPECT_EQ(s.player1Moves + s.player2Moves, 0);
        // Start and stop readings differ, 300 and 500, so a mix-up or a reset of either would
        // show.
        EXPECT_EQ(s.stopTicks, 500);
        EXPECT_EQ(s.startTicks, 300);
        EXPECT_EQ(s.player1Next, player1Next);
    }
}

// The move list: every stone in the order it was placed, the computer's marked as its own;
// player 1 plays O here, so that the mark does not follow the symbol.
TEST_F(SessionTest, TheMovesHoldTheStonesInTheOrderPlayed) {
    config.SetSymbol1(2);
    config.SetSymbol2(1);
    config.SetMove(1);
    game.OnSingle();
    ASSERT_EQ(game.Moves().size(), 1u);
    const Move opening = game.Moves()[0];
    EXPECT_EQ(opening.symbol, 1);
    EXPECT_TRUE(opening.byComputer);
    EXPECT_EQ(game.Board().GetCell(opening.cell.line, opening.cell.column), 1);

    // Three corners of the table of 24 lines and 39 columns. The computer might have taken one,
    // which is why each is checked to be free before the click.
    const TableCell clicks[] = {{0, 0}, {23, 38}, {0, 38}};
    std::vector<Move> expected{opening};
    std::set<std::pair<std::int32_t, std::int32_t>> cells{{opening.cell.line, opening.cell.column}};
    for (const TableCell click : clicks) {
        ASSERT_EQ(game.Board().GetCell(click.line, click.column), 0);
        Click(click.line, click.column);
        // One click adds two entries. In the first round expected holds just the opening, so the
        // human's stone is at index 1 and the answer at index 2.
        ASSERT_EQ(game.Moves().size(), expected.size() + 2);
        EXPECT_EQ(game.Moves()[expected.size()], (Move{click, 2, false}));
        // Taken from the game, since the computer's choice is not known beforehand; its symbol,
        // mark and place on the table are what is checked.
        const Move answer = game.Moves()[expected.size() + 1];
        EXPECT_EQ(answer.symbol, 1);
        EXPECT_TRUE(answer.byComputer);
        EXPECT_EQ(game.Board().GetCell(answer.cell.line, answer.cell.column), 1);
        expected.push_back({click, 2, false});
        expected.push_back(answer);
        cells.insert({click.line, click.column});
        cells.insert({answer.cell.line, answer.cell.column});
    }
    // Compares the whole list once more, which catches an earlier entry changed by a later move.
    EXPECT_EQ(std::vector<Move>(game.Moves().begin(), game.Moves().end()), expected);
    // The set drops repeated cells, so the sizes agree only if no two moves share one.
    EXPECT_EQ(cells.size(), expected.size()); // no cell twice
    EXPECT_EQ(Stones(1) + Stones(2), static_cast<std::int32_t>(expected.size()));
    // What the windows were told is the same list.
    Effects told;
    for (const Move& move : expected) {
        told.push_back(SessionRecorder::StoneText(move));
    }
    Effects stones;
    // The effects were not cleared in this test, so the opening stone is among them; other kinds
    // of effect are filtered out here.
    for (const std::string& effect : recorder.effects) {
        if (effect.starts_with("stone ")) {
            stones.push_back(effect);
        }
    }
    EXPECT_EQ(stones, told);
}

TEST_F(SessionTest, TheMovesOfAGameOfTwoAlternateAndNoneIsTheComputers) {
    config.SetMove(1); // player 2 first
    game.OnDouble();
    Click(0, 0);
    Click(1, 1);
    Click(2, 2);
    EXPECT_EQ(std::vector<Move>(game.Moves().begin(), game.Moves().end()),
              (std::vector<Move>{{{0, 0}, 2, false}, {{1, 1}, 1, false}, {{2, 2}, 2, false}}));
    // Refused clicks add nothing.
    Click(1, 1);
    Click(24, 0);
    EXPECT_EQ(game.Moves().size(), 3u);
}

TEST_F(SessionTest, TheMovesAreEmptiedWhenAGameEndsAndWhenOneStarts) {
    // Ended by Abort: the list stands while the results show, and is empty after.
    game.OnDouble();
    Click(0, 0);
    Click(1, 1);
    std::size_t shown = 0;
    // Stays installed for the second half of the test, so shown is written again when the five
    // ends that game.
    recorder.whileResultsShow = [&](const ResultRows&) { shown = game.Moves().size(); };
    Abort();
    EXPECT_EQ(shown, 2u);
    EXPECT_TRUE(game.Moves().empty());

    // Ended by a five.
    Open({.mode = GameMode::Single, .stones = {{3, 4, 4, 1}}});
    Click(3, 8);
    // Just the winning click: the four opened stones are not in the list, and the computer gives
    // no answer after a five.
    EXPECT_EQ(shown, 1u);
    EXPECT_FALSE(game.IsGameInProgress());
    EXPECT_TRUE(game.Moves().empty());

    // A new game holds only its own stones.
    game.OnDouble();
    EXPECT_TRUE(game.Moves().empty());
    Click(5, 5);
    EXPECT_EQ(std::vector<Move>(game.Moves().begin(), game.Moves().end()),
              (std::vector<Move>{{{5, 5}, 1, false}}));
}

TEST_F(SessionTest, OpeningASavedGameEmptiesTheMoves) {
    game.OnSingle();
    Click(0, 0);
    ASSERT_EQ(game.Moves().size(), 2u);
    // Opened over a single game still in progress, so the two moves already listed must go.
    Open({.mode = GameMode::Double, .stones = {{7, 2, 3, 1}, {9, 2, 2, 2}}});
    EXPECT_TRUE(game.Moves().empty());
    EXPECT_EQ(Stones(1) + Stones(2), 5); // the file's stones are on the table, not in the list
    Click(12, 12);
    EXPECT_EQ(std::vector<Move>(game.Moves().begin(), game.Moves().end()),
              (std::vector<Move>{{{12, 12}, 2, false}}));
}

} // namespace
