#include "master_player/ThreatSpaceSearch.h"

#include <algorithm>
#include <utility>

namespace master {
namespace {

constexpr std::uint32_t kInfinite = std::uint32_t{1} << 30;

// Distinct keys for the attacker, the kind of threats and the side to move, so that one
// position searched in different ways keeps its results apart.
constexpr std::array<std::uint64_t, 8> kKeySalts = {
    0x9E3779B97F4A7C15ULL, 0xBF58476D1CE4E5B9ULL, 0x94D049BB133111EBULL, 0x2545F4914F6CDD1DULL,
    0x5851F42D4C957F2DULL, 0x14057B7EF767814FULL, 0xD6E8FEB86659FD93ULL, 0xA0761D6478BD642FULL};

std::uint32_t Saturated(std::uint64_t value) {
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(value, kInfinite));
}

// A child's threshold a quarter above the second-best sibling's number: fewer switches
// between two children of nearly equal promise.
std::uint32_t AboveSecond(std::uint32_t second) {
    return Saturated(std::uint64_t{second} + second / 4 + 1);
}

bool IsFour(LinePattern pattern) {
    return pattern == LinePattern::kOpenFour || pattern == LinePattern::kBlockedFour;
}

} // namespace

bool ForbiddenShape(const ThreatBoard& board, ThreatBoard::CellIndex cell, int side) {
    int fours = 0, openThrees = 0;
    for (int direction = 0; direction < 4; ++direction) {
        const LinePattern pattern = board.Pattern(cell, direction, side);
        if (pattern == LinePattern::kFive) {
            return false;
        }
        fours += IsFour(pattern) ? 1 : 0;
        openThrees += pattern == LinePattern::kOpenThree ? 1 : 0;
    }
    return fours >= 2 || openThrees >= 2 || board.MakesOverline(cell, side);
}

ThreatSpaceSearch::ThreatSpaceSearch(ThreatBoard& board, std::uint64_t& nodes,
                                     std::function<bool()> outOfBudget)
    : board(board), nodes(nodes), outOfBudget(std::move(outOfBudget)) {}

void ThreatSpaceSearch::NewSearch() {
    if (table.empty()) {
        table.resize(kTableEntries);
    }
    ++generation;
    if (generation == 0) {
        std::fill(table.begin(), table.end(), Entry{});
        generation = 1;
    }
}

bool ThreatSpaceSearch::Prove(int side, Threats kind, CellIndex* first) {
    if (table.empty()) {
        NewSearch();
    }
    attacker = side;
    threats = kind;
    aborted = false;
    rootMove = -1;
    const Numbers numbers = Search(true, {kInfinite, kInfinite}, 0);
    if (numbers.proof != 0 || rootMove < 0) {
        return false;
    }
    *first = rootMove;
    return true;
}

std::uint64_t ThreatSpaceSearch::KeyOf(std::uint64_t boardKey, bool attackerToMove) const {
    const std::size_t salt = static_cast<std::size_t>(attacker - 1) * 4 +
                             (threats == Threats::kFours ? 0 : 2) + (attackerToMove ? 1 : 0);
    return boardKey ^ kKeySalts[salt];
}

const ThreatSpaceSearch::Entry* ThreatSpaceSearch::Find(std::uint64_t key) const {
    const std::size_t slot = static_cast<std::size_t>(key) & (kTableEntries - 2);
    for (std::size_t i = slot; i < slot + 2; ++i) {
        if (table[i].key == key && table[i].generation == generation) {
            return &table[i];
        }
    }
    return nullptr;
}

void ThreatSpaceSearch::Store(std::uint64_t key, Numbers numbers, CellIndex move,
                              std::uint32_t work) {
    // Two entries a slot: the same position's, else an earlier search's, else the one that
    // cost fewer nodes gives way.
    const std::size_t slot = static_cast<std::size_t>(key) & (kTableEntries - 2);
    Entry* chosen = nullptr;
    for (std::size_t i = slot; i < slot + 2 && chosen == nullptr; ++i) {
        if (table[i].key == key || table[i].generation != generation) {
            chosen = &table[i];
        }
    }
    if (chosen == nullptr) {
        chosen = table[slot].work <= table[slot + 1].work ? &table[slot] : &table[slot + 1];
    }
    *chosen = {key, numbers, move, work, generation};
}

