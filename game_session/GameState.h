#pragma once

#include <cstdint>
#include <limits>

// The kind of game in progress on a table, if any. Saved games keep it as 0 (single),
// 1 (double) and 2 (network).
enum class GameMode {
    None,   // no game in progress
    Single, // against the computer
    Double, // two people at one table
    Multi,  // a network game (only a saved game can hold one)
};

// The state of the game on one table. The win flags mean something only between the end of
// a game and the clearing of its state. The clock readings are game clock milliseconds: the
// game time is stopTicks - startTicks.
struct GameState {
    GameMode mode = GameMode::None;
    bool player1Won = false;       // player 1 won the game that just ended
    bool player2Won = false;       // the computer won the single game that just ended
    std::int32_t stopTicks = 0;    // game clock when the game was last stopped or saved
    std::int32_t startTicks = 0;   // game clock at the start of the game
    std::int32_t player1Moves = 0; // moves of player 1 in the current game
    std::int32_t player2Moves = 0; // moves of player 2 or the computer
    bool gameAborted = false;      // the current game is being ended by Abort
    bool gameOver = false;         // the current game has ended (five or full table)
    bool player1Next = false;      // in a two-person game, player 1 moves next
    // The turn flag that saved games keep: raised while the computer (or, in a two-person
    // game, the side after a move) is to answer.
    bool computerTurn = false;
    // The computer is thinking apart (ComputerThinker): the table takes no click until it
    // answers.
    bool computerThinking = false;

    bool IsGameInProgress() const { return mode != GameMode::None; }
};

// A counter plus one; it stops at the largest value instead of overflowing, since counters
// also come from files.
inline std::int32_t Incremented(std::int32_t counter) {
    return counter < std::numeric_limits<std::int32_t>::max() ? counter + 1 : counter;
}
