// ComputerMove against the independent model of ReferenceComputerPlayer, move by move, on
// thousands of generated positions and on whole games of every size and behaviour: the full
// candidate list with its order, the flags, the cell proposed last, the choice and the move.

#include "ReferenceComputerPlayer.h"
#include "tests/support/TableWithPlayer.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace {

// Three suites bring tables into a position, and CheckMove compares the real move with the model's
// on each. It works with two tables: ComputerMove runs on one, while the scans run alone on its
// twin, which still holds the position before the move. Positions come from seeds named in the
// trace, so a failing one can be built again; only the random fallback depends on the clock. The
// codes here leave out 5, since Master moves by a search and not by the list.
constexpr std::int32_t kBehaviours[] = {0, 1, 2, 3, 4, 6, 7, -1, INT32_MIN, INT32_MAX};

// Copies only the cells in play, line by line, so stones left outside by a shrink are unknown to
// the model, and a move that took notice of them would differ. The kept cell is copied too,
// because it is what the computer tries when a five already stands.
ReferencePosition Capture(const TableWithPlayer& table) {
    ReferencePosition p;
    p.lines = table.GetLines();
    p.columns = table.GetColumns();
    for (std::int32_t line = 0; line < p.lines; ++line) {
        for (std::int32_t column = 0; column < p.columns; ++column) {
            p.cells.push_back(table.GetCell(line, column));
        }
    }
    p.symbol1 = table.GetSymbol1();
    p.symbol2 = table.GetSymbol2();
    p.behaviour = table.GetBehaviour();
    p.keptColumn = table.GetChosenCell().column;
    p.keptLine = table.GetChosenCell().line;
    return p;
}

// The cell that the random fallback draws when the generator is seeded with `seed`.
std::pair<std::int32_t, std::int32_t> FallbackCell(std::time_t seed, const ReferencePosition& p) {
    // The fallback seeds the generator with the current second, so the same seed and the same
    // order of draws, column before line, lead to the same cell.
    std::srand(static_cast<unsigned>(seed));
    // Ends only if the position has an empty cell, which the outcome kRandom implies; a full table
    // has an outcome of its own.
    for (;;) {
        const std::int32_t column = std::rand() % p.columns;
        const std::int32_t line = std::rand() % p.lines;
        if (p.At(line, column) == 0) {
            return {line, column};
        }
    }
}

// Draws the position for the failure trace; '?' stands for codes other than 0, 1 and 2, such as
// the 3 and -7 of the generated tables.
std::string Describe(const ReferencePosition& p) {
    std::ostringstream out;
    out << p.lines << " x " << p.columns << " behaviour " << p.behaviour << " symbol2 " << p.symbol2
        << " kept (" << p.keptLine << ", " << p.keptColumn << ")\n";
    for (std::int32_t line = 0; line < p.lines; ++line) {
        for (std::int32_t column = 0; column < p.columns; ++column) {
            const std::int32_t code = p.At(line, column);
            out << (code == 0 ? '.' : code == 1 ? 'X' : code == 2 ? 'O' : '?');
        }
        out << '\n';
    }
    return out.str();
}

