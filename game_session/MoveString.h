#pragma once

#include "game_session/GameRecord.h"

#include <cstdint>
#include <string>
#include <string_view>

// A game as a move string, the notation gomoku programs and sites exchange positions in: each
// move is its column as letters (a the leftmost column, z the 26th, then aa, ab ...) followed by
// its line as a number counted from 1 at the bottom, with nothing between the moves:
// "h8i9j10". The string of the record's moves, in lower case.
std::string WriteMoveString(const GameRecord& record);

// The letters of a column counted from 0 at the left ("a", ..., "z", "aa", ...).
std::string ColumnLetters(std::int32_t column);

// Reads a move string for a table of `columns` by `lines`: letters in either case, blanks
// before and after the string (not between its moves). Refused, with the reason, when a
// character is neither a letter nor a digit where one is due (the first such character is
// named), when a move lies outside the table, when a cell is played twice, or when the string
// holds no move. The moves' times are 0 and their symbols not given.
RecordReading ReadMoveString(std::string_view text, std::int32_t columns, std::int32_t lines);
