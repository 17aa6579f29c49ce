/*
 * Checks the text of a saved game in both directions: a table and state written out must give
 * exact lines, and files, well formed or not, must read back to exact values. Writing goes through
 * Written, reading through Read, which flattens the result into an Outcome that a table of cases
 * compares as a whole. Tests that need what opening a file does to a running game go through
 * Game::Load in an OpenedGame instead. All reading uses one fixed clock value, because a file
 * stores the time played and the reader turns it back into a start reading.
 */
#include "game_session/SavedGameFormat.h"

#include "game_session/Game.h"
#include "game_table/GameTable.h"
#include "settings/ViewConfig.h"
#include "tests/support/RecordingMessageSink.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using namespace std::string_literals;

// The clock reading at which files are opened. A start reading is this minus the time in the file,
// so 4500 in the file gives 495500.
constexpr std::int32_t kClockNow = 500000;

// Puts the arguments that vary most first and gives players and behaviour defaults, so a test
// names just what it is about.
std::string Written(const GameTable& table, const GameState& state,
                    const Players& players = Players{}, std::int32_t behaviour = 0) {
    return WriteSavedGame(table, players, state, behaviour);
}

// A game of its own with the default configuration, no history and a clock standing at
// kClockNow, for what only opening a game in full does.
struct OpenedGame {
    ViewConfig config; // before the game, which keeps a reference to it
    Game game{config, nullptr, [] { return kClockNow; }, [] { return CalendarDate{}; }};
};

// The header lines of a file up to the behaviour, for a table of `columns` x `lines`.
std::string Head(const std::string& mode, const std::string& dimensions) {
    // The order is: header, mode, name and symbol of player 1, name and symbol of player 2,
    // columns and lines, turn flag, both move counters, time played, behaviour. HeadOutcome states
    // the values a reader must get from these lines, so the two have to be changed together.
    return "[quorvel]\n" + mode + "\nAnna\n2\nBen\n1\n" + dimensions + "\n1\n3 2\n4500\n3\n";
}

TEST(SavedGameFormat, WritesEveryLineWithLineFeedsOnly) {
    GameTable table;
    table.SetColumns(3);
    table.SetLines(2);
    Players players{"Anna", "Ben", Sides{}};
    // Setting player 1 to symbol 2 leaves player 2 with 1, as the symbol lines in Head expect.
    players.sides.SetSymbolsByPlayer1(2);
    table.Place(0, 1, 2);
    table.Place(1, 2, 1);
    GameState state;
    state.mode = GameMode::Single;
    state.computerTurn = true;
    state.player1Moves = 3;
    state.player2Moves = 2;
    state.startTicks = 1000;
    // The file gets the difference of the readings, 5500 - 1000 = 4500, not the readings
    // themselves.
    state.stopTicks = 5500;
    EXPECT_EQ(Written(table, state, players, 3), Head("0", "3 2") + "0 2 0 \n0 0 1 \n");
}

