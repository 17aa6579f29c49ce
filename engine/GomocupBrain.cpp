/*
 * Plays five in a row by answering Gomocup protocol lines one at a time. Handle picks the command,
 * or collects stones between BOARD and DONE; an empty result means that nothing is to be sent.
 * BEGIN, TURN and DONE all meet in ComputerAnswer, which applies the rule and asks either the
 * Master search or the other behaviours for a move. In the shared table the computer's stones
 * carry symbol2 and the opponent's symbol1. When no move can be made, the position before the
 * command is put back.
 */
#include "engine/GomocupBrain.h"

#include "computer_player/MasterComputerMove.h"
#include "computer_player/RuleMove.h"
#include "engine/LineSplitter.h"
#include "engine/ProtocolFields.h"
#include "settings/Behaviour.h"

#include <algorithm>

namespace {

// The protocol puts the column first, while the table's methods take the line first.
std::string CellText(std::int32_t column, std::int32_t line) {
    return std::to_string(column) + "," + std::to_string(line);
}

bool IsTableSize(std::int32_t n) {
    return n >= 1 && n <= GameTable::kMaxDimension;
}

const char kNoTable[] = "ERROR no table yet: send START or RECTSTART first";

} // namespace

GomocupBrain::GomocupBrain(std::int32_t behaviour)
    : now([] { return std::chrono::steady_clock::now(); }) {
    player.SetBehaviour(behaviour);
}

void GomocupBrain::SetClock(Clock clock) {
    // Copied before the move below empties the argument. The brain and the search have to read the
    // same clock, and the arrival times given to Handle must come from it too.
    now = clock;
    search.SetClock(std::move(clock));
}

TurnTime::Move GomocupBrain::MoveBudget() const {
    TurnTime::Move move = turnTime.Budget(static_cast<std::int64_t>(Stones().size()),
                                          std::int64_t{table.GetLines()} * table.GetColumns());
    // At most half the limit is given up to a starved machine.
    move.limit = std::max({move.limit - lateMargin, move.limit / 2, std::chrono::milliseconds(1)});
    move.aim = std::min(move.aim, move.limit);
    return move;
}

std::optional<std::string> GomocupBrain::Handle(std::string_view line,
                                                std::chrono::steady_clock::time_point arrived) {
    // After END every further line is ignored.
    if (ended) {
        return std::nullopt;
    }
    // Kept for MasterMove, which takes the waiting time off the move's time.
    lineArrived = arrived;
    const bool tooLong = line.size() > LineSplitter::kMaxLineLength;
    const CommandWords words = SplitCommand(line);
    const std::string_view command = words.command;
    const std::string_view arguments = words.rest;
    // Until DONE or END each line is board data, so even START is read as a stone and recorded as
    // a fault. Nothing is answered before DONE, which reports the first fault.
    if (readingBoard) {
        if (EqualsIgnoringCase(command, "DONE") && arguments.empty()) {
            return BoardDone();
        }
        if (EqualsIgnoringCase(command, "END") && arguments.empty()) {
            ended = true;
            return std::nullopt;
        }
        if (boardFault.empty() && tooLong) {
            boardFault = "ERROR line too long in BOARD";
        } else if (!command.empty()) {
            BoardLine(line);
        }
        return std::nullopt;
    }
    if (tooLong) {
        return "ERROR line too long";
    }
    if (command.empty()) {
        return std::nullopt;
    }

    const auto is = [command](std::string_view word) { return EqualsIgnoringCase(command, word); };
    if (is("START")) {
        return Start(arguments);
    }
    if (is("RECTSTART")) {
        return RectStart(arguments);
    }
    if (is("TURN")) {
        return Turn(arguments);
    }
    if (is("TAKEBACK")) {
        return TakeBack(arguments);
    }
    if (is("INFO")) {
        return Info(arguments);
    }
    const bool known =
        is("RESTART") || is("BEGIN") || is("BOARD") || is("DONE") || is("ABOUT") || is("END");
    // Tested before the arguments, so an unknown word with arguments is still answered as unknown,
    // while "ABOUT 1" is told that it takes none.
    if (!known) {
        return "UNKNOWN command";
    }
    if (!arguments.empty()) {
        return "ERROR " + std::string(command) + " takes no arguments";
    }
    if (is("RESTART")) {
        return Restart();
    }
    if (is("BEGIN")) {
        return Begin();
    }
    if (is("BOARD")) {
        // BOARD is accepted even before START; the missing table is reported at DONE, after the
        // stone lines have been consumed.
        readingBoard = true;
        boardStones.clear();
        // Sized for the table's full capacity, so the index does not depend on the current
        // dimensions.
        boardTaken.assign(static_cast<std::size_t>(GameTable::kCapacity * GameTable::kCapacity),
                          false);
        boardFault.clear();
        return std::nullopt;
    }
    if (is("DONE")) {
        return "ERROR DONE without BOARD";
    }
    if (is("ABOUT")) {
        return R"(name="Quorvel", version="4.0", author="The Quorvel developers", country="Worldwide")";
    }
    // END is the one known command left at this point.
    ended = true;
    return std::nullopt;
}

