#pragma once

#include <QString>

// Where the game of a window stands, as the status bar tells it: no game, whose move it is
// with the number of that move, the computer thinking, a network game (which cannot be
// played on here), or a game just ended.
struct TurnFacts {
    enum class Phase { NoGame, ToMove, Thinking, NetworkGame, Over };

    Phase phase = Phase::NoGame;
    QString side;   // the name of the side to move
    QString symbol; // its symbol, "X" or "O"
    int move = 0;   // the number of the move to be made, from 1
    QString rule;   // the rule of the game in play when it is not free-style

    bool operator==(const TurnFacts&) const = default;
};
