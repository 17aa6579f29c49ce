// quorvel-engine as a manager sees it: the real program started as a child process and
// driven through protocol lines, whole games included, with every move compared with the
// computer player running in this test on the same position.

#include "EngineProcess.h"
#include "tests/support/TableWithPlayer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kOwn = 2;      // the engine's stones
constexpr std::int32_t kOpponent = 1; // the manager's

const char kAbout[] =
    R"(name="Quorvel", version="4.0", author="The Quorvel developers", country="Worldwide")";

struct Cell {
    std::int32_t x; // column
    std::int32_t y; // line
    bool operator==(const Cell&) const = default;
};

std::string Text(Cell cell) {
    return std::to_string(cell.x) + "," + std::to_string(cell.y);
}

std::optional<Cell> ParseCell(const std::string& answer) {
    const std::size_t comma = answer.find(',');
    if (comma == std::string::npos || comma == 0 || comma + 1 == answer.size() ||
        answer.find_first_not_of("0123456789,") != std::string::npos) {
        return std::nullopt;
    }
    return Cell{std::stoi(answer.substr(0, comma)), std::stoi(answer.substr(comma + 1))};
}

// The manager's picture of the table.
struct Board {
    std::int32_t columns;
    std::int32_t lines;
    std::vector<std::int32_t> cells =
        std::vector<std::int32_t>(static_cast<std::size_t>(columns * lines), 0);

    std::int32_t& At(Cell c) { return cells[static_cast<std::size_t>(c.y * columns + c.x)]; }
    bool Inside(Cell c) const { return c.x >= 0 && c.x < columns && c.y >= 0 && c.y < lines; }
};

void Load(TableWithPlayer& table, const Board& board, std::int32_t behaviour) {
    table.SetColumns(board.columns);
    table.SetLines(board.lines);
    table.SetBehaviour(behaviour);
    for (std::int32_t y = 0; y < board.lines; ++y) {
        for (std::int32_t x = 0; x < board.columns; ++x) {
            table.Place(y, x, board.cells[static_cast<std::size_t>(y * board.columns + x)]);
        }
    }
}

bool HasFive(const Board& board, std::int32_t symbol) {
    TableWithPlayer table;
    Load(table, board, 0);
    return table.HasFive(symbol) == 1;
}

// The engine's move on `board` as the computer player makes it, or none when the move is
// the random fallback, which depends on the clock.
std::optional<Cell> ExpectedMove(const Board& board, std::int32_t behaviour) {
    TableWithPlayer probe;
    Load(probe, board, behaviour);
    probe.ClearCandidates();
    probe.ScanFours();
    probe.ScanThrees();
    probe.ScanTwos();
    probe.ScanSingles();
    if (probe.ChooseCandidate() == -1 && probe.GetOneFound() == 0) {
        return std::nullopt;
    }
    TableWithPlayer table;
    Load(table, board, behaviour);
    EXPECT_EQ(table.ComputerMove(), 1);
    return Cell{table.GetLastMove().column, table.GetLastMove().line};
}