// Tells whether a waiting line makes the move being computed pointless. It goes by the first word
// alone, so a TURN with bad arguments counts as well; INFO and ABOUT do not.
bool GomocupBrain::Interrupts(std::string_view line) {
    const std::string_view command = SplitCommand(line).command;
    for (const std::string_view word :
         {"END", "RESTART", "START", "RECTSTART", "BEGIN", "TURN", "BOARD", "TAKEBACK"}) {
        if (EqualsIgnoringCase(command, word)) {
            return true;
        }
    }
    return false;
}

std::string GomocupBrain::Start(std::string_view arguments) {
    const std::optional<std::int32_t> size = ParseInteger(arguments);
    if (!size) {
        return "ERROR START needs the table size, a number from 1 to 99";
    }
    if (!IsTableSize(*size)) {
        return "ERROR unsupported table size: 1 to 99 cells a side";
    }
    return StartTable(*size, *size);
}

std::string GomocupBrain::RectStart(std::string_view arguments) {
    const auto sizes = ParseIntegerList(arguments, 2);
    if (!sizes) {
        return "ERROR RECTSTART needs width,height, each from 1 to 99";
    }
    if (!IsTableSize((*sizes)[0]) || !IsTableSize((*sizes)[1])) {
        return "ERROR unsupported table size: 1 to 99 cells a side";
    }
    return StartTable((*sizes)[0], (*sizes)[1]);
}

std::string GomocupBrain::StartTable(std::int32_t columns, std::int32_t lines) {
    table.SetColumns(columns);
    table.SetLines(lines);
    table.Reset();
    player.ResetWorkArea();
    // Has to be set before PrepareTable, which does nothing without a started game.
    started = true;
    PrepareTable();
    return "OK";
}

std::string GomocupBrain::Restart() {
    if (!started) {
        return kNoTable;
    }
    table.Reset();
    player.ResetWorkArea();
    return "OK";
}

std::optional<std::string> GomocupBrain::Begin() {
    if (!started) {
        return kNoTable;
    }
    // An empty answer has two meanings: the move was abandoned, which stays silent, or no move was
    // possible, which is an error.
    if (std::optional<std::string> answer = ComputerAnswer(); answer || abandoned) {
        return answer;
    }
    return CannotMoveError();
}

