#include "game_table/GameTable.h"

void GameTable::ClearCells() {
    ForgetEndTest();
    for (auto& row : cells) {
        row.fill(0);
    }
    masks.Clear();
}

void GameTable::ResetWorkArea() {
    symbol1 = 1;
    symbol2 = 2;
    lastMoveColumn = 0;
    lastMoveLine = 0;
    chosenColumn = 1;
    chosenLine = 1;
    computerTurn = 0;
    oneFound = 0;
    twoFound = 0;
    threeFound = 0;
    fourFound = 0;
    fiveFound = 0;
}

void GameTable::Reset() {
    ClearCells();
    ResetWorkArea();
}

int GameTable::SetColumns(std::int32_t n) {
    if (n < 1 || n > kMaxDimension) {
        return 0;
    }
    columns = n;
    ForgetEndTest();
    return 1;
}

int GameTable::SetLines(std::int32_t n) {
    if (n < 1 || n > kMaxDimension) {
        return 0;
    }
    lines = n;
    ForgetEndTest();
    return 1;
}

int GameTable::Place(std::int32_t line, std::int32_t column, std::int32_t code) {
    if (!InPlay(line, column) || cells[line][column] != 0) {
        return 0;
    }
    cells[line][column] = code;
    masks.Set(line, column, code);
    NotePlaced(line, column);
    return 1;
}

std::int32_t GameTable::GetCell(std::int32_t line, std::int32_t column) const {
    return InPlay(line, column) ? cells[line][column] : -1;
}

int GameTable::HasEmptyCell() const {
    const RowBits inPlay = (RowBits{1} << columns) - 1;
    for (std::int32_t i = 0; i < lines; ++i) {
        if ((masks.Occupied()[static_cast<std::size_t>(i)] & inPlay) != inPlay) {
            return 1;
        }
    }
    return 0;
}

int GameTable::SetSymbolsByPlayer1(std::int32_t choice) {
    if (choice != 1 && choice != 2) {
        return 0;
    }
    symbol1 = choice;
    symbol2 = 3 - choice;
    return 1;
}

int GameTable::SetSymbolsByPlayer2(std::int32_t choice) {
    if (choice != 1 && choice != 2) {
        return 0;
    }
    symbol2 = choice;
    symbol1 = 3 - choice;
    return 1;
}

int GameTable::SetComputerTurn(std::int32_t value) {
    if (value != 0 && value != 1) {
        return 0;
    }
    computerTurn = value;
    return 1;
}
