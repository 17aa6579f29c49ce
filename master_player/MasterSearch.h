#pragma once

#include "game_table/TableCell.h"
#include "master_player/MasterBoard.h"
#include "master_player/SharedTable.h"
#include "master_player/ThreatBoard.h"
#include "master_player/ThreatLevels.h"
#include "master_player/ThreatSpaceSearch.h"
#include "master_player/TranspositionTable.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace master {

// What the search may spend on one move. Zero means no limit of that kind; with a node
// limit and no time limit the move depends on nothing but the position. `time` is never
// passed; `aim` is what a settled move spends (0: all of `time`), stretched while the best
// move changes or its score falls.
struct SearchBudget {
    std::chrono::milliseconds time{500};
    std::uint64_t nodes = 0;
    int maxDepth = 60;
    std::chrono::milliseconds aim{0};
};

// Which part of the search chose the move.
enum class FoundBy : std::uint8_t {
    kNoSearch,  // a five, a five to block, the only move or the first stone
    kFours,     // a win by continuous fours
    kThreats,   // a win by fours and threes
    kAlphaBeta, // the main search
};

struct SearchReport {
    std::optional<TableCell> move; // none when the table has no empty cell
    std::int32_t score = 0;        // from the mover's side; near kWinScore a forced win
    int depth = 0;                 // of the last iteration completed
    std::uint64_t nodes = 0;
    bool stopped = false; // the budget or the stop flag ended the search
    FoundBy foundBy = FoundBy::kNoSearch;
    // The main search's expected line from the move on, both sides in turn, as far as its
    // table holds it; only in the reports told as progress (SetProgress).
    std::vector<TableCell> line;
};

inline constexpr std::int32_t kWinScore = 1000000;
inline constexpr std::int32_t kWinThreshold = kWinScore - 1000;

// The master player's search: a win by continuous fours, and then by fours and threes,
// looked for first (for the mover, then against the other side), then a principal-variation
// alpha-beta search deepened iteration by iteration, over the cells near the stones, ordered by
// their threats.
class MasterSearch {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::size_t kDefaultTableBytes = SharedTable::kDefaultBytes;

    // A search with a transposition table of its own for `tableBytes`, allocated when it first
    // thinks (or is given a size): constructing a search costs no table.
    explicit MasterSearch(std::size_t tableBytes = kDefaultTableBytes);
    // A search that uses `table`, which other searches may hold too.
    explicit MasterSearch(std::shared_ptr<SharedTable> table);
    // The threat-space search holds this search's board and budget.
    MasterSearch(const MasterSearch&) = delete;
    MasterSearch& operator=(const MasterSearch&) = delete;

    // The size of the transposition table, allocated now (see SharedTable::SetBytes).
    void SetTableBytes(std::size_t bytes) { shared->SetBytes(bytes); }
    // The memory the table holds now, 0 until it is allocated.
    std::size_t TableBytes() const { return shared->Bytes(); }
    // The clock the time budget is read from; the steady clock unless a test sets another.
    void SetClock(Clock clock) { now = std::move(clock); }
    // Told, on the searching thread, the report so far after each depth the main search
    // completes (its move, score and depth); none unless set.
    using Progress = std::function<void(const SearchReport&)>;
    void SetProgress(Progress callback) { progress = std::move(callback); }

    // The move for `side` (1 or 2) on `board`. `stop`, when given, may be raised by another
    // thread: the search then ends at once with the best move found so far. A table
    // without an empty cell answers no cell. While another search uses a shared table this
    // one waits for it, the wait counting in its time; raised meanwhile, `stop` ends it with
    // no cell.
    SearchReport Think(const MasterBoard& board, int side, const SearchBudget& budget,
                       const std::atomic<bool>* stop = nullptr);

private:
    using CellIndex = ThreatBoard::CellIndex;
    struct ScoredMove {
        CellIndex cell;
        std::int32_t order;
    };
    static constexpr int kMaxPly = 96;

    bool OutOfBudget();
    std::int32_t Evaluate(int side) const;
    std::int32_t Search(int side, int depth, std::int32_t alpha, std::int32_t beta, int ply);
    // Whether `attacker`, to move, wins by continuous fours (or by fours and threes), the
    // threat-space search taking at most `nodeCap` nodes.
    bool ProveThreats(int attacker, ThreatSpaceSearch::Threats threats, std::uint64_t nodeCap,
                      CellIndex* first);
    bool HasFourWin(int attacker, std::uint64_t nodeCap, CellIndex* first);
    bool HasThreatWin(int attacker, std::uint64_t nodeCap, CellIndex* first);
    // Whether the cell is one of the node's candidates (see Generate).
    bool IsCandidate(CellIndex cell, int side, bool mustDefend) const;
    // The first `ordered` moves best first; after them the rest in no order.
    void Generate(int side, std::vector<ScoredMove>& moves, CellIndex hint, int ply,
                  std::size_t ordered) const;
    std::int32_t OrderOf(CellIndex cell, int side) const;
    // Read for every cell the threat searches look at: inline. A forbidden cell is no move,
    // and so no threat.
    int ThreatLevel(CellIndex cell, int side) const {
        const Combination combination = board.CombinationAt(cell, side);
        return combination != Combination::kFive && Forbidden(cell, side) ? 0
                                                                          : LevelOf(combination);
    }
    // Whether the empty cell is forbidden to `side` under renju, by a local test (see
    // ForbiddenShape). Other rules and sides pay one comparison; the root's answer is checked
    // exactly by the caller (MasterBoard::barred).
    bool Forbidden(CellIndex cell, int side) const {
        return side == board.RestrictedSide() && ForbiddenShape(board, cell, side);
    }
    std::vector<ScoredMove> RootMoves(int side);
    // Of the root moves, those after which the other side's forced win is gone (all of them
    // when none is).
    void KeepRefutations(int side, std::vector<ScoredMove>& moves, bool threes);
    CellIndex FallbackCell() const;
    // Whether the answer may not be the cell (MasterBoard::barred).
    bool Barred(CellIndex cell) const {
        return std::find(barred.begin(), barred.end(), cell) != barred.end();
    }
    // The line from `first` for `side`, followed through the table, at most `length` moves.
    std::vector<TableCell> PrincipalLine(CellIndex first, int side, int length);
    SearchReport ThinkWithTable(const MasterBoard& board, int side, const SearchBudget& budget);

    ThreatBoard board;
    std::vector<CellIndex> barred;
    std::shared_ptr<SharedTable> shared;
    // The shared table's entries, while this search holds it.
    TranspositionTable* table = nullptr;
    Clock now;
    Progress progress;
    std::chrono::steady_clock::time_point start{};
    std::chrono::steady_clock::time_point deadline{};
    bool timed = false;
    std::uint64_t nodeLimit = 0;
    std::uint64_t nodes = 0;
    std::uint64_t vcfLimit = 0;
    const std::atomic<bool>* stopFlag = nullptr;
    bool stopped = false;
    std::vector<std::array<std::int32_t, 2>> history;
    std::array<std::array<CellIndex, 2>, kMaxPly + 1> killers{};
    std::array<std::vector<ScoredMove>, kMaxPly + 1> moveLists;
    // Counts its nodes in `nodes` and ends with this search's budget.
    ThreatSpaceSearch threatSpace{board, nodes, [this] { return OutOfBudget(); }};
};

} // namespace master
