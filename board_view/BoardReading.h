#pragma once

#include "game_table/TableCell.h"

#include <QString>
#include <cstdint>
#include <optional>

class CQuorvelDoc;

// What the keyboard cursor and assistive technology read of a document: the cells the
// view draws and the table holds, the cell size, and what each cell shows. The one place
// where they reach into the document.
struct BoardExtent {
    std::int32_t lines = 0;
    std::int32_t columns = 0;
    std::int32_t cellSize = 0;
    bool IsEmpty() const { return lines <= 0 || columns <= 0 || cellSize <= 0; }
};

// The cells the view draws: the table's, in the configured cell size.
BoardExtent ExtentOf(const CQuorvelDoc& document);

// The cell's code as the view shows it: 1 X, 2 O, 0 empty, and 0 for every cell while no
// game is in progress, since no symbol is drawn then.
std::int32_t ShownCode(const CQuorvelDoc& document, std::int32_t line, std::int32_t column);

// "column 12, line 8, X", "column 3, line 1, empty": where a cell is, counted from 1, and
// what it shows.
QString CellName(std::int32_t line, std::int32_t column, std::int32_t code);

// Who placed a stone of the code: "Computer" for the computer's symbol in a single game,
// otherwise the name of the player who plays it.
QString PlayerOfCode(const CQuorvelDoc& document, std::int32_t code);

// The cell of the last stone of the game in progress, if it has one.
std::optional<TableCell> LastMoveOf(const CQuorvelDoc& document);
