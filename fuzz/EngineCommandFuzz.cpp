// Fuzz target of quorvel-engine's command reading: the bytes are cut into lines as the program
// cuts its input, and every line goes to the brain. Besides crashes, hangs and sanitizer
// reports it catches answers that break the protocol. The harness reckons from the commands
// and the answers what the table must hold, and checks that
// - every answer is one line of the kind that its command allows, and a command is refused
//   exactly when it cannot be carried out (a move may also be refused when the computer
//   cannot move);
// - a refused command changes nothing;
// - a move answer names a cell inside the table that was free and now holds the brain's stone;
// - the in-play cells hold what the commands put there and nothing else.
//
// Comparing the whole table at every line would make each line cost a pass over up to
// 99 x 99 cells. The cells that a line names are compared at once; the whole table only
// after lines that made the brain go over it (each of which costs such a pass anyway), once
// before the table is replaced and once at the end of the input.

#include "engine/GomocupBrain.h"
#include "engine/LineSplitter.h"
#include "engine/ProtocolFields.h"
#include "engine/TurnTime.h"
#include "fuzz/FuzzCheck.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::int32_t kOpponentStone = 1; // symbol1, field 2 of a BOARD line
constexpr std::int32_t kBrainStone = 2;    // symbol2, field 1 of a BOARD line

// A computer move or a taken-back stone makes the brain go over the whole table, a fraction of
// a millisecond on 99 x 99 cells under the sanitizers. Such lines of one input may together
// go over this many cells, so that no input runs for seconds while a small table still
// allows whole games.
constexpr std::int64_t kTableWorkLimit = std::int64_t{256} * 99 * 99;

// Each INFO max_memory may allocate Master's table anew, of up to 256 MiB: the tables of one
// input may take this much in all.
constexpr std::int64_t kTableBytesLimit = std::int64_t{1} << 30;

// The nodes of a Master move: enough for its threat searches and a shallow main search.
constexpr std::int32_t kMasterNodes = 2000;

struct Cell {
    std::int32_t column;
    std::int32_t line;
};

std::optional<Cell> ParseCell(std::string_view text) {
    const auto values = ParseIntegerList(text, 2);
    if (!values) {
        return std::nullopt;
    }
    return Cell{(*values)[0], (*values)[1]};
}

std::size_t CellIndex(Cell cell) {
    return static_cast<std::size_t>(cell.line * GameTable::kCapacity + cell.column);
}

// The cell that a command names, if it names one.
std::vector<Cell> Named(std::optional<Cell> cell) {
    return cell ? std::vector<Cell>{*cell} : std::vector<Cell>{};
}

bool IsRefusal(const std::optional<std::string>& answer) {
    return answer && answer->starts_with("ERROR ");
}

// What the table must hold after the lines read so far, with the cells that hold stones.
class ExpectedTable {
public:
    std::int32_t Columns() const { return columns; }
    std::int32_t Lines() const { return lines; }
    const std::vector<Cell>& Stones() const { return stones; }

    // -1 outside the table, as GameTable::GetCell answers.
    std::int32_t At(Cell cell) const {
        const bool inside =
            cell.line >= 0 && cell.line < lines && cell.column >= 0 && cell.column < columns;
        return inside ? codes[CellIndex(cell)] : -1;
    }

    void Empty(std::int32_t newColumns, std::int32_t newLines) {
        for (const Cell& stone : stones) {
            codes[CellIndex(stone)] = 0;
        }
        stones.clear();
        columns = newColumns;
        lines = newLines;
    }

    void Put(Cell cell, std::int32_t code) {
        codes[CellIndex(cell)] = static_cast<std::int8_t>(code);
        stones.push_back(cell);
    }

    void Remove(Cell cell) {
        codes[CellIndex(cell)] = 0;
        std::erase_if(stones, [cell](const Cell& stone) {
            return stone.column == cell.column && stone.line == cell.line;
        });
    }

    void CheckCells(const GameTable& table, const std::vector<Cell>& cells) const {
        for (const Cell& cell : cells) {
            FUZZ_CHECK(table.GetCell(cell.line, cell.column) == At(cell));
        }
    }

