// Turns and game commands of the session, without a window: what each click and command
// does to the table and the state, and what it asks the window to show, in order.
#include "tests/game_session/SessionRecorder.h"

#include <string>
#include <vector>

using sessiontest::SessionTest;
using Effects = std::vector<std::string>;

namespace {

enum class Mode { Single, Double };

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
    table.SetPlayer1Name("Ann");
    table.SetPlayer2Name("Bob");
    port.history.SetSingleLastGame("old");
    if (g.mode == Mode::Single) {
        session.OnSingle(port);
        EXPECT_EQ(State().player2Moves, g.move);
        EXPECT_EQ(Stones(2), g.move);
    } else {
        session.OnDouble(port);
        EXPECT_EQ(State().player1Next, g.move == 0 ? 1 : 0);
    }
    ASSERT_TRUE(session.IsGameInProgress());

    std::string shown;
    std::int32_t stones1 = 0;
    std::int32_t stones2 = 0;
    std::int32_t fiveOf = 0; // symbol of the five recorded, 0 for none
    port.whileResultsShow = [&](const ResultRows&) {
        stones1 = Stones(1);
        stones2 = Stones(2);
        fiveOf = table.GetWinSegment() != nullptr ? table.GetWinSegment()->symbol : 0;
        EXPECT_TRUE(session.IsGameInProgress());     // the finished table is still painted
        EXPECT_EQ(port.history.GetSingleGames(), 0); // counted only after the results closed
    };
    bool firstClick = true;
    for (int clicks = 0; session.IsGameInProgress() && clicks < g.columns * g.lines; ++clicks) {
        std::int32_t free = 0;
        while (table.GetCell(free / g.columns, free % g.columns) != 0) {
            ++free;
        }
        Click(free / g.columns, free % g.columns);
        if (firstClick && g.mode == Mode::Double && session.IsGameInProgress()) {
            // Who moves first places its own symbol.
            EXPECT_EQ(table.GetCell(free / g.columns, free % g.columns), g.move == 0 ? 1 : 2);
        }
        firstClick = false;
    }
    ASSERT_FALSE(session.IsGameInProgress());
    ASSERT_GE(port.effects.size(), 4u);
    const Effects ending(port.effects.end() - 4, port.effects.end());
    EXPECT_EQ(ending[0], "all views");
    EXPECT_EQ(ending[1].rfind("results ", 0), 0u) << ending[1];
    EXPECT_EQ(Effects(ending.begin() + 2, ending.end()), (Effects{"menus", "all views"}));

    std::string winner = "nobody";
    if (fiveOf != 0) {
        winner = fiveOf == 1 ? "Ann" : (g.mode == Mode::Single ? "Computer" : "Bob");
    }
    const std::string second = g.mode == Mode::Single ? "Computer" : "Bob";
    EXPECT_EQ(ending[1], "results Ann|" + second + "|" + winner + "|" + std::to_string(stones1) +
                             " + " + std::to_string(stones2) + "|0 seconds");
    EXPECT_EQ(Stones(1) + Stones(2), 0);
    EXPECT_EQ(table.GetWinSegment(), nullptr);
    const bool counted = g.mode == Mode::Single;
    EXPECT_EQ(port.history.GetSingleGames(), counted ? 1 : 0);
    EXPECT_EQ(port.history.GetSingleLosses(), counted && winner == "Computer" ? 1 : 0);
    EXPECT_EQ(port.history.GetSingleWins(), counted && winner != "Computer" ? 1 : 0);
    EXPECT_EQ(port.history.GetSingleLastGame(), counted ? "5.3.2027" : "old");
}

