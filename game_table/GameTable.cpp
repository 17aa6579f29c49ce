/*
 * Changes cells and dimensions while keeping the masks in step with them. A placed stone is
 * queued, so the next end test checks only fives through it; clearing, removing or resizing makes
 * that test search the whole table again.
 */
#include "game_table/GameTable.h"

void GameTable::ClearCells() {
    ForgetEndTest();
    for (auto& row : cells) {
        row.fill(0);
    }
    masks.Clear();
}

void GameTable::Reset() {
    ClearCells();
    fiveFound = false;
}

bool GameTable::SetColumns(std::int32_t n) {
    if (n < 1 || n > kMaxDimension) {
        return false;
    }
    // Stones beyond a smaller width keep their codes and return to play if it grows.
    columns = n;
    ForgetEndTest();
    return true;
}

bool GameTable::SetLines(std::int32_t n) {
    if (n < 1 || n > kMaxDimension) {
        return false;
    }
    lines = n;
    ForgetEndTest();
    return true;
}

bool GameTable::Place(std::int32_t line, std::int32_t column, std::int32_t code) {
    if (!InPlay(line, column) || cells[line][column] != 0) {
        return false;
    }
    cells[line][column] = code;
    masks.Set(line, column, code);
    NotePlaced(line, column);
    return true;
}

bool GameTable::Remove(std::int32_t line, std::int32_t column) {
    if (!InPlay(line, column) || cells[line][column] == 0) {
        return false;
    }
    // Unset needs the old code to pick the mask, so the cell is zeroed afterwards.
    masks.Unset(line, column, cells[line][column]);
    cells[line][column] = 0;
    ForgetEndTest();
    return true;
}

std::int32_t GameTable::GetCell(std::int32_t line, std::int32_t column) const {
    // -1 differs from codes 1 and 2, so UpdateFirstFives can probe past the edge.
    return InPlay(line, column) ? cells[line][column] : -1;
}

bool GameTable::HasEmptyCell() const {
    // With 3 columns this is binary 111; a line giving 101 has column 1 empty.
    const RowBits inPlay = (RowBits{1} << columns) - 1;
    for (std::int32_t i = 0; i < lines; ++i) {
        if ((masks.Occupied()[static_cast<std::size_t>(i)] & inPlay) != inPlay) {
            return true;
        }
    }
    return false;
}
