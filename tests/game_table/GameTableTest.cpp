/*
 * Checks the table's basic operations through its setters and getters: size, cells, symbols,
 * behaviour value, reset and winning segment. Each test builds its own table or game, so no state
 * passes from one test to the next. Sizes and symbol choices run as parameterised suites, one test
 * body over a list of cases. Several tests shrink the play area and widen it again, because a cell
 * outside it reads as -1 while its code is still held underneath.
 */
#include "game_session/Game.h"
#include "settings/ViewConfig.h"
#include "tests/support/TableWithPlayer.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

TEST(GameTable, ConstructionGivesTheStartingValues) {
    TableWithPlayer table;
    EXPECT_EQ(table.GetLines(), 24);
    EXPECT_EQ(table.GetColumns(), 39);
    EXPECT_EQ(table.GetSymbol1(), 1);
    EXPECT_EQ(table.GetSymbol2(), 2);
    EXPECT_EQ(table.GetLastMove().column, 0);
    EXPECT_EQ(table.GetLastMove().line, 0);
    EXPECT_EQ(table.GetChosenCell().column, 1);
    EXPECT_EQ(table.GetChosenCell().line, 1);
    EXPECT_EQ(table.GetBehaviour(), 0);
    EXPECT_EQ(table.GetFiveFound(), 0);
    EXPECT_EQ(table.GetCandidateCount(), 0);
    EXPECT_EQ(table.GetWinSegment(), nullptr);
    // The assertion is fatal, so a table that starts dirty reports its first wrong cell and not up
    // to 24 x 39 = 936 failures.
    for (int i = 0; i < 24; ++i) {
        for (int j = 0; j < 39; ++j) {
            ASSERT_EQ(table.GetCell(i, j), 0);
        }
    }
}

// One size tried on both dimensions. `accepted` is compared with the setter's return value, 1 or
// 0, and also decides which size the getter must show afterwards. The stream operator lets a
// failing case print its value.
struct DimensionCase {
    std::int32_t value;
    int accepted;
    friend std::ostream& operator<<(std::ostream& out, const DimensionCase& c) {
        return out << c.value;
    }
};

class Dimensions : public ::testing::TestWithParam<DimensionCase> {};

TEST_P(Dimensions, AcceptOneToNinetyNineOnly) {
    const auto [value, accepted] = GetParam();
    TableWithPlayer table;
    EXPECT_EQ(table.SetColumns(value), accepted);
    // A refused size must leave the starting one: 100 returns 0 and the table still has 39
    // columns, while 99 returns 1 and is taken.
    EXPECT_EQ(table.GetColumns(), accepted ? value : 39);
    EXPECT_EQ(table.SetLines(value), accepted);
    EXPECT_EQ(table.GetLines(), accepted ? value : 24);
}

// Both bounds, a value between them, the nearest values outside (0 and 100), a negative one and
// the two ends of the 32-bit range.
INSTANTIATE_TEST_SUITE_P(TableWithPlayer, Dimensions,
                         ::testing::Values(DimensionCase{1, 1}, DimensionCase{99, 1},
                                           DimensionCase{50, 1}, DimensionCase{0, 0},
                                           DimensionCase{100, 0}, DimensionCase{-5, 0},
                                           DimensionCase{INT32_MIN, 0},
                                           DimensionCase{INT32_MAX, 0}));

TEST(GameTable, PlaceRefusesOccupiedAndOutsideCells) {
    TableWithPlayer table;
    EXPECT_EQ(table.Place(3, 4, 1), 1);
    // The refusal must also leave the first stone in place, which the next line checks.
    EXPECT_EQ(table.Place(3, 4, 2), 0);
    EXPECT_EQ(table.GetCell(3, 4), 1);
    EXPECT_EQ(table.Place(24, 0, 1), 0);
    EXPECT_EQ(table.Place(0, 39, 1), 0);
    EXPECT_EQ(table.Place(-1, 0, 1), 0);
    EXPECT_EQ(table.Place(0, -1, 1), 0);
    // With values this large the bounds have to be checked before any cell index is worked out
    // from them, or the arithmetic would overflow.
    EXPECT_EQ(table.Place(INT32_MAX, INT32_MIN, 1), 0);
    // The code is not checked: 0 leaves the cell empty, any other value occupies it.
    EXPECT_EQ(table.Place(5, 5, 0), 1);
    EXPECT_EQ(table.GetCell(5, 5), 0);
    EXPECT_EQ(table.Place(6, 6, 7), 1);
    EXPECT_EQ(table.Place(6, 6, 1), 0);
    EXPECT_EQ(table.GetCell(6, 6), 7);
}

