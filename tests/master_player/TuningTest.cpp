// The evaluation's tuning tool: its game records read back, damaged lines told and skipped,
// and its fit lowering the loss on a small set of games.

#include "GameRecords.h"
#include "LogisticFit.h"
#include "RunnerGames.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Three short games on 9 x 9: X wins a row, O wins a column, and a draw cut short.
const char* const kGames = "# tiny fixture\n"
                           "9 1 4,4 0,0 4,5 0,8 4,3 8,0 4,6 8,8 4,2\n"
                           "\n"
                           "9 2 0,0 4,4 0,8 5,4 8,8 3,4 8,0 6,4 1,1 2,4\n"
                           "9 0 4,4 4,5 5,5 3,3\n"
                           "9 1 4,4 4,4\n"
                           "9 3 4,4\n"
                           "9 1 4,4 9,1\n";

TEST(Tuning, ReadsGameRecordsAndTellsEachDamagedLine) {
    std::istringstream in(kGames);
    std::vector<std::string> errors;
    const std::vector<GameRecord> records = ReadGameRecords(in, errors);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].winner, 1);
    EXPECT_EQ(records[1].moves.size(), 10u);
    EXPECT_EQ(records[1].moves[1], (std::pair{4, 4}));
    EXPECT_EQ(FormatGameRecord(records[2]), "9 0 4,4 4,5 5,5 3,3");
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].rfind("line 6:", 0), 0u) << errors[0]; // a cell played twice
    EXPECT_EQ(errors[1].rfind("line 7:", 0), 0u) << errors[1]; // no such winner
    EXPECT_EQ(errors[2].rfind("line 8:", 0), 0u) << errors[2]; // off the table
}

// Games as the match runner saves them: a win of the second side, a draw, a game lost on time,
// then damaged ones, and a last good game after them.
const char* const kRunnerGames =
    "(;FF[4]GM[4]GN[1]EV[Rapfi x Master]SZ[9]PB[Rapfi]PW[Master]RE[W+1]"
    "TE[White win by five connection]\n"
    ";B[ea]C[opening move];W[ce]C[opening move];B[fa]\n"
    ";W[cf]C[18ms];B[ga]C[2ms];W[cg]C[1ms];B[ia]C[\\]ms];W[ch];B[ab];W[ci])\n"
    "(;SZ[9]RE[0]TE[Draw by fullfilled board];B[ee];W[ef])\n"
    "(;SZ[9]RE[B+1]TE[Black win by time forfeit];B[ee];W[ef])\n"
    "(;SZ[9]RE[B+1];B[ee];W[ee])\n"
    "(;SZ[9]RE[B+1];B[ee];W[ej])\n"
    "(;SZ[9]RE[B+1];B[ee];B[ef])\n"
    "(;SZ[9]RE[?];B[ee])\n"
    "(;SZ[30]RE[B+1];B[ee])\n"
    "(;SZ[9]RE[B+1];B[ee]\n"
    "(;SZ[9]RE[B+1];B[ee];W[aa])\n";

TEST(Tuning, ImportsTheRunnersGamesAndTellsEachDamagedOne) {
    std::istringstream in(kRunnerGames);
    const RunnerGames games = ReadRunnerGames(in);
    ASSERT_EQ(games.records.size(), 3u);
    // Columns then lines in the runner's letters; the second side won its column 2.
    EXPECT_EQ(FormatGameRecord(games.records[0]), "9 2 0,4 4,2 0,5 5,2 0,6 6,2 0,8 7,2 1,0 8,2");
    EXPECT_EQ(FormatGameRecord(games.records[1]), "9 0 4,4 5,4");
    // The game cut off by the next one's '(' loses only itself.
    EXPECT_EQ(FormatGameRecord(games.records[2]), "9 1 4,4 0,0");
    EXPECT_EQ(games.undecided, 1);
    const std::vector<std::string> expected = {
        "game 4: move 2 'ee' is on a cell played before",
        "game 5: move 2 'ej' is off the table",
        "game 6: move 2 is not W's turn",
        "game 7: the result RE[?] is none of B+, W+ and 0",
        "game 8: the size SZ[30] is not a number from 5 to 26",
        "game 9: a game inside a game",
    };
    EXPECT_EQ(games.errors, expected);
    std::istringstream broken("(;SZ[9]RE[B+1];B[ee];W[e");
    EXPECT_EQ(ReadRunnerGames(broken).errors,
              std::vector<std::string>{"game 1: the game breaks off before its ')'"});
}

TEST(Tuning, TakesTheQuietPositionsLabelledFromTheMoversSide) {
    std::istringstream in(kGames);
    std::vector<std::string> errors;
    const std::vector<GameRecord> records = ReadGameRecords(in, errors);
    // X's row: once X has an open three (X to move, an open four to make), then O facing the
    // open four, then X with a five to make, no position is quiet: six of the nine are.
    const std::vector<LabelledPosition> row = PositionsOf(records[0], 0);
    ASSERT_EQ(row.size(), 6u);
    // The first position is X to move on the empty table, and X won.
    EXPECT_EQ(row.front().result, 1.0);
    EXPECT_EQ(row[1].result, 0.0);
    for (const LabelledPosition& position : PositionsOf(records[2], 0)) {
        EXPECT_EQ(position.result, 0.5);
    }
    EXPECT_EQ(PositionsOf(records[0], 3).size(), row.size() - 3);
    // Weighed by lateness: 1 at the first move, rising towards 1 + late at the last (the game
    // has nine moves; its last quiet position is before the sixth).
    const std::vector<LabelledPosition> late = PositionsOf(records[0], 0, 2);
    EXPECT_EQ(late.front().weight, 1.0);
    for (std::size_t i = 1; i < late.size(); ++i) {
        EXPECT_GT(late[i].weight, late[i - 1].weight);
    }
    EXPECT_NEAR(late.back().weight, 1 + 2 * 5 / 9.0, 1e-9);
}

TEST(Tuning, TheFitLowersTheLossOfItsPositions) {
    std::istringstream in(kGames);
    std::vector<std::string> errors;
    std::vector<LabelledPosition> positions;
    for (const GameRecord& record : ReadGameRecords(in, errors)) {
        const std::vector<LabelledPosition> some = PositionsOf(record, 0);
        positions.insert(positions.end(), some.begin(), some.end());
    }
    const RealWeights start{};
    const double before = LossOf(positions, start);
    EXPECT_NEAR(before, std::log(2.0), 1e-9);
    const RealWeights fitted = Fit(positions, start, 200);
    EXPECT_LT(LossOf(positions, fitted), before - 0.05);
    // The inputs no position has keep their weight.
    RealWeights marked = start;
    marked[master::kSideFeatures - 1] = 123; // the mover's double four: never quiet
    EXPECT_EQ(Fit(positions, marked, 50)[master::kSideFeatures - 1], 123);
    // A position's weight counts it so many times over.
    std::vector<LabelledPosition> twice = {positions[0], positions[0], positions[1]};
    std::vector<LabelledPosition> weighed = {positions[0], positions[1]};
    weighed[0].weight = 2;
    const RealWeights some = Fit(positions, start, 20);
    EXPECT_NEAR(LossOf(weighed, some), LossOf(twice, some), 1e-12);
    const RealWeights fromTwice = Fit(twice, start, 20), fromWeighed = Fit(weighed, start, 20);
    for (std::size_t i = 0; i < fromTwice.size(); ++i) {
        EXPECT_NEAR(fromTwice[i], fromWeighed[i], 1e-9) << i;
    }
}

} // namespace
