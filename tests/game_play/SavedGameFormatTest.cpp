/*
 * Checks the text form of a saved game in both directions: tables and states are written to a
 * string and compared with exact text, and sound or damaged texts are read back and compared with
 * what they leave behind. The order of lines is fixed: header, mode, name and symbol of each
 * player, dimensions, turn flag, move counters, elapsed time, behaviour, then the cells. Most read
 * cases go through Read, which gathers table, state and messages into one Outcome, so a case
 * states just the fields that differ from a base outcome. The clock is passed in as a constant,
 * which makes start times exact.
 */
#include "game_play/SavedGameFormat.h"

#include "game_table/GameTable.h"
#include "tests/support/RecordingMessageSink.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using namespace std::string_literals;

// The current tick count handed to each read. A file holds the time played, not the start, so 4500
// in the file gives a start of 500000 - 4500 = 495500.
constexpr std::int32_t kClockNow = 500000;

std::string Written(const GameTable& table, const GameState& state) {
    StringSavedGameStream out;
    WriteSavedGame(out, table, state);
    return out.Text();
}

// The header lines of a file up to the behaviour, for a table of `columns` x `lines`.
std::string Head(const std::string& mode, const std::string& dimensions) {
    // After the mode come Anna with symbol 2, Ben with symbol 1, the dimensions as columns then
    // lines, turn flag 1, move counters 3 and 2, 4500 milliseconds played and behaviour 3.
    // HeadOutcome holds the same values and has to change together with this string.
    return "[quorvel]\n" + mode + "\nAnna\n2\nBen\n1\n" + dimensions + "\n1\n3 2\n4500\n3\n";
}

TEST(SavedGameFormat, WritesEveryLineWithLineFeedsOnly) {
    GameTable table;
    table.SetColumns(3);
    table.SetLines(2);
    table.SetPlayer1Name("Anna");
    table.SetPlayer2Name("Ben");
    table.SetSymbolsByPlayer1(2);
    table.SetComputerTurn(1);
    table.SetBehaviour(3);
    table.Place(0, 1, 2);
    table.Place(1, 2, 1);
    GameState state;
    state.singleActive = 1;
    state.player1Moves = 3;
    state.player2Moves = 2;
    state.startTicks = 1000;
    state.stopTicks = 5500;
    // The time line is 5500 - 1000 = 4500. Place takes line, column and code, so the 2 stands in
    // the middle of the first line and the 1 at the end of the second. A space follows each cell,
    // the last one of a line included.
    EXPECT_EQ(Written(table, state), Head("0", "3 2") + "0 2 0 \n0 0 1 \n");
}

struct ModeCase {
    GameState state;
    std::string modeLine;
};

void PrintTo(const ModeCase& c, std::ostream* out) {
    *out << "mode line \"" << c.modeLine << "\"";
}

class SavedGameMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(SavedGameMode, IsWrittenFromTheFirstActiveFlag) {
    GameTable table;
    table.SetColumns(1);
    table.SetLines(1);
    const std::string text = Written(table, GetParam().state);
    // The table keeps its default names, so the text before "Player 1" is exactly the header and
    // the mode line. Without an active flag the mode line is still written, but empty; leaving it
    // out would shift all later lines.
    EXPECT_EQ(text.substr(0, text.find("Player 1")), "[quorvel]\n" + GetParam().modeLine + "\n");
}

GameState Flags(std::int32_t single, std::int32_t twoPlayers, std::int32_t network) {
    GameState state;
    state.singleActive = single;
    state.doubleActive = twoPlayers;
    state.multiActive = network;
    return state;
}

INSTANTIATE_TEST_SUITE_P(
    SavedGameFormat, SavedGameMode,
    ::testing::Values(ModeCase{Flags(1, 0, 0), "0"}, ModeCase{Flags(0, 1, 0), "1"},
                      ModeCase{Flags(0, 0, 1), "2"}, ModeCase{Flags(0, 0, 0), ""}),
    [](const auto& info) {
        return info.param.modeLine.empty() ? std::string("NoGame") : "Mode" + info.param.modeLine;
    });

TEST(SavedGameFormat, ElapsedTimeIsWrittenWithoutOverflow) {
    GameTable table;
    table.SetColumns(1);
    table.SetLines(1);
    GameState state;
    state.startTicks = INT32_MAX;
    state.stopTicks = INT32_MIN;
    // INT32_MIN - INT32_MAX is -4294967295, which needs 64 bits. The line feeds on both sides make
    // sure that the number fills its whole line.
    EXPECT_NE(Written(table, state).find("\n-4294967295\n"), std::string::npos);
}