TEST(GameTable, GetCellAnswersMinusOneOutsideThePlayArea) {
    TableWithPlayer table;
    EXPECT_EQ(table.GetCell(-1, 0), -1);
    EXPECT_EQ(table.GetCell(0, -1), -1);
    EXPECT_EQ(table.GetCell(0, 39), -1);
    EXPECT_EQ(table.GetCell(24, 0), -1);
    // The last cell in play on a 24 x 39 table. It is empty and answers 0, so 0 and -1 tell an
    // empty cell from one outside.
    EXPECT_EQ(table.GetCell(23, 38), 0);
    EXPECT_EQ(table.GetCell(99, 99), -1);
    EXPECT_EQ(table.GetCell(100, 0), -1);
}

TEST(GameTable, CellsOutOfPlayAreKeptUntilCleared) {
    TableWithPlayer table;
    ASSERT_EQ(table.Place(2, 30, 1), 1);
    ASSERT_EQ(table.SetColumns(10), 1);
    EXPECT_EQ(table.GetCell(2, 30), -1);
    ASSERT_EQ(table.SetLines(1), 1);
    // Fills the whole play area, now one line of ten cells, so that the only empty cells left are
    // out of play.
    for (int j = 0; j < 10; ++j) {
        table.Place(0, j, 2);
    }
    EXPECT_EQ(table.HasEmptyCell(), 0); // the X out of play and the empty cells beside it
    table.SetLines(24);
    table.SetColumns(39);
    EXPECT_EQ(table.GetCell(2, 30), 1);

    // Clears while column 30 is out of play, then widens the table again, since the stone could
    // not be read at ten columns.
    table.SetColumns(10);
    table.ClearCells();
    table.SetColumns(39);
    EXPECT_EQ(table.GetCell(2, 30), 0);
    EXPECT_EQ(table.GetCell(0, 0), 0);
}

TEST(GameTable, HasEmptyCellOnTheSmallestTable) {
    TableWithPlayer table;
    table.SetColumns(1);
    table.SetLines(1);
    EXPECT_EQ(table.HasEmptyCell(), 1);
    EXPECT_EQ(table.Place(0, 0, 1), 1);
    EXPECT_EQ(table.HasEmptyCell(), 0);
}

// Choices made by one or both players and the symbols that must result. A 0 skips the call, so a
// refused 0 cannot be expressed here and is tested on its own below.
struct SymbolCase {
    int byPlayer1; // 0: not called
    int byPlayer2; // 0: not called
    std::int32_t symbol1;
    std::int32_t symbol2;
    friend std::ostream& operator<<(std::ostream& out, const SymbolCase& c) {
        return out << c.byPlayer1 << "," << c.byPlayer2;
    }
};

class Symbols : public ::testing::TestWithParam<SymbolCase> {};

TEST_P(Symbols, PlayerTwoDecidesWhenBothChoseTheSame) {
    const SymbolCase c = GetParam();
    TableWithPlayer table;
    // Player 1's choice goes in first, so player 2's call has the last word. With {1, 1} the first
    // call gives symbols 1 and 2, and the second gives player 2 symbol 1 and moves player 1 to 2.
    if (c.byPlayer1 != 0) {
        table.SetSymbolsByPlayer1(c.byPlayer1);
    }
    if (c.byPlayer2 != 0) {
        table.SetSymbolsByPlayer2(c.byPlayer2);
    }
    EXPECT_EQ(table.GetSymbol1(), c.symbol1);
    EXPECT_EQ(table.GetSymbol2(), c.symbol2);
}

