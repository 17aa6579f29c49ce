#include "game_table/GameTable.h"

#include <cstdlib>
#include <ctime>

int GameTable::ComputerMove() {
    ClearCandidates();
    FindAnyFive();
    if (fiveFound == 0) {
        ScanFours();
        ScanThrees();
        ScanTwos();
        ScanSingles();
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
    fourFound = 0;
    FindFours(symbol2);
    FindFours(symbol1);
}

void GameTable::ScanThrees() {
    threeFound = 0;
    FindThrees(symbol2);
    FindThrees(symbol1);
}

void GameTable::ScanTwos() {
    twoFound = 0;
    FindTwos(symbol2);
    FindTwos(symbol1);
}

void GameTable::ScanSingles() {
    oneFound = 0;
    FindSingles(symbol2);
    FindSingles(symbol1);
}