std::optional<std::string> GomocupBrain::Turn(std::string_view arguments) {
    if (!started) {
        return kNoTable;
    }
    const auto cell = ParseIntegerList(arguments, 2);
    if (!cell) {
        return "ERROR TURN needs x,y";
    }
    const std::int32_t column = (*cell)[0];
    const std::int32_t line = (*cell)[1];
    // This refuses cells outside the table too, because GetCell gives them a negative value.
    if (!IsEmptyCell(line, column)) {
        return "ERROR " + FieldsAsSent(arguments, 2) + " is outside the table or not empty";
    }
    table.Place(line, column, sides.symbol1);
    if (std::optional<std::string> answer = ComputerAnswer(); answer || abandoned) {
        return answer; // an abandoned move keeps the opponent's stone: that move was made
    }
    // Worked out while the opponent's stone still stands: once it is removed, a full table would
    // have an empty cell and the wrong reason would be given.
    const std::string error = CannotMoveError();
    RemoveStone(line, column);
    return error;
}

std::string GomocupBrain::TakeBack(std::string_view arguments) {
    if (!started) {
        return kNoTable;
    }
    const auto cell = ParseIntegerList(arguments, 2);
    if (!cell) {
        return "ERROR TAKEBACK needs x,y";
    }
    const std::int32_t column = (*cell)[0];
    const std::int32_t line = (*cell)[1];
    // 0 is an empty cell and a negative value one outside the table; neither has a stone to take
    // back.
    if (table.GetCell(line, column) <= 0) {
        return "ERROR no stone at " + FieldsAsSent(arguments, 2);
    }
    RemoveStone(line, column);
    return "OK";
}

std::optional<std::string> GomocupBrain::Info(std::string_view arguments) {
    const auto [key, value] = SplitCommand(arguments);
    if (key.empty()) {
        return "ERROR INFO needs a key";
    }
    if (EqualsIgnoringCase(key, "RULE")) {
        return RuleInfo(value);
    }
    if (!EqualsIgnoringCase(key, "BEHAVIOUR")) {
        return LimitInfo(key, value);
    }
    const std::optional<std::int32_t> code = ParseInteger(value);
    if (!code) {
        return "ERROR INFO behaviour needs an integer";
    }
    player.SetBehaviour(*code);
    // A switch to Master in the middle of a game needs its table now.
    PrepareTable();
    return std::nullopt;
}

std::optional<std::string> GomocupBrain::RuleInfo(std::string_view value) {
    const std::optional<std::int32_t> code = ParseInteger(value);
    const std::optional<Rule> known = code ? RuleOfInfoValue(*code) : std::nullopt;
    // A value that is not supported also replaces the rule set earlier, so the brain then plays as
    // the error text says. The rule reaches the table at the next computer move, through
    // ApplyRule.
    rule = known.value_or(Rule::FreeStyle);
    if (!known) {
        return "ERROR INFO rule " + std::string(TrimBlanks(value)) +
               " is not supported: 0, 1, 4 or 8; playing free-style";
    }
    return std::nullopt;
}

void GomocupBrain::ApplyRule() {
    std::int32_t own = 0;
    std::int32_t others = 0;
    for (const Stone& stone : Stones()) {
        own += stone.code == sides.symbol2 ? 1 : 0;
        others += stone.code == sides.symbol1 ? 1 : 0;
    }
    // The computer is about to move, so equal counts mean that it began. With 2 stones each the
    // side passed is symbol2; with 2 own and 3 of the opponent's it is symbol1.
    table.SetRule({rule, own == others ? sides.symbol2 : sides.symbol1});
}

