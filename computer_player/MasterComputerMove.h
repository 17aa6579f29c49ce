#pragma once

#include "master_player/MasterBoard.h"

class GameTable;

// The cells in play as the master player reads them: X and O as 1 and 2, any other stored
// code as a cell of neither side.
master::MasterBoard MasterBoardOf(const GameTable& table);