// Runs the scans alone on `twin`, a table in the same position, and ComputerMove on `table`,
// and compares both with the model. Returns ComputerMove's result.
int CheckMove(TableWithPlayer& table, TableWithPlayer& twin) {
    // The position has to be captured and given to the model before ComputerMove changes the
    // table.
    const ReferencePosition position = Capture(table);
    const ReferenceMove expected = ReferenceComputerMove(position);
    SCOPED_TRACE(Describe(position));
    // Kept for the outcomes without analysis, where the flags of the previous move must stay as
    // they were.
    const std::int32_t flagsBefore[] = {table.GetFourFound(), table.GetThreeFound(),
                                        table.GetTwoFound(), table.GetOneFound()};

    // The clock is read on both sides of the move: if both readings agree, that second is the seed
    // the fallback used.
    const std::time_t before = std::time(nullptr);
    const int placed = table.ComputerMove();
    const std::time_t after = std::time(nullptr);

    // The model keeps every find but the table's list stops at 100, so with 160 finds the first
    // 100 are compared.
    const std::size_t listed = std::min<std::size_t>(expected.finds.size(), 100);
    EXPECT_EQ(table.GetCandidateCount(), static_cast<std::int32_t>(listed));
    const auto candidates = table.GetCandidates();
    // An EXPECT does not stop the function, so the smaller size keeps the index inside the list
    // even when the count above was wrong.
    for (std::size_t i = 0; i < std::min(listed, candidates.size()); ++i) {
        const MoveCandidate& got = candidates[i];
        const MoveCandidate& want = expected.finds[i];
        EXPECT_TRUE(got.symbol == want.symbol && got.column == want.column &&
                    got.line == want.line && got.stones == want.stones && got.closed == want.closed)
            << "entry " << i << ": got {" << got.symbol << ", " << got.column << ", " << got.line
            << ", " << got.stones << ", " << got.closed << "} want {" << want.symbol << ", "
            << want.column << ", " << want.line << ", " << want.stones << ", " << want.closed
            << "}";
    }
    // The list outlives the move, so the choice can be asked for again afterwards.
    EXPECT_EQ(table.ChooseCandidate(), expected.choice);

    const std::int32_t flags[] = {table.GetFourFound(), table.GetThreeFound(), table.GetTwoFound(),
                                  table.GetOneFound()};
    if (expected.analysed) {
        EXPECT_EQ(flags[0], expected.fourFound);
        EXPECT_EQ(flags[1], expected.threeFound);
        EXPECT_EQ(flags[2], expected.twoFound);
        // The fallback raises the flag for singles without any find, so in that outcome it is
        // checked in the switch below instead.
        if (expected.outcome != ReferenceOutcome::kRandom) {
            EXPECT_EQ(flags[3], expected.oneFound);
        }
    } else {
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(flags[i], flagsBefore[i]);
        }
    }

    // ComputerMove ends by setting the chosen cell to the one played, which hides the cell
    // proposed last. The scans run alone on the twin leave that proposal visible.
    if (expected.analysed) {
        // Read from the twin and not from the captured position, because Mirror does not copy the
        // kept cell and the two tables may differ in it.
        const std::int32_t keptColumn = twin.GetChosenCell().column;
        const std::int32_t keptLine = twin.GetChosenCell().line;
        twin.ClearCandidates();
        // The order of the four scans is that of the list, and the last find of the last scan
        // decides the proposed cell, so the calls must not be swapped.
        twin.ScanFours();
        twin.ScanThrees();
        twin.ScanTwos();
        twin.ScanSingles();
        // Without any find nothing is proposed, and the twin's chosen cell must be the one it had
        // before the scans.
        const bool anyFind =
            expected.fourFound || expected.threeFound || expected.twoFound || expected.oneFound;
        EXPECT_EQ(twin.GetChosenCell().column, anyFind ? expected.proposedColumn : keptColumn);
        EXPECT_EQ(twin.GetChosenCell().line, anyFind ? expected.proposedLine : keptLine);
        EXPECT_EQ(twin.GetCandidateCount(), table.GetCandidateCount());
    }

    // The model's cell, which the random outcome replaces below, since the model cannot know the
    // draw.
    std::int32_t column = expected.column;
    std::int32_t line = expected.line;
    switch (expected.outcome) {
    case ReferenceOutcome::kCandidate:
    case ReferenceOutcome::kLastProposal:
        EXPECT_EQ(placed, 1);
        break;
    case ReferenceOutcome::kRandom:
        EXPECT_EQ(placed, 1);
        EXPECT_EQ(table.GetOneFound(), 1);
        EXPECT_EQ(position.At(table.GetLastMove().line, table.GetLastMove().column), 0);
        // With two different readings the seed may be either second, so the cell the table chose
        // is accepted; the check above has already shown that it was empty.
        if (before != after) {
            // The clock passed a second during the move: the seed is not known.
            column = table.GetLastMove().column;
            line = table.GetLastMove().line;
        } else {
            // FallbackCell returns the line first, so the tie has to name the line first as well.
            std::tie(line, column) = FallbackCell(before, position);
        }
        break;
    case ReferenceOutcome::kFiveStands: {
        // The kept cell may lie outside the table after a shrink, so the bounds are tested before
        // At reads it. A stone is expected only if the cell is inside and empty.
        const bool free = line >= 0 && line < position.lines && column >= 0 &&
                          column < position.columns && position.At(line, column) == 0;
        EXPECT_EQ(placed, free ? 1 : 0);
        break;
    }
    case ReferenceOutcome::kNoEmptyCell:
        EXPECT_EQ(placed, 0);
        break;
    }
    // Checked for every outcome, also when nothing was placed: the chosen cell and the last move
    // must both name the expected cell.
    EXPECT_EQ(table.GetChosenCell().column, column);
    EXPECT_EQ(table.GetChosenCell().line, line);
    EXPECT_EQ(table.GetLastMove().column, column);
    EXPECT_EQ(table.GetLastMove().line, line);
    // Goes over all the cells in play, so a stone too many or one that vanished is noticed as well
    // as a wrong move.
    for (std::int32_t l = 0; l < position.lines; ++l) {
        for (std::int32_t c = 0; c < position.columns; ++c) {
            const bool played = placed == 1 && l == line && c == column;
            EXPECT_EQ(table.GetCell(l, c), played ? position.symbol2 : position.At(l, c))
                << "cell (" << l << ", " << c << ")";
        }
    }
    return placed;
}

