// The driver: the random fallback, a five standing, a full table, and a move with more than
// a hundred finds.

#include "TablePicture.h"
#include "tests/support/TableWithPlayer.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Runs ComputerMove until it falls within one second of the clock, so that the seed of the
// random fallback is known; returns that second.
std::time_t MoveWithinOneSecond(const std::vector<std::string>& picture, TableWithPlayer& table) {
    for (;;) {
        LoadPicture(table, picture);
        const std::time_t before = std::time(nullptr);
        EXPECT_EQ(table.ComputerMove(), 1);
        if (std::time(nullptr) == before) {
            return before;
        }
    }
}

struct Drawn {
    std::int32_t column;
    std::int32_t line;
};

// The fallback's draw: column first, then line, again until the cell is empty.
Drawn Draw(std::time_t seed, const std::vector<std::string>& picture) {
    std::srand(static_cast<unsigned>(seed));
    const auto lines = static_cast<std::int32_t>(picture.size());
    const auto columns = static_cast<std::int32_t>(picture[0].size());
    for (;;) {
        const std::int32_t column = std::rand() % columns;
        const std::int32_t line = std::rand() % lines;
        if (picture[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)] == '.') {
            return {column, line};
        }
    }
}

TEST(ComputerMove, WithoutFindsDrawsARandomEmptyCellColumnFirst) {
    const std::vector<std::vector<std::string>> pictures = {
        std::vector<std::string>(13, "......."), // nothing on the table
        {"XXXX.", "OOOO."},                      // no find; most draws hit a stone
        {"XXXX....", "........", "........"},    // a run at the edge is no pattern
        {"."},
    };
    for (const auto& picture : pictures) {
        TableWithPlayer table;
        const std::time_t seed = MoveWithinOneSecond(picture, table);
        const Drawn expected = Draw(seed, picture);
        EXPECT_EQ(table.GetCandidateCount(), 0);
        EXPECT_EQ(table.GetOneFound(), 1);
        EXPECT_EQ(table.GetLastMove().column, expected.column) << picture.size();
        EXPECT_EQ(table.GetLastMove().line, expected.line) << picture.size();
        EXPECT_EQ(table.GetCell(expected.line, expected.column), table.GetSymbol2());
    }
}

TEST(ComputerMove, AFullTableEndsWithoutAMove) {
    for (const std::vector<std::string>& picture :
         {std::vector<std::string>{"X"}, {"XOX", "OXO", "OXO"}, {"XXOOXX", "OOXXOO"}}) {
        TableWithPlayer table;
        LoadPicture(table, picture);
        EXPECT_EQ(table.ComputerMove(), 0);
        EXPECT_EQ(Picture(table), picture);
        EXPECT_EQ(table.GetCandidateCount(), 0);
        EXPECT_EQ(table.GetFiveFound(), 0);
        EXPECT_EQ(table.GetOneFound(), 0);
        EXPECT_EQ(table.GetChosenCell().column, 1);
        EXPECT_EQ(table.GetChosenCell().line, 1);
    }
}

TEST(ComputerMove, AStandingFiveIsNotAnalysed) {
    const std::vector<std::string> picture = {"..........", "..XXXXX...", "..........",
                                              "....O.....", "..........", ".........."};
    // The kept cell of a fresh table, (1, 1), is free: the stone goes there unanalysed.
    TableWithPlayer table;
    LoadPicture(table, picture);
    EXPECT_EQ(table.ComputerMove(), 1);
    EXPECT_EQ(table.GetCell(1, 1), table.GetSymbol2());
    EXPECT_EQ(table.GetCandidateCount(), 0);
    EXPECT_EQ(table.GetFiveFound(), 1);
    EXPECT_EQ(table.GetOneFound(), 0);

    // Now the kept cell is the computer's own last move: the call changes nothing.
    const std::vector<std::string> after = Picture(table);
    EXPECT_EQ(table.ComputerMove(), 0);
    EXPECT_EQ(Picture(table), after);
    EXPECT_EQ(table.GetLastMove().column, 1);
    EXPECT_EQ(table.GetLastMove().line, 1);
}

TEST(ComputerMove, TheFlagsOfTheLastMoveStayWhileAFiveStands) {
    TableWithPlayer table;
    LoadPicture(table, {".......", "..X....", ".......", ".......", "......."});
    table.SetBehaviour(2);
    ASSERT_EQ(table.ComputerMove(), 1); // singles only: plays above the X
    EXPECT_EQ(table.GetOneFound(), 1);
    EXPECT_EQ(table.GetLastMove().column, 2);
    EXPECT_EQ(table.GetLastMove().line, 0);
    for (std::int32_t column = 2; column < 7; ++column) {
        table.Place(4, column, 1);
    }
    EXPECT_EQ(table.ComputerMove(), 0);
    EXPECT_EQ(table.GetOneFound(), 1);
    EXPECT_EQ(table.GetCandidateCount(), 0);
}

