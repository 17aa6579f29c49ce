#pragma once

#include "board_view/TurnFacts.h"

class Game;

// Where the game stands for the status bar: no game, the computer thinking (the Master
// behaviour thinks apart from the click), or the side to move (in a single game the human)
// with its name, its symbol and the number of the move to be made.
TurnFacts TurnOfGame(const Game& game);
