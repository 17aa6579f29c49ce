#pragma once

#include "game_session/Game.h"
#include "game_session/SavedGameFormat.h"
#include "settings/GameHistory.h"
#include "settings/ViewConfig.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <span>
#include <string>
#include <vector>

// Moves as the recorder writes them, in failure messages.
inline void PrintTo(const Move& move, std::ostream* out);

namespace sessiontest {

// A window on the game that writes down, in order, what the game tells it and what the window
// asks, as short texts: "stone line,column symbol" (with " by computer" for the computer's),
// "all views", "menus", "layout", "message in progress", "message not available",
// "confirm abort", "refused line,column", "results p1|p2|winner|moves|time". Like the program's
// window it closes the results of the game it shows (`closes`) once they were shown, unless told to
// keep them open.
class SessionRecorder : public GameListener {
public:
    void OnStonePlaced(const Move& move) override { effects.push_back(StoneText(move)); }
    void OnStoneRemoved(const Move& move) override {
        effects.push_back("removed" + StoneText(move).substr(5));
    }
    void OnBoardChanged() override { effects.emplace_back("all views"); }
    void OnStateChanged() override { effects.emplace_back("menus"); }
    void OnLayoutChanged() override { effects.emplace_back("layout"); }
    void OnMessage(SessionMessage message) override {
        effects.emplace_back(message == SessionMessage::GameInProgress ? "message in progress"
                                                                       : "message not available");
    }
    void OnMoveRefused(TableCell cell) override {
        effects.push_back("refused " + std::to_string(cell.line) + "," +
                          std::to_string(cell.column));
    }
    void OnGameEnded(const ResultRows& rows) override {
        const ResultTexts texts = EnglishRows(rows);
        effects.push_back("results " + texts.player1 + "|" + texts.player2 + "|" + texts.winner +
                          "|" + texts.moves + "|" + texts.time);
        if (whileResultsShow) {
            whileResultsShow(rows);
        }
        if (closes != nullptr && !keepResultsOpen) {
            closes->ResultsClosed();
        }
    }
    // The window's Play > Abort: the question, and the abort on Yes.
    void Abort(Game& game) {
        if (!game.IsGameInProgress() || game.ResultsPending()) {
            return;
        }
        effects.emplace_back("confirm abort");
        if (abortAnswer) {
            game.OnAbort();
        }
    }

    static std::string StoneText(const Move& move) {
        return "stone " + std::to_string(move.cell.line) + "," + std::to_string(move.cell.column) +
               " " + std::to_string(move.symbol) + (move.byComputer ? " by computer" : "");
    }

    std::vector<std::string> effects;
    bool abortAnswer = true;
    std::function<void(const ResultRows&)> whileResultsShow;
    Game* closes = nullptr;
    bool keepResultsOpen = false;
};

// A run of stones of one symbol code along a line.
struct Stone {
    std::int32_t line, firstColumn, count, code;
};

// A game as a saved file leaves it: what opening it puts on the table and in the state.
struct SavedPosition {
    GameMode mode = GameMode::Single;
    std::int32_t columns = 39;
    std::int32_t lines = 24;
    std::int32_t moves1 = 0;
    std::int32_t moves2 = 0;
    std::int32_t elapsed = 0; // milliseconds played
    std::vector<Stone> stones{};
    std::string player1 = "Player 1";
    std::string player2 = "Player 2";
};

// The cells of the game's moves, in order.
inline std::vector<TableCell> Cells(std::span<const Move> moves) {
    std::vector<TableCell> cells;
    for (const Move& move : moves) {
        cells.push_back(move.cell);
    }
    return cells;
}

inline std::int32_t Stones(const GameTable& table, std::int32_t code) {
    std::int32_t count = 0;
    for (std::int32_t line = 0; line < table.GetLines(); ++line) {
        for (std::int32_t column = 0; column < table.GetColumns(); ++column) {
            count += table.GetCell(line, column) == code ? 1 : 0;
        }
    }
    return count;
}

// The position as the saved game file holds it.
inline std::string SavedText(const SavedPosition& position) {
    GameTable table;
    EXPECT_EQ(table.SetColumns(position.columns), 1);
    EXPECT_EQ(table.SetLines(position.lines), 1);
    for (const Stone& s : position.stones) {
        for (std::int32_t column = s.firstColumn; column < s.firstColumn + s.count; ++column) {
            EXPECT_EQ(table.Place(s.line, column, s.code), 1);
        }
    }
    GameState state;
    state.mode = position.mode;
    state.player1Moves = position.moves1;
    state.player2Moves = position.moves2;
    state.stopTicks = position.elapsed;
    const Players players{position.player1, position.player2, Sides{}};
    return WriteSavedGame(table, players, state, 0);
}

// One game with its configuration and statistics, a clock and a date the test sets, and a
// recorder that listens to it and answers its dialogs.
class SessionTest : public ::testing::Test {
protected:
    SessionTest() {
        game.AddListener(&recorder);
        recorder.closes = &game;
    }

    void Click(std::int32_t line, std::int32_t column) { game.PlayCell({line, column}); }
    void Abort() { recorder.Abort(game); }
    // Opens the position as a saved game; the game goes on from it at the clock's reading.
    void Open(const SavedPosition& position) {
        ASSERT_TRUE(game.Load(SavedText(position)));
        std::int32_t stones = 0;
        for (const Stone& s : position.stones) {
            stones += s.count;
        }
        ASSERT_EQ(Stones(1) + Stones(2), stones);
    }
    std::int32_t Stones(std::int32_t code) const { return sessiontest::Stones(game.Board(), code); }
    const GameState& State() const { return game.State(); }

    ViewConfig config;
    GameHistory history;
    std::int32_t now = 100000;
    CalendarDate date{5, 3, 2027};
    Game game{config, &history, [this] { return now; }, [this] { return date; }};
    SessionRecorder recorder;
};

} // namespace sessiontest

inline void PrintTo(const Move& move, std::ostream* out) {
    *out << sessiontest::SessionRecorder::StoneText(move);
}
