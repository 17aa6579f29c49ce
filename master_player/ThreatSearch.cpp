#include "master_player/MasterSearch.h"

// The main search's calls into the threat-space search, each with a share of the budget.

namespace master {

bool MasterSearch::ProveThreats(int attacker, ThreatSpaceSearch::Threats threats,
                                std::uint64_t nodeCap, CellIndex* first) {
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
