#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class GameHistory;

// A rectangle of the board in document coordinates, from (left, top) to (right, bottom),
// right and bottom excluded. 64 bits, so that no cell size or point can overflow it.
struct DocumentRect {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;
    bool operator==(const DocumentRect&) const = default;
};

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

inline constexpr std::string_view kNotAvailableCaption = "Quorvel Note";
inline constexpr std::string_view kAbortQuestion = "Are you sure you want to abort this game?";

// What the game session asks of the window it plays in. The session calls these in the
// order of its steps and waits for each: ShowResults and ConfirmAbort return only once
// the user has answered, so what follows them happens after the window has closed.
class SessionPort {
public:
    virtual ~SessionPort() = default;

    // Repaint this rectangle of the board, with the background erased.
    virtual void RepaintDocumentRect(const DocumentRect& rect) = 0;
    // Repaint every window that shows this table.
    virtual void RepaintAllViews() = 0;
    virtual void ShowMessage(SessionMessage message) = 0;
    // The Yes/No question kAbortQuestion; true for Yes.
    virtual bool ConfirmAbort() = 0;
    // The results window, modal.
    virtual void ShowResults(const ResultRows& rows) = 0;
    // The Play and Settings menu items follow the game state.
    virtual void UpdateGameMenus() = 0;
    // Where finished games are counted; none when the window has no statistics.
    virtual GameHistory* History() = 0;
};
