#pragma once

#include "master_player/ThreatBoard.h"

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace master {

// Whether a stone of `side` on the empty cell makes a shape renju forbids its first player:
// an overline, two fours or two open threes, unless it makes five. Read from the line
// patterns: two fours on one line, and a three whose four would itself be forbidden, are not
// told apart.
bool ForbiddenShape(const ThreatBoard& board, ThreatBoard::CellIndex cell, int side);

// A proof-number search (depth-first, df-pn) for a forced win of one side, the attacker, on
// the board it is given, by continuous fours or by fours and open threes. The attacker's
// moves are threats only; the defender's are every answer that stops the threat: against a
// four its one block, against a three each cell after which the attacker has no open four
// left, and each four of the defender's own, which the attacker must then block while his
// threat still stands. Fives, double fours, open fours and renju's forbidden cells are read
// as the rule has them. A proof is a real win; a search that runs out of nodes, or a line
// deeper than it follows, finds none.
//
// The table keeps what is learnt of each position (for the attacker, the kind of threats and
// who is to move) across the searches until NewSearch, so that the searches of one move help
// each other and no move depends on those before it.
class ThreatSpaceSearch {
public:
    using CellIndex = ThreatBoard::CellIndex;
    enum class Threats : std::uint8_t { kFours, kFoursAndThrees };

    // Every node counts one in `nodes`; the search ends, finding nothing, once
    // `outOfBudget` (asked before each node) says so.
    ThreatSpaceSearch(ThreatBoard& board, std::uint64_t& nodes, std::function<bool()> outOfBudget);

    // Allocates the table, of a fixed size, on first use and forgets every entry.
    void NewSearch();

    // Whether `attacker`, to move, wins by these threats; if so `*first` is the first move of
    // the win. The board is left as it was.
    bool Prove(int attacker, Threats threats, CellIndex* first);

    // The entries of the table, a power of two.
    static constexpr std::size_t kTableEntries = std::size_t{1} << 16;

private:
    struct Numbers {
        std::uint32_t proof;
        std::uint32_t disproof;
    };
    struct Entry {
        std::uint64_t key = 0;
        Numbers numbers{1, 1};
        CellIndex move = -1;
        std::uint32_t work = 0;
        std::uint16_t generation = 0;
    };
    enum class Outcome : std::uint8_t { kOpen, kWon, kLost };

    static constexpr int kMaxPly = 80;

    Numbers Search(bool attackerToMove, Numbers threshold, int ply);
    Outcome Expand(bool attackerToMove, std::vector<CellIndex>& moves, CellIndex* win);
    Outcome ExpandAttack(std::vector<CellIndex>& moves, CellIndex* win);
    Outcome ExpandDefence(std::vector<CellIndex>& moves, CellIndex* win);
    std::uint64_t KeyOf(std::uint64_t boardKey, bool attackerToMove) const;
    const Entry* Find(std::uint64_t key) const;
    void Store(std::uint64_t key, Numbers numbers, CellIndex move, std::uint32_t work);
    bool Forbidden(CellIndex cell, int side) const {
        return side == board.RestrictedSide() && ForbiddenShape(board, cell, side);
    }
    // A legal stone of `side` making an open four, or two fours: a win unless a five answers.
    bool WinningFour(CellIndex cell, int side) const;
    bool MakesFour(CellIndex cell, int side) const;
    bool MakesThree(CellIndex cell, int side) const;

    ThreatBoard& board;
    std::uint64_t& nodes;
    std::function<bool()> outOfBudget;
    bool aborted = false;
    int attacker = 1;
    Threats threats = Threats::kFours;
    std::vector<Entry> table;
    std::uint16_t generation = 0;
    CellIndex rootMove = -1;
    // One list of moves and of their children's numbers for each ply, kept so that no node
    // allocates.
    std::array<std::vector<CellIndex>, kMaxPly + 1> moveLists;
    std::array<std::vector<Numbers>, kMaxPly + 1> numberLists;
    std::vector<std::pair<int, CellIndex>> scored;
    std::vector<CellIndex> threatCells;
};

} // namespace master
