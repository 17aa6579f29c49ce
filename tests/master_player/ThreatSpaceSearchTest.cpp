// The threat-space search: every win it claims is played out against every answer of the
// defender, on every empty cell; the wins it must find and the false ones it must not claim
// (a counter-four, renju's forbidden cells); and its node budget.

#include "master_player/ThreatSpaceSearch.h"

#include "BoardPicture.h"
#include "master_player/MasterSearch.h"

#include <gtest/gtest.h>

namespace {

using master::LinePattern;
using master::MasterBoard;
using master::ThreatBoard;
using master::ThreatSpaceSearch;
using Threats = ThreatSpaceSearch::Threats;
using CellIndex = ThreatBoard::CellIndex;

// A search on its own board with a budget of nodes for each proof.
struct Prover {
    explicit Prover(const MasterBoard& position, std::uint64_t budget = 200000) : budget(budget) {
        board.Load(position);
    }
    // With a fresh table, or with the one the proofs before left.
    bool Prove(int attacker, Threats threats, CellIndex* first, bool fresh = true) {
        nodes = 0;
        if (fresh) {
            search.NewSearch();
        }
        return search.Prove(attacker, threats, first);
    }
    ThreatBoard board;
    std::uint64_t budget;
    std::uint64_t nodes = 0;
    ThreatSpaceSearch search{board, nodes, [this] { return nodes >= budget; }};
};

// Plays the attacker's proven moves, each proved again from the position it is played in (the
// table kept: a wrong entry in it would show as a lost line), against every empty cell the
// defender may take; counts the defender's fours among the answers that did not lose at once.
class ProofPlayer : public Prover {
public:
    ProofPlayer(const MasterBoard& position, int attacker, Threats threats)
        : Prover(position), attacker(attacker), threats(threats) {}

    bool AttackerWins(int movesLeft) {
        if (HasFive(attacker)) {
            return true;
        }
        CellIndex move = -1;
        if (movesLeft == 0 || !Prove(attacker, threats, &move, false) || !board.IsEmpty(move) ||
            Forbidden(move, attacker)) {
            return false;
        }
        board.Place(move, attacker);
        const bool won = DefenderLoses(movesLeft - 1);
        board.TakeBack();
        return won;
    }

    int counterFours = 0;

private:
    bool DefenderLoses(int movesLeft) {
        const int defender = 3 - attacker;
        if (HasFive(defender)) {
            return false;
        }
        for (std::int32_t line = 0; line < board.Lines(); ++line) {
            for (std::int32_t column = 0; column < board.Columns(); ++column) {
                const CellIndex answer = board.IndexOf({line, column});
                if (!board.IsEmpty(answer) || Forbidden(answer, defender)) {
                    continue;
                }
                const bool four = MakesFour(answer, defender);
                board.Place(answer, defender);
                // An answer that leaves a five, or an open four while the defender has no
                // five, loses at once.
                bool won = HasFive(attacker) || (!HasFive(defender) && HasWinningFour(attacker));
                if (!won) {
                    counterFours += four ? 1 : 0;
                    won = AttackerWins(movesLeft);
                }
                board.TakeBack();
                if (!won) {
                    return false;
                }
            }
        }
        return true;
    }

    bool Forbidden(CellIndex cell, int side) const {
        return side == board.RestrictedSide() && master::ForbiddenShape(board, cell, side);
    }
    bool MakesFour(CellIndex cell, int side) const {
        for (int direction = 0; direction < 4; ++direction) {
            const LinePattern pattern = board.Pattern(cell, direction, side);
            if (pattern == LinePattern::kOpenFour || pattern == LinePattern::kBlockedFour) {
                return true;
            }
        }
        return false;
    }
    bool HasFive(int side) const { return board.Count(side, LinePattern::kFive) > 0; }
    bool HasWinningFour(int side) const {
        return AnyEmptyCell([&](CellIndex cell) {
            int fours = 0;
            bool open = false;
            for (int direction = 0; direction < 4; ++direction) {
                const LinePattern pattern = board.Pattern(cell, direction, side);
                fours += pattern == LinePattern::kOpenFour || pattern == LinePattern::kBlockedFour;
                open = open || pattern == LinePattern::kOpenFour;
            }
            return (open || fours >= 2) && !Forbidden(cell, side);
        });
    }
    template <typename Test>
    bool AnyEmptyCell(Test test) const {
        for (std::int32_t line = 0; line < board.Lines(); ++line) {
            for (std::int32_t column = 0; column < board.Columns(); ++column) {
                const CellIndex cell = board.IndexOf({line, column});
                if (board.IsEmpty(cell) && test(cell)) {
                    return true;
                }
            }
        }
        return false;
    }

