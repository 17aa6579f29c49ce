// Master plays by the table's rule inside its search, not only at its answer.

#include "TablePicture.h"
#include "tests/support/TableWithPlayer.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// O to move. X's 7,7 would make two fours, forbidden to X when X moved first; O's four at
// 11,11 has 7,7 as its only block (6,6 is held by neither side).
const std::vector<std::string> kForbiddenBlock = {
    "...............", "...............", "...............", ".......O.......", ".......X.......",
    ".......X.......", "......3X.......", "...OXXX........", "........O......", ".........O.....",
    "..........O....", "...............", "............X..", "...............", "..............."};

TEST(MasterRule, OWinsByAFourWhoseBlockRenjuForbidsX) {
    TableWithPlayer table;
    LoadPicture(table, kForbiddenBlock);
    table.SetRule({Rule::Renju, 1});
    ASSERT_TRUE(table.IsForbiddenToFirst(7, 7));
    table.SetBehaviour(5);
    EXPECT_EQ(table.ComputerMove(), 1);
    EXPECT_EQ(table.GetCell(11, 11), 2);
}

} // namespace