TEST(SavedGameFormat, LineBreaksInNamesCannotSplitTheirLines) {
    GameTable table;
    table.SetColumns(1);
    table.SetLines(1);
    table.SetPlayer1Name("An\nna");
    table.SetPlayer2Name("Ben\r");
    // Each break character becomes one space, also at the end of a name, so "Ben\r" is written as
    // "Ben ". A break left inside "An\nna" would put "na" where the reader expects the symbol, and
    // every later line would be taken for the wrong value.
    EXPECT_EQ(Written(table, Flags(0, 1, 0)),
              "[quorvel]\n1\nAn na\n1\nBen \n2\n1 1\n0\n0 0\n0\n0\n0 \n");
}

TEST(SavedGameFormat, AGameReadBackContinuesWhereItWasSaved) {
    GameTable table;
    table.SetPlayer1Name("");
    table.SetPlayer2Name("Computer");
    table.SetBehaviour(-7);
    // Line, column and code of each stone. The list includes both extreme cells of the default
    // table, 0,0 and 23,38.
    const int moves[10][3] = {{3, 4, 1},   {3, 5, 2}, {4, 4, 1}, {23, 38, 2}, {0, 0, 1},
                              {10, 20, 2}, {5, 5, 1}, {6, 6, 2}, {7, 7, 1},   {8, 8, 2}};
    for (const auto& move : moves) {
        ASSERT_EQ(table.Place(move[0], move[1], move[2]), 1);
    }
    GameState state = Flags(1, 0, 0);
    state.player1Moves = 5;
    state.player2Moves = -5;
    state.startTicks = 1000;
    state.stopTicks = 62000;
    const std::string text = Written(table, state);

    RecordingMessageSink messages;
    StringSavedGameStream in(text);
    GameTable loaded;
    GameState loadedState;
    ReadSavedGame(in, loaded, loadedState, kClockNow);
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(loadedState.singleActive, 1);
    EXPECT_EQ(loadedState.player1Moves, 5);
    EXPECT_EQ(loadedState.player2Moves, -5);
    // The game had run for 62000 - 1000 = 61000 ticks when it was saved. The start is moved to
    // that distance before the new clock, so the time between saving and loading does not count as
    // played.
    EXPECT_EQ(loadedState.startTicks, kClockNow - 61000);
    EXPECT_EQ(loaded.GetPlayer1Name(), "");
    EXPECT_EQ(loaded.GetPlayer2Name(), "Computer");
    EXPECT_EQ(loaded.GetBehaviour(), -7);
    for (std::int32_t i = 0; i < 24; ++i) {
        for (std::int32_t j = 0; j < 39; ++j) {
            ASSERT_EQ(loaded.GetCell(i, j), table.GetCell(i, j)) << i << "," << j;
        }
    }
    // With the stop at the clock value the elapsed time is 61000 again, so a second write has to
    // give the same text to the last character.
    loadedState.stopTicks = kClockNow;
    EXPECT_EQ(Written(loaded, loadedState), text);
}

// What a read leaves in the table and the state, for the table of cases below.
struct Outcome {
    // The defaults are what a new table and a new state hold, so Outcome{} is also the expected
    // result of a file that ends right after its header.
    std::int32_t mode = -1; // 0 single, 1 double, 2 network, -1 no game
    std::string player1 = "Player 1";
    std::string player2 = "Player 2";
    std::int32_t symbol1 = 1;
    std::int32_t symbol2 = 2;
    std::int32_t columns = 39;
    std::int32_t lines = 24;
    std::int32_t computerTurn = 0;
    std::int32_t player1Moves = 0;
    std::int32_t player2Moves = 0;
    std::int32_t startTicks = 0;
    std::int32_t behaviour = 0;
    std::string cells; // the in-play codes, line after line, one character each; "" = all 0
    bool wrongHeader = false;
    // Compares all fields, so a case also fails when a read changes something that the case does
    // not mention.
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* out) {
    *out << "mode " << o.mode << ", names \"" << o.player1 << "\" \"" << o.player2 << "\", symbols "
         << o.symbol1 << " " << o.symbol2 << ", " << o.columns << "x" << o.lines << ", turn "
         << o.computerTurn << ", moves " << o.player1Moves << " " << o.player2Moves << ", start "
         << o.startTicks << ", behaviour " << o.behaviour << ", cells \"" << o.cells
         << "\", wrong header " << o.wrongHeader;
}

