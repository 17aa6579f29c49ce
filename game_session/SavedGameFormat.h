#pragma once

#include "game_session/GameState.h"
#include "game_session/Players.h"
#include "game_table/GameTable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// Everything a saved game holds. Reading fills it in full before the game takes any of it;
// a field the file does not give keeps the value it had.
struct SavedGame {
    std::unique_ptr<GameTable> board = std::make_unique<GameTable>();
    Players players;
    // Of the state a saved game carries the mode, the turn flag, the move counters and the
    // game time (stopTicks - startTicks); reading sets those and leaves the rest alone.
    GameState state;
    std::int32_t behaviour = 0;
};

// The saved game: header, mode, names and symbols, dimensions, turn flag, move counters,
// elapsed time, behaviour and the cells in play, every line ended by a line feed. The header
// of a free-style game is "[quorvel]"; a game of another rule, with the symbol code of the
// side that moved first, is headed "[quorvel:standard:1]", "[quorvel:renju:2]" and so on,
// which a reader that knows only free-style refuses as a header it does not recognise
// rather than opening the game under another rule.
std::string WriteSavedGame(const GameTable& table, const Players& players, const GameState& state,
                           std::int32_t behaviour);

// Reads a saved game into `game`, whose board has been emptied; the header gives the board its
// rule. Lines end with a line feed or a carriage return and line feed. A wrong header is reported
// ("Unrecognize header for save file") and ends the reading (false); a file that ends early, or a
// field without a usable number, leaves what is still to come as it was. `clockNow` is the game
// clock reading now, from which the start of the game is set back by the elapsed time.
bool ReadSavedGame(std::string_view bytes, SavedGame& game, std::int32_t clockNow);
