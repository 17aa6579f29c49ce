#pragma once

#include "computer_player/ComputerPlayer.h"
#include "engine/TurnTime.h"
#include "game_table/GameTable.h"
#include "master_player/MasterSearch.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The Gomocup brain protocol over the computer player: one command line in, at most one
// answer line out. The brain plays symbol2 (2); its opponent plays symbol1 (1). Coordinates
// are x,y with x the column and y the line, from 0 at the top-left.
//
// A command that cannot be carried out answers a line beginning with "ERROR" and leaves the
// table as it was; an unknown command answers "UNKNOWN".
class GomocupBrain {
public:
    explicit GomocupBrain(std::int32_t behaviour);

    // The time of Master's next move, from the INFO keys read so far, the stones on the table
    // and how late the last answers came on a starved machine.
    TurnTime::Move MoveBudget() const;
    // The clock a move's time is read from; the steady clock unless a test sets another.
    using Clock = master::MasterSearch::Clock;
    void SetClock(Clock clock);
    // The memory Master's table holds.
    std::size_t TableBytes() const { return search.TableBytes(); }

    // The answer to one input line, without its line end; none for the commands that the
    // protocol does not answer (INFO, END, the lines inside a BOARD block, blank lines), and
    // none for a move abandoned through the interrupt flag. A move's time counts from
    // `arrived`, when the line was read.
    std::optional<std::string>
    Handle(std::string_view line,
           std::chrono::steady_clock::time_point arrived = std::chrono::steady_clock::now());

    // Whether `line`, arriving while the brain thinks, makes the move pointless: END, a new
    // game or position, a stone taken back or another move asked for.
    static bool Interrupts(std::string_view line);
    // A flag raised while such a line waits to be handled. A move being thought of then
    // stops; it is abandoned, its stone not kept and its answer not sent, since the manager
    // has gone on without it (a stale answer would be read as the answer to the next command).
    void SetInterrupt(const std::atomic<bool>* flag) { interrupt = flag; }

    // True once END has been read: the brain takes no further command.
    bool Ended() const { return ended; }
    const GameTable& Table() const { return table; }
    const ComputerPlayer& Player() const { return player; }

private:
    struct Stone {
        std::int32_t line;
        std::int32_t column;
        std::int32_t code;
    };

    std::string Start(std::string_view arguments);
    std::string RectStart(std::string_view arguments);
    std::string StartTable(std::int32_t columns, std::int32_t lines);
    std::string Restart();
    std::optional<std::string> Begin();
    std::optional<std::string> Turn(std::string_view arguments);
    std::string TakeBack(std::string_view arguments);
    std::optional<std::string> Info(std::string_view arguments);
    void BoardLine(std::string_view line);
    std::optional<std::string> BoardDone();

    // Lets the computer move; the answer is its cell, none when it cannot move or when the
    // move was abandoned (then `abandoned` is set).
    std::optional<std::string> ComputerAnswer();
    // Master's move by the search, within the manager's limits; none when there is no cell.
    std::optional<TableCell> MasterMove();
    bool Interrupted() const { return interrupt != nullptr && interrupt->load(); }
    std::optional<std::string> RuleInfo(std::string_view value);
    // The table's rule for the move the brain is about to make: the side that moved first
    // is the one with as many stones as the other when the brain is to move.
    void ApplyRule();
    std::optional<std::string> LimitInfo(std::string_view key, std::string_view value);
    void PrepareTable();
    std::string CannotMoveError() const;
    std::vector<Stone> Stones() const;
    void SetStones(const std::vector<Stone>& stones);
    void RemoveStone(std::int32_t line, std::int32_t column);
    bool IsEmptyCell(std::int32_t line, std::int32_t column) const;

    GameTable table;
    ComputerPlayer player;
    // The engine plays symbol2 (O), its opponent symbol1 (X).
    Sides sides;
    master::MasterSearch search;
    // INFO rule; free-style until told otherwise.
    Rule rule = Rule::FreeStyle;
    // The size of Master's table, from INFO max_memory.
    std::size_t tableBytes = master::MasterSearch::kDefaultTableBytes;
    TurnTime turnTime;
    // INFO max_node and max_depth: the nodes (0 for no limit) and the depth of a move's search.
    std::uint64_t nodeLimit = 0;
    int depthLimit = master::SearchBudget{}.maxDepth;
    const std::atomic<bool>* interrupt = nullptr;
    // When the line being handled was read.
    std::chrono::steady_clock::time_point lineArrived{};
    Clock now;
    // How much sooner than its limit the next search ends: the last answers' lateness past
    // their time, which a machine too busy to run the search when its clock ran out causes.
    std::chrono::milliseconds lateMargin{0};
    bool abandoned = false;
    bool started = false;
    bool ended = false;

    // A BOARD block being read: its stones, the cells they take, and its first fault.
    bool readingBoard = false;
    std::vector<Stone> boardStones;
    std::vector<bool> boardTaken;
    std::string boardFault;
};