Outcome Read(const std::string& file) {
    // Has to exist before the read: it is not passed to ReadSavedGame, yet it collects the
    // messages shown meanwhile.
    RecordingMessageSink messages;
    StringSavedGameStream in(file);
    GameTable table;
    GameState state;
    ReadSavedGame(in, table, state, kClockNow);

    Outcome o;
    o.mode = state.singleActive ? 0 : state.doubleActive ? 1 : state.multiActive ? 2 : -1;
    // The chain above stops at the first flag set and would hide a second one; the sum brings it
    // to light.
    EXPECT_LE(state.singleActive + state.doubleActive + state.multiActive, 1);
    o.player1 = table.GetPlayer1Name();
    o.player2 = table.GetPlayer2Name();
    o.symbol1 = table.GetSymbol1();
    o.symbol2 = table.GetSymbol2();
    o.columns = table.GetColumns();
    o.lines = table.GetLines();
    o.computerTurn = table.GetComputerTurn();
    o.player1Moves = state.player1Moves;
    o.player2Moves = state.player2Moves;
    o.startTicks = state.startTicks;
    o.behaviour = table.GetBehaviour();
    bool anyCell = false;
    for (std::int32_t i = 0; i < table.GetLines(); ++i) {
        for (std::int32_t j = 0; j < table.GetColumns(); ++j) {
            const std::int32_t code = table.GetCell(i, j);
            anyCell = anyCell || code != 0;
            // Exactly one character per cell, so line i, column j stays at index i * columns + j.
            // A code such as -1 becomes '?' instead of two characters.
            o.cells += code >= 0 && code <= 9 ? static_cast<char>('0' + code) : '?';
        }
    }
    // Spares the cases a string of 24 * 39 = 936 zeros for an untouched default table.
    if (!anyCell) {
        o.cells.clear();
    }
    // True only for exactly one message with this text. The check below fails the test for any
    // other message and for a repeated one.
    o.wrongHeader = messages.texts == std::vector<std::string>{"Unrecognize header for save file"};
    EXPECT_TRUE(messages.texts.empty() || o.wrongHeader);
    return o;
}

// The outcome of Head() on a 3 x 2 table, with the cells given.
Outcome HeadOutcome(std::int32_t mode, const std::string& cells) {
    Outcome o;
    o.mode = mode;
    o.player1 = "Anna";
    o.player2 = "Ben";
    o.symbol1 = 2;
    o.symbol2 = 1;
    o.columns = 3;
    o.lines = 2;
    o.computerTurn = 1;
    o.player1Moves = 3;
    o.player2Moves = 2;
    o.startTicks = kClockNow - 4500;
    o.behaviour = 3;
    o.cells = cells;
    return o;
}

// The outcome is taken by value, so a shared base such as kWrongHeader stays unchanged while one
// case alters its copy.
template <typename Change>
Outcome With(Outcome o, Change change) {
    change(o);
    return o;
}

struct ReadCase {
    const char* name;
    std::string file;
    Outcome expected;
};

void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class SavedGameRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SavedGameRead, FollowsTheLinesOfTheFile) {
    EXPECT_EQ(Read(GetParam().file), GetParam().expected);
}

// The expected cells of the cases below fit a reader that takes two characters per cell and one at
// the end of each line. "1 2\n2" gives the pairs "1 ", "2\n" and a lone "2", hence 122000. In the
// line that is too long, three pairs give 111, the next 1 is taken as the line end, and " 1", "
// \n" and "2 " give 102. A pair without a number counts as 0.
const std::string kCells = "0 2 0 \n0 0 1 \n";
const Outcome kWrongHeader = With(Outcome{}, [](Outcome& o) { o.wrongHeader = true; });

