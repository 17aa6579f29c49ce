#pragma once

#include "game_session/BoardGeometry.h"
#include "game_session/GameState.h"
#include "game_session/SessionPort.h"
#include "game_table/GameTable.h"

#include <cstdint>
#include <functional>
#include <string>

class GameHistory;
class ViewConfig;

// A day of the local calendar.
struct CalendarDate {
    int day = 1;   // 1 .. 31
    int month = 1; // 1 .. 12
    int year = 1970;
};

// A point of the board in document coordinates (pixels from the top-left of the whole
// board, not of the visible part), and a cell of the table.
struct BoardPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
};
struct BoardCell {
    std::int32_t line = 0;
    std::int32_t column = 0;
};

// The game played on one table: whose turn it is, the move counters, when the game ends,
// who won, what the results show and what the statistics count. It shows nothing itself:
// every repaint, message and dialog goes through the SessionPort of the window the user
// acts in, in the order of the steps. The clock (game clock milliseconds) and today's date
// are handed in, so that a game can be played without a window or a real clock.
class GameSession {
public:
    using Clock = std::function<std::int32_t()>;
    using DateSource = std::function<CalendarDate()>;

    GameSession(GameTable& table, const ViewConfig& config, Clock clock, DateSource today);

    GameState& State() { return state; }
    const GameState& State() const { return state; }
    bool IsGameInProgress() const { return state.IsGameInProgress(); }

    // The left button released over the board: `cell` is the cell under `documentPoint`
    // for the configured cell size. The side to move plays there; in a single game the
    // computer answers at once; a game that ends is ended before this returns.
    void OnLButtonUp(SessionPort& port, BoardCell cell, BoardPoint documentPoint);

    // Play commands: a game against the computer, a game of two people, the network game
    // that is not offered, and the end of the game in progress after the user agreed.
    void OnSingle(SessionPort& port);
    void OnDouble(SessionPort& port);
    void OnMultiplayer(SessionPort& port);
    void OnAbort(SessionPort& port);

    // The end of a game by a five or a full table, with the last test of the table, and
    // the end of a game by Abort. Each shows the results, counts the game, empties the
    // table and returns to no game in progress.
    void EndGame(SessionPort& port, const TableTest& test);
    void EndAbortedGame(SessionPort& port);
    // Counts the game that just ended in `history` (if any) with today's date.
    void RecordStatistics(GameHistory* history) const;
    // No game in progress, counters and flags 0; the clock readings and player1Next stay.
    void ClearGameState();

    std::int32_t ClockNow() const { return clock(); }
    // A save measures the game time up to now.
    void StopClockForSave() { state.stopTicks = clock(); }
    // A saved game was read into the state: it goes on, not over, nobody having won.
    void ContinueOpenedGame();

private:
    void PlaySingleClick(SessionPort& port, BoardCell cell);
    void PlayDoubleClick(SessionPort& port, BoardCell cell, BoardPoint documentPoint);
    // Tests the table for a five of either side and for its end; an end sets gameOver.
    TableTest TestTable();
    // The computer's move, repainted around its cell.
    void PlayComputerMove(SessionPort& port);
    void RepaintAroundCell(SessionPort& port, std::int32_t line, std::int32_t column) const;
    bool RefuseDuringGame(SessionPort& port) const;
    // From the configuration into the table: player 1's symbol, then player 2's, so that
    // player 2's choice wins when both chose the same; the columns, then the lines. A
    // value the table refuses leaves the table's.
    void CopySymbols();
    void CopyDimensions();
    void StartGameClock();
    // The rows of the results with the winner row given; stops the game clock.
    ResultRows Results(const std::string& winner);
    std::string Player2Row() const;

    GameTable& table;
    const ViewConfig& config;
    Clock clock;
    DateSource today;
    GameState state;
};