    void CheckAll(const GameTable& table) const {
        FUZZ_CHECK(table.GetColumns() == columns && table.GetLines() == lines);
        bool same = true;
        for (std::int32_t line = 0; line < lines; ++line) {
            for (std::int32_t column = 0; column < columns; ++column) {
                same &= table.GetCell(line, column) == codes[CellIndex({column, line})];
            }
        }
        FUZZ_CHECK(same);
    }

private:
    // The table of a brain that has not been started yet.
    std::int32_t columns = 39;
    std::int32_t lines = 24;
    std::array<std::int8_t, GameTable::kCapacity * GameTable::kCapacity> codes{};
    std::vector<Cell> stones;
};

// A BOARD block as the brain should read it: its stones and whether a line spoils it.
struct PendingBoard {
    void Clear() {
        stones.clear();
        taken.fill(false);
        faulty = false;
    }

    std::vector<std::pair<Cell, std::int32_t>> stones;
    std::array<bool, GameTable::kCapacity * GameTable::kCapacity> taken{};
    bool faulty = false;
};

class Session {
public:
    Session() { ForceNodeBudget(); }
    // False once the brain has ended or the input has used up its work.
    bool Line(std::string_view line);
    void Finish() const;

private:
    const GameTable& Table() const { return brain.Table(); }
    std::optional<std::string> Ask(std::string_view line);
    bool Charge();
    void ForceNodeBudget();
    void CheckBeforeReplacing();
    void ExpectRefused(const std::optional<std::string>& answer,
                       const std::vector<Cell>& named) const;
    void ExpectMove(const std::optional<std::string>& answer);

    void Start(std::string_view line, std::optional<Cell> size);
    void Restart(std::string_view line);
    bool Begin(std::string_view line);
    bool Turn(std::string_view line, std::optional<Cell> cell);
    bool TakeBack(std::string_view line, std::optional<Cell> cell);
    bool Info(std::string_view line, std::string_view arguments);
    void BoardLine(std::string_view line, bool tooLong);
    bool BoardDone(std::string_view line);

    GomocupBrain brain{0};
    ExpectedTable expected;
    bool started = false;
    std::int32_t behaviour = 0;
    // The brain has gone over the table (a move, a refused move, a stone taken back) since the
    // whole of it was last compared.
    bool worked = false;
    std::int64_t tableWork = 0;
    std::int64_t tableBytes = 0;
    bool readingBoard = false;
    PendingBoard board;
};

std::optional<std::string> Session::Ask(std::string_view line) {
    std::optional<std::string> answer = brain.Handle(line);
    if (answer) {
        FUZZ_CHECK(!answer->empty() && answer->find_first_of("\r\n") == std::string::npos);
    }
    FUZZ_CHECK(Table().GetColumns() == expected.Columns() &&
               Table().GetLines() == expected.Lines());
    return answer;
}

bool Session::Charge() {
    tableWork += std::int64_t{expected.Columns()} * expected.Lines();
    return tableWork <= kTableWorkLimit;
}

// Master thinks within a budget of nodes, whatever the input says: a few milliseconds a move,
// where its time budget would take half a second.
void Session::ForceNodeBudget() {
    FUZZ_CHECK(!Ask("INFO max_node " + std::to_string(kMasterNodes)));
}

// A replaced table hides what the computer did to the old one: compare it while it stands.
void Session::CheckBeforeReplacing() {
    if (worked) {
        expected.CheckAll(Table());
        worked = false;
    }
}

void Session::ExpectRefused(const std::optional<std::string>& answer,
                            const std::vector<Cell>& named) const {
    FUZZ_CHECK(IsRefusal(answer));
    expected.CheckCells(Table(), named);
}

void Session::ExpectMove(const std::optional<std::string>& answer) {
    FUZZ_CHECK(answer.has_value());
    const std::optional<Cell> cell = ParseCell(*answer);
    FUZZ_CHECK(cell.has_value());
    FUZZ_CHECK(*answer == std::to_string(cell->column) + "," + std::to_string(cell->line));
    FUZZ_CHECK(expected.At(*cell) == 0);
    FUZZ_CHECK(Table().GetCell(cell->line, cell->column) == kBrainStone);
    expected.Put(*cell, kBrainStone);
}

