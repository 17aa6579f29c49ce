// The end test after moves against the three whole-table searches it stands for, over
// random games on every size: the answers, fiveFound and the recorded five must be the same.
#include "tests/support/TableWithPlayer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>

namespace {

std::string Described(const TableWithPlayer& table, const TableTest& test) {
    std::ostringstream out;
    out << test.five1 << test.five2 << test.over << " found " << table.GetFiveFound();
    if (const WinSegment* s = table.GetWinSegment()) {
        out << " segment " << s->firstLine << "," << s->firstColumn << " " << s->lastLine << ","
            << s->lastColumn << " of " << s->symbol;
    } else {
        out << " no segment";
    }
    return out.str();
}

TableTest WholeTableTest(TableWithPlayer& table) {
    TableTest test;
    test.five1 = table.HasFive(table.GetSymbol1());
    test.five2 = table.HasFive(table.GetSymbol2());
    test.over = table.IsGameOver();
    return test;
}

// Both tables take the same changes; `fast` is tested through TestForEnd.
class Twins {
public:
    template <typename Change>
    void Apply(Change change) {
        change(fast);
        change(whole);
    }
    void ExpectSame(const std::string& where) {
        if (where.back() % 3 == 0) {
            // Now and then FindAnyFive alone, as the computer's move asks for it.
            fast.RecallAnyFive();
            whole.FindAnyFive();
            ASSERT_EQ(Described(fast, {}), Described(whole, {})) << where << " any five";
        }
        const TableTest fastTest = fast.TestForEnd();
        const TableTest wholeTest = WholeTableTest(whole);
        ASSERT_EQ(Described(fast, fastTest), Described(whole, wholeTest)) << where;
    }
    TableWithPlayer fast;
    TableWithPlayer whole;
};

TEST(EndTest, AnswersAsTheWholeTableSearchOverRandomGames) {
    std::mt19937 random(20261223);
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (int game = 0; game < 400; ++game) {
        Twins twins;
        const int columns = game < 99 ? game + 1 : 1 + below(99);
        const int lines = game < 99 ? 1 + below(99) : (game < 198 ? game - 98 : 1 + below(99));
        twins.Apply([&](TableWithPlayer& t) {
            t.SetColumns(columns);
            t.SetLines(lines);
        });
        // Small tables are played until full; large ones for a few hundred moves.
        const int moves = below(std::min(columns * lines + 20, 500));
        for (int move = 0; move < moves; ++move) {
            const int what = below(200);
            const std::string where = "game " + std::to_string(game) + " " +
                                      std::to_string(columns) + "x" + std::to_string(lines) +
                                      " move " + std::to_string(move);
            if (what == 0) {
                twins.Apply([](TableWithPlayer& t) { t.Reset(); });
            } else if (what == 1) {
                // A dimension changes between tests: cells out of play are ignored.
                const bool across = below(2) == 0;
                const int size = 1 + below(99);
                twins.Apply(
                    [&](TableWithPlayer& t) { across ? t.SetColumns(size) : t.SetLines(size); });
            } else if (what == 2) {
                const int choice = 1 + below(2);
                twins.Apply([&](TableWithPlayer& t) { t.SetSymbolsByPlayer1(choice); });
            } else if (what == 3) {
                // A file read: emptied, then cells placed in bulk, fives and all.
                twins.Apply([](TableWithPlayer& t) { t.ClearCells(); });
                for (int cell = below(400); cell > 0; --cell) {
                    const int l = below(lines);
                    const int c = below(columns);
                    const int code = below(10) == 0 ? 7 : 1 + below(2);
                    twins.Apply([&](TableWithPlayer& t) { t.Place(l, c, code); });
                }
            }
            // One move, now and then several (or one of code 0 or another code) before a test.
            const int placed = below(10) == 0 ? 1 + below(8) : 1;
            for (int p = 0; p < placed; ++p) {
                const int l = below(lines + 1);
                const int c = below(columns + 1);
                const int code = below(30) == 0 ? below(4) * 3 : 1 + below(2);
                twins.Apply([&](TableWithPlayer& t) { t.Place(l, c, code); });
            }
            twins.ExpectSame(where);
            if (HasFatalFailure()) {
                return;
            }
        }
    }
}

// A table that already holds a five, or is full, before its first test gives the answer at
// once; after the five is cleared away, the next test sees the empty table.
TEST(EndTest, KnowsATableReadWithAFiveOrFull) {
    Twins twins;
    twins.Apply([](TableWithPlayer& t) {
        for (int column = 3; column < 9; ++column) {
            t.Place(2, column, 2);
        }
    });
    twins.ExpectSame("six O read");
    EXPECT_EQ(twins.fast.GetWinSegment()->firstColumn, 3);
    twins.Apply([](TableWithPlayer& t) {
        t.SetWinSegment(nullptr);
        t.Reset();
    });
    twins.ExpectSame("after reset");
    twins.Apply([](TableWithPlayer& t) {
        t.SetColumns(2);
        t.SetLines(1);
        t.Place(0, 0, 1);
        t.Place(0, 1, 2);
    });
    twins.ExpectSame("full");
    EXPECT_EQ(twins.fast.TestForEnd().over, 1);
}

} // namespace
