#pragma once

#include "board_view/TurnFacts.h"

class Game;

// Where the game stands for the status bar: no game, the computer thinking (the Master
// behaviour thinks apart from the click), or the side to move (in a single game the human)
// with its name, its symbol and the number of the move to be made.
TurnFacts TurnOfGame(const Game& game);

// The words the status bar shows for it: how to start a game, whose move it is and which, or
// that the computer is thinking.
QString TurnText(const TurnFacts& facts);
