#pragma once

#include "files/CoreText.h"
#include "game_table/TableCell.h"

#include <cstdint>
#include <string>
#include <string_view>

// The results of a game, as facts: the results window writes its five rows from them in the
// user's language (the names as the players typed them).
struct ResultRows {
    enum class Winner {
        None,     // no winner was found (the row stays empty)
        Player1,  // player 1's name
        Player2,  // player 2's name, in a game of two players
        Computer, // "Computer", in a game against the computer
        Nobody,   // "nobody": the table is full
        Aborted,  // "nobody (game aborted)"
    };
    std::string player1;
    std::string player2; // the second player's name; unused against the computer
    bool againstComputer = false;
    Winner winner = Winner::None;
    std::int32_t player1Moves = 0;
    std::int32_t player2Moves = 0;
    std::int32_t seconds = 0;
    bool operator==(const ResultRows&) const = default;
};

// The five rows in English, in the order the results window shows them untranslated: "Computer" for
// the second player against the computer, the winner, the moves "3 + 4" and the time "12 seconds"
// (for one second too).
struct ResultTexts {
    std::string player1;
    std::string player2;
    std::string winner;
    std::string moves;
    std::string time;
    bool operator==(const ResultTexts&) const = default;
};
ResultTexts EnglishRows(const ResultRows& rows);

// The rows' texts of the core: the second player or the winner against the computer, and the
// winner of a full table and of an aborted game.
inline constexpr std::string_view kComputerRow = CORE_TEXT("Core", "Computer");
inline constexpr std::string_view kNobodyRow = CORE_TEXT("Core", "nobody");
inline constexpr std::string_view kAbortedRow = CORE_TEXT("Core", "nobody (game aborted)");

// The notes a game command can answer with instead of acting.
enum class SessionMessage {
    GameInProgress, // Single, Double or Multiplayer while a game is being played
    NotAvailable,   // Multiplayer: the network game is not offered
};

std::string_view MessageText(SessionMessage message);

inline constexpr std::string_view kNotAvailableCaption = CORE_TEXT("Core", "Quorvel Note");
inline constexpr std::string_view kAbortQuestion =
    CORE_TEXT("Core", "Are you sure you want to abort this game?");

// One stone of a game, in the order the stones were placed.
struct Move {
    TableCell cell;
    std::int32_t symbol = 0;
    bool byComputer = false;
    bool operator==(const Move&) const = default;
};

// What the game tells every window that shows it, in game terms, as it happens.
class GameListener {
public:
    virtual ~GameListener() = default;
    // A stone was placed on the table.
    virtual void OnStonePlaced(const Move& move) = 0;
    // A stone was taken back from the table.
    virtual void OnStoneRemoved(const Move& move) = 0;
    // The table as a whole changed (emptied, opened, a five to show, names or colours).
    virtual void OnBoardChanged() = 0;
    // The game state changed: a game started or ended, or a move was taken back, so the
    // commands that depend on it are enabled anew.
    virtual void OnStateChanged() = 0;
    // The configuration the table is drawn with changed (its dimensions or cell size).
    virtual void OnLayoutChanged() = 0;
    // A command answered with a note instead of acting (or besides, for Multiplayer): the
    // window the user acted in shows it.
    virtual void OnMessage(SessionMessage message) = 0;
    // The game ended (a five, a full table or Abort) with these results. The finished table
    // stays as it is until the window that shows the results says they were closed
    // (Game::ResultsClosed); only then is the game counted and the table emptied.
    virtual void OnGameEnded(const ResultRows& rows) = 0;
    // A move on a cell the rule forbids to the side to move was refused (renju's first
    // player); nothing else changed. The window the user acted in says so in its status bar.
    virtual void OnMoveRefused(TableCell) {}
};

inline constexpr std::string_view kForbiddenCellText =
    CORE_TEXT("Core", "This cell is forbidden to the first player by the renju rule.");