// Two lines of stones on every odd column: 96 broken twos, then 98 singles, of which only
// the first four fit into the list.
TEST(ComputerMove, FindsPastTheHundredthStillSetTheFlagAndTheCell) {
    std::string stones(99, '.');
    for (std::size_t column = 1; column < stones.size(); column += 2) {
        stones[column] = 'X';
    }
    std::string other = stones;
    std::replace(other.begin(), other.end(), 'X', 'O');
    TableWithPlayer table;
    LoadPicture(table, {stones, other});

    table.ClearCandidates();
    table.ScanFours();
    table.ScanThrees();
    table.ScanTwos();
    table.ScanSingles();
    ASSERT_EQ(table.GetCandidateCount(), 100);
    const auto list = table.GetCandidates();
    for (std::int32_t i = 0; i < 48; ++i) {
        EXPECT_EQ(list[i].symbol, 2); // the computer's gaps come first
        EXPECT_EQ(list[i].column, 2 + 2 * i);
        EXPECT_EQ(list[i].line, 1);
        EXPECT_EQ(list[48 + i].symbol, 1);
        EXPECT_EQ(list[48 + i].column, 2 + 2 * i);
        EXPECT_EQ(list[48 + i].line, 0);
        EXPECT_EQ(list[i].stones, 2);
        EXPECT_EQ(list[i].closed, 1);
    }
    for (std::int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(list[96 + i].symbol, 2);
        EXPECT_EQ(list[96 + i].column, 2 * i);
        EXPECT_EQ(list[96 + i].stones, 1);
    }
    EXPECT_EQ(table.GetTwoFound(), 1);
    EXPECT_EQ(table.GetOneFound(), 1);
    // The human's last single, left of the X at column 97, was the last find.
    EXPECT_EQ(table.GetChosenCell().column, 96);
    EXPECT_EQ(table.GetChosenCell().line, 0);

    table.SetBehaviour(3); // singles before twos: the computer's first single
    EXPECT_EQ(table.ComputerMove(), 1);
    EXPECT_EQ(table.GetLastMove().column, 0);
    EXPECT_EQ(table.GetLastMove().line, 1);
}

// X stones three cells apart: 160 horizontal singles and no other find. The careless computer
// takes no single, so the cell proposed last is played: the first vertical single's, after
// every horizontal one, past the hundredth, was proposed.
TEST(ComputerMove, ACarelessMoveOnAListOfSinglesPlaysTheLastProposal) {
    std::vector<std::string> picture(13, std::string(99, '.'));
    for (std::size_t line = 0; line < picture.size(); line += 3) {
        for (std::size_t column = 0; column < picture[line].size(); column += 3) {
            picture[line][column] = 'X';
        }
    }
    TableWithPlayer table;
    LoadPicture(table, picture);
    table.SetBehaviour(2);
    EXPECT_EQ(table.ComputerMove(), 1);
    EXPECT_EQ(table.GetCandidateCount(), 100);
    EXPECT_EQ(table.GetOneFound(), 1);
    EXPECT_EQ(table.GetLastMove().column, 0);
    EXPECT_EQ(table.GetLastMove().line, 2);
}

// The computer's threes fill the list and settle its choice; it has no twos, the human has
// one. The human's twos are still looked at, since no two of the computer's raised the flag.
TEST(ComputerMove, AFullListStillRaisesTheFlagOfTheHumansTwos) {
    std::vector<std::string> picture(30, std::string(99, '.'));
    for (std::size_t line = 0; line <= 21; line += 3) {
        for (std::size_t column = 1; column + 2 < picture[line].size(); column += 6) {
            picture[line].replace(column, 3, "OOO");
        }
    }
    picture[28].replace(10, 2, "XX");
    TableWithPlayer table;
    LoadPicture(table, picture);
    EXPECT_EQ(table.ComputerMove(), 1);
    EXPECT_EQ(table.GetCandidateCount(), 100);
    EXPECT_EQ(table.GetThreeFound(), 1);
    EXPECT_EQ(table.GetTwoFound(), 1);
}

} // namespace

namespace {

// The computer's four along the top edge, which the analyses do not see, and the human's
// open three.
const std::vector<std::string> kEdgeFour = {"OOOO......", "..........", "....XXX...", "..........",
                                            ".........."};

TEST(MasterComputerMove, BehaviourFivePlaysTheSearchsMoveForSymbol2) {
    TableWithPlayer table;
    LoadPicture(table, kEdgeFour);
    table.SetBehaviour(5);
    EXPECT_EQ(table.ComputerMove(), 1);
    EXPECT_EQ(table.GetLastMove().column, 4);
    EXPECT_EQ(table.GetLastMove().line, 0);
    EXPECT_EQ(table.GetCell(0, 4), 2);

    // The same table with Classic: its analyses block the three instead.
    TableWithPlayer classic;
    LoadPicture(classic, kEdgeFour);
    classic.SetBehaviour(4);
    EXPECT_EQ(classic.ComputerMove(), 1);
    EXPECT_EQ(classic.GetCell(0, 4), 0);

    // The computer as X: the search plays for symbol2 whichever symbol it is.
    TableWithPlayer asX;
    LoadPicture(asX, {"XXXX......", "..........", "....OOO...", "..........", ".........."});
    asX.SetSymbolsByPlayer1(2);
    asX.SetBehaviour(5);
    EXPECT_EQ(asX.ComputerMove(), 1);
    EXPECT_EQ(asX.GetCell(0, 4), 1);
}

TEST(MasterComputerMove, AStandingFiveTriesTheKeptCellAsTheOtherBehavioursDo) {
    // Nothing is searched: the kept cell (line 1, column 1 after a reset) is tried, and
    // taken here because it is empty.
    for (const std::int32_t behaviour : {4, 5}) {
        TableWithPlayer table;
        LoadPicture(table, {"XXXXX", ".....", "O...."});
        table.SetBehaviour(behaviour);
        EXPECT_EQ(table.ComputerMove(), 1) << behaviour;
        EXPECT_EQ(Picture(table), (std::vector<std::string>{"XXXXX", ".O...", "O...."}))
            << behaviour;
    }
    // A full table: nothing placed.
    TableWithPlayer full;
    LoadPicture(full, {"XO", "OX"});
    full.SetBehaviour(5);
    EXPECT_EQ(full.ComputerMove(), 0);
    EXPECT_EQ(Picture(full), (std::vector<std::string>{"XO", "OX"}));
}

} // namespace