ThreatSpaceSearch::Numbers ThreatSpaceSearch::Search(bool attackerToMove, Numbers threshold,
                                                     int ply) {
    if (aborted || outOfBudget()) {
        aborted = true;
        return {1, 1};
    }
    ++nodes;
    const std::uint64_t key = KeyOf(board.Key(), attackerToMove);
    if (const Entry* entry = Find(key);
        entry != nullptr && (entry->numbers.proof >= threshold.proof ||
                             entry->numbers.disproof >= threshold.disproof)) {
        if (ply == 0) {
            rootMove = entry->move;
        }
        return entry->numbers;
    }
    if (ply >= kMaxPly) {
        // Deeper than the search follows: no win found, and none stored.
        return {kInfinite, 0};
    }
    const std::uint64_t startNodes = nodes;
    std::vector<CellIndex>& moves = moveLists[static_cast<std::size_t>(ply)];
    CellIndex win = -1;
    const Outcome outcome = Expand(attackerToMove, moves, &win);
    if (outcome != Outcome::kOpen) {
        const Numbers numbers =
            outcome == Outcome::kWon ? Numbers{0, kInfinite} : Numbers{kInfinite, 0};
        Store(key, numbers, win, 1);
        if (ply == 0) {
            rootMove = win;
        }
        return numbers;
    }

    const int mover = attackerToMove ? attacker : 3 - attacker;
    std::vector<Numbers>& children = numberLists[static_cast<std::size_t>(ply)];
    children.clear();
    for (const CellIndex move : moves) {
        if (const Entry* entry = Find(KeyOf(board.KeyAfter(move, mover), !attackerToMove))) {
            children.push_back(entry->numbers);
        } else if (attackerToMove && !MakesFour(move, attacker)) {
            children.push_back({3, 1}); // a three leaves the defender several answers
        } else {
            children.push_back({1, 1});
        }
    }

    Numbers numbers{};
    CellIndex best = -1;
    for (;;) {
        // At the attacker's node the best child is the easiest to prove and the node is
        // disproved only when all are; at the defender's the other way round.
        std::size_t bestIndex = 0;
        std::uint32_t bestValue = kInfinite + 1;
        std::uint32_t second = kInfinite;
        std::uint64_t sum = 0;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const std::uint32_t selected =
                attackerToMove ? children[i].proof : children[i].disproof;
            sum += attackerToMove ? children[i].disproof : children[i].proof;
            if (selected < bestValue) {
                second = bestValue;
                bestValue = selected;
                bestIndex = i;
            } else if (selected < second) {
                second = selected;
            }
        }
        second = std::min(second, kInfinite);
        numbers = attackerToMove ? Numbers{bestValue, Saturated(sum)}
                                 : Numbers{Saturated(sum), bestValue};
        best = moves[bestIndex];
        if (numbers.proof >= threshold.proof || numbers.disproof >= threshold.disproof || aborted) {
            break;
        }
        const Numbers child = children[bestIndex];
        Numbers childThreshold{};
        if (attackerToMove) {
            childThreshold.proof = std::min(threshold.proof, AboveSecond(second));
            childThreshold.disproof =
                Saturated(std::uint64_t{threshold.disproof} - numbers.disproof + child.disproof);
        } else {
            childThreshold.disproof = std::min(threshold.disproof, AboveSecond(second));
            childThreshold.proof =
                Saturated(std::uint64_t{threshold.proof} - numbers.proof + child.proof);
        }
        board.Place(best, mover);
        const Numbers found = Search(!attackerToMove, childThreshold, ply + 1);
        board.TakeBack();
        if (!aborted) {
            children[bestIndex] = found;
        }
    }
    if (!aborted) {
        Store(key, numbers, best, Saturated(nodes - startNodes));
    }
    if (ply == 0) {
        rootMove = best;
    }
    return numbers;
}

ThreatSpaceSearch::Outcome
ThreatSpaceSearch::Expand(bool attackerToMove, std::vector<CellIndex>& moves, CellIndex* win) {
    moves.clear();
    return attackerToMove ? ExpandAttack(moves, win) : ExpandDefence(moves, win);
}

// The attacker to move: a five wins; a five of the defender's must be blocked; an open four
// or two fours win; else every four, and with threes every open three, is a move.
ThreatSpaceSearch::Outcome ThreatSpaceSearch::ExpandAttack(std::vector<CellIndex>& moves,
                                                           CellIndex* win) {
    const int defender = 3 - attacker;
    CellIndex cell = -1;
    if (board.FiveCells(attacker, &cell) > 0) {
        *win = cell;
        return Outcome::kWon;
    }
    if (const int fives = board.FiveCells(defender, &cell); fives > 0) {
        if (fives > 1 || Forbidden(cell, attacker)) {
            return Outcome::kLost;
        }
        // The block; the defender must answer only if a threat of the attacker's stands after.
        moves.push_back(cell);
        return Outcome::kOpen;
    }
    scored.clear();
    const ThreatBoard::Area area = board.StoneArea(2);
    for (std::int32_t line = area.firstLine; line <= area.lastLine; ++line) {
        for (std::int32_t column = area.firstColumn; column <= area.lastColumn; ++column) {
            const CellIndex here = board.IndexOf({line, column});
            if (!board.IsNearStone(here)) {
                continue;
            }
            if (WinningFour(here, attacker)) {
                *win = here;
                return Outcome::kWon;
            }
            const bool four = MakesFour(here, attacker);
            const bool three = MakesThree(here, attacker);
            if (four || (three && threats == Threats::kFoursAndThrees)) {
                scored.push_back({(four ? 2 : 0) + (three ? 1 : 0), here});
            }
        }
    }
    if (scored.empty()) {
        return Outcome::kLost;
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [order, move] : scored) {
        moves.push_back(move);
    }
    return Outcome::kOpen;
}