struct ModeCase {
    GameState state;
    std::string modeLine;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter;
// without it the struct would be shown as raw bytes. It has to stay in the namespace of its type.
void PrintTo(const ModeCase& c, std::ostream* out) {
    *out << "mode line \"" << c.modeLine << "\"";
}

class SavedGameMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(SavedGameMode, IsWrittenFromTheGameMode) {
    GameTable table;
    table.SetColumns(1);
    table.SetLines(1);
    const std::string text = Written(table, GetParam().state);
    // The default name "Player 1" starts the third line, so cutting there leaves the header and
    // mode lines. Without a game the mode line is still written, but empty, which keeps the later
    // lines in their places.
    EXPECT_EQ(text.substr(0, text.find("Player 1")), "[quorvel]\n" + GetParam().modeLine + "\n");
}

GameState InMode(GameMode mode) {
    GameState state;
    state.mode = mode;
    return state;
}

INSTANTIATE_TEST_SUITE_P(SavedGameFormat, SavedGameMode,
                         ::testing::Values(ModeCase{InMode(GameMode::Single), "0"},
                                           ModeCase{InMode(GameMode::Double), "1"},
                                           ModeCase{InMode(GameMode::Multi), "2"},
                                           ModeCase{InMode(GameMode::None), ""}),
                         [](const auto& info) {
                             // The case without a game has an empty mode line, so it gets a name
                             // spelled out here.
                             return info.param.modeLine.empty() ? std::string("NoGame")
                                                                : "Mode" + info.param.modeLine;
                         });

TEST(SavedGameFormat, ElapsedTimeIsWrittenWithoutOverflow) {
    GameTable table;
    table.SetColumns(1);
    table.SetLines(1);
    GameState state;
    state.startTicks = INT32_MAX;
    state.stopTicks = INT32_MIN;
    // INT32_MIN - INT32_MAX is -4294967295, which does not fit in 32 bits, so the difference has
    // to be formed in a wider type. The line feeds on both sides make sure the whole line is
    // matched.
    EXPECT_NE(Written(table, state).find("\n-4294967295\n"), std::string::npos);
}

TEST(SavedGameFormat, LineBreaksInNamesCannotSplitTheirLines) {
    GameTable table;
    table.SetColumns(1);
    table.SetLines(1);
    // One name has a line feed inside, the other a carriage return at its end. Each becomes a
    // space; left as it is, the line feed would make the reader take "na" for the symbol line and
    // shift all that follows.
    const Players players{"An\nna", "Ben\r", Sides{}};
    EXPECT_EQ(Written(table, InMode(GameMode::Double), players),
              "[quorvel]\n1\nAn na\n1\nBen \n2\n1 1\n0\n0 0\n0\n0\n0 \n");
}

TEST(SavedGameFormat, AGameReadBackContinuesWhereItWasSaved) {
    GameTable table;
    const Players players{"", "Computer", Sides{}};
    // Line, column and symbol of each stone, with corners of the default table among them. No five
    // arises, as the stones along the diagonal from 5,5 to 8,8 alternate.
    const int moves[10][3] = {{3, 4, 1},   {3, 5, 2}, {4, 4, 1}, {23, 38, 2}, {0, 0, 1},
                              {10, 20, 2}, {5, 5, 1}, {6, 6, 2}, {7, 7, 1},   {8, 8, 2}};
    for (const auto& move : moves) {
        // A stone that was not placed would make the saved position differ from the list, so the
        // test stops at once.
        ASSERT_EQ(table.Place(move[0], move[1], move[2]), 1);
    }
    GameState state = InMode(GameMode::Single);
    state.player1Moves = 5;
    // Negative counters and a negative behaviour must come through the file unchanged, sign
    // included.
    state.player2Moves = -5;
    state.startTicks = 1000;
    state.stopTicks = 62000;
    const std::string text = Written(table, state, players, -7);

    // Stands ready before the read to collect the messages it raises; a good file must raise none.
    RecordingMessageSink messages;
    SavedGame loaded;
    EXPECT_TRUE(ReadSavedGame(text, loaded, kClockNow));
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(loaded.state.mode, GameMode::Single);
    EXPECT_EQ(loaded.state.player1Moves, 5);
    EXPECT_EQ(loaded.state.player2Moves, -5);
    // 62000 - 1000 = 61000 had been played, so the start is set back to 439000 and the game's time
    // runs on from where it was saved.
    EXPECT_EQ(loaded.state.startTicks, kClockNow - 61000);
    EXPECT_EQ(loaded.players.player1Name, "");
    EXPECT_EQ(loaded.players.player2Name, "Computer");
    EXPECT_EQ(loaded.behaviour, -7);
    for (std::int32_t i = 0; i < 24; ++i) {
        for (std::int32_t j = 0; j < 39; ++j) {
            ASSERT_EQ(loaded.board->GetCell(i, j), table.GetCell(i, j)) << i << "," << j;
        }
    }
    // With the stop reading at the opening time, the difference is 61000 again. Only then can
    // writing the loaded game give the same text, time line included.
    loaded.state.stopTicks = kClockNow;
    EXPECT_EQ(Written(*loaded.board, loaded.state, loaded.players, loaded.behaviour), text);
}

// What a read leaves in the saved game, for the table of cases below.
struct Outcome {
    // The defaults are what a fresh saved game holds, so an expected outcome sets just the fields
    // its file changes, and a file with nothing after the header expects Outcome{}.
    GameMode mode = GameMode::None;
    std::string player1 = "Player 1";
    std::string player2 = "Player 2";
    std::int32_t symbol1 = 1;
    std::int32_t symbol2 = 2;
    std::int32_t columns = 39;
    std::int32_t lines = 24;
    bool computerTurn = false;
    std::int32_t player1Moves = 0;
    std::int32_t player2Moves = 0;
    std::int32_t startTicks = 0;
    std::int32_t behaviour = 0;
    std::string cells; // the in-play codes, line after line, one character each; "" = all 0
    bool wrongHeader = false;
    // Compares all the fields, so a field added here takes part in every case at once, and Read
    // must then fill it.
    bool operator==(const Outcome&) const = default;
};

// Shows both sides of a failed comparison in readable form. A field compared but not printed here
// would give a failure whose two sides look alike.
void PrintTo(const Outcome& o, std::ostream* out) {
    *out << "mode " << static_cast<int>(o.mode) << ", names \"" << o.player1 << "\" \"" << o.player2
         << "\", symbols " << o.symbol1 << " " << o.symbol2 << ", " << o.columns << "x" << o.lines
         << ", turn " << o.computerTurn << ", moves " << o.player1Moves << " " << o.player2Moves
         << ", start " << o.startTicks << ", behaviour " << o.behaviour << ", cells \"" << o.cells
         << "\", wrong header " << o.wrongHeader;
}

// Reads the file into a saved game as it is made, with an empty 39 x 24 board.
Outcome Read(const std::string& file) {
    RecordingMessageSink messages;
    SavedGame game;
    const bool read = ReadSavedGame(file, game, kClockNow);
    const GameTable& table = *game.board;
    const GameState& state = game.state;

    Outcome o;
    o.mode = state.mode;
    o.player1 = game.players.player1Name;
    o.player2 = game.players.player2Name;
    o.symbol1 = game.players.sides.symbol1;
    o.symbol2 = game.players.sides.symbol2;
    o.columns = table.GetColumns();
    o.lines = table.GetLines();
    o.computerTurn = state.computerTurn;
    o.player1Moves = state.player1Moves;
    o.player2Moves = state.player2Moves;
    o.startTicks = state.startTicks;
    o.behaviour = game.behaviour;
    bool anyCell = false;
    for (std::int32_t i = 0; i < table.GetLines(); ++i) {
        for (std::int32_t j = 0; j < table.GetColumns(); ++j) {
            // One character per cell keeps positions in the text aligned with the cells: codes 0
            // to 9 become their digit, anything else, such as -1, becomes '?'.
            const std::int32_t code = table.GetCell(i, j);
            anyCell = anyCell || code != 0;
            o.cells += code >= 0 && code <= 9 ? static_cast<char>('0' + code) : '?';
        }
    }
    // An empty table is reduced to the empty string, so cases on the 39 x 24 table need not spell
    // out 936 zeros.
    if (!anyCell) {
        o.cells.clear();
    }
    // True for exactly one message with this text. The two checks after it admit no other message
    // and tie the return value to it: a read returns false just when the header was refused.
    o.wrongHeader = messages.texts == std::vector<std::string>{"Unrecognize header for save file"};
    EXPECT_TRUE(messages.texts.empty() || o.wrongHeader);
    EXPECT_EQ(read, !o.wrongHeader);
    return o;
}

// The outcome of Head() on a 3 x 2 table, with the cells given.
Outcome HeadOutcome(GameMode mode, const std::string& cells) {
    Outcome o;
    o.mode = mode;
    o.player1 = "Anna";
    o.player2 = "Ben";
    o.symbol1 = 2;
    o.symbol2 = 1;
    o.columns = 3;
    o.lines = 2;
    o.computerTurn = true;
    o.player1Moves = 3;
    o.player2Moves = 2;
    // 500000 - 4500 = 495500.
    o.startTicks = kClockNow - 4500;
    o.behaviour = 3;
    o.cells = cells;
    return o;
}

// Takes the outcome by value and returns the changed copy, so that a case can be written as one
// expression inside the list of values and the outcome it starts from stays untouched.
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

// Prints the name alone; the file of one case holds a name of 100000 characters.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class SavedGameRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(SavedGameRead, FollowsTheLinesOfTheFile) {
    EXPECT_EQ(Read(GetParam().file), GetParam().expected);
}