// The last two cases hold refused choices: 3 leaves the starting pair 1 and 2, and -1 leaves the
// pair 2 and 1 that player 1 had just set.
INSTANTIATE_TEST_SUITE_P(TableWithPlayer, Symbols,
                         ::testing::Values(SymbolCase{1, 0, 1, 2}, SymbolCase{2, 0, 2, 1},
                                           SymbolCase{0, 1, 2, 1}, SymbolCase{0, 2, 1, 2},
                                           SymbolCase{1, 1, 2, 1}, SymbolCase{2, 2, 1, 2},
                                           SymbolCase{2, 1, 2, 1}, SymbolCase{1, 2, 1, 2},
                                           SymbolCase{3, 0, 1, 2}, SymbolCase{2, -1, 2, 1}));

TEST(GameTable, SymbolRefusalsReturnZeroAndChangeNothing) {
    TableWithPlayer table;
    table.SetSymbolsByPlayer1(2);
    EXPECT_EQ(table.SetSymbolsByPlayer1(3), 0);
    EXPECT_EQ(table.SetSymbolsByPlayer2(0), 0);
    EXPECT_EQ(table.GetSymbol1(), 2);
    EXPECT_EQ(table.GetSymbol2(), 1);
    EXPECT_EQ(table.SetSymbolsByPlayer1(1), 1);
    EXPECT_EQ(table.SetSymbolsByPlayer2(2), 1);
}

// A game as a document starts it, on a clock that stands still.
struct NewGame {
    // Must stay declared before `game`, which is constructed from it: members are initialised in
    // the order of declaration.
    ViewConfig config;
    Game game{config, nullptr, [] { return 0; }, [] { return CalendarDate{}; }};
};

TEST(GameTable, AGameStartsWithTheDefaultNamesAndNoTurnFlag) {
    NewGame fresh;
    EXPECT_EQ(fresh.game.GetPlayers().player1Name, "Player 1");
    EXPECT_EQ(fresh.game.GetPlayers().player2Name, "Player 2");
    EXPECT_FALSE(fresh.game.State().computerTurn);
}

TEST(GameTable, BehaviourTakesAnything) {
    TableWithPlayer table;
    table.SetBehaviour(7);
    EXPECT_EQ(table.GetBehaviour(), 7);
    table.SetBehaviour(-1);
    EXPECT_EQ(table.GetBehaviour(), -1);
}

TEST(GameTable, NamesAreStoredUnchangedAndMayBeEmpty) {
    NewGame named;
    named.game.SetPlayerNames("", "  Zoë  ");
    EXPECT_EQ(named.game.GetPlayers().player1Name, "");
    EXPECT_EQ(named.game.GetPlayers().player2Name, "  Zoë  ");
}

TEST(GameTable, ResetEmptiesTheGameAndKeepsTheSettings) {
    TableWithPlayer table;
    table.SetColumns(15);
    table.SetLines(12);
    table.SetBehaviour(3);
    table.SetSymbolsByPlayer1(2);
    for (int j = 0; j < 5; ++j) {
        table.Place(0, j, 1);
    }
    table.Place(11, 14, 2);
    ASSERT_EQ(table.HasFive(1), 1);
    table.SetColumns(5); // a cell out of play is cleared too
    table.Reset();
    // Widened again before reading, as (11, 14) would answer -1 with only five columns in play.
    table.SetColumns(15);
    EXPECT_EQ(table.GetCell(11, 14), 0);
    EXPECT_EQ(table.GetCell(0, 0), 0);
    EXPECT_EQ(table.GetLines(), 12);
    EXPECT_EQ(table.GetBehaviour(), 3);
    // Unlike the size and the behaviour, the symbols go back to their starting values: player 1
    // had chosen 2 before the reset.
    EXPECT_EQ(table.GetSymbol1(), 1);
    EXPECT_EQ(table.GetSymbol2(), 2);
    EXPECT_EQ(table.GetFiveFound(), 0);
    EXPECT_NE(table.GetWinSegment(), nullptr); // the segment is the game play's to clear
}

TEST(GameTable, SetWinSegmentReplacesAndReleases) {
    TableWithPlayer table;
    auto segment = std::make_unique<WinSegment>();
    segment->symbol = 2;
    // The table takes ownership here, so the local pointer is empty afterwards and the segment is
    // read back through the table.
    table.SetWinSegment(std::move(segment));
    ASSERT_NE(table.GetWinSegment(), nullptr);
    EXPECT_EQ(table.GetWinSegment()->symbol, 2);
    table.SetWinSegment(nullptr);
    EXPECT_EQ(table.GetWinSegment(), nullptr);
}

} // namespace