// Half of the draws give 1 to 12, four in ten give 13 to 40, and one in ten gives 41 to 99.
std::int32_t Dimension(std::mt19937& random) {
    const int kind = std::uniform_int_distribution<int>(0, 9)(random);
    if (kind < 5) {
        return std::uniform_int_distribution<std::int32_t>(1, 12)(random);
    }
    if (kind < 9) {
        return std::uniform_int_distribution<std::int32_t>(13, 40)(random);
    }
    return std::uniform_int_distribution<std::int32_t>(41, 99)(random);
}

// A generated position: any size, density, symbols and behaviour; now and then other codes
// than 1 and 2, and stones left outside the cells in play by a shrink of the table.
void LoadGenerated(TableWithPlayer& table, std::uint32_t seed) {
    // The generator depends on the seed alone, so two calls with the same seed load equal tables.
    // Adding or moving a draw changes the positions behind the seeds.
    std::mt19937 random(seed);
    const std::int32_t lines = Dimension(random);
    const std::int32_t columns = Dimension(random);
    const bool strayStones = std::uniform_int_distribution<int>(0, 4)(random) == 0;
    const double density = std::uniform_real_distribution<double>(0.0, 0.7)(random);
    const bool otherCodes = std::uniform_int_distribution<int>(0, 9)(random) == 0;
    // The table may already be in use, as when ChangeAtRandom loads over it, so the old stones go
    // first.
    table.ClearCells();
    table.SetLines(strayStones ? std::min(lines + 6, 99) : lines);
    table.SetColumns(strayStones ? std::min(columns + 6, 99) : columns);
    for (std::int32_t line = 0; line < table.GetLines(); ++line) {
        for (std::int32_t column = 0; column < table.GetColumns(); ++column) {
            // A cell stays empty when the draw reaches the density, so a density of 0.3 fills
            // about three cells in ten.
            if (std::uniform_real_distribution<double>(0.0, 1.0)(random) >= density) {
                continue;
            }
            std::int32_t code = std::uniform_int_distribution<std::int32_t>(1, 2)(random);
            // In one table out of ten, about a tenth of the stones become 3 or -7, codes that are
            // neither empty nor a player's.
            if (otherCodes && std::uniform_int_distribution<int>(0, 9)(random) == 0) {
                code = std::uniform_int_distribution<int>(0, 1)(random) ? 3 : -7;
            }
            table.Place(line, column, code);
        }
    }
    // The final size is set only after the stones are down, which is what leaves some of them
    // outside the cells in play.
    table.SetLines(lines);
    table.SetColumns(columns);
    table.SetSymbolsByPlayer2(std::uniform_int_distribution<std::int32_t>(1, 2)(random));
    table.SetBehaviour(kBehaviours[std::uniform_int_distribution<std::size_t>(
        0, std::size(kBehaviours) - 1)(random)]);
}

// 4000 positions in shards, so that they run side by side.
constexpr std::uint32_t kPositionsPerShard = 500;

class GeneratedPositions : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(GeneratedPositions, MoveAsTheModel) {
    // Shard 0 takes seeds 1 to 500 and shard 7 takes 3501 to 4000, so no seed is run twice.
    const std::uint32_t first = GetParam() * kPositionsPerShard + 1;
    for (std::uint32_t seed = first; seed < first + kPositionsPerShard; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TableWithPlayer table;
        TableWithPlayer twin;
        LoadGenerated(table, seed);
        LoadGenerated(twin, seed);
        CheckMove(table, twin);
        // Stops at the first seed that fails, whose trace names it, before later ones add their
        // own reports.
        if (HasFailure()) {
            return;
        }
    }
}

// Range leaves out its upper end, so the shards are 0 to 7; their number times kPositionsPerShard
// gives the total of positions.
INSTANTIATE_TEST_SUITE_P(ReferenceComparison, GeneratedPositions, ::testing::Range(0u, 8u));

// Copies the in-play cells, the size and the symbols of `from`.
void Mirror(const TableWithPlayer& from, TableWithPlayer& to) {
    // The size comes first, since the loop below places the stones within it. Stones outside play,
    // the flags and the kept cell are not carried over, so in these the two tables may differ.
    to.SetLines(from.GetLines());
    to.SetColumns(from.GetColumns());
    to.ClearCells();
    for (std::int32_t line = 0; line < from.GetLines(); ++line) {
        for (std::int32_t column = 0; column < from.GetColumns(); ++column) {
            to.Place(line, column, from.GetCell(line, column));
        }
    }
    to.SetSymbolsByPlayer2(from.GetSymbol2());
    to.SetBehaviour(from.GetBehaviour());
}

