#include "master_player/MasterSearch.h"
#include "master_player/ThreatLevels.h"

#include <algorithm>

// The searches for a forced win that run before and inside the main search: by continuous
// fours, which leave the defender one answer each, and by fours and threes, where every
// answer to a three must fail.

namespace master {

// A win by continuous fours for `attacker`, who is to move: every move of the line makes a
// four (or five), so the defender's answers are forced.
bool MasterSearch::FindFours(int attacker, int movesLeft, CellIndex* first) {
    if (OutOfBudget()) {
        return false;
    }
    ++nodes;
    const int defender = 3 - attacker;
    CellIndex cell = -1;
    if (FiveCells(attacker, &cell) > 0) {
        *first = cell;
        return true;
    }
    std::vector<CellIndex>& fours = fourLists[static_cast<std::size_t>(movesLeft)];
    fours.clear();
    if (const int defenderFives = FiveCells(defender, &cell); defenderFives > 0) {
        // The attacker must block, and only goes on if the block is a four of his own.
        if (defenderFives > 1 || ThreatLevel(cell, attacker) < kLevelFour) {
            return false;
        }
        fours.push_back(cell);
    } else {
        const ThreatBoard::Area area = board.StoneArea(2);
        for (std::int32_t line = area.firstLine; line <= area.lastLine; ++line) {
            for (std::int32_t column = area.firstColumn; column <= area.lastColumn; ++column) {
                const CellIndex here = board.IndexOf({line, column});
                if (!board.IsNearStone(here)) {
                    continue;
                }
                const int level = ThreatLevel(here, attacker);
                if (level == kLevelOpenFour) {
                    *first = here;
                    return true;
                }
                if (level >= kLevelFour) {
                    fours.push_back(here);
                }
            }
        }
    }
    if (movesLeft <= 0 || fours.empty()) {
        return false;
    }
    const std::uint64_t memoKey = board.Key() ^ (attacker == 1 ? 0x9E3779B97F4A7C15ULL : 0);
    std::uint64_t& memo = failedFours[memoKey & (failedFours.size() - 1)];
    if (memo == memoKey) {
        return false;
    }
    for (const CellIndex four : fours) {
        board.Place(four, attacker);
        CellIndex reply = -1;
        const int fives = FiveCells(attacker, &reply);
        // A block the rule forbids the defender is no block.
        bool won = fives >= 2 || (fives == 1 && Forbidden(reply, defender));
        if (fives == 1 && !won) {
            board.Place(reply, defender);
            CellIndex next = -1;
            won = FindFours(attacker, movesLeft - 1, &next);
            board.TakeBack();
        }
        board.TakeBack();
        if (won) {
            *first = four;
            return true;
        }
        if (OutOfBudget()) {
            return false;
        }
    }
    memo = memoKey;
    return false;
}

bool MasterSearch::HasFourWin(int attacker, std::uint64_t nodeCap, CellIndex* first) {
    vcfLimit = nodeLimit != 0 ? std::min(nodes + nodeCap, nodeLimit) : nodes + nodeCap;
    const bool won = FindFours(attacker, kMaxThreatMoves, first);
    vcfLimit = 0;
    return won;
}

// A win by fours and open threes for `attacker`, who is to move. After a three the defender
// may block at any cell that would make the attacker a four or five, or play a four of his
// own; the attack holds only if it wins against every such answer.
bool MasterSearch::FindThreats(int attacker, int movesLeft, CellIndex* first) {
    if (OutOfBudget()) {
        return false;
    }
    ++nodes;
    const int defender = 3 - attacker;
    CellIndex cell = -1;
    if (FiveCells(attacker, &cell) > 0) {
        *first = cell;
        return true;
    }
    std::vector<ScoredMove>& attacks = attackLists[static_cast<std::size_t>(movesLeft)];
    attacks.clear();
    if (const int defenderFives = FiveCells(defender, &cell); defenderFives > 0) {
        if (defenderFives > 1) {
            return false;
        }
        attacks.push_back({cell, 0}); // the block; the attack goes on if a threat still stands
    } else {
        if (board.Count(attacker, LinePattern::kOpenFour) > 0) {
            return true;
        }
        const ThreatBoard::Area area = board.StoneArea(2);
        for (std::int32_t line = area.firstLine; line <= area.lastLine; ++line) {
            for (std::int32_t column = area.firstColumn; column <= area.lastColumn; ++column) {
                const CellIndex here = board.IndexOf({line, column});
                if (!board.IsNearStone(here)) {
                    continue;
                }
                const int level = ThreatLevel(here, attacker);
                if (level == kLevelOpenFour) {
                    *first = here;
                    return true;
                }
                if (level >= kLevelThree) {
                    attacks.push_back({here, level});
                }
            }
        }
        std::stable_sort(
            attacks.begin(), attacks.end(),
            [](const ScoredMove& a, const ScoredMove& b) { return a.order > b.order; });
    }
    if (movesLeft <= 0 || attacks.empty()) {
        return false;
    }
    const std::uint64_t memoKey =
        board.Key() ^ (attacker == 1 ? 0x2545F4914F6CDD1DULL : 0x5851F42D4C957F2DULL);
    std::uint64_t& memo = failedFours[memoKey & (failedFours.size() - 1)];
    if (memo == memoKey) {
        return false;
    }
    for (const ScoredMove& attack : attacks) {
        board.Place(attack.cell, attacker);
        CellIndex reply = -1;
        const int fives = FiveCells(attacker, &reply);
        bool won = fives >= 2 || (fives == 1 && Forbidden(reply, defender));
        if (fives == 1 && !won) {
            board.Place(reply, defender);
            CellIndex next = -1;
            won = FindThreats(attacker, movesLeft - 1, &next);
            board.TakeBack();
        } else if (fives == 0 && board.Count(attacker, LinePattern::kOpenFour) > 0) {
            won = DefenderLoses(attacker, movesLeft - 1);
        }
        board.TakeBack();
        if (won) {
            *first = attack.cell;
            return true;
        }
        if (OutOfBudget()) {
            return false;
        }
    }
    memo = memoKey;
    return false;
}

// The defender to move against an open three: true when every block and every four of his
// leaves the attacker a win by fours and threes.
bool MasterSearch::DefenderLoses(int attacker, int movesLeft) {
    const int defender = 3 - attacker;
    if (board.Count(defender, LinePattern::kFive) > 0) {
        return false;
    }
    std::vector<CellIndex>& answers = answerLists[static_cast<std::size_t>(movesLeft)];
    answers.clear();
    const ThreatBoard::Area area = board.StoneArea(2);
    for (std::int32_t line = area.firstLine; line <= area.lastLine; ++line) {
        for (std::int32_t column = area.firstColumn; column <= area.lastColumn; ++column) {
            const CellIndex here = board.IndexOf({line, column});
            if (!board.IsNearStone(here) || Forbidden(here, defender)) {
                continue;
            }
            bool stops = ThreatLevel(here, defender) >= kLevelFour;
            for (int direction = 0; direction < 4 && !stops; ++direction) {
                stops = board.Pattern(here, direction, attacker) >= LinePattern::kBlockedFour;
            }
            if (stops) {
                answers.push_back(here);
            }
        }
    }
    for (const CellIndex answer : answers) {
        board.Place(answer, defender);
        CellIndex unused = -1;
        const bool won = FindThreats(attacker, movesLeft, &unused);
        board.TakeBack();
        if (!won || OutOfBudget()) {
            return false;
        }
    }
    return true;
}

bool MasterSearch::HasThreatWin(int attacker, std::uint64_t nodeCap, CellIndex* first) {
    vcfLimit = nodeLimit != 0 ? std::min(nodes + nodeCap, nodeLimit) : nodes + nodeCap;
    const bool won = FindThreats(attacker, 8, first);
    vcfLimit = 0;
    return won;
}

} // namespace master
