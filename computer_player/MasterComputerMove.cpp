#include "computer_player/MasterComputerMove.h"

#include "computer_player/ComputerPlayer.h"
#include "computer_player/RuleMove.h"
#include "game_table/GameTable.h"
#include "master_player/MasterSearch.h"

master::MasterBoard MasterBoardOf(const GameTable& table) {
    master::MasterBoard board;
    board.columns = table.GetColumns();
    board.lines = table.GetLines();
    board.cells.reserve(static_cast<std::size_t>(board.columns) *
                        static_cast<std::size_t>(board.lines));
    for (std::int32_t line = 0; line < board.lines; ++line) {
        for (std::int32_t column = 0; column < board.columns; ++column) {
            const std::int32_t code = table.GetCell(line, column);
            board.cells.push_back(static_cast<std::int8_t>(code == 1 || code == 2 ? code
                                                           : code == 0            ? 0
                                                                                  : 3));
        }
    }
    return board;
}

// As the other behaviours do: nothing is looked at while a five stands, and the kept cell is
// then tried and refused. The search runs on the calling thread with its default budget;
// the program's windows let it think on a worker thread instead (document/MasterThinker).
void ComputerPlayer::ChooseAsMaster(const GameTable& board) {
    if (board.GetFiveFound()) {
        return;
    }
    master::MasterSearch search;
    const std::optional<TableCell> move = search
                                              .Think(MasterBoardUnderRule(board, sides.symbol2),
                                                     sides.symbol2, master::SearchBudget{})
                                              .move;
    if (move) {
        chosen = *move;
    }
}