bool Session::Line(std::string_view line) {
    FUZZ_CHECK(line.size() <= LineSplitter::kMaxLineLength + 1);
    const bool tooLong = line.size() > LineSplitter::kMaxLineLength;
    const CommandWords words = SplitCommand(line);
    const std::string_view command = words.command;
    const std::string_view arguments = words.rest;
    const auto is = [command](std::string_view word) { return EqualsIgnoringCase(command, word); };
    if (readingBoard) {
        if (is("DONE") && arguments.empty()) {
            return BoardDone(line);
        }
        if (is("END") && arguments.empty()) {
            FUZZ_CHECK(!Ask(line) && brain.Ended());
            return false;
        }
        BoardLine(line, tooLong);
        return true;
    }
    if (tooLong) {
        ExpectRefused(Ask(line), {});
        return true;
    }
    if (command.empty()) {
        FUZZ_CHECK(!Ask(line));
        return true;
    }
    if (is("START")) {
        const std::optional<std::int32_t> size = ParseInteger(arguments);
        Start(line, size ? std::optional<Cell>({*size, *size}) : std::nullopt);
    } else if (is("RECTSTART")) {
        Start(line, ParseCell(arguments));
    } else if (is("TURN")) {
        return Turn(line, ParseCell(arguments));
    } else if (is("TAKEBACK")) {
        return TakeBack(line, ParseCell(arguments));
    } else if (is("INFO")) {
        return Info(line, arguments);
    } else if (!(is("RESTART") || is("BEGIN") || is("BOARD") || is("DONE") || is("ABOUT") ||
                 is("END"))) {
        const std::optional<std::string> answer = Ask(line);
        FUZZ_CHECK(answer && answer->starts_with("UNKNOWN"));
    } else if (!arguments.empty() || is("DONE")) {
        ExpectRefused(Ask(line), {});
    } else if (is("RESTART")) {
        Restart(line);
    } else if (is("BEGIN")) {
        return Begin(line);
    } else if (is("BOARD")) {
        FUZZ_CHECK(!Ask(line));
        readingBoard = true;
        board.Clear();
    } else if (is("ABOUT")) {
        const std::optional<std::string> answer = Ask(line);
        FUZZ_CHECK(answer && answer->starts_with("name=\"Quorvel\""));
    } else {
        FUZZ_CHECK(!Ask(line) && brain.Ended());
        return false;
    }
    return true;
}

void Session::Start(std::string_view line, std::optional<Cell> size) {
    const auto fits = [](std::int32_t n) { return n >= 1 && n <= GameTable::kMaxDimension; };
    CheckBeforeReplacing();
    const std::vector<Cell> before = expected.Stones();
    if (!size || !fits(size->column) || !fits(size->line)) {
        ExpectRefused(Ask(line), before);
        return;
    }
    expected.Empty(size->column, size->line);
    FUZZ_CHECK(Ask(line) == "OK");
    expected.CheckCells(Table(), before);
    started = true;
}

void Session::Restart(std::string_view line) {
    CheckBeforeReplacing();
    const std::vector<Cell> before = expected.Stones();
    if (!started) {
        ExpectRefused(Ask(line), before);
        return;
    }
    expected.Empty(expected.Columns(), expected.Lines());
    FUZZ_CHECK(Ask(line) == "OK");
    expected.CheckCells(Table(), before);
}

bool Session::Begin(std::string_view line) {
    if (!started) {
        ExpectRefused(Ask(line), {});
        return true;
    }
    if (!Charge()) {
        return false;
    }
    const std::optional<std::string> answer = Ask(line);
    worked = true;
    if (!IsRefusal(answer)) {
        ExpectMove(answer);
    }
    return true;
}

