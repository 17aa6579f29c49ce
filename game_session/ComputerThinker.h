#pragma once

#include "game_table/TableCell.h"
#include "master_player/MasterBoard.h"

#include <cstdint>
#include <functional>
#include <optional>

// Where the computer player thinks when its move takes long (the Master behaviour): the game
// hands it a copy of the table and goes on; the answer comes back later on the game's own
// thread. One game thinks of one thing at a time: a new Start replaces the thought before it,
// and after Stop no answer comes for what was stopped.
class ComputerThinker {
public:
    // The cell chosen, none when the search found none.
    using Answer = std::function<void(std::optional<TableCell>)>;

    virtual ~ComputerThinker() = default;
    // Thinks for the side playing `symbol` on `board`.
    virtual void Start(master::MasterBoard board, std::int32_t symbol, Answer answer) = 0;
    virtual void Stop() = 0;
};