// Text after the header is accepted, but its letters must match in case. A mode outside 0 to 2, or
// one that is no number, counts as 0, while " 1 player" is read as 1. When a file ends early, the
// values not reached keep their defaults. An elapsed time without a number leaves the start at 0
// rather than at the clock.
INSTANTIATE_TEST_SUITE_P(
    SavedGameFormat, SavedGameRead,
    ::testing::Values(
        ReadCase{"WrittenFile", Head("0", "3 2") + kCells, HeadOutcome(0, "020001")},
        ReadCase{"CarriageReturnLineFeeds",
                 "[quorvel]\r\n1\r\nAnna\r\n2\r\nBen\r\n1\r\n3 2\r\n1\r\n3 2\r\n4500\r\n3\r\n"
                 "0 2 0 \r\n0 0 1 \r\n",
                 HeadOutcome(1, "020001")},
        ReadCase{"HeaderWithMoreText", "[quorvel] saved\n2\n",
                 With(Outcome{}, [](Outcome& o) { o.mode = 2; })},
        ReadCase{"HeaderInOtherCase", "[Quorvel]\n1\nAnna\n", kWrongHeader},
        ReadCase{"HeaderCut", "[quorvel", kWrongHeader}, ReadCase{"EmptyFile", "", kWrongHeader},
        ReadCase{"HeaderOnly", "[quorvel]\n", Outcome{}},
        ReadCase{"ModeSeven", "[quorvel]\n7\n", With(Outcome{}, [](Outcome& o) { o.mode = 0; })},
        ReadCase{"ModeEmpty", "[quorvel]\n\n", With(Outcome{}, [](Outcome& o) { o.mode = 0; })},
        ReadCase{"ModeHuge", "[quorvel]\n99999999999999999999\n",
                 With(Outcome{}, [](Outcome& o) { o.mode = 0; })},
        ReadCase{"ModeNotANumber", "[quorvel]\nx1\n",
                 With(Outcome{}, [](Outcome& o) { o.mode = 0; })},
        ReadCase{"ModeWithText", "[quorvel]\n 1 player\n",
                 With(Outcome{}, [](Outcome& o) { o.mode = 1; })},
        ReadCase{"NamesAreWholeLines", "[quorvel]\n0\n  Anna  Bell \n1\n\n",
                 With(Outcome{},
                      [](Outcome& o) {
                          // Spaces at both ends and inside belong to the name, and an empty line
                          // is a valid name that replaces "Player 2".
                          o.mode = 0;
                          o.player1 = "  Anna  Bell ";
                          o.player2 = "";
                      })},
        ReadCase{"BothSymbolsO", "[quorvel]\n0\nA\n2\nB\n2\n",
                 With(Outcome{},
                      [](Outcome& o) {
                          // Both lines ask for 2, but the players must differ. The line of player
                          // 2 decides, which leaves 1 for player 1; two lines with 1 give the
                          // reverse below.
                          o.mode = 0;
                          o.player1 = "A";
                          o.player2 = "B";
                      })},
        ReadCase{"BothSymbolsX", "[quorvel]\n0\nA\n1\nB\n1\n",
                 With(Outcome{},
                      [](Outcome& o) {
                          o.mode = 0;
                          o.player1 = "A";
                          o.player2 = "B";
                          o.symbol1 = 2;
                          o.symbol2 = 1;
                      })},
        ReadCase{"SymbolsOutOfRange", "[quorvel]\n0\nA\n3\nB\n-2147483649\n",
                 With(Outcome{},
                      [](Outcome& o) {
                          // Neither 3 nor a number below the 32-bit range is a symbol, so the
                          // defaults 1 and 2 stay.
                          o.mode = 0;
                          o.player1 = "A";
                          o.player2 = "B";
                      })},
        // Columns 120 are refused, so 24 lines of 39 cells are read.
        ReadCase{"TooManyColumns", Head("0", "120 24") + "1 " + std::string(38 * 2, ' ') + "\n2 \n",
                 With(HeadOutcome(0, ""),
                      [](Outcome& o) {
                          // The first line holds one 1 and 38 blank cells of two characters each,
                          // so the 2 opens the second line at index 39. The remaining 39 * 23 - 1
                          // = 896 cells are 0.
                          o.columns = 39;
                          o.lines = 24;
                          o.cells =
                              "1" + std::string(38, '0') + "2" + std::string(39 * 23 - 1, '0');
                      })},
        ReadCase{"DimensionsRefused", Head("0", "0 100"),
                 With(HeadOutcome(0, ""),
                      [](Outcome& o) {
                          o.columns = 39;
                          o.lines = 24;
                      })},
        ReadCase{"DimensionsWithoutNumbers", Head("0", "x 5"),
                 With(HeadOutcome(0, ""),
                      [](Outcome& o) {
                          // The 5 would do as a number of lines, but it is not applied without a
                          // valid column count.
                          o.columns = 39;
                          o.lines = 24;
                      })},
        ReadCase{"TurnFlagTwoIsRefused", "[quorvel]\n0\nA\n1\nB\n2\n3 2\n2\n",
                 With(Outcome{},
                      [](Outcome& o) {
                          o.mode = 0;
                          o.player1 = "A";
                          o.player2 = "B";
                          o.columns = 3;
                          o.lines = 2;
                      })},
        ReadCase{"CountersAndTimeOutOfRange",
                 "[quorvel]\n0\nA\n1\nB\n2\n3 2\n0\n2147483648 -2147483648\n"
                 "-9223372036854775807\n2147483647\n",
                 With(Outcome{},
                      [](Outcome& o) {
                          // 2147483648 does not fit 32 bits, so the first counter stays 0, while
                          // -2147483648 just fits. The huge negative time would put the start far
                          // above the range, so it stops at INT32_MAX.
                          o.mode = 0;
                          o.player1 = "A";
                          o.player2 = "B";
                          o.columns = 3;
                          o.lines = 2;
                          o.player2Moves = INT32_MIN;
                          o.startTicks = INT32_MAX;
                          o.behaviour = INT32_MAX;
                      })},
        ReadCase{"ElapsedTimeBeyondTheClock", "[quorvel]\n0\nA\n1\nB\n2\n3 2\n0\n1 1\n4294967295\n",
                 With(Outcome{},
                      [](Outcome& o) {
                          o.mode = 0;
                          o.player1 = "A";
                          o.player2 = "B";
                          o.columns = 3;
                          o.lines = 2;
                          o.player1Moves = 1;
                          o.player2Moves = 1;
                          // 500000 - 4294967295 = -4294467295 lies below the 32-bit range, so the
                          // start stops at its lower end.
                          o.startTicks = INT32_MIN;
                      })},
        ReadCase{"TimeWithoutANumber",
                 Head("0", "3 2").replace(Head("0", "3 2").find("4500"), 4, "t"),
                 With(HeadOutcome(0, ""), [](Outcome& o) { o.startTicks = 0; })},
        ReadCase{"CellsCutShort", Head("0", "3 2") + "1 2\n2", HeadOutcome(0, "122000")},
        ReadCase{"CellsWithOtherCodes", Head("0", "3 2") + "9 -1x \n  +2\n",
                 HeadOutcome(0, "9?0020")},
        ReadCase{"CellLinesTooLong", Head("0", "3 2") + "1 1 1 1 1 \n2 2 2 \n",
                 HeadOutcome(0, "111102")},
        ReadCase{"HugeNameLine", "[quorvel]\n1\n" + std::string(100000, 'n') + "\n",
                 With(Outcome{},
                      [](Outcome& o) {
                          o.mode = 1;
                          o.player1 = std::string(100000, 'n');
                      })},
        ReadCase{"BinaryJunk", "[quorvel]\x00\xff\n\x02\n\x00\n\xff\xfe\n"s,
                 With(Outcome{},
                      [](Outcome& o) {
                          // The s suffix keeps the zero bytes; a plain literal would end at the
                          // first one. The byte on the mode line is no digit, so the mode is 0,
                          // and the name is a single zero character, not an empty string.
                          o.mode = 0;
                          o.player1 = "\x00"s;
                      })}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SavedGameFormat, WrongHeaderLeavesAnEmptyTableAndTheStateAsItWas) {
    RecordingMessageSink messages;
    GameTable table;
    // The table and the counter get values other than their defaults, so that a reset shows. The
    // refused file still empties the table and restores its symbols, but the counter keeps its 9.
    table.Place(1, 1, 1);
    table.SetSymbolsByPlayer1(2);
    GameState state;
    state.player1Moves = 9;
    StringSavedGameStream in("[quorvel\n0\n");
    ReadSavedGame(in, table, state, kClockNow);
    EXPECT_EQ(messages.texts, std::vector<std::string>{"Unrecognize header for save file"});
    EXPECT_EQ(table.GetCell(1, 1), 0);
    EXPECT_EQ(table.GetSymbol1(), 1);
    EXPECT_EQ(state.player1Moves, 9);
    EXPECT_EQ(state.singleActive + state.doubleActive + state.multiActive, 0);
}

TEST(StringSavedGameStream, ReadsLinesAndCharactersAsAFileWould) {
    StringSavedGameStream in("ab\r\ncd\n\r\nlast");
    std::string line;
    ASSERT_TRUE(in.ReadString(line));
    EXPECT_EQ(line, "ab");
    char buffer[3] = {};
    EXPECT_EQ(in.ReadAtMost(buffer, 3), 3);
    EXPECT_EQ(std::string(buffer, 3), "cd\n");
    // ReadAtMost keeps the line break and stops behind it, so three characters are asked for and
    // two come back although "last" follows. ReadString drops the break, takes "\r\n" as one, and
    // accepts a last line without any. Both move the same read position.
    EXPECT_EQ(in.ReadAtMost(buffer, 3), 2);
    EXPECT_EQ(std::string(buffer, 2), "\r\n");
    EXPECT_EQ(in.ReadAtMost(buffer, 0), 0);
    ASSERT_TRUE(in.ReadString(line));
    EXPECT_EQ(line, "last");
    EXPECT_FALSE(in.ReadString(line));
    EXPECT_EQ(in.ReadAtMost(buffer, 2), 0);
}

} // namespace