// The same position as in the writing test, read back as "020001".
const std::string kCells = "0 2 0 \n0 0 1 \n";
// A refused header stops the reading, so all values stay at their defaults and the flag is the one
// difference.
const Outcome kWrongHeader = With(Outcome{}, [](Outcome& o) { o.wrongHeader = true; });

INSTANTIATE_TEST_SUITE_P(
    SavedGameFormat, SavedGameRead,
    ::testing::Values(
        ReadCase{"WrittenFile", Head("0", "3 2") + kCells, HeadOutcome(GameMode::Single, "020001")},
        ReadCase{"CarriageReturnLineFeeds",
                 "[quorvel]\r\n1\r\nAnna\r\n2\r\nBen\r\n1\r\n3 2\r\n1\r\n3 2\r\n4500\r\n3\r\n"
                 "0 2 0 \r\n0 0 1 \r\n",
                 HeadOutcome(GameMode::Double, "020001")},
        ReadCase{"HeaderWithMoreText", "[quorvel] saved\n2\n",
                 With(Outcome{}, [](Outcome& o) { o.mode = GameMode::Multi; })},
        ReadCase{"HeaderInOtherCase", "[Quorvel]\n1\nAnna\n", kWrongHeader},
        ReadCase{"HeaderCut", "[quorvel", kWrongHeader}, ReadCase{"EmptyFile", "", kWrongHeader},
        ReadCase{"HeaderOnly", "[quorvel]\n", Outcome{}},
        ReadCase{"ModeSeven", "[quorvel]\n7\n",
                 With(Outcome{}, [](Outcome& o) { o.mode = GameMode::Single; })},
        ReadCase{"ModeEmpty", "[quorvel]\n\n",
                 With(Outcome{}, [](Outcome& o) { o.mode = GameMode::Single; })},
        ReadCase{"ModeHuge", "[quorvel]\n99999999999999999999\n",
                 With(Outcome{}, [](Outcome& o) { o.mode = GameMode::Single; })},
        ReadCase{"ModeNotANumber", "[quorvel]\nx1\n",
                 With(Outcome{}, [](Outcome& o) { o.mode = GameMode::Single; })},
        ReadCase{"ModeWithText", "[quorvel]\n 1 player\n",
                 With(Outcome{}, [](Outcome& o) { o.mode = GameMode::Double; })},
        ReadCase{"NamesAreWholeLines", "[quorvel]\n0\n  Anna  Bell \n1\n\n",
                 With(Outcome{},
                      [](Outcome& o) {
                          // A mode other than 1 or 2 means a single game, an empty or unreadable
                          // line included; without a mode line at all, as in HeaderOnly, it stays
                          // None.
                          o.mode = GameMode::Single;
                          // Blanks before, inside and after a name belong to it.
                          o.player1 = "  Anna  Bell ";
                          // An empty line is a name too and replaces the default "Player 2",
                          // unlike a line that is not there.
                          o.player2 = "";
                      })},
        ReadCase{"BothSymbolsO", "[quorvel]\n0\nA\n2\nB\n2\n",
                 With(Outcome{},
                      [](Outcome& o) {
                          // Both lines ask for 2. Player 2's comes later and keeps it, which
                          // pushes player 1 back to 1, so the symbols equal the defaults again.
                          o.mode = GameMode::Single;
                          o.player1 = "A";
                          o.player2 = "B";
                      })},
        ReadCase{"BothSymbolsX", "[quorvel]\n0\nA\n1\nB\n1\n",
                 With(Outcome{},
                      [](Outcome& o) {
                          o.mode = GameMode::Single;
                          o.player1 = "A";
                          o.player2 = "B";
                          // The same rule the other way round: player 2 keeps the 1, and player 1
                          // moves to 2.
                          o.symbol1 = 2;
                          o.symbol2 = 1;
                      })},
        ReadCase{"SymbolsOutOfRange", "[quorvel]\n0\nA\n3\nB\n-2147483649\n",
                 With(Outcome{},
                      [](Outcome& o) {
                          // Neither 3 nor a number below the 32-bit range is a symbol, so both
                          // lines are passed over and 1 and 2 remain.
                          o.mode = GameMode::Single;
                          o.player1 = "A";
                          o.player2 = "B";
                      })},
        // Columns 120 are refused, so 24 lines of 39 cells are read.
        ReadCase{"TooManyColumns", Head("0", "120 24") + "1 " + std::string(38 * 2, ' ') + "\n2 \n",
                 With(HeadOutcome(GameMode::Single, ""),
                      [](Outcome& o) {
                          o.columns = 39;
                          o.lines = 24;
                          o.cells =
                              "1" + std::string(38, '0') + "2" + std::string(39 * 23 - 1, '0');
                      })},
        ReadCase{"DimensionsRefused", Head("0", "0 100"),
                 With(HeadOutcome(GameMode::Single, ""),
                      [](Outcome& o) {
                          // 0 columns and 100 lines are each out of range, so both sizes keep
                          // their defaults, while the lines after them are still read.
                          o.columns = 39;
                          o.lines = 24;
                      })},
        ReadCase{"DimensionsWithoutNumbers", Head("0", "x 5"),
                 With(HeadOutcome(GameMode::Single, ""),
                      [](Outcome& o) {
                          // The 5 behind the x is not used for the lines either: both sizes stay
                          // as they were.
                          o.columns = 39;
                          o.lines = 24;
                      })},
        ReadCase{"TurnFlagTwoIsRefused", "[quorvel]\n0\nA\n1\nB\n2\n3 2\n2\n",
                 With(Outcome{},
                      [](Outcome& o) {
                          // The turn flag is not set here, because a 2 in its line does not count
                          // as true.
                          o.mode = GameMode::Single;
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
                          o.mode = GameMode::Single;
                          o.player1 = "A";
                          o.player2 = "B";
                          o.columns = 3;
                          o.lines = 2;
                          // 2147483648 is one more than fits, so player 1's counter stays 0, while
                          // -2147483648 just fits and is taken. One refused counter does not spoil
                          // the other.
                          o.player2Moves = INT32_MIN;
                          // Subtracting this negative time from the clock gives a value beyond
                          // even 64 bits; the start must end up at the upper limit and not wrap
                          // round.
                          o.startTicks = INT32_MAX;
                          o.behaviour = INT32_MAX;
                      })},
        ReadCase{"ElapsedTimeBeyondTheClock", "[quorvel]\n0\nA\n1\nB\n2\n3 2\n0\n1 1\n4294967295\n",
                 With(Outcome{},
                      [](Outcome& o) {
                          o.mode = GameMode::Single;
                          o.player1 = "A";
                          o.player2 = "B";
                          o.columns = 3;
                          o.lines = 2;
                          o.player1Moves = 1;
                          o.player2Moves = 1;
                          // 500000 - 4294967295 = -4294467295 lies below the 32-bit range, so the
                          // start is held at the lower limit.
                          o.startTicks = INT32_MIN;
                      })},
        ReadCase{"TimeWithoutANumber",
                 Head("0", "3 2").replace(Head("0", "3 2").find("4500"), 4, "t"),
                 With(HeadOutcome(GameMode::Single, ""), [](Outcome& o) { o.startTicks = 0; })},
        ReadCase{"CellsCutShort", Head("0", "3 2") + "1 2\n2",
                 HeadOutcome(GameMode::Single, "122000")},
        ReadCase{"CellsWithOtherCodes", Head("0", "3 2") + "9 -1x \n  +2\n",
                 HeadOutcome(GameMode::Single, "9?0020")},
        ReadCase{"CellLinesTooLong", Head("0", "3 2") + "1 1 1 1 1 \n2 2 2 \n",
                 HeadOutcome(GameMode::Single, "111102")},
        ReadCase{"HugeNameLine", "[quorvel]\n1\n" + std::string(100000, 'n') + "\n",
                 With(Outcome{},
                      [](Outcome& o) {
                          o.mode = GameMode::Double;
                          // The name comes back whole: the reader sets no length limit that this
                          // line would reach.
                          o.player1 = std::string(100000, 'n');
                      })},
        ReadCase{"BinaryJunk", "[quorvel]\x00\xff\n\x02\n\x00\n\xff\xfe\n"s,
                 With(Outcome{},
                      [](Outcome& o) {
                          // The bytes after the header text do not spoil the header, and the mode
                          // line holds no digit, which reads as a single game.
                          o.mode = GameMode::Single;
                          // The name is one zero byte. The s suffix, here and on the file, keeps
                          // such bytes; a plain literal would be cut at the first of them.
                          o.player1 = "\x00"s;
                      })}),
    [](const auto& info) { return std::string(info.param.name); });

