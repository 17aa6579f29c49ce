#include "computer_player/Behaviour.h"
#include "computer_player/RowMasks.h"
#include "game_table/GameTable.h"

#include <cstdlib>
#include <ctime>

int GameTable::ComputerMove() {
    if (BehaviourOf(behaviour) == Behaviour::Master) {
        return MasterComputerMove();
    }
    ClearCandidates();
    // FindAnyFive, but only where the stones placed since the last test can have made one.
    RecallAnyFive();
    if (fiveFound == 0) {
        // The cells do not change while the analyses run: one view of each side serves all.
        const SymbolRows computer(*this, symbol2);
        const SymbolRows human(*this, symbol1);
        listState = ListState::kFilling;
        ScanFoursIn(computer, human);
        ScanThreesIn(computer, human);
        ScanTwosIn(computer, human);
        ScanSinglesIn(computer, human);
        listState = ListState::kNotInMove;
        const int chosen = ChooseCandidate();
        if (chosen != -1) {
            chosenColumn = candidates[static_cast<std::size_t>(chosen)].column;
            chosenLine = candidates[static_cast<std::size_t>(chosen)].line;
        } else if (oneFound == 0 && HasEmptyCell() == 1) {
            // Without an empty cell the draw could never end; the kept cell is then tried
            // and refused below, as when a five stands.
            RandomFallback();
        }
        // Otherwise the cell that the single-stone analysis proposed last is played.
    }
    CommitChosenMove();
    return Place(lastMoveLine, lastMoveColumn, symbol2);
}

void GameTable::CommitChosenMove() {
    lastMoveColumn = chosenColumn;
    lastMoveLine = chosenLine;
}

// Draws cells until an empty one comes up: the column first, then the line. The generator is
// seeded from the clock in whole seconds, so two fallbacks within one second draw alike.
void GameTable::RandomFallback() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    for (;;) {
        const std::int32_t column = std::rand() % columns;
        const std::int32_t line = std::rand() % lines;
        if (cells[line][column] == 0) {
            chosenColumn = column;
            chosenLine = line;
            oneFound = 1;
            return;
        }
    }
}

void GameTable::ProposeCell(std::int32_t& flag, std::int32_t column, std::int32_t line) {
    flag = 1;
    chosenColumn = column;
    chosenLine = line;
}

void GameTable::ScanFours() {
    ScanFoursIn(SymbolRows(*this, symbol2), SymbolRows(*this, symbol1));
}

void GameTable::ScanThrees() {
    ScanThreesIn(SymbolRows(*this, symbol2), SymbolRows(*this, symbol1));
}

void GameTable::ScanTwos() {
    ScanTwosIn(SymbolRows(*this, symbol2), SymbolRows(*this, symbol1));
}

void GameTable::ScanSingles() {
    ScanSinglesIn(SymbolRows(*this, symbol2), SymbolRows(*this, symbol1));
}

// Each scan clears its flag, then analyses the computer's symbol before the human's; once the
// move's choice is made, a raised flag is all the human's analysis could add.
void GameTable::ScanFoursIn(const SymbolRows& computer, const SymbolRows& human) {
    fourFound = 0;
    FindFoursIn(computer);
    if (!ChoiceMadeAnd(fourFound)) {
        FindFoursIn(human);
    }
}

void GameTable::ScanThreesIn(const SymbolRows& computer, const SymbolRows& human) {
    threeFound = 0;
    FindThreesIn(computer);
    if (!ChoiceMadeAnd(threeFound)) {
        FindThreesIn(human);
    }
}

void GameTable::ScanTwosIn(const SymbolRows& computer, const SymbolRows& human) {
    twoFound = 0;
    FindTwosIn(computer);
    if (!ChoiceMadeAnd(twoFound)) {
        FindTwosIn(human);
    }
}

void GameTable::ScanSinglesIn(const SymbolRows& computer, const SymbolRows& human) {
    oneFound = 0;
    FindSinglesIn(computer);
    if (!ChoiceMadeAnd(oneFound)) {
        FindSinglesIn(human);
    }
}