// An opponent that mostly plays as the computer player would in its place, so that games
// run long, and otherwise somewhere next to the stones on the table.
Cell OpponentMove(Board& board, std::mt19937& random) {
    if (std::uniform_int_distribution<int>(0, 3)(random) != 0) {
        Board swapped = board;
        for (std::int32_t& code : swapped.cells) {
            code = code == 0 ? 0 : 3 - code;
        }
        if (const std::optional<Cell> move = ExpectedMove(swapped, 4)) {
            return *move;
        }
    }
    std::vector<Cell> near;
    std::vector<Cell> empty;
    for (std::int32_t y = 0; y < board.lines; ++y) {
        for (std::int32_t x = 0; x < board.columns; ++x) {
            if (board.At({x, y}) != 0) {
                continue;
            }
            empty.push_back({x, y});
            bool besideStone = false;
            for (std::int32_t dy = -1; dy <= 1; ++dy) {
                for (std::int32_t dx = -1; dx <= 1; ++dx) {
                    const Cell n{x + dx, y + dy};
                    besideStone = besideStone || (board.Inside(n) && board.At(n) != 0);
                }
            }
            if (besideStone) {
                near.push_back({x, y});
            }
        }
    }
    const std::vector<Cell>& from = near.empty() ? empty : near;
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

struct GameCase {
    std::int32_t behaviour;
    bool byCommandLine; // --behaviour N, else INFO behaviour N
    const char* start;
    std::int32_t columns;
    std::int32_t lines;
    bool engineBegins;
};

void PrintTo(const GameCase& c, std::ostream* out) {
    *out << c.start << ", behaviour " << c.behaviour;
}

class WholeGames : public ::testing::TestWithParam<GameCase> {};

TEST_P(WholeGames, EveryMoveIsTheComputerPlayers) {
    const GameCase& c = GetParam();
    EngineProcess engine(c.byCommandLine
                             ? std::vector<std::string>{"--behaviour", std::to_string(c.behaviour)}
                             : std::vector<std::string>{});
    ASSERT_EQ(engine.Ask("ABOUT"), kAbout);
    ASSERT_EQ(engine.Ask(c.start), "OK");
    if (!c.byCommandLine) {
        engine.SendLine("INFO behaviour " + std::to_string(c.behaviour));
    }
    engine.SendLine("INFO timeout_turn 5000");
    Board board{c.columns, c.lines};
    std::mt19937 random(static_cast<unsigned>(c.behaviour * 31 + c.columns));
    bool engineToMove = c.engineBegins;
    std::string command = "BEGIN";
    for (int turn = 0; turn < c.columns * c.lines; ++turn) {
        if (!engineToMove) {
            const Cell move = OpponentMove(board, random);
            board.At(move) = kOpponent;
            command = "TURN " + Text(move);
            if (HasFive(board, kOpponent)) {
                // The engine's kept cell is its own last stone: it cannot move, and the
                // opponent's stone is not kept either.
                EXPECT_TRUE(engine.Ask(command).starts_with("ERROR no move")) << command;
                EXPECT_TRUE(engine.Ask("TAKEBACK " + Text(move)).starts_with("ERROR"));
                return;
            }
            if (std::find(board.cells.begin(), board.cells.end(), 0) == board.cells.end()) {
                EXPECT_EQ(engine.Ask(command), "ERROR no move: the table is full");
                EXPECT_TRUE(engine.Ask("TAKEBACK " + Text(move)).starts_with("ERROR"));
                return;
            }
        }
        engineToMove = false;
        const std::optional<Cell> expected = ExpectedMove(board, c.behaviour);
        const std::string answer = engine.Ask(command);
        const std::optional<Cell> played = ParseCell(answer);
        ASSERT_TRUE(played.has_value()) << command << " answered " << answer;
        ASSERT_TRUE(board.Inside(*played) && board.At(*played) == 0) << answer;
        if (expected) {
            ASSERT_EQ(*played, *expected) << "after " << command;
        }
        board.At(*played) = kOwn;
        if (HasFive(board, kOwn)) {
            return;
        }
        if (std::find(board.cells.begin(), board.cells.end(), 0) == board.cells.end()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EngineProtocol, WholeGames,
                         ::testing::Values(GameCase{0, true, "START 15", 15, 15, false},
                                           GameCase{1, false, "START 15", 15, 15, true},
                                           GameCase{2, true, "START 15", 15, 15, true},
                                           GameCase{3, false, "START 15", 15, 15, false},
                                           GameCase{4, true, "START 15", 15, 15, false},
                                           GameCase{9, false, "RECTSTART 19,11", 19, 11, true},
                                           GameCase{-3, true, "RECTSTART 19,11", 19, 11, false},
                                           GameCase{2, false, "RECTSTART 7,5", 7, 5, false},
                                           GameCase{0, false, "START 5", 5, 5, true}));

// The position of a held four of the engine against an open four of the opponent: every
// behaviour but 4 completes its own five at 5,1; behaviour 4 blocks the open four at 2,6.
const char* const kFourAgainstFour[] = {"BOARD", "0,1,2", "1,1,1", "2,1,1", "3,1,1", "4,1,1",
                                        "3,6,2", "4,6,2", "5,6,2", "6,6,2", "DONE"};

std::string AskBoard(EngineProcess& engine, const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        engine.SendLine(lines[i]);
    }
    return engine.Ask(lines.back());
}

TEST(EngineProtocol, BehaviourFromTheCommandLineAndFromInfo) {
    const std::vector<std::string> board(std::begin(kFourAgainstFour), std::end(kFourAgainstFour));
    {
        EngineProcess engine;
        ASSERT_EQ(engine.Ask("START 12"), "OK");
        EXPECT_EQ(AskBoard(engine, board), "5,1");
        engine.SendLine("INFO behaviour 4");
        EXPECT_EQ(AskBoard(engine, board), "2,6");
        engine.SendLine("INFO behaviour 3");
        EXPECT_EQ(AskBoard(engine, board), "5,1");
        engine.SendLine("INFO behaviour -2147483648");
        EXPECT_EQ(AskBoard(engine, board), "2,6");
        engine.SendLine("INFO behaviour 99999999999");
        EXPECT_EQ(AskBoard(engine, board), "2,6");
    }
    EngineProcess classic({"--behaviour", "4"});
    ASSERT_EQ(classic.Ask("START 12"), "OK");
    EXPECT_EQ(AskBoard(classic, board), "2,6");
}

TEST(EngineProtocol, BoardTakebackAndRestart) {
    EngineProcess engine({"--behaviour", "0"});
    ASSERT_EQ(engine.Ask("START 12"), "OK");
    // An open four of the opponent is blocked at its left end.
    EXPECT_EQ(AskBoard(engine, {"BOARD", "3,4,2", "4,4,2", "5,4,2", "6,4,2", "DONE"}), "2,4");
    EXPECT_EQ(engine.Ask("TURN 2,4"), "ERROR 2,4 is outside the table or not empty");
    EXPECT_EQ(engine.Ask("TAKEBACK 2,4"), "OK");
    EXPECT_EQ(engine.Ask("TAKEBACK 2,4"), "ERROR no stone at 2,4");
    EXPECT_EQ(engine.Ask("TURN 7,4"), "2,4"); // the opponent's five is blocked at once
    EXPECT_EQ(engine.Ask("TAKEBACK 7,4"), "OK");
    EXPECT_EQ(engine.Ask("TAKEBACK 2,4"), "OK");
    // A new BOARD replaces every stone: one stone of the opponent alone proposes its left.
    EXPECT_EQ(AskBoard(engine, {"BOARD", "5,5,2", "DONE"}), "4,5");
    EXPECT_EQ(engine.Ask("TAKEBACK 3,4"), "ERROR no stone at 3,4");
    EXPECT_EQ(engine.Ask("RESTART"), "OK");
    EXPECT_EQ(engine.Ask("TAKEBACK 5,5"), "ERROR no stone at 5,5");
    EXPECT_EQ(engine.Ask("TURN 5,5"), "4,5");
    // CR LF line ends are understood too.
    engine.Send("RESTART\r\nTURN 5,5\r\n");
    EXPECT_EQ(engine.ReadLine().value_or(""), "OK");
    EXPECT_EQ(engine.ReadLine().value_or(""), "4,5");
}

TEST(EngineProtocol, AFullTableOrAStandingFiveLeavesNoMove) {
    EngineProcess engine({"--behaviour", "0"});
    ASSERT_EQ(engine.Ask("START 1"), "OK");
    EXPECT_EQ(engine.Ask("BEGIN"), "0,0");
    EXPECT_EQ(engine.Ask("BEGIN"), "ERROR no move: the table is full");

    ASSERT_EQ(engine.Ask("RECTSTART 2,1"), "OK");
    const std::optional<Cell> first = ParseCell(engine.Ask("BEGIN"));
    ASSERT_TRUE(first.has_value());
    const Cell other{1 - first->x, 0};
    // The opponent's stone would fill the table: refused, and not kept.
    EXPECT_EQ(engine.Ask("TURN " + Text(other)), "ERROR no move: the table is full");
    EXPECT_EQ(engine.Ask("TAKEBACK " + Text(other)), "ERROR no stone at " + Text(other));
    EXPECT_EQ(AskBoard(engine, {"BOARD", "0,0,1", "1,0,2", "DONE"}),
              "ERROR no move: the table is full");
    EXPECT_EQ(engine.Ask("TAKEBACK " + Text(*first)), "OK"); // the table before BOARD
    EXPECT_EQ(AskBoard(engine, {"BOARD", "0,0,2", "DONE"}), "1,0");

    // A five of the opponent stands: the engine tries the cell it kept, line 1 column 1
    // after a new game, and plays there while it is free...
    ASSERT_EQ(engine.Ask("START 10"), "OK");
    const std::vector<std::string> five = {"BOARD", "2,5,2", "3,5,2", "4,5,2", "5,5,2", "6,5,2"};
    std::vector<std::string> lines = five;
    lines.push_back("DONE");
    EXPECT_EQ(AskBoard(engine, lines), "1,1");
    // ...and answers an error, keeping the table as it was, when it is taken.
    lines.back() = "1,1,2";
    lines.push_back("DONE");
    EXPECT_EQ(AskBoard(engine, lines), "ERROR no move: a five in a row stands on the table");
    EXPECT_EQ(engine.Ask("TAKEBACK 1,1"), "OK");
    EXPECT_EQ(engine.Ask("TAKEBACK 1,1"), "ERROR no stone at 1,1");
}

struct BadLine {
    const char* line;
    const char* answer;
};

TEST(EngineProtocol, BadLinesAnswerAnErrorAndChangeNothing) {
    EngineProcess engine({"--behaviour", "0"});
    const BadLine beforeStart[] = {
        {"BEGIN", "ERROR no table yet: send START or RECTSTART first"},
        {"TURN 1,1", "ERROR no table yet: send START or RECTSTART first"},
        {"RESTART", "ERROR no table yet: send START or RECTSTART first"},
        {"START 0", "ERROR unsupported table size: 1 to 99 cells a side"},
        {"START 100", "ERROR unsupported table size: 1 to 99 cells a side"},
        {"START -15", "ERROR unsupported table size: 1 to 99 cells a side"},
        {"START fifteen", "ERROR START needs the table size, a number from 1 to 99"},
        {"START", "ERROR START needs the table size, a number from 1 to 99"},
        {"RECTSTART 20", "ERROR RECTSTART needs width,height, each from 1 to 99"},
        {"RECTSTART 20,0", "ERROR unsupported table size: 1 to 99 cells a side"},
        {"RECTSTART 20,10,5", "ERROR RECTSTART needs width,height, each from 1 to 99"},
    };
    for (const BadLine& bad : beforeStart) {
        EXPECT_EQ(engine.Ask(bad.line), bad.answer) << bad.line;
    }
    ASSERT_EQ(engine.Ask("START 15"), "OK");
    ASSERT_EQ(engine.Ask("TURN 7,7"), "6,7");
    const BadLine afterStart[] = {
        {"TURN 7,7", "ERROR 7,7 is outside the table or not empty"},
        {"TURN 6,7", "ERROR 6,7 is outside the table or not empty"},
        {"TURN 15,0", "ERROR 15,0 is outside the table or not empty"},
        {"TURN -1,3", "ERROR -1,3 is outside the table or not empty"},
        // A number beyond the 32-bit range is quoted as it was sent, not as the number it
        // is held at.
        {"TURN 2147483648,1", "ERROR 2147483648,1 is outside the table or not empty"},
        {"TURN 4294967297,3", "ERROR 4294967297,3 is outside the table or not empty"},
        {"TURN  +3 , -99999999999 ", "ERROR +3,-99999999999 is outside the table or not empty"},
        {"TAKEBACK 2147483648,1", "ERROR no stone at 2147483648,1"},
        {"TURN 3", "ERROR TURN needs x,y"},
        {"TURN a,b", "ERROR TURN needs x,y"},
        {"TURN 3,4,5", "ERROR TURN needs x,y"},
        {"TURN 3,", "ERROR TURN needs x,y"},
        {"TAKEBACK 1,1", "ERROR no stone at 1,1"},
        {"TAKEBACK", "ERROR TAKEBACK needs x,y"},
        {"BEGIN now", "ERROR BEGIN takes no arguments"},
        {"RESTART please", "ERROR RESTART takes no arguments"},
        {"DONE", "ERROR DONE without BOARD"},
        {"INFO", "ERROR INFO needs a key"},
        {"INFO behaviour soft", "ERROR INFO behaviour needs an integer"},
        {"FOO", "UNKNOWN command"},
        {"SWAP2BOARD", "UNKNOWN command"},
    };
    for (const BadLine& bad : afterStart) {
        EXPECT_EQ(engine.Ask(bad.line), bad.answer) << bad.line;
    }
    engine.Send(std::string("TU\0RN 1,1\n", 10));
    EXPECT_EQ(engine.ReadLine().value_or(""), "UNKNOWN command");
    engine.Send(std::string("TURN 1,\0"
                            "1\n",
                            10));
    EXPECT_EQ(engine.ReadLine().value_or(""), "ERROR TURN needs x,y");
    engine.SendLine(std::string(100000, '7'));
    EXPECT_EQ(engine.ReadLine().value_or(""), "ERROR line too long");
    // Faults inside a BOARD block are answered at DONE, and the table stays as it was.
    const std::vector<std::vector<std::string>> badBoards = {
        {"BOARD", "1,1", "DONE"},
        {"BOARD", "1,1,3", "DONE"},
        {"BOARD", "15,1,1", "DONE"},
        {"BOARD", " 2147483663 ,1,2", "DONE"},
        {"BOARD", "1,1,1", "1,1,2", "DONE"},
        {"BOARD", std::string(5000, ','), "DONE"},
        {"BOARD", "TURN 1,1", "2,2,1", "DONE"},
    };
    const char* const faults[] = {"ERROR BOARD lines are x,y,f",
                                  "ERROR BOARD field must be 1 (own stone) or 2 (opponent's)",
                                  "ERROR 15,1 is outside the table",
                                  "ERROR 2147483663,1 is outside the table",
                                  "ERROR 1,1 is given twice",
                                  "ERROR line too long in BOARD",
                                  "ERROR BOARD lines are x,y,f"};
    for (std::size_t i = 0; i < badBoards.size(); ++i) {
        EXPECT_EQ(AskBoard(engine, badBoards[i]), faults[i]) << i;
    }
    // Blank lines and INFO keys of other managers are not answered: the next answer is
    // ABOUT's. Then the position is still the X at 7,7 and the engine's O at 6,7.
    engine.SendLine("");
    engine.SendLine("   ");
    engine.SendLine("INFO max_memory 83886080");
    engine.SendLine("INFO rule 1");
    EXPECT_EQ(engine.Ask("about"), kAbout);
    EXPECT_EQ(engine.Ask("TAKEBACK 7,7"), "OK");
    EXPECT_EQ(engine.Ask("TAKEBACK 6,7"), "OK");
    EXPECT_EQ(engine.Ask("TAKEBACK 6,7"), "ERROR no stone at 6,7");
}

TEST(EngineProtocol, EndExitsAtOnceAndSoDoesTheEndOfInput) {
    {
        EngineProcess engine({"--behaviour", "0"});
        engine.Send("START 15\nEND\nABOUT\n");
        EXPECT_EQ(engine.ReadLine().value_or(""), "OK");
        EXPECT_EQ(engine.WaitForExit(), 0);
        EXPECT_FALSE(engine.ReadLine(200).has_value());
    }
    {
        EngineProcess engine({"--behaviour", "0"});
        engine.Send("START 15\nBOARD\n1,1,1\nEND\n");
        EXPECT_EQ(engine.ReadLine().value_or(""), "OK");
        EXPECT_EQ(engine.WaitForExit(), 0);
    }
    {
        EngineProcess engine({"--behaviour", "0"});
        engine.Send("START 15\nTURN 3,3"); // the last line has no line end
        engine.CloseInput();
        EXPECT_EQ(engine.ReadLine().value_or(""), "OK");
        EXPECT_EQ(engine.ReadLine().value_or(""), "2,3");
        EXPECT_EQ(engine.WaitForExit(), 0);
    }
}

TEST(EngineProtocol, CommandLine) {
    const struct {
        std::vector<std::string> arguments;
        int status;
    } cases[] = {{{"--behaviour"}, 2},
                 {{"--behaviour", "x"}, 2},
                 {{"--behaviour=-12"}, 0},
                 {{"--level", "3"}, 2},
                 {{"--help"}, 0}};
    for (const auto& c : cases) {
        EngineProcess engine(c.arguments);
        engine.CloseInput();
        EXPECT_EQ(engine.WaitForExit(), c.status) << c.arguments[0];
    }
}

} // namespace