// Every cell in play empty.
bool IsEmpty(const GameTable& table) {
    for (std::int32_t i = 0; i < table.GetLines(); ++i) {
        for (std::int32_t j = 0; j < table.GetColumns(); ++j) {
            if (table.GetCell(i, j) != 0) {
                return false;
            }
        }
    }
    return true;
}

// Opening a file starts from an emptied table with the symbols X and O and the turn flag
// down, whatever the game held before; a refused header stops there.
TEST(SavedGameFormat, WrongHeaderLeavesAnEmptyTableAndTheStateAsItWas) {
    RecordingMessageSink messages;
    OpenedGame opened;
    Game& game = opened.game;
    // A good file first gives the game a stone, swapped symbols and a raised turn flag, so that
    // each reset by the refused file can be seen.
    ASSERT_TRUE(game.Load(Head("0", "3 2") + "0 0 0 \n0 1 0 \n"));
    ASSERT_EQ(game.Board().GetCell(1, 1), 1);
    ASSERT_EQ(game.GetPlayers().sides.symbol1, 2);
    ASSERT_TRUE(game.State().computerTurn);
    ASSERT_TRUE(messages.texts.empty());
    // A copy taken before the second Load, since State() afterwards shows the new values.
    const GameState before = game.State();

    // The closing bracket is missing, which is enough to refuse the header.
    EXPECT_FALSE(game.Load("[quorvel\n0\n"));
    EXPECT_EQ(messages.texts, std::vector<std::string>{"Unrecognize header for save file"});
    EXPECT_EQ(game.Board().GetCell(1, 1), 0);
    EXPECT_TRUE(IsEmpty(game.Board()));
    EXPECT_EQ(game.GetPlayers().sides, Sides{});
    EXPECT_FALSE(game.State().computerTurn);
    // Counters, start reading and mode come from lines that were not reached, so they still hold
    // the first file's values: 3 moves for player 1, a start of 495500 and a single game.
    EXPECT_EQ(game.State().player1Moves, before.player1Moves);
    EXPECT_EQ(game.State().startTicks, before.startTicks);
    EXPECT_EQ(game.State().mode, before.mode);
}