INSTANTIATE_TEST_SUITE_P(Games, WholeGames,
                         ::testing::Values(WholeGame{"SingleHumanFirst", Mode::Single, 0, 9, 7},
                                           WholeGame{"SingleComputerFirst", Mode::Single, 1, 9, 7},
                                           WholeGame{"SingleOnAFullTable", Mode::Single, 0, 3, 3},
                                           WholeGame{"DoublePlayer1First", Mode::Double, 0, 9, 7},
                                           WholeGame{"DoublePlayer2First", Mode::Double, 1, 9, 7},
                                           WholeGame{"DoubleOnAFullTable", Mode::Double, 1, 2, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionTest, SingleAndDoubleCopyTheSettingsIntoTheTableAndStartTheClock) {
    for (const Mode mode : {Mode::Single, Mode::Double}) {
        GameTable fresh;
        ViewConfig settings;
        settings.SetSymbol1(1);
        settings.SetSymbol2(1); // both on X: player 2 keeps it
        settings.SetBehaviour(3);
        settings.SetColumns(30);
        settings.SetLines(12);
        GameSession game(
            fresh, settings, [] { return 4242; }, [] { return CalendarDate{}; });
        if (mode == Mode::Single) {
            game.OnSingle(port);
        } else {
            game.OnDouble(port);
        }
        EXPECT_EQ(fresh.GetSymbol1(), 2);
        EXPECT_EQ(fresh.GetSymbol2(), 1);
        EXPECT_EQ(fresh.GetBehaviour(), mode == Mode::Single ? 3 : 0);
        EXPECT_EQ(fresh.GetColumns(), 30);
        EXPECT_EQ(fresh.GetLines(), 12);
        EXPECT_EQ(game.State().startTicks, 4242);
        EXPECT_EQ(game.State().singleActive, mode == Mode::Single ? 1 : 0);
        EXPECT_EQ(game.State().doubleActive, mode == Mode::Double ? 1 : 0);
    }
}

// The repaint asked for around a cell of 20 pixels: from its top-left neighbour's corner to
// its own bottom-right corner, the board starting at (8, 10).
std::string AroundCell(std::int64_t l, std::int64_t c) {
    return "rect " + std::to_string((c - 1) * 20 + 8) + "," + std::to_string((l - 1) * 20 + 10) +
           "," + std::to_string((c + 1) * 20 + 8) + "," + std::to_string((l + 1) * 20 + 10);
}

TEST_F(SessionTest, TheComputerOpensWithARepaintAroundItsCell) {
    config.SetMove(1);
    session.OnSingle(port);
    const std::int64_t c = table.GetLastMoveColumn();
    const std::int64_t l = table.GetLastMoveLine();
    EXPECT_EQ(table.GetCell(static_cast<std::int32_t>(l), static_cast<std::int32_t>(c)), 2);
    EXPECT_EQ(port.effects, (Effects{"menus", AroundCell(l, c)}));
    EXPECT_EQ(table.GetComputerTurn(), 0);
}

TEST_F(SessionTest, AMoveOfASingleGameRepaintsTheHumansCellThenTheComputers) {
    session.OnSingle(port);
    port.effects.clear();
    Click(4, 6);
    EXPECT_EQ(table.GetCell(4, 6), 1);
    const std::int64_t c = table.GetLastMoveColumn();
    const std::int64_t l = table.GetLastMoveLine();
    EXPECT_EQ(port.effects, (Effects{"rect 108,70,148,110", AroundCell(l, c)}));
    EXPECT_EQ(State().player1Moves, 1);
    EXPECT_EQ(State().player2Moves, 1);
    // An occupied cell and a cell outside the table change nothing.
    port.effects.clear();
    Click(4, 6);
    Click(0, 39);
    Click(-1, 0);
    EXPECT_TRUE(port.effects.empty());
    EXPECT_EQ(State().player1Moves, 1);
}

TEST_F(SessionTest, ADoubleMoveRepaintsFourCellSidesAroundThePointAndPassesTheTurn) {
    config.SetSize(25);
    session.OnDouble(port);
    port.effects.clear();
    session.OnLButtonUp(port, {2, 3}, {90, 71}); // (90 - 8) / 25 = 3, (71 - 10) / 25 = 2
    EXPECT_EQ(port.effects, (Effects{"rect 48,31,148,131"}));
    EXPECT_EQ(table.GetCell(2, 3), 1);
    EXPECT_EQ(State().player1Next, 0);
    Click(5, 5);
    EXPECT_EQ(table.GetCell(5, 5), 2);
    EXPECT_EQ(State().player1Next, 1);
    EXPECT_EQ(State().player1Moves, 1);
    EXPECT_EQ(State().player2Moves, 1);
}

TEST_F(SessionTest, NoGameOrANetworkGameTakesNoClicks) {
    Click(3, 3);
    State().multiActive = 1;
    Click(3, 3);
    EXPECT_EQ(table.GetCell(3, 3), 0);
    EXPECT_TRUE(port.effects.empty());
}

TEST_F(SessionTest, CommandsDuringAGameAreRefusedAndChangeNothing) {
    for (const auto start : {&GameSession::OnSingle, &GameSession::OnDouble}) {
        GameTable fresh;
        GameSession game(
            fresh, config, [] { return 7; }, [] { return CalendarDate{}; });
        (game.*start)(port);
        fresh.Place(1, 1, 1);
        const GameState before = game.State();
        port.effects.clear();
        for (const auto command :
             {&GameSession::OnSingle, &GameSession::OnDouble, &GameSession::OnMultiplayer}) {
            (game.*command)(port);
        }
        EXPECT_EQ(port.effects, Effects(3, "message in progress"));
        EXPECT_EQ(game.State().singleActive, before.singleActive);
        EXPECT_EQ(game.State().doubleActive, before.doubleActive);
        EXPECT_EQ(game.State().player1Next, before.player1Next);
        EXPECT_EQ(fresh.GetCell(1, 1), 1);
    }
}

TEST_F(SessionTest, MultiplayerWhileIdleOnlyTellsItIsNotOffered) {
    session.OnMultiplayer(port);
    EXPECT_EQ(port.effects, (Effects{"message not available", "menus"}));
    EXPECT_FALSE(session.IsGameInProgress());
}

TEST_F(SessionTest, AbortAnsweredNoGoesOnAndAbortWhileIdleAsksNothing) {
    session.OnAbort(port);
    EXPECT_TRUE(port.effects.empty());
    session.OnSingle(port);
    Click(2, 2);
    port.effects.clear();
    port.abortAnswer = false;
    session.OnAbort(port);
    EXPECT_EQ(port.effects, (Effects{"confirm abort"}));
    EXPECT_EQ(State().singleActive, 1);
    EXPECT_EQ(State().gameAborted, 0);
    EXPECT_EQ(table.GetCell(2, 2), 1);
}

TEST_F(SessionTest, ClearGameStateKeepsTheClockReadingsAndWhoMovesNext) {
    State() = {1, 1, 500, 300, 4, 5, 1, 1, 1, 1, 1, 1};
    session.ClearGameState();
    const GameState& s = State();
    EXPECT_EQ(s.singleActive + s.doubleActive + s.multiActive + s.gameOver + s.player1Moves +
                  s.player2Moves + s.gameAborted + s.player1Won + s.player2Won,
              0);
    EXPECT_EQ(s.stopTicks, 500);
    EXPECT_EQ(s.startTicks, 300);
    EXPECT_EQ(s.player1Next, 1);
}

} // namespace