bool Session::Turn(std::string_view line, std::optional<Cell> cell) {
    if (!started || !cell || expected.At(*cell) != 0) {
        ExpectRefused(Ask(line), Named(cell));
        return true;
    }
    if (!Charge()) {
        return false;
    }
    const std::optional<std::string> answer = Ask(line);
    worked = true;
    if (IsRefusal(answer)) {
        expected.CheckCells(Table(), {*cell});
        return true;
    }
    FUZZ_CHECK(Table().GetCell(cell->line, cell->column) == kOpponentStone);
    expected.Put(*cell, kOpponentStone);
    ExpectMove(answer);
    return true;
}

bool Session::TakeBack(std::string_view line, std::optional<Cell> cell) {
    if (!started || !cell || expected.At(*cell) <= 0) {
        ExpectRefused(Ask(line), Named(cell));
        return true;
    }
    if (!Charge()) {
        return false;
    }
    expected.Remove(*cell);
    FUZZ_CHECK(Ask(line) == "OK");
    expected.CheckCells(Table(), {*cell});
    worked = true;
    return true;
}

bool Session::Info(std::string_view line, std::string_view arguments) {
    const auto [key, value] = SplitCommand(arguments);
    const std::optional<std::int32_t> code = ParseInteger(value);
    const auto is = [key](std::string_view word) { return EqualsIgnoringCase(key, word); };
    if (is("MAX_MEMORY") && code) {
        tableBytes += static_cast<std::int64_t>(TableBytesFor(*code));
        if (tableBytes > kTableBytesLimit) {
            return false;
        }
    }
    const std::optional<std::string> answer = Ask(line);
    if (is("MAX_NODE")) {
        ForceNodeBudget();
    }
    const bool numeric = is("BEHAVIOUR") || is("TIMEOUT_TURN") || is("TIMEOUT_MATCH") ||
                         is("TIME_LEFT") || is("MAX_MEMORY") || is("MAX_NODE") || is("MAX_DEPTH");
    if (key.empty() || (numeric && !code)) {
        FUZZ_CHECK(IsRefusal(answer));
    } else {
        FUZZ_CHECK(!answer);
        if (EqualsIgnoringCase(key, "BEHAVIOUR")) {
            behaviour = *code;
        }
    }
    FUZZ_CHECK(brain.Player().GetBehaviour() == behaviour);
    return true;
}

void Session::BoardLine(std::string_view line, bool tooLong) {
    FUZZ_CHECK(!Ask(line));
    if (board.faulty || (!tooLong && SplitCommand(line).command.empty())) {
        return;
    }
    const auto fields = tooLong ? std::nullopt : ParseIntegerList(line, 3);
    const Cell cell = fields ? Cell{(*fields)[0], (*fields)[1]} : Cell{-1, -1};
    const std::int32_t owner = fields ? (*fields)[2] : 0;
    if (!started || (owner != 1 && owner != 2) || expected.At(cell) < 0 ||
        board.taken[CellIndex(cell)]) {
        board.faulty = true;
        return;
    }
    board.taken[CellIndex(cell)] = true;
    board.stones.push_back({cell, owner == 1 ? kBrainStone : kOpponentStone});
}

bool Session::BoardDone(std::string_view line) {
    readingBoard = false;
    std::vector<Cell> named;
    for (const auto& [cell, code] : board.stones) {
        named.push_back(cell);
    }
    if (!started || board.faulty) {
        ExpectRefused(Ask(line), named);
        return true;
    }
    if (!Charge()) {
        return false;
    }
    CheckBeforeReplacing();
    const std::optional<std::string> answer = Ask(line);
    worked = true;
    if (IsRefusal(answer)) {
        expected.CheckCells(Table(), named);
        return true;
    }
    named.insert(named.end(), expected.Stones().begin(), expected.Stones().end());
    expected.Empty(expected.Columns(), expected.Lines());
    for (const auto& [cell, code] : board.stones) {
        expected.Put(cell, code);
    }
    ExpectMove(answer);
    expected.CheckCells(Table(), named);
    return true;
}

void Session::Finish() const {
    if (worked) {
        expected.CheckAll(Table());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LineSplitter splitter;
    splitter.Feed({reinterpret_cast<const char*>(data), size});
    splitter.Finish();
    Session session;
    while (const auto line = splitter.TakeLine()) {
        if (!session.Line(*line)) {
            break;
        }
    }
    session.Finish();
    return 0;
}