// A human that plays next to the stones already standing, now and then anywhere.
bool HumanMove(TableWithPlayer& table, std::mt19937& random) {
    const std::int32_t lines = table.GetLines();
    const std::int32_t columns = table.GetColumns();
    for (int attempt = 0; attempt < 200; ++attempt) {
        const std::int32_t line = std::uniform_int_distribution<std::int32_t>(0, lines - 1)(random);
        const std::int32_t column =
            std::uniform_int_distribution<std::int32_t>(0, columns - 1)(random);
        if (table.GetCell(line, column) != 0) {
            continue;
        }
        // From attempt 151 on any empty cell will do, which keeps the search short on a table with
        // few or no stones.
        bool nearStone = attempt > 150;
        for (std::int32_t dl = -1; dl <= 1 && !nearStone; ++dl) {
            for (std::int32_t dc = -1; dc <= 1; ++dc) {
                // Next to an edge these coordinates lie just off the table, so the loop relies on
                // GetCell answering for them. The cell itself is known to be empty and adds
                // nothing.
                if (table.GetCell(line + dl, column + dc) > 0) {
                    nearStone = true;
                }
            }
        }
        // A cell away from all stones is still taken about once in twenty tries.
        if (nearStone || std::uniform_int_distribution<int>(0, 19)(random) == 0) {
            return table.Place(line, column, table.GetSymbol1()) == 1;
        }
    }
    // When no attempt found a cell, as on a nearly full table, the first cell that Place accepts
    // is used; false means that it refused them all.
    for (std::int32_t line = 0; line < lines; ++line) {
        for (std::int32_t column = 0; column < columns; ++column) {
            if (table.Place(line, column, table.GetSymbol1()) == 1) {
                return true;
            }
        }
    }
    return false;
}

