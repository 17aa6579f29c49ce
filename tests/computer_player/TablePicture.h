#pragma once

#include "tests/support/TableWithPlayer.h"

#include <string>
#include <vector>

// Tables drawn as text for the tests, one string a line: '.' an empty cell, 'X' symbol 1,
// 'O' symbol 2, a digit that code (another occupant). The table takes the picture's size.
void LoadPicture(TableWithPlayer& table, const std::vector<std::string>& rows);

// The in-play cells as a picture of the same kind (other codes shown as '?').
std::vector<std::string> Picture(const TableWithPlayer& table);
