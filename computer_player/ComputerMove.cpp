#include "computer_player/ComputerPlayer.h"
#include "computer_player/MasterComputerMove.h"
#include "computer_player/RowMasks.h"
#include "computer_player/RuleMove.h"
#include "game_table/GameTable.h"
#include "settings/Behaviour.h"

#include <cstdlib>
#include <ctime>

void ComputerPlayer::ResetWorkArea() {
    lastMove = {0, 0};
    chosen = {1, 1};
    oneFound = 0;
    twoFound = 0;
    threeFound = 0;
    fourFound = 0;
}

TableCell ComputerPlayer::ChooseMove(const GameTable& board, Sides moveSides) {
    sides = moveSides;
    ClearCandidates();
    if (BehaviourOf(behaviour) == Behaviour::Master) {
        ChooseAsMaster(board);
    } else if (!board.GetFiveFound()) {
        // The cells do not change while the analyses run: one view of each side serves all.
        const SymbolRows computer(board, sides.symbol2);
        const SymbolRows human(board, sides.symbol1);
        listState = ListState::kFilling;
        ScanFoursIn(computer, human);
        ScanThreesIn(computer, human);
        ScanTwosIn(computer, human);
        ScanSinglesIn(computer, human);
        listState = ListState::kNotInMove;
        if (const int choice = ChooseCandidate(sides); choice != -1) {
            const MoveCandidate& candidate = candidates[static_cast<std::size_t>(choice)];
            chosen = {candidate.line, candidate.column};
        } else if (oneFound == 0 && board.HasEmptyCell()) {
            // Without an empty cell the draw could never end; the kept cell is then tried
            // and refused by the board, as when a five stands.
            RandomFallback(board);
        }
        // Otherwise the cell that the single-stone analysis proposed last is played.
    }
    CommitChosenMove();
    return lastMove;
}

std::optional<TableCell> ComputerMove(GameTable& board, ComputerPlayer& player, Sides sides) {
    // FindAnyFive, but only where the stones placed since the last test can have made one.
    board.RecallAnyFive(sides);
    const TableCell cell = ChooseMoveUnderRule(board, player, sides);
    if (!board.Place(cell.line, cell.column, sides.symbol2)) {
        return std::nullopt;
    }
    return cell;
}

void ComputerPlayer::CommitChosenMove() {
    lastMove = chosen;
}

// Draws cells until an empty one comes up: the column first, then the line. The generator is
// seeded from the clock in whole seconds, so two fallbacks within one second draw alike.
void ComputerPlayer::RandomFallback(const GameTable& board) {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    for (;;) {
        const std::int32_t column = std::rand() % board.GetColumns();
        const std::int32_t line = std::rand() % board.GetLines();
        if (board.GetCell(line, column) == 0) {
            chosen = {line, column};
            oneFound = 1;
            return;
        }
    }
}

void ComputerPlayer::ProposeCell(std::int32_t& flag, std::int32_t column, std::int32_t line) {
    flag = 1;
    chosen = {line, column};
}

void ComputerPlayer::ScanFours(const GameTable& board, Sides scanSides) {
    sides = scanSides;
    ScanFoursIn(SymbolRows(board, sides.symbol2), SymbolRows(board, sides.symbol1));
}

void ComputerPlayer::ScanThrees(const GameTable& board, Sides scanSides) {
    sides = scanSides;
    ScanThreesIn(SymbolRows(board, sides.symbol2), SymbolRows(board, sides.symbol1));
}

void ComputerPlayer::ScanTwos(const GameTable& board, Sides scanSides) {
    sides = scanSides;
    ScanTwosIn(SymbolRows(board, sides.symbol2), SymbolRows(board, sides.symbol1));
}

void ComputerPlayer::ScanSingles(const GameTable& board, Sides scanSides) {
    sides = scanSides;
    ScanSinglesIn(SymbolRows(board, sides.symbol2), SymbolRows(board, sides.symbol1));
}

// Each scan clears its flag, then analyses the computer's symbol before the human's; once the
// move's choice is made, a raised flag is all the human's analysis could add.
void ComputerPlayer::ScanFoursIn(const SymbolRows& computer, const SymbolRows& human) {
    fourFound = 0;
    FindFoursIn(computer);
    if (!ChoiceMadeAnd(fourFound)) {
        FindFoursIn(human);
    }
}

void ComputerPlayer::ScanThreesIn(const SymbolRows& computer, const SymbolRows& human) {
    threeFound = 0;
    FindThreesIn(computer);
    if (!ChoiceMadeAnd(threeFound)) {
        FindThreesIn(human);
    }
}

void ComputerPlayer::ScanTwosIn(const SymbolRows& computer, const SymbolRows& human) {
    twoFound = 0;
    FindTwosIn(computer);
    if (!ChoiceMadeAnd(twoFound)) {
        FindTwosIn(human);
    }
}

void ComputerPlayer::ScanSinglesIn(const SymbolRows& computer, const SymbolRows& human) {
    oneFound = 0;
    FindSinglesIn(computer);
    if (!ChoiceMadeAnd(oneFound)) {
        FindSinglesIn(human);
    }
}
