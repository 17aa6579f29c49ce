#pragma once

#include "computer_player/ComputerPlayer.h"
#include "files/CoreText.h"

#include <cstdint>
#include <string>
#include <string_view>

// The five rows of the results of a game, in the order the results window shows them.
struct ResultRows {
    std::string player1;
    std::string player2;
    std::string winner;
    std::string moves;
    std::string time;
    bool operator==(const ResultRows&) const = default;
};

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
