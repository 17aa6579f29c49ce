/*
 * Fills a table from rows of text and reads one back as text, so that a test can state a position
 * and compare the outcome as strings. Loading takes the table's size from the rows before it
 * clears and fills the cells; reading back goes by the table's own size. Codes other than 0, 1 and
 * 2 all come back as '?', so a picture with such digits doesn't survive the round trip.
 */
#include "TablePicture.h"

#include <gtest/gtest.h>

void LoadPicture(TableWithPlayer& table, const std::vector<std::string>& rows) {
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(table.SetLines(static_cast<std::int32_t>(rows.size())), 1);
    ASSERT_EQ(table.SetColumns(static_cast<std::int32_t>(rows[0].size())), 1);
    table.ClearCells();
    for (std::size_t line = 0; line < rows.size(); ++line) {
        ASSERT_EQ(rows[line].size(), rows[0].size()) << "line " << line;
        for (std::size_t column = 0; column < rows[line].size(); ++column) {
            const char c = rows[line][column];
            std::int32_t code = 0;
            if (c == 'X') {
                code = 1;
            } else if (c == 'O') {
                code = 2;
            } else if (c >= '0' && c <= '9') {
                // '0' leaves the cell empty, and '1' and '2' give the same codes as 'X' and 'O'.
                code = c - '0';
            } else {
                ASSERT_EQ(c, '.') << "line " << line << " column " << column;
            }
            table.Place(static_cast<std::int32_t>(line), static_cast<std::int32_t>(column), code);
        }
    }
}

std::vector<std::string> Picture(const TableWithPlayer& table) {
    std::vector<std::string> rows;
    for (std::int32_t line = 0; line < table.GetLines(); ++line) {
        std::string row;
        for (std::int32_t column = 0; column < table.GetColumns(); ++column) {
            const std::int32_t code = table.GetCell(line, column);
            row += code == 0 ? '.' : code == 1 ? 'X' : code == 2 ? 'O' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}
