#include "master_player/MasterSearch.h"

#include <algorithm>

// The main search's calls into the threat-space search, each with a share of the budget.

namespace master {

bool MasterSearch::ProveThreats(int attacker, ThreatSpaceSearch::Threats threats,
                                std::uint64_t nodeCap, CellIndex* first) {
    // A side with more fours and threes to play has a larger tree and likelier a win: from
    // half the share with few up to twice it with many.
    const int played = board.Count(attacker, LinePattern::kBlockedFour) +
                       board.Count(attacker, LinePattern::kOpenFour) +
                       (threats == ThreatSpaceSearch::Threats::kFours
                            ? 0
                            : board.Count(attacker, LinePattern::kOpenThree));
    nodeCap = nodeCap * static_cast<std::uint64_t>(1 + std::min(played / 3, 3)) / 2;
    vcfLimit = nodeLimit != 0 ? std::min(nodes + nodeCap, nodeLimit) : nodes + nodeCap;
    const bool won = threatSpace.Prove(attacker, threats, first);
    vcfLimit = 0;
    return won;
}

bool MasterSearch::HasFourWin(int attacker, std::uint64_t nodeCap, CellIndex* first) {
    return ProveThreats(attacker, ThreatSpaceSearch::Threats::kFours, nodeCap, first);
}

bool MasterSearch::HasThreatWin(int attacker, std::uint64_t nodeCap, CellIndex* first) {
    return ProveThreats(attacker, ThreatSpaceSearch::Threats::kFoursAndThrees, nodeCap, first);
}

} // namespace master
