/*
 * Plays a whole game between two node budgets and reads the openings such games start from. Play
 * sets the opening's stones, then lets one MasterSearch choose moves for both sides in turn until
 * a five, a full table or no move. A ThreatBoard finds fives and empty cells, while a MasterBoard
 * holds the same stones for the search.
 */
#include "SelfPlay.h"

#include "master_player/MasterSearch.h"

#include <istream>
#include <sstream>

GameRecord Play(const SelfPlayGame& game) {
    GameRecord record;
    record.size = game.size;
    master::MasterBoard board = EmptyTable(game.size);
    master::ThreatBoard threats;
    threats.Load(board);
    const auto play = [&](int line, int column, int side) {
        const auto cell = threats.IndexOf({line, column});
        bool five = false;
        for (int direction = 0; direction < 4; ++direction) {
            // Asked before the stone is placed, while the cell is still empty.
            five = five || threats.Pattern(cell, direction, side) == master::LinePattern::kFive;
        }
        threats.Place(cell, side);
        // Both boards must get every stone, or the search would think about a different position
        // from the one the fives are judged on.
        board.cells[static_cast<std::size_t>(line * game.size + column)] =
            static_cast<std::int8_t>(side);
        record.moves.emplace_back(line, column);
        return five;
    };
    int side = 1;
    for (const auto& [x, y] : game.opening) {
        const int line = game.size / 2 + y, column = game.size / 2 + x;
        if (line < 0 || line >= game.size || column < 0 || column >= game.size ||
            !threats.IsEmpty(threats.IndexOf({line, column}))) {
            return record; // no opening for this table: no game
        }
        play(line, column, side);
        side = 3 - side;
    }
    master::MasterSearch search(std::size_t{1} << 22);
    while (threats.EmptyCount() > 0) {
        master::SearchBudget budget;
        budget.time = std::chrono::milliseconds(0);
        budget.nodes = side == 1 ? game.firstNodes : game.secondNodes;
        const std::optional<TableCell> move = search.Think(board, side, budget).move;
        // Without a move the game ends with the winner still 0, as it does on a full table.
        if (!move) {
            break;
        }
        if (play(move->line, move->column, side)) {
            record.winner = side;
            break;
        }
        side = 3 - side;
    }
    return record;
}

std::vector<std::vector<std::pair<int, int>>> ReadOpenings(std::istream& in) {
    std::vector<std::vector<std::pair<int, int>>> openings;
    std::string line;
    while (std::getline(in, line)) {
        for (char& c : line) {
            c = c == ',' ? ' ' : c;
        }
        std::istringstream numbers(line);
        std::vector<std::pair<int, int>> opening;
        int x = 0, y = 0;
        // With commas turned to spaces, "1,2, 3,4" reads as (1, 2) and (3, 4). Reading stops at
        // the first thing that is no number, and a last number without a partner is dropped.
        while (numbers >> x >> y) {
            opening.emplace_back(x, y);
        }
        if (!opening.empty()) {
            openings.push_back(std::move(opening));
        }
    }
    return openings;
}