// The keys of the manager's clock, memory and search limits; every other key is not used.
std::optional<std::string> GomocupBrain::LimitInfo(std::string_view key, std::string_view value) {
    const auto is = [key](std::string_view word) { return EqualsIgnoringCase(key, word); };
    if (!is("TIMEOUT_TURN") && !is("TIMEOUT_MATCH") && !is("TIME_LEFT") && !is("MAX_MEMORY") &&
        !is("MAX_NODE") && !is("MAX_DEPTH")) {
        return std::nullopt;
    }
    const std::optional<std::int32_t> number = ParseInteger(value);
    if (!number) {
        return "ERROR INFO " + std::string(key) + " needs an integer";
    }
    if (is("TIMEOUT_TURN")) {
        turnTime.SetTurn(*number);
    } else if (is("TIMEOUT_MATCH")) {
        turnTime.SetMatch(*number);
    } else if (is("TIME_LEFT")) {
        turnTime.SetLeft(*number);
    } else if (is("MAX_NODE")) {
        // 0 or less: no limit, as for the other keys.
        nodeLimit = *number > 0 ? static_cast<std::uint64_t>(*number) : 0;
    } else if (is("MAX_DEPTH")) {
        const int deepest = master::SearchBudget{}.maxDepth;
        // The depth of a default budget is the ceiling: a larger number is cut down to it, and 0
        // or less brings it back.
        depthLimit = *number > 0 ? std::min(*number, deepest) : deepest;
    } else {
        tableBytes = TableBytesFor(*number);
        PrepareTable();
    }
    return std::nullopt;
}

// Master's table is allocated once its size is known and a game begins, so that neither the
// first move's time nor a brain that plays another behaviour pays for it.
void GomocupBrain::PrepareTable() {
    // Called after START, after a change of behaviour and after a new memory limit, so these may
    // come in any order and the last one needed triggers the allocation.
    if (started && BehaviourOf(player.GetBehaviour()) == Behaviour::Master) {
        search.SetTableBytes(tableBytes);
    }
}

void GomocupBrain::BoardLine(std::string_view text) {
    // The first fault is kept and the remaining lines are skipped. Stones are gathered here
    // without touching the table, so a faulty BOARD leaves the position as it was.
    if (!boardFault.empty()) {
        return;
    }
    const auto fields = ParseIntegerList(text, 3);
    if (!fields) {
        boardFault = "ERROR BOARD lines are x,y,f";
        return;
    }
    const std::int32_t column = (*fields)[0];
    const std::int32_t line = (*fields)[1];
    const std::int32_t owner = (*fields)[2];
    if (owner != 1 && owner != 2) {
        boardFault = "ERROR BOARD field must be 1 (own stone) or 2 (opponent's)";
        return;
    }
    // What stands on the cell now does not matter, since DONE replaces the whole position; only a
    // negative value, outside the table, is refused.
    if (!started || table.GetCell(line, column) < 0) {
        boardFault = "ERROR " + FieldsAsSent(text, 2) + " is outside the table";
        return;
    }
    const auto taken = static_cast<std::size_t>(line * GameTable::kCapacity + column);
    if (boardTaken[taken]) {
        boardFault = "ERROR " + FieldsAsSent(text, 2) + " is given twice";
        return;
    }
    boardTaken[taken] = true;
    boardStones.push_back({line, column, owner == 1 ? sides.symbol2 : sides.symbol1});
}

std::optional<std::string> GomocupBrain::BoardDone() {
    // Cleared before the checks, so that a refused board also ends the reading and the next line
    // is a command again.
    readingBoard = false;
    if (!started) {
        return kNoTable;
    }
    if (!boardFault.empty()) {
        return boardFault;
    }
    // Kept so that the old position can return if no move is possible. An abandoned move keeps the
    // new board.
    const std::vector<Stone> before = Stones();
    SetStones(boardStones);
    if (std::optional<std::string> answer = ComputerAnswer(); answer || abandoned) {
        return answer;
    }
    const std::string error = CannotMoveError();
    SetStones(before);
    return error;
}

std::optional<std::string> GomocupBrain::ComputerAnswer() {
    abandoned = false;
    // Must follow the placing of the opponent's stone or the new board, because it counts the
    // stones to tell who began.
    ApplyRule();
    const std::optional<TableCell> cell = BehaviourOf(player.GetBehaviour()) == Behaviour::Master
                                              ? MasterMove()
                                              : ComputerMove(table, player, sides);
    if (!cell) {
        return std::nullopt;
    }
    if (Interrupted()) {
        // MasterMove has already placed its stone, which must go because the manager is not told
        // of the move.
        RemoveStone(cell->line, cell->column);
        abandoned = true;
        return std::nullopt;
    }
    return CellText(cell->column, cell->line);
}

