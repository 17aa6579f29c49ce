// The choice by behaviour: over hand-made candidate lists, and through ComputerMove on the
// positions that tell the behaviours apart.

#include "TablePicture.h"
#include "settings/Behaviour.h"
#include "tests/support/TableWithPlayer.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Checks the computer's choice in three steps of growing reach: the mapping between stored codes
// and behaviours, then ChooseCandidate on lists filled through AddCandidate with no stones on the
// table, then ComputerMove on drawn positions. The parameterised cases hold four expected answers
// for all the behaviours, since several behaviours share one. The list cases ask one table again
// and again, while the position cases load a new table for each behaviour, because a move changes
// the table.
TEST(Behaviour, StoredCodesNamesAndWhatOtherCodesPlayAs) {
    // Codes 0 to 5 map one to one. 6 and -1 lie just outside that range and the two INT32 limits
    // at its far ends; all four must come out as Classic.
    const struct {
        std::int32_t code;
        Behaviour playsAs;
        const char* name;
    } rows[] = {
        {0, Behaviour::Agressive, "Agressive"},     {1, Behaviour::Passive, "Passive"},
        {2, Behaviour::Careless, "Careless"},       {3, Behaviour::Crazy, "Crazy"},
        {4, Behaviour::Classic, "Classic"},         {5, Behaviour::Master, "Master"},
        {6, Behaviour::Classic, "Classic"},         {-1, Behaviour::Classic, "Classic"},
        {INT32_MIN, Behaviour::Classic, "Classic"}, {INT32_MAX, Behaviour::Classic, "Classic"}};
    for (const auto& row : rows) {
        EXPECT_EQ(BehaviourOf(row.code), row.playsAs) << row.code;
        EXPECT_EQ(NameOf(BehaviourOf(row.code)), row.name) << row.code;
    }
    // The way there and back: a behaviour whose code BehaviourOf did not know would return as
    // Classic and fail here.
    for (const Behaviour behaviour : kBehaviours) {
        EXPECT_EQ(BehaviourOf(CodeOf(behaviour)), behaviour);
    }
}

// The four expected values are zero-based indexes into list, in the order in which the entries are
// added; -1 means that no entry qualifies.
struct ChoiceCase {
    const char* name;
    std::vector<MoveCandidate> list; // symbol, column, line, stones, closed
    int agressive;                   // behaviours 0 and 1
    int careless;                    // 2
    int crazy;                       // 3
    int classic;                     // 4 and every other value
};

// GoogleTest finds this by argument-dependent lookup and uses it when it prints a parameter;
// without it the struct would appear as raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* out) {
    *out << c.name;
}

class Choice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(Choice, PicksTheEntryOfEachBehaviour) {
    const ChoiceCase& c = GetParam();
    TableWithPlayer table;
    // The list must start empty, or the indexes returned later would not match those of the case.
    table.ClearCandidates();
    for (const MoveCandidate& entry : c.list) {
        table.AddCandidate(entry.symbol, entry.column, entry.line, entry.stones, entry.closed);
    }
    // Ten behaviours on four answers: Passive shares the answer of Agressive, and 5, which is
    // Master, shares that of Classic here, as do the codes outside 0 to 5.
    const struct {
        std::int32_t behaviour;
        int expected;
    } rows[] = {{CodeOf(Behaviour::Agressive), c.agressive},
                {CodeOf(Behaviour::Passive), c.agressive},
                {CodeOf(Behaviour::Careless), c.careless},
                {CodeOf(Behaviour::Crazy), c.crazy},
                {CodeOf(Behaviour::Classic), c.classic},
                {5, c.classic},
                {7, c.classic},
                {-1, c.classic},
                {INT32_MIN, c.classic},
                {INT32_MAX, c.classic}};
    // Only the behaviour changes between the calls, so a choice that altered the list would show
    // in a later row.
    for (const auto& row : rows) {
        table.SetBehaviour(row.behaviour);
        EXPECT_EQ(table.ChooseCandidate(), row.expected) << "behaviour " << row.behaviour;
    }
}

