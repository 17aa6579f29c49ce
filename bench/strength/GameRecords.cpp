/*
 * Turns played games into text lines and back, and replays them into the positions the fit learns
 * from. ReadGameRecords passes lines to ParseGameRecord, which checks a game completely before
 * handing it on; PositionsOf then relies on those checks when it places the moves on a ThreatBoard
 * one by one. FormatGameRecord writes the form ParseGameRecord reads.
 */
#include "GameRecords.h"

#include "master_player/MasterBoard.h"
#include "master_player/ThreatBoard.h"

#include <algorithm>
#include <istream>
#include <sstream>

std::optional<GameRecord> ParseGameRecord(const std::string& line, std::string& error) {
    std::istringstream in(line);
    GameRecord record;
    // The size is bounded before it is used, so the table of taken cells below has at most 99 * 99
    // entries.
    if (!(in >> record.size >> record.winner) || record.size < 5 || record.size > 99 ||
        record.winner < 0 || record.winner > 2) {
        error = "expected a size from 5 to 99 and a winner 0, 1 or 2";
        return std::nullopt;
    }
    std::vector<bool> taken(static_cast<std::size_t>(record.size * record.size), false);
    std::string word;
    while (in >> word) {
        int l = -1, c = -1;
        char comma = 0;
        std::istringstream move(word);
        // Reading the second number up to the word's end sets eof, so "7,7" passes while "7,7x"
        // leaves a character over and is refused.
        if (!(move >> l >> comma >> c) || comma != ',' || !move.eof() || l < 0 ||
            l >= record.size || c < 0 || c >= record.size) {
            error = "the move '" + word + "' is not line,column on the table";
            return std::nullopt;
        }
        const std::size_t index = static_cast<std::size_t>(l * record.size + c);
        if (taken[index]) {
            error = "the cell " + word + " is played twice";
            return std::nullopt;
        }
        taken[index] = true;
        record.moves.emplace_back(l, c);
    }
    return record;
}

std::string FormatGameRecord(const GameRecord& record) {
    std::ostringstream out;
    out << record.size << ' ' << record.winner;
    for (const auto& [line, column] : record.moves) {
        out << ' ' << line << ',' << column;
    }
    return out.str();
}

std::vector<GameRecord> ReadGameRecords(std::istream& in, std::vector<std::string>& errors) {
    std::vector<GameRecord> records;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // The blank test comes first and also catches an empty line, so line[0] is read only when
        // there is a character. A '#' counts only in the first column.
        if (line.find_first_not_of(" \t\r") == std::string::npos || line[0] == '#') {
            continue;
        }
        std::string error;
        if (std::optional<GameRecord> record = ParseGameRecord(line, error)) {
            records.push_back(std::move(*record));
        } else {
            errors.push_back("line " + std::to_string(number) + ": " + error);
        }
    }
    return records;
}

master::MasterBoard EmptyTable(int size) {
    master::MasterBoard table;
    table.columns = size;
    table.lines = size;
    table.cells.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0);
    return table;
}

std::vector<LabelledPosition> PositionsOf(const GameRecord& record, int skipped, double late) {
    master::ThreatBoard board;
    board.Load(EmptyTable(record.size));
    std::vector<LabelledPosition> positions;
    for (std::size_t i = 0; i < record.moves.size(); ++i) {
        const int mover = 1 + static_cast<int>(i % 2);
        const int other = 3 - mover;
        // The position is judged before move i is placed, with the player about to make that move
        // as the mover.
        if (static_cast<int>(i) >= skipped && board.Count(mover, master::LinePattern::kFive) == 0 &&
            board.Count(mover, master::LinePattern::kOpenFour) == 0 &&
            board.Count(other, master::LinePattern::kFive) == 0) {
            const double result = record.winner == 0 ? 0.5 : (record.winner == mover ? 1.0 : 0.0);
            // The share of the game after the opening already played: with 23 moves and 3 skipped,
            // move index 13 gives 10 / 20 = 0.5, so a `late` of 2 weighs the position 2.
            const double played = static_cast<double>(static_cast<int>(i) - skipped) /
                                  static_cast<double>(std::max<int>(
                                      1, static_cast<int>(record.moves.size()) - skipped));
            positions.push_back({master::InputsOf(board, mover), result, 1 + late * played});
        }
        // Placed even when no position was taken, since later positions need every earlier stone.
        board.Place(board.IndexOf({record.moves[i].first, record.moves[i].second}), mover);
    }
    return positions;
}
