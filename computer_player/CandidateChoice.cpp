#include "computer_player/ComputerPlayer.h"
#include "game_table/GameTable.h"
#include "settings/Behaviour.h"

#include <algorithm>
#include <span>

namespace {

// A pattern rank: its number of stones and whether it is held or broken (closed 1).
struct Rank {
    std::int32_t stones;
    std::int32_t closed;
};

constexpr Rank kAnyRank[] = {{4, 0}, {4, 1}, {3, 0}, {3, 1}, {2, 0}, {2, 1}, {1, 0}, {1, 1}};
constexpr std::span<const Rank> kTwoOrMoreStones{kAnyRank, 6};
constexpr std::span<const Rank> kThreeOrMoreStones{kAnyRank, 4};
constexpr Rank kSinglesBeforeTwos[] = {{1, 0}, {1, 1}, {2, 0}, {2, 1}};

class CandidateList {
public:
    CandidateList(std::span<const MoveCandidate> entries, std::int32_t symbol1,
                  std::int32_t symbol2)
        : entries(entries), symbol1(symbol1), symbol2(symbol2) {}

    // The lowest-index entry of any of the ranks, or -1.
    int FirstOfAny(std::span<const Rank> ranks) const {
        for (std::size_t index = 0; index < entries.size(); ++index) {
            for (const Rank& rank : ranks) {
                if (Qualifies(entries[index], rank)) {
                    return static_cast<int>(index);
                }
            }
        }
        return -1;
    }

    // The ranks tried one after the other, each over the whole list; -1 when none is found.
    int FirstByRank(std::span<const Rank> ranks) const {
        for (const Rank& rank : ranks) {
            const Rank only[] = {rank};
            const int index = FirstOfAny(only);
            if (index != -1) {
                return index;
            }
        }
        return -1;
    }

private:
    bool Qualifies(const MoveCandidate& entry, const Rank& rank) const {
        return entry.stones == rank.stones && entry.closed == rank.closed &&
               (entry.symbol == symbol2 || entry.symbol == symbol1);
    }

    std::span<const MoveCandidate> entries;
    std::int32_t symbol1;
    std::int32_t symbol2;
};

} // namespace

void ComputerPlayer::ClearCandidates() {
    candidates.fill(MoveCandidate{});
    candidateCount = 0;
}

void ComputerPlayer::AddCandidate(std::int32_t symbol, std::int32_t column, std::int32_t line,
                                  std::int32_t stones, std::int32_t closed) {
    if (candidateCount < 0 || candidateCount >= kMaxCandidates) {
        return;
    }
    candidates[static_cast<std::size_t>(candidateCount)] = {symbol, column, line, stones, closed};
    ++candidateCount;
}

bool ComputerPlayer::ListFind(std::int32_t& flag, const MoveCandidate& find) {
    ProposeCell(flag, find.column, find.line);
    AddCandidate(find.symbol, find.column, find.line, find.stones, find.closed);
    if (listState == ListState::kFilling && candidateCount == kMaxCandidates) {
        listState = ChooseCandidate(sides) != -1 ? ListState::kChoiceMade : ListState::kNoChoice;
    }
    return listState != ListState::kChoiceMade;
}

int ComputerPlayer::ChooseCandidate(Sides choiceSides) const {
    const std::int32_t count = std::min(candidateCount, kMaxCandidates);
    if (count <= 0) {
        return -1;
    }
    const CandidateList list({candidates.data(), static_cast<std::size_t>(count)},
                             choiceSides.symbol1, choiceSides.symbol2);
    switch (BehaviourOf(behaviour)) {
    case Behaviour::Agressive:
    case Behaviour::Passive: // the same choice
        return list.FirstOfAny(kAnyRank);
    case Behaviour::Careless: // never a single stone
        return list.FirstOfAny(kTwoOrMoreStones);
    case Behaviour::Crazy: { // fours and threes in list order, then singles before twos
        const int index = list.FirstOfAny(kThreeOrMoreStones);
        return index != -1 ? index : list.FirstByRank(kSinglesBeforeTwos);
    }
    case Behaviour::Classic:
    case Behaviour::Master: // chooses by its own search; a list alone ranks as Classic does
        break;
    }
    return list.FirstByRank(kAnyRank);
}
