#include "computer_player/ScanWindow.h"
#include "game_table/GameTable.h"

namespace {

// How one analysis of runs differs from the others.
struct RunRules {
    std::int32_t stones;
    // The four analysis ends its call at the first rising-diagonal run held by the other side
    // at its upper-right end, and calls the broken four X X - X X open on that diagonal.
    bool risingStopsAtHeldRun;
    std::int32_t risingOpenGap; // gap cell reported as open on the rising diagonal, 0 for none
};

constexpr RunRules kFours{4, true, 3};
constexpr RunRules kThrees{3, false, 0};
constexpr RunRules kTwos{2, false, 0};

// Unbroken runs: the stones in cells 1..n and an end cell on each side. An open run proposes
// its start-side end, a run held at one end proposes its free end. Returns false when
// `stopAtFarEndHeld` and a run held at its far end was proposed.
template <ScanDirection D, class Propose>
bool ScanRuns(const CellGrid& grid, std::int32_t lines, std::int32_t columns, std::int32_t symbol,
              std::int32_t stones, bool stopAtFarEndHeld, Propose& propose) {
    return ScanWindows<D>(grid, lines, columns, stones + 2, [&](const ScanWindow<D>& window) {
        for (std::int32_t k = 1; k <= stones; ++k) {
            if (window[k] != symbol) {
                return true;
            }
        }
        const std::int32_t nearEnd = window[0];
        const std::int32_t farEnd = window[stones + 1];
        if (nearEnd == 0 && farEnd == 0) {
            propose(window, 0, 0);
        } else if (HeldByOther(nearEnd, symbol) && farEnd == 0) {
            propose(window, stones + 1, 1);
        } else if (nearEnd == 0 && HeldByOther(farEnd, symbol)) {
            propose(window, 0, 1);
            return !stopAtFarEndHeld;
        }
        return true;
    });
}

// Runs of three or four with one empty gap inside (never next to an end cell), reported only
// when exactly one end cell is held by the other side and the other end cell is empty.
template <ScanDirection D, class Propose>
void ScanBrokenRuns(const CellGrid& grid, std::int32_t lines, std::int32_t columns,
                    std::int32_t symbol, std::int32_t stones, std::int32_t openGap,
                    Propose& propose) {
    const std::int32_t lastStone = stones + 1;
    ScanWindows<D>(grid, lines, columns, stones + 3, [&](const ScanWindow<D>& window) {
        if (window[1] != symbol || window[lastStone] != symbol) {
            return true;
        }
        std::int32_t gap = 0;
        for (std::int32_t k = 2; k < lastStone; ++k) {
            const std::int32_t code = window[k];
            if (code == symbol) {
                continue;
            }
            if (code != 0 || gap != 0) {
                return true;
            }
            gap = k;
        }
        if (gap == 0) {
            return true;
        }
        const std::int32_t nearEnd = window[0];
        const std::int32_t farEnd = window[stones + 2];
        const bool oneEndHeld = (nearEnd == 0 && HeldByOther(farEnd, symbol)) ||
                                (HeldByOther(nearEnd, symbol) && farEnd == 0);
        if (oneEndHeld) {
            propose(window, gap, gap == openGap ? 0 : 1);
        }
        return true;
    });
}

// Two stones with an empty cell between them; nothing around them is looked at.
template <ScanDirection D, class Propose>
void ScanBrokenTwos(const CellGrid& grid, std::int32_t lines, std::int32_t columns,
                    std::int32_t symbol, Propose& propose) {
    ScanWindows<D>(grid, lines, columns, 3, [&](const ScanWindow<D>& window) {
        if (window[0] == symbol && window[1] == 0 && window[2] == symbol) {
            propose(window, 1, 1);
        }
        return true;
    });
}

// The run scan and then the broken-run scan of one direction. Returns false when the call
// of the analysis ends here.
template <ScanDirection D, class Propose>
bool ScanDirectionRuns(const CellGrid& grid, std::int32_t lines, std::int32_t columns,
                       std::int32_t symbol, const RunRules& rules, Propose& propose) {
    constexpr bool rising = D.lineStep < 0;
    if (!ScanRuns<D>(grid, lines, columns, symbol, rules.stones,
                     rising && rules.risingStopsAtHeldRun, propose)) {
        return false;
    }
    if (rules.stones == 2) {
        ScanBrokenTwos<D>(grid, lines, columns, symbol, propose);
    } else {
        ScanBrokenRuns<D>(grid, lines, columns, symbol, rules.stones,
                          rising ? rules.risingOpenGap : 0, propose);
    }
    return true;
}

template <class Propose>
void AnalyseRuns(const CellGrid& grid, std::int32_t lines, std::int32_t columns,
                 std::int32_t symbol, const RunRules& rules, Propose&& propose) {
    ScanDirectionRuns<kHorizontal>(grid, lines, columns, symbol, rules, propose);
    ScanDirectionRuns<kVertical>(grid, lines, columns, symbol, rules, propose);
    ScanDirectionRuns<kFalling>(grid, lines, columns, symbol, rules, propose);
    ScanDirectionRuns<kRising>(grid, lines, columns, symbol, rules, propose);
}

} // namespace

void GameTable::FindFours(std::int32_t symbol) {
    AnalyseRuns(cells, lines, columns, symbol, kFours,
                [this, symbol](const auto& window, std::int32_t k, std::int32_t closed) {
                    ProposeCell(fourFound, window.Column(k), window.Line(k));
                    AddCandidate(symbol, window.Column(k), window.Line(k), 4, closed);
                });
}

void GameTable::FindThrees(std::int32_t symbol) {
    AnalyseRuns(cells, lines, columns, symbol, kThrees,
                [this, symbol](const auto& window, std::int32_t k, std::int32_t closed) {
                    ProposeCell(threeFound, window.Column(k), window.Line(k));
                    AddCandidate(symbol, window.Column(k), window.Line(k), 3, closed);
                });
}

void GameTable::FindTwos(std::int32_t symbol) {
    AnalyseRuns(cells, lines, columns, symbol, kTwos,
                [this, symbol](const auto& window, std::int32_t k, std::int32_t closed) {
                    ProposeCell(twoFound, window.Column(k), window.Line(k));
                    AddCandidate(symbol, window.Column(k), window.Line(k), 2, closed);
                });
}
