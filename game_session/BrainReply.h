#pragma once

#include "game_table/TableCell.h"
#include "master_player/MasterBoard.h"

#include <cstddef>
#include <string>
#include <string_view>

// What another program playing through the Gomocup brain protocol answered, checked before
// anything of it is used: a move must be two numbers "x,y" (x the column, y the line, from 0)
// naming an empty cell of the table; its notes (MESSAGE, DEBUG) are passed over.
struct BrainReply {
    enum class Kind {
        Move,     // `cell` is an empty cell of the table
        Note,     // a line to pass over while the answer is awaited
        Refusal,  // ERROR or UNKNOWN: the program refused the command
        Garbage,  // neither a move nor a note
        Outside,  // a move outside the table
        Occupied, // a move onto a stone
    };
    Kind kind = Kind::Garbage;
    TableCell cell;
};

// The longest line a program may print; anything longer is refused unread.
inline constexpr std::size_t kMaxBrainLine = 4096;

// One line of the answer to BEGIN, TURN or BOARD (its line end already taken off).
BrainReply ReadMoveReply(std::string_view line, const master::MasterBoard& board);
// The name in the answer to ABOUT (name="..."); empty when the line gives none. Only printable
// characters are kept, at most 40 of them.
std::string NameOfAbout(std::string_view line);