// The defender to move: a five of his wins; two fives of the attacker's, or one he may not
// block, lose; one five must be blocked. Otherwise the attacker must threaten an open four
// or two fours (with threes), and the defender's answers are the cells after which no such
// threat is left, and every four of his own.
ThreatSpaceSearch::Outcome ThreatSpaceSearch::ExpandDefence(std::vector<CellIndex>& moves,
                                                            CellIndex* win) {
    const int defender = 3 - attacker;
    if (board.Count(defender, LinePattern::kFive) > 0) {
        return Outcome::kLost;
    }
    CellIndex cell = -1;
    if (const int fives = board.FiveCells(attacker, &cell); fives > 0) {
        if (fives > 1 || Forbidden(cell, defender)) {
            *win = cell;
            return Outcome::kWon;
        }
        moves.push_back(cell);
        return Outcome::kOpen;
    }
    if (threats == Threats::kFours) {
        return Outcome::kLost;
    }
    threatCells.clear();
    const ThreatBoard::Area area = board.StoneArea(2);
    for (std::int32_t line = area.firstLine; line <= area.lastLine; ++line) {
        for (std::int32_t column = area.firstColumn; column <= area.lastColumn; ++column) {
            const CellIndex here = board.IndexOf({line, column});
            if (board.IsNearStone(here) && WinningFour(here, attacker)) {
                threatCells.push_back(here);
            }
        }
    }
    if (threatCells.empty()) {
        return Outcome::kLost; // the attacker's move threatened nothing: the defender is free
    }
    // Only a stone on a line of a threat's four can stop it.
    for (const CellIndex threat : threatCells) {
        for (int direction = 0; direction < 4; ++direction) {
            if (!IsFour(board.Pattern(threat, direction, attacker))) {
                continue;
            }
            for (int k = -4; k <= 4; ++k) {
                const CellIndex answer = threat + k * board.Step(direction);
                if (!board.IsEmpty(answer) || Forbidden(answer, defender) ||
                    MakesFour(answer, defender) ||
                    std::find(moves.begin(), moves.end(), answer) != moves.end()) {
                    continue;
                }
                board.Place(answer, defender);
                const bool stops =
                    std::none_of(threatCells.begin(), threatCells.end(), [&](CellIndex other) {
                        return board.IsEmpty(other) && WinningFour(other, attacker);
                    });
                board.TakeBack();
                if (stops) {
                    moves.push_back(answer);
                }
            }
        }
    }
    // The defender's own fours, anywhere: each forces the attacker's block first.
    for (std::int32_t line = area.firstLine; line <= area.lastLine; ++line) {
        for (std::int32_t column = area.firstColumn; column <= area.lastColumn; ++column) {
            const CellIndex here = board.IndexOf({line, column});
            if (board.IsNearStone(here) && MakesFour(here, defender)) {
                moves.push_back(here);
            }
        }
    }
    if (moves.empty()) {
        *win = threatCells.front();
        return Outcome::kWon;
    }
    return Outcome::kOpen;
}

bool ThreatSpaceSearch::WinningFour(CellIndex cell, int side) const {
    int fours = 0;
    bool open = false;
    for (int direction = 0; direction < 4; ++direction) {
        const LinePattern pattern = board.Pattern(cell, direction, side);
        fours += IsFour(pattern) ? 1 : 0;
        open = open || pattern == LinePattern::kOpenFour;
    }
    return (open || fours >= 2) && !Forbidden(cell, side);
}

bool ThreatSpaceSearch::MakesFour(CellIndex cell, int side) const {
    for (int direction = 0; direction < 4; ++direction) {
        if (IsFour(board.Pattern(cell, direction, side))) {
            return !Forbidden(cell, side);
        }
    }
    return false;
}

bool ThreatSpaceSearch::MakesThree(CellIndex cell, int side) const {
    for (int direction = 0; direction < 4; ++direction) {
        if (board.Pattern(cell, direction, side) == LinePattern::kOpenThree) {
            return !Forbidden(cell, side);
        }
    }
    return false;
}

} // namespace master
