#pragma once

#include <cstdint>
#include <limits>

// The state of the game in progress on one table. A game is in progress while one of
// singleActive, doubleActive and multiActive is 1; the win flags mean something only
// between the end of a game and the clearing of its state. The clock readings are game
// clock milliseconds: the game time is stopTicks - startTicks.
struct GameState {
    std::int32_t player1Won = 0;   // player 1 won the game that just ended
    std::int32_t player2Won = 0;   // the computer won the single game that just ended
    std::int32_t stopTicks = 0;    // game clock when the game was last stopped or saved
    std::int32_t startTicks = 0;   // game clock at the start of the game
    std::int32_t player1Moves = 0; // moves of player 1 in the current game
    std::int32_t player2Moves = 0; // moves of player 2 or the computer
    std::int32_t gameAborted = 0;  // the current game is being ended by Abort
    std::int32_t gameOver = 0;     // the current game has ended (five or full table)
    std::int32_t multiActive = 0;  // a network game is in progress
    std::int32_t doubleActive = 0; // a game of two people at one table is in progress
    std::int32_t singleActive = 0; // a game against the computer is in progress
    std::int32_t player1Next = 0;  // in a two-person game, player 1 moves next

    bool IsGameInProgress() const {
        return singleActive != 0 || doubleActive != 0 || multiActive != 0;
    }
};

// A counter plus one; it stops at the largest value instead of overflowing, since counters
// also come from files.
inline std::int32_t Incremented(std::int32_t counter) {
    return counter < std::numeric_limits<std::int32_t>::max() ? counter + 1 : counter;
}