// In EachRuleItsOwnEntry the answers part: entry 0 is simply the first, entry 1 the first with
// more than one stone, entry 2 the first four, and entry 3 the four with closed 0, which Classic
// prefers to entry 2 with closed 1. In the case of entries outside the ranks, each of the first
// five breaks one limit (symbol 1 or 2, stones 1 to 4, closed 0 or 1), so the sixth, index 5, is
// the answer for all.
INSTANTIATE_TEST_SUITE_P(
    ComputerPlayer, Choice,
    ::testing::Values(
        ChoiceCase{"EmptyList", {}, -1, -1, -1, -1},
        ChoiceCase{"EachRuleItsOwnEntry",
                   {{1, 0, 0, 1, 1}, {2, 1, 0, 2, 0}, {1, 2, 0, 4, 1}, {2, 3, 0, 4, 0}},
                   0,
                   1,
                   2,
                   3},
        ChoiceCase{"SinglesBeforeTwosWhenCrazy",
                   {{2, 0, 0, 2, 1}, {1, 1, 0, 2, 0}, {2, 2, 0, 1, 1}, {1, 3, 0, 1, 0}},
                   0,
                   0,
                   3,
                   1},
        ChoiceCase{
            "HeldSingleBeforeOpenTwoWhenCrazy", {{1, 0, 0, 2, 0}, {1, 1, 0, 1, 1}}, 0, 0, 1, 0},
        ChoiceCase{"StonesFirstThenOpenWhenClassic",
                   {{1, 0, 0, 3, 0}, {2, 1, 0, 4, 1}, {1, 2, 0, 2, 0}, {2, 3, 0, 4, 0}},
                   0,
                   0,
                   0,
                   3},
        ChoiceCase{"CarelessNeverTakesASingle", {{1, 0, 0, 1, 0}, {2, 1, 0, 1, 0}}, 0, -1, 0, 0},
        ChoiceCase{"EntriesOutsideTheRanksOrOfAnotherSymbolNeverQualify",
                   {{3, 0, 0, 4, 0},
                    {1, 1, 0, 5, 0},
                    {2, 2, 0, 4, 2},
                    {1, 3, 0, 0, 0},
                    {0, 4, 0, 3, 1},
                    {2, 5, 0, 3, 1}},
                   5,
                   5,
                   5,
                   5},
        ChoiceCase{"NothingQualifies", {{3, 0, 0, 4, 0}, {1, 1, 0, 4, -1}}, -1, -1, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Choice, FullListKeepsTheFirstHundredEntries) {
    TableWithPlayer table;
    table.ClearCandidates();
    // The column doubles as the order of arrival, 0 to 99, so the last entry kept can be told by
    // its column.
    for (std::int32_t i = 0; i < 100; ++i) {
        table.AddCandidate(1, i, 0, 1, 0);
    }
    // The 101st entry is an open four, which Classic would take before any single; the answer 0
    // below shows that it was dropped, and that among equal singles the first one wins.
    table.AddCandidate(2, 5, 5, 4, 0);
    EXPECT_EQ(table.GetCandidateCount(), 100);
    EXPECT_EQ(table.GetCandidates().back().column, 99);
    table.SetBehaviour(4);
    EXPECT_EQ(table.ChooseCandidate(), 0);
    table.ClearCandidates();
    EXPECT_EQ(table.GetCandidateCount(), 0);
    EXPECT_EQ(table.ChooseCandidate(), -1);
}

// Each string of picture is one line of the table, with '.' for an empty cell, X for symbol 1 and
// O for symbol 2.
struct PositionCase {
    const char* name;
    std::vector<std::string> picture;
    // The cell played, as (column, line), by behaviours 0 and 1, 2, 3, and 4 with all others.
    std::pair<std::int32_t, std::int32_t> agressive, careless, crazy, classic;
};

void PrintTo(const PositionCase& c, std::ostream* out) {
    *out << c.name;
}

class ChoiceOnPositions : public ::testing::TestWithParam<PositionCase> {};

TEST_P(ChoiceOnPositions, PlayTheCellOfEachBehaviour) {
    const PositionCase& c = GetParam();
    // Code 5 has no row: Master plays the move of its search, not an entry of the list.
    const struct {
        std::int32_t behaviour;
        std::pair<std::int32_t, std::int32_t> cell;
    } rows[] = {{CodeOf(Behaviour::Agressive), c.agressive},
                {CodeOf(Behaviour::Passive), c.agressive},
                {CodeOf(Behaviour::Careless), c.careless},
                {CodeOf(Behaviour::Crazy), c.crazy},
                {CodeOf(Behaviour::Classic), c.classic},
                {7, c.classic},
                {-1, c.classic}};
    for (const auto& row : rows) {
        // A new table for each row, since ComputerMove leaves a stone that the next behaviour
        // would otherwise see.
        TableWithPlayer table;
        LoadPicture(table, c.picture);
        table.SetBehaviour(row.behaviour);
        EXPECT_EQ(table.ComputerMove(), 1) << "behaviour " << row.behaviour;
        EXPECT_EQ(table.GetLastMove().column, row.cell.first) << "behaviour " << row.behaviour;
        EXPECT_EQ(table.GetLastMove().line, row.cell.second) << "behaviour " << row.behaviour;
        // GetCell takes the line first, while the pair holds the column first, hence second before
        // first.
        EXPECT_EQ(table.GetCell(row.cell.second, row.cell.first), table.GetSymbol2());
    }
}

// In OwnHeldFourAgainstHumansOpenFour the X at column 0 holds the left end of the computer's four,
// so its free end is (5, 1). Classic, which puts open before held among equal stones, goes to (2,
// 6) at the human's four instead.
INSTANTIATE_TEST_SUITE_P(
    ComputerPlayer, ChoiceOnPositions,
    ::testing::Values(
        // The human's open four is listed first: every behaviour blocks its left end.
        PositionCase{"HumansOpenFourIsBlockedAtItsLeftEnd",
                     {"............", "............", "............", "............",
                      "...XXXX.....", "............", "............", "............",
                      "........O..."},
                     {2, 4},
                     {2, 4},
                     {2, 4},
                     {2, 4}},
        // The computer's held four comes before the human's open four in the list.
        PositionCase{"OwnHeldFourAgainstHumansOpenFour",
                     {"............", "XOOOO.......", "............", "............",
                      "............", "............", "...XXXX.....", "............",
                      "............"},
                     {5, 1},
                     {5, 1},
                     {5, 1},
                     {2, 6}},
        // Only single stones: the first listed single (the computer's), or, for a behaviour
        // that ignores singles, the cell above the human's stone that the analyses named last.
        PositionCase{"OnlySingleStones",
                     {"............", "............", "........O...", "............",
                      "............", ".....X......", "............", "............",
                      "............", "............"},
                     {7, 2},
                     {5, 4},
                     {7, 2},
                     {7, 2}},
        // A two beside a single: the crazy computer goes for the single.
        PositionCase{"SingleBeforeTwoWhenCrazy",
                     {"..........", "..........", "...XX.....", "..........", "..........",
                      "..........", "......O...", ".........."},
                     {2, 2},
                     {2, 2},
                     {5, 6},
                     {2, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
