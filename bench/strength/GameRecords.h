#pragma once

#include "master_player/EvaluationFeatures.h"
#include "master_player/MasterBoard.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The tuning data: played games, one a line, each with its result, read back as the labelled
// positions the evaluation is fitted to.
//
//   # a comment
//   15 1 7,7 7,8 8,8 ...
//
// The table's size (square), the winner (1 the side that moved first, 2 the other, 0 a draw)
// and the moves in order as line,column from 0.
struct GameRecord {
    int size = 15;
    int winner = 0;
    std::vector<std::pair<int, int>> moves;
};

// The record of one line, or none with the reason in `error` when the line is no record.
std::optional<GameRecord> ParseGameRecord(const std::string& line, std::string& error);
std::string FormatGameRecord(const GameRecord& record);

// The records of a stream, skipping blank and comment lines; a damaged line is told in
// `errors` (with its number) and skipped.
std::vector<GameRecord> ReadGameRecords(std::istream& in, std::vector<std::string>& errors);

// A position of a game as the evaluation sees it, how the game ended for its mover (1 won,
// 0 lost, 0.5 drawn), and how much it counts in the fit.
struct LabelledPosition {
    master::EvaluationInputs inputs;
    double result = 0.5;
    double weight = 1.0;
};

// An empty square table of `size` cells a side, as the search reads a table.
master::MasterBoard EmptyTable(int size);

// The positions of a game where the search would evaluate: the mover has no five and no
// open four to make, the other side no five. The first `skipped` moves (the opening) are
// played before any position is taken. With `late` above 0 a position counts more the nearer
// it is to the game's end, where its result is surer: from 1 after the opening to 1 + late at
// the last move.
std::vector<LabelledPosition> PositionsOf(const GameRecord& record, int skipped, double late = 0);
