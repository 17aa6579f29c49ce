#pragma once

#include "master_player/MasterBoard.h"

#include <cstdint>

// Where the computer player thinks when its move takes long (the Master behaviour): the game
// hands it a copy of the table and goes on; the answer comes back through
// Game::OnComputerAnswer on the game's own thread. After Stop no answer comes for the move
// that was stopped.
class ComputerThinker {
public:
    virtual ~ComputerThinker() = default;
    // Thinks for the side playing `symbol` on `board`.
    virtual void Start(master::MasterBoard board, std::int32_t symbol) = 0;
    virtual void Stop() = 0;
};
