#pragma once

#include "game_session/GameRecord.h"

#include <string>
#include <string_view>

// The Gomocup game record (.psq), as Piskvork and the Gomocup tournaments keep games: a header
// "Piskvorky WxH, X:Y, 0" (the table's width and height, then the last move), one line
// "x,y,time" per move in the order played (x the column and y the line, both counted from 1 at
// the top left, time in milliseconds), then the trailer, which closes with "-1". Lines end
// with a line feed; a carriage return before it is taken too.
std::string WritePsq(const GameRecord& record);

// Reads a record strictly: a header of a table of 1 to 99 columns and lines, moves on cells
// inside it, no cell twice, no line longer than a record's line can be. What follows the
// moves (the trailer: brain names, results) is not read. Anything else is refused with the
// reason, naming the line.
RecordReading ReadPsq(std::string_view bytes);