// 240 games in shards of 60.
class WholeGames : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(WholeGames, EveryMoveAsTheModel) {
    const std::uint32_t first = GetParam() * 60 + 1;
    for (std::uint32_t game = first; game < first + 60; ++game) {
        SCOPED_TRACE("game " + std::to_string(game));
        std::mt19937 random(game * 7919u);
        TableWithPlayer table;
        TableWithPlayer twin;
        // Every third game draws its size; the others take 5 to 20 lines and 5 to 17 columns. Game
        // 20 has 9 lines and 12 columns, the computer plays symbol 1 with behaviour 0, and it
        // moves first.
        table.SetLines(game % 3 == 0 ? Dimension(random) : 5 + game % 16);
        table.SetColumns(game % 3 == 0 ? Dimension(random) : 5 + game % 13);
        table.SetSymbolsByPlayer2(1 + static_cast<std::int32_t>(game % 2));
        table.SetBehaviour(kBehaviours[game % std::size(kBehaviours)]);
        bool computerFirst = game % 4 == 0;
        for (int turn = 0; turn < 400; ++turn) {
            if (!computerFirst) {
                if (!HumanMove(table, random) || table.IsGameOver() == 1) {
                    break;
                }
            }
            // Only the human's first turn is skipped; from then on both sides move in every round.
            computerFirst = false;
            // The twin has to follow the table before each check, as both sides have moved since
            // the last copy.
            Mirror(table, twin);
            // The result 0 means that no stone was placed, so the game cannot go on.
            if (CheckMove(table, twin) == 0 || table.IsGameOver() == 1 || HasFailure()) {
                break;
            }
        }
        if (HasFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ReferenceComparison, WholeGames, ::testing::Range(0u, 4u));

// Any in-play or out-of-play cell, or one just off the array, gets a stone: mostly X or O,
// now and then another code or the empty code.
void PlaceAnywhere(TableWithPlayer& table, std::mt19937& random) {
    // Both coordinates run from -2 to 101, while sizes reach 99 at most, so some stones are aimed
    // past each side.
    const std::int32_t line = std::uniform_int_distribution<std::int32_t>(-2, 101)(random);
    const std::int32_t column = std::uniform_int_distribution<std::int32_t>(-2, 101)(random);
    // Six of the nine entries are 1 or 2, which makes two thirds of the stones a player's. The
    // upper bound 8 in the next statement must follow the length of this array.
    constexpr std::int32_t kCodes[] = {1, 2, 1, 2, 1, 2, 3, -7, 0};
    table.Place(line, column, kCodes[std::uniform_int_distribution<std::size_t>(0, 8)(random)]);
}

// One change of the cells, the dimensions or the symbols, as the program's commands make them.
void ChangeAtRandom(TableWithPlayer& table, std::mt19937& random) {
    // One draw in ten comes from -1 to 100, so the setters are also handed sizes outside 1 to 99.
    const auto dimension = [&random] {
        return std::uniform_int_distribution<int>(0, 9)(random) == 0
                   ? std::uniform_int_distribution<std::int32_t>(-1, 100)(random)
                   : Dimension(random);
    };
    // Values 7 to 11 have no case of their own and go to the default, so five changes in twelve
    // place stones.
    switch (std::uniform_int_distribution<int>(0, 11)(random)) {
    case 0:
        table.ClearCells();
        break;
    case 1:
        table.Reset();
        table.SetSymbolsByPlayer1(std::uniform_int_distribution<std::int32_t>(1, 2)(random));
        break;
    case 2:
        table.SetLines(dimension());
        break;
    case 3:
        table.SetColumns(dimension());
        break;
    case 4: // a shrink past the standing stones, which stay outside the cells in play
        table.SetLines(std::max(1, table.GetLines() - 3));
        table.SetColumns(std::max(1, table.GetColumns() - 3));
        break;
    case 5: // and the way back
        table.SetLines(std::min(99, table.GetLines() + 3));
        table.SetColumns(std::min(99, table.GetColumns() + 3));
        break;
    case 6: // a position loaded over the old one
        // Takes a single number from the running generator; the loaded position then follows from
        // that number alone.
        LoadGenerated(table, static_cast<std::uint32_t>(random()));
        break;
    default:
        for (int stone = std::uniform_int_distribution<int>(1, 40)(random); stone > 0; --stone) {
            PlaceAnywhere(table, random);
        }
        break;
    }
}

// The five-in-a-row search and the end test of `table` answer as those of a fresh table that
// holds the same cells in play.
void CheckFiveSearch(TableWithPlayer& table, TableWithPlayer& fresh) {
    const TableTest test = table.TestForEnd();
    const TableTest freshTest = fresh.TestForEnd();
    EXPECT_EQ(test.five1, freshTest.five1);
    EXPECT_EQ(test.five2, freshTest.five2);
    EXPECT_EQ(test.over, freshTest.over);
    table.FindAnyFive();
    fresh.FindAnyFive();
    // ASSERT leaves only this function, not the test that called it, which is why the caller looks
    // at HasFailure afterwards.
    ASSERT_EQ(table.GetFiveFound(), fresh.GetFiveFound());
    // Both tables must have a segment or neither, or the dereference of the fresh table's segment
    // below would meet a null pointer.
    ASSERT_EQ(table.GetWinSegment() != nullptr, fresh.GetWinSegment() != nullptr);
    if (const WinSegment* segment = table.GetWinSegment()) {
        const WinSegment& want = *fresh.GetWinSegment();
        EXPECT_TRUE(segment->firstLine == want.firstLine &&
                    segment->firstColumn == want.firstColumn &&
                    segment->lastLine == want.lastLine && segment->lastColumn == want.lastColumn &&
                    segment->symbol == want.symbol);
    }
}

// 3200 computer moves on tables that go through every kind of change between the moves, in
// shards of 40 tables.
class MixedChanges : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(MixedChanges, EveryMoveAsTheModel) {
    const std::uint32_t first = GetParam() * 40 + 1;
    for (std::uint32_t run = first; run < first + 40; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        std::mt19937 random(run * 104729u);
        // The same table goes through all twenty steps, so whatever earlier changes and moves left
        // in it is still there, while the twin is refilled by Mirror each time.
        TableWithPlayer table;
        TableWithPlayer twin;
        for (int step = 0; step < 20; ++step) {
            for (int change = std::uniform_int_distribution<int>(1, 3)(random); change > 0;
                 --change) {
                ChangeAtRandom(table, random);
            }
            Mirror(table, twin);
            // On odd steps ComputerMove is thus the first to search for a five after the changes,
            // and on even steps it follows a search already made.
            if (step % 2 == 0) { // else the move's own five search reads the whole table
                CheckFiveSearch(table, twin);
            }
            CheckMove(table, twin);
            // Copies the stone just played, so that the five search is compared after a single
            // move too, not only after a round of changes.
            Mirror(table, twin);
            CheckFiveSearch(table, twin);
            if (HasFailure()) {
                return;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ReferenceComparison, MixedChanges, ::testing::Range(0u, 4u));

} // namespace