// Checks for a standing five first, then for a cell the rule forces, and searches last. A move it
// returns is already on the table.
std::optional<TableCell> GomocupBrain::MasterMove() {
    // As for the other behaviours, no move while a five stands.
    table.RecallAnyFive(sides);
    if (table.GetFiveFound()) {
        return std::nullopt;
    }
    if (const std::optional<TableCell> forced =
            RuleForcedCell(table, sides.symbol2, sides.symbol1)) {
        table.Place(forced->line, forced->column, sides.symbol2);
        return forced;
    }
    using std::chrono::milliseconds;
    // The time the line waited before it was handled is part of the move's.
    const auto started = now();
    const auto waited = std::chrono::duration_cast<milliseconds>(started - lineArrived);
    const TurnTime::Move time = MoveBudget();
    master::SearchBudget budget;
    // With a limit of 800 ms and 50 ms of waiting the search gets 750. An arrival later than the
    // clock's reading counts as no wait, and at least 1 ms remains.
    budget.time = std::max(milliseconds(1), time.limit - std::max(waited, milliseconds(0)));
    budget.aim = std::min(time.aim, budget.time);
    budget.nodes = nodeLimit;
    budget.maxDepth = depthLimit;
    const master::SearchReport report =
        search.Think(MasterBoardUnderRule(table, sides.symbol2), sides.symbol2, budget, interrupt);
    // A search answers within a few milliseconds of its time, unless the machine ran other work
    // while the clock ran out; the next moves then keep that lateness in hand, and give it
    // back little by little once answers come on time again.
    constexpr milliseconds kUsualLateness{5};
    // Negative when the search finishes before its time, which then counts as on time.
    const auto late = std::chrono::duration_cast<milliseconds>(now() - (started + budget.time));
    // A margin of 40 ms shrinks to 30 and then 22 over two punctual moves; an answer 100 ms late
    // raises it to 100 at once. MoveBudget takes it off the next limit.
    lateMargin = late > kUsualLateness ? std::max(late, lateMargin * 3 / 4) : lateMargin * 3 / 4;
    const std::optional<TableCell> move = report.move;
    if (!move || !table.Place(move->line, move->column, sides.symbol2)) {
        return std::nullopt;
    }
    return move;
}

// Reads the reason from the table, so it has to be called before the failed position is undone.
std::string GomocupBrain::CannotMoveError() const {
    if (!table.HasEmptyCell()) {
        return "ERROR no move: the table is full";
    }
    return "ERROR no move: a five in a row stands on the table";
}

// Lists the stones line by line, not in the order of play. The same list serves to count them, to
// save a position and to rebuild it.
std::vector<GomocupBrain::Stone> GomocupBrain::Stones() const {
    std::vector<Stone> stones;
    for (std::int32_t line = 0; line < table.GetLines(); ++line) {
        for (std::int32_t column = 0; column < table.GetColumns(); ++column) {
            if (const std::int32_t code = table.GetCell(line, column); code != 0) {
                stones.push_back({line, column, code});
            }
        }
    }
    return stones;
}

// The table has no way to empty one cell, so it is emptied and the stones are placed again.
void GomocupBrain::SetStones(const std::vector<Stone>& stones) {
    table.ClearCells();
    for (const Stone& stone : stones) {
        table.Place(stone.line, stone.column, stone.code);
    }
}

// Rebuilds the position without the given cell; if no stone is there, the same stones are placed
// again.
void GomocupBrain::RemoveStone(std::int32_t line, std::int32_t column) {
    std::vector<Stone> stones = Stones();
    std::erase_if(stones, [line, column](const Stone& stone) {
        return stone.line == line && stone.column == column;
    });
    SetStones(stones);
}

bool GomocupBrain::IsEmptyCell(std::int32_t line, std::int32_t column) const {
    return table.GetCell(line, column) == 0;
}
