/*
 * Turns drawn tables into boards for the search tests and derives mirrored positions from them.
 * Both overloads end in the one that takes dimensions, and cells are written through CellOf, which
 * fixes the row-by-row layout.
 */
#include "BoardPicture.h"

#include <algorithm>

// The longest row sets the width; shorter rows are filled up with empty cells.
master::MasterBoard BoardFromPicture(const std::vector<std::string>& picture) {
    std::size_t width = 0;
    for (const std::string& row : picture) {
        width = std::max(width, row.size());
    }
    return BoardFromPicture(static_cast<std::int32_t>(width),
                            static_cast<std::int32_t>(picture.size()), picture);
}

// The picture must fit within the dimensions, as CellOf checks no bounds.
master::MasterBoard BoardFromPicture(std::int32_t columns, std::int32_t lines,
                                     const std::vector<std::string>& picture) {
    master::MasterBoard board;
    board.columns = columns;
    board.lines = lines;
    board.cells.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(lines), 0);
    for (std::size_t line = 0; line < picture.size(); ++line) {
        for (std::size_t column = 0; column < picture[line].size(); ++column) {
            const char c = picture[line][column];
            CellOf(board, static_cast<std::int32_t>(line), static_cast<std::int32_t>(column)) =
                c == 'X' ? 1 : (c == 'O' ? 2 : (c == '#' ? 3 : 0));
        }
    }
    return board;
}

// On a 15 x 15 board, (1,14) moves to (13,0). Codes 0 and 3 belong to no side and stay unchanged.
master::MasterBoard TurnedWithSidesSwapped(const master::MasterBoard& board) {
    master::MasterBoard turned = board;
    for (std::int32_t line = 0; line < board.lines; ++line) {
        for (std::int32_t column = 0; column < board.columns; ++column) {
            const std::int8_t code =
                board.cells[static_cast<std::size_t>(line * board.columns + column)];
            CellOf(turned, board.lines - 1 - line, board.columns - 1 - column) =
                code == 1 ? 2 : (code == 2 ? 1 : code);
        }
    }
    return turned;
}

// With 15 columns, (2,3) is index 33.
std::int8_t& CellOf(master::MasterBoard& board, std::int32_t line, std::int32_t column) {
    return board.cells[static_cast<std::size_t>(line) * static_cast<std::size_t>(board.columns) +
                       static_cast<std::size_t>(column)];
}