// Lines are read whole without their CR LF, a last line without a line end included, and
// the cells two characters at a time, a read stopping after a line feed: a lone line feed
// takes a cell's place, and a CR LF is read as the two characters of a line end.
TEST(SavedGameFormat, ReadsLinesAndCharactersAsAFileWould) {
    EXPECT_EQ(Read("[quorvel]\r\n1\r\nab\r\n2\r\nlast"), With(Outcome{}, [](Outcome& o) {
                  o.mode = GameMode::Double;
                  o.player1 = "ab";
                  o.player2 = "last";
                  o.symbol1 = 2;
                  // The file ends before player 2's symbol line; the 1 follows from player 1
                  // having taken the 2.
                  o.symbol2 = 1;
              }));
    EXPECT_EQ(Read(Head("0", "3 2") + "1 \n2 \r\n3\n"), HeadOutcome(GameMode::Single, "102300"));
}

// A carriage return alone does not end a line: such a file is its header line and nothing
// more, so the game keeps all it had on a fresh table (no game in progress: a file without
// a mode line leaves the mode as it was).
TEST(SavedGameFormat, LoneCarriageReturnsMakeOneLine) {
    RecordingMessageSink messages;
    OpenedGame opened;
    Game& game = opened.game;
    // The single line begins with the header text, and more text behind it is allowed, so Load
    // succeeds although no other line follows.
    EXPECT_TRUE(game.Load("[quorvel]\r1\rAnna\r2\rBen\r1\r3 2\r1\r3 2\r4500\r3\r0 2 0 \r0 0 1 \r"));
    EXPECT_TRUE(messages.texts.empty());
    EXPECT_EQ(game.State().mode, GameMode::None);
    EXPECT_EQ(game.GetPlayers().player1Name, "Player 1");
    EXPECT_EQ(game.GetPlayers().player2Name, "Player 2");
    EXPECT_EQ(game.GetPlayers().sides, Sides{});
    EXPECT_EQ(game.Board().GetColumns(), 39);
    EXPECT_EQ(game.Board().GetLines(), 24);
    EXPECT_TRUE(IsEmpty(game.Board()));
    EXPECT_FALSE(game.State().computerTurn);
    EXPECT_EQ(game.State().player1Moves, 0);
    EXPECT_EQ(game.State().player2Moves, 0);
    EXPECT_EQ(game.State().startTicks, 0);
    EXPECT_EQ(game.Computer().GetBehaviour(), 0);
}

} // namespace
