#pragma once

#include "GameRecords.h"

#include <iosfwd>
#include <string>
#include <vector>

// The games the c-gomoku-cli match runner saves with -sgf, read as tuning records:
//
//   (;FF[4]GM[4]...SZ[15]PB[Rapfi]PW[Master]RE[B+1]TE[Black win by five connection]
//   ;B[hk]C[opening move];W[ik]C[18ms];B[kh] ... )
//
// SZ the table's size, RE the winner (B+ the side that moved first, W+ the other, 0 a draw),
// and the moves, B and W in turn, as column and line letters from 'a'. Only games decided on
// the table (a five, or a full table) are taken: a game lost on time, by a crash or by an
// illegal move says nothing of its positions, and is counted in `undecided`. A damaged game is
// told in `errors` (with its number in the file) and skipped; the games after it still count.
struct RunnerGames {
    std::vector<GameRecord> records;
    std::vector<std::string> errors;
    int undecided = 0;
};

RunnerGames ReadRunnerGames(std::istream& in);