    int attacker;
    Threats threats;
};

// X's double open three at 7,7; O's one four on line 2 does not stop it.
const std::vector<std::string> kThreeThreeAndACounterFour = {
    "...............", "...............", "........XOOO...", "...............",
    "...............", ".......X.......", ".......X.......", ".....XX........"};

// The same three-three, but O's answer at 2,12 makes two fours.
const std::vector<std::string> kThreeThreeAndADoubleFour = {
    "...............", "...............", "........XOOO...", "............O..",
    "............O..", ".......X....O..", ".......X....X..", ".....XX........"};

// X at 5,8 makes a four on line 5 and an open three on column 8.
const std::vector<std::string> kFourThree = {
    "...............", "...............", "...............", "...............", "...............",
    "....OXXX.......", "........X......", "........X......", "...............", "........O......"};

// X at 5,8 makes two fours.
const std::vector<std::string> kDoubleFour = {
    "...............", "...............", "...............", "...............", "...............",
    "....OXXX.......", "........X......", "........X......", "........X......", "........O......"};

// Two fours at once from the left edge, at 4,0.
const std::vector<std::string> kDoubleFourAtTheEdge = {
    "X..............", "X.....O........", "X..............", ".O.............",
    ".XX.X.O........", "..O............", "..O.....O......"};

// O's four at 9,8 leaves X one block, at 10,7, where X would make two open threes.
const std::vector<std::string> kFourBlockedOnADoubleThree = {
    "...............", "...............", "...............", "...............", "...............",
    "...............", "...............", "...............", ".......X.......", ".......X.......",
    ".....XX........", "......O........", ".....O.........", "....O..........", "...X..........."};

// Positions of random stones where X wins by fours and threes, one of them in thirteen
// moves of X's, the other against many fours of O's.
const std::vector<std::string> kLongThreatWin = {
    "...............", "...............", "...............", "...............",
    ".....OX..O.....", ".......O..O....", "....XX...XX....", "....O.....X....",
    ".....OO...O....", "..........O....", ".....XX.OXX...."};
const std::vector<std::string> kThreatWinAgainstFours = {
    "...............", "...............", "...............", "...............",
    ".........X.....", "......X..X.....", "..........O....", "....OXOX.......",
    "....XO..OX.....", "....OXXOOO.....", ".....O..X......"};

struct ProofCase {
    const char* name;
    const std::vector<std::string>* picture;
    Rule rule;
    std::int32_t firstSymbol;
    int attacker;
    Threats threats;
    bool wins;
    std::optional<TableCell> first;
    bool againstCounterFours = false;
};

class ThreatSpaceProof : public testing::TestWithParam<ProofCase> {};

TEST_P(ThreatSpaceProof, WinsAsTheRuleHasItAndEachWinHoldsAgainstEveryAnswer) {
    const ProofCase& c = GetParam();
    MasterBoard position = BoardFromPicture(15, 15, *c.picture);
    position.rule = {c.rule, c.firstSymbol};
    ProofPlayer player(position, c.attacker, c.threats);
    CellIndex first = -1;
    ASSERT_EQ(player.Prove(c.attacker, c.threats, &first), c.wins);
    if (!c.wins) {
        return;
    }
    if (c.first) {
        EXPECT_EQ(player.board.CellOf(first), *c.first);
    }
    EXPECT_TRUE(player.AttackerWins(40));
    if (c.againstCounterFours) {
        EXPECT_GT(player.counterFours, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, ThreatSpaceProof,
    testing::Values(ProofCase{"ThreeThreeWinsThroughACounterFour", &kThreeThreeAndACounterFour,
                              Rule::FreeStyle, 1, 1, Threats::kFoursAndThrees, true, std::nullopt,
                              true},
                    ProofCase{"ThreeThreeIsNoWinByFours", &kThreeThreeAndACounterFour,
                              Rule::FreeStyle, 1, 1, Threats::kFours, false, std::nullopt},
                    // Its three-three forbidden, X wins by other threes, each a cell it may take.
                    ProofCase{"RenjusFirstPlayerWinsOnCellsItMayTake", &kThreeThreeAndACounterFour,
                              Rule::Renju, 1, 1, Threats::kFoursAndThrees, true, std::nullopt},
                    ProofCase{"RenjusSecondPlayerWinsByAThreeThree", &kThreeThreeAndACounterFour,
                              Rule::Renju, 2, 1, Threats::kFoursAndThrees, true, std::nullopt,
                              true},
                    ProofCase{"ADoubleFourAnswersTheThreeThree", &kThreeThreeAndADoubleFour,
                              Rule::FreeStyle, 1, 1, Threats::kFoursAndThrees, false, std::nullopt},
                    ProofCase{"FourThree", &kFourThree, Rule::FreeStyle, 1, 1, Threats::kFours,
                              true, TableCell{5, 8}},
                    ProofCase{"RenjusFirstPlayerWinsByAFourThree", &kFourThree, Rule::Renju, 1, 1,
                              Threats::kFours, true, TableCell{5, 8}},
                    ProofCase{"DoubleFour", &kDoubleFour, Rule::FreeStyle, 1, 1, Threats::kFours,
                              true, TableCell{5, 8}},
                    ProofCase{"RenjusFirstPlayerHasNoDoubleFour", &kDoubleFour, Rule::Renju, 1, 1,
                              Threats::kFours, false, std::nullopt},
                    ProofCase{"DoubleFourAtTheEdge", &kDoubleFourAtTheEdge, Rule::FreeStyle, 1, 1,
                              Threats::kFours, true, TableCell{4, 0}},
                    ProofCase{"AFourBlockedOnADoubleThree", &kFourBlockedOnADoubleThree,
                              Rule::FreeStyle, 1, 2, Threats::kFours, false, std::nullopt},
                    ProofCase{"AFourWhoseBlockRenjuForbids", &kFourBlockedOnADoubleThree,
                              Rule::Renju, 1, 2, Threats::kFours, true, TableCell{9, 8}},
                    ProofCase{"LongThreatWin", &kLongThreatWin, Rule::FreeStyle, 1, 1,
                              Threats::kFoursAndThrees, true, std::nullopt},
                    ProofCase{"LongThreatWinIsNoWinByFours", &kLongThreatWin, Rule::FreeStyle, 1, 1,
                              Threats::kFours, false, std::nullopt},
                    ProofCase{"ThreatWinAgainstFours", &kThreatWinAgainstFours, Rule::FreeStyle, 1,
                              1, Threats::kFoursAndThrees, true, std::nullopt, true}),
    [](const testing::TestParamInfo<ProofCase>& info) { return info.param.name; });

TEST(ThreatSpaceSearch, ABudgetTooSmallFindsNoWinAndTheSameBudgetTheSameNodes) {
    const MasterBoard position = BoardFromPicture(15, 15, kThreeThreeAndACounterFour);
    CellIndex first = -1;
    Prover full(position);
    ASSERT_TRUE(full.Prove(1, Threats::kFoursAndThrees, &first));
    const std::uint64_t needed = full.nodes;
    ASSERT_GT(needed, 4u);
    Prover small(position, needed / 2);
    EXPECT_FALSE(small.Prove(1, Threats::kFoursAndThrees, &first));
    EXPECT_EQ(small.nodes, needed / 2);
    // Once more from a fresh table: the same nodes, the same first move.
    CellIndex again = -1;
    ASSERT_TRUE(full.Prove(1, Threats::kFoursAndThrees, &again));
    EXPECT_EQ(full.nodes, needed);
    EXPECT_EQ(again, first);
}

// One table serves each side and both kinds of threats, and the searches of one move share
// it (no NewSearch between them) without one's results standing for another's.
TEST(ThreatSpaceSearch, SearchesSharingTheTableAnswerAsAloneAndLeaveTheBoardAsItWas) {
    for (const auto* picture : {&kThreatWinAgainstFours, &kThreeThreeAndADoubleFour}) {
        const MasterBoard position = BoardFromPicture(15, 15, *picture);
        Prover shared(position, 20000);
        shared.search.NewSearch();
        const std::uint64_t key = shared.board.Key();
        for (const int attacker : {1, 2}) {
            for (const Threats threats : {Threats::kFours, Threats::kFoursAndThrees}) {
                CellIndex first = -1;
                shared.nodes = 0;
                const bool won = shared.search.Prove(attacker, threats, &first);
                EXPECT_EQ(shared.board.Key(), key);
                CellIndex alone = -1;
                EXPECT_EQ(Prover(position, 20000).Prove(attacker, threats, &alone), won)
                    << attacker << " " << static_cast<int>(threats);
            }
        }
    }
}

} // namespace
