// The combinations a stone makes over its four lines, and the evaluation's sign and sense of
// whose move it is, on small drawn positions.

#include "BoardPicture.h"
#include "master_player/EvaluationWeights.h"
#include "master_player/ThreatBoard.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using master::Combination;
using master::ThreatBoard;

// One expected combination. Each picture holds exactly one star and has rows seven cells wide,
// which the test pads to the table's 15 columns.
struct CombinationCase {
    const char* name;
    std::vector<std::string> picture; // X's combination at the cell marked '*'
    Combination expected;
};

// Stones stand only in the star's row and column, so its diagonals are empty and at most two of
// the four lines count. An O next to the star closes one end: "..O*XXX" is a four that X can
// complete only on the right. Two blocked threes share their expected value with a blocked three
// and an open two, and "*.X" shows that a two may have a gap.
const std::vector<CombinationCase> kCombinations = {
    {"four and open three",
     {".......", ".......", "...X...", "...X...", "..O*XXX", "......."},
     Combination::kFourThree},
    {"two open threes",
     {".......", ".......", "...X...", "...X...", ".X.*X..", "......."},
     Combination::kDoubleThree},
    {"four and open two",
     {".......", ".......", ".......", "...X...", "..O*XXX", "......."},
     Combination::kFourTwo},
    {"open three and open two",
     {".......", ".......", ".......", "...X...", "...*XX.", "......."},
     Combination::kThreeTwo},
    {"blocked three and open two",
     {".......", ".......", ".......", "...X...", "..O*XX.", "......."},
     Combination::kBlockedThreeTwo},
    {"two blocked threes",
     {".......", "...O...", "...X...", "...X...", "..O*XX.", "......."},
     Combination::kBlockedThreeTwo},
    {"open three alone",
     {".......", ".......", ".......", ".......", "..X*X..", "......."},
     Combination::kThree},
    {"four alone",
     {".......", ".......", ".......", ".......", "..O*XXX", "......."},
     Combination::kFour},
    {"two fours",
     {".......", "...X...", "...X...", "...X...", "..O*XXX", "...O..."},
     Combination::kDoubleFour},
    {"two open twos",
     {".......", ".......", ".......", "...X...", "...*.X.", "......."},
     Combination::kDoubleTwo},
    {"open two",
     {".......", ".......", ".......", ".......", "...*X..", "......."},
     Combination::kTwo},
};

// The star's cell is left empty on the board, so the answer is what X would make by playing there.
TEST(CellCombinations, AStoneCombinesItsFourLinePatterns) {
    for (const CombinationCase& c : kCombinations) {
        std::vector<std::string> picture = c.picture;
        int starLine = -1, starColumn = -1;
        for (std::size_t line = 0; line < picture.size(); ++line) {
            // The star has to be located before the replacement below erases it.
            if (const std::size_t column = picture[line].rfind('*'); column != std::string::npos) {
                starLine = static_cast<int>(line);
                starColumn = static_cast<int>(column);
            }
            std::replace(picture[line].begin(), picture[line].end(), '*', '.');
        }
        // Drawn in the middle of a 15 x 15 table, away from its edges.
        std::vector<std::string> placed(4, std::string(15, '.'));
        for (const std::string& row : picture) {
            placed.push_back(std::string(4, '.') + row + std::string(4, '.'));
        }
        ThreatBoard board;
        board.Load(BoardFromPicture(15, 15, placed));
        // The offset of four undoes the padding: a star at 4,3 in the picture is looked up at 8,7.
        // The last argument is the side, 1 for X.
        EXPECT_EQ(board.CombinationAt(board.IndexOf({starLine + 4, starColumn + 4}), 1), c.expected)
            << c.name;
    }
}

// Scores the drawn position from the mover's point of view: positive is good for `mover`, 1 or 2.
// Pictures may have fewer than 15 lines, as the rest of the table stays empty.
std::int32_t EvaluationOf(const std::vector<std::string>& picture, int mover) {
    ThreatBoard board;
    board.Load(BoardFromPicture(15, 15, picture));
    return master::Evaluation(board, mover, master::kEvaluationWeights);
}

TEST(Evaluation, FavoursTheSideWithMoreAndMovingFirstOutweighsAnEqualShape) {
    // X's open three against O's loose stones: good for X whoever moves.
    const std::vector<std::string> threeAgainstNothing = {
        "...............", "...............", "...............", "...............",
        "....XXX........", "...............", "...........O...", "...............",
        ".....O.........", "...............", "...............", ".............O."};
    // Only signs are compared, so the weights can be retuned without touching these checks.
    EXPECT_GT(EvaluationOf(threeAgainstNothing, 1), 0);
    EXPECT_LT(EvaluationOf(threeAgainstNothing, 2), 0);
    // The same open three for each side: the mover's is the one that counts.
    const std::vector<std::string> threeAgainstThree = {
        "...............", "...............", "...............", "...............",
        "....XXX........", "...............", "...............", "...............",
        "........OOO....", "...............", "...............", "..............."};
    // Both calls are positive, so changing the mover does more than negate the score: having the
    // move counts too.
    EXPECT_GT(EvaluationOf(threeAgainstThree, 1), 0);
    EXPECT_GT(EvaluationOf(threeAgainstThree, 2), 0);
    // Two open twos against one, in the quiet positions the search evaluates.
    const std::vector<std::string> twosAgainstTwo = {
        "...............", "...............", "...............", "...............",
        "....XX.........", "...............", "......X........", ".......X.......",
        "...............", "...............", "..........OO...", "..............."};
    EXPECT_GT(EvaluationOf(twosAgainstTwo, 1), 0);
    // Swapping the sides and the mover gives the same score.
    std::vector<std::string> swapped = twosAgainstTwo;
    for (std::string& row : swapped) {
        for (char& c : row) {
            // Both letters are exchanged in one step, "XX.O" becoming "OO.X"; replacing X and then
            // O in two passes would leave a single side.
            c = c == 'X' ? 'O' : (c == 'O' ? 'X' : c);
        }
    }
    // The stones keep their cells and only the sides' names change, so equality must be exact; a
    // weight that favoured one side by its number would break it.
    EXPECT_EQ(EvaluationOf(swapped, 2), EvaluationOf(twosAgainstTwo, 1));
    EXPECT_EQ(EvaluationOf(swapped, 1), EvaluationOf(twosAgainstTwo, 2));
}

} // namespace
