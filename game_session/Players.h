#pragma once

#include "game_table/Sides.h"

#include <string>

// The two sides of a game: their names and the symbol code each plays.
struct Players {
    std::string player1Name = "Player 1";
    std::string player2Name = "Player 2";
    Sides sides;
};
