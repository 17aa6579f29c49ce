#include "computer_player/ComputerPlayer.h"
#include "computer_player/RowMasks.h"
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
// its start-side end, a run held at one end proposes its free end. Every scan calls
// propose(windows, startColumn, k, closed) for each find and ends when it answers false; the
// result is false when the scan was ended, here also when `stopAtFarEndHeld` and a run held
// at its far end was proposed.
template <ScanDirection D, class Bits, std::int32_t stones, bool stopAtFarEndHeld, class Propose>
bool ScanRuns(const SymbolRows& rows, std::int32_t lines, std::int32_t columns, Propose& propose) {
    constexpr std::int32_t farEnd = stones + 1;
    RowBits wanted = ~RowBits{0}; // a pair on cells k and k + 1 for every k from 1 to n - 1
    for (std::int32_t k = 1; k < stones; ++k) {
        wanted &= StartLinesWithCell(rows.PairLines<D>(), D, k);
    }
    return ForEachStartLine<D, Bits>(
        rows, lines, columns, stones + 2, wanted,
        [&](const WindowRows<D, Bits>& windows, Bits startColumns) {
            Bits run = startColumns;
            for (std::int32_t k = 1; k <= stones && run != 0; ++k) {
                run &= windows.Stones(k);
            }
            if (run == 0) {
                return true;
            }
            const Bits open = run & windows.Empty(0) & windows.Empty(farEnd);
            const Bits heldNear = run & windows.Other(0) & windows.Empty(farEnd);
            const Bits heldFar = run & windows.Empty(0) & windows.Other(farEnd);
            return ForEachColumn(open | heldNear | heldFar, [&](std::int32_t column) {
                if (HasColumn(open, column)) {
                    return propose(windows, column, 0, 0);
                }
                if (HasColumn(heldNear, column)) {
                    return propose(windows, column, farEnd, 1);
                }
                return propose(windows, column, 0, 1) && !stopAtFarEndHeld;
            });
        });
}

// Runs of three or four with one empty gap inside (never next to an end cell), reported only
// when exactly one end cell is held by the other side and the other end cell is empty.
template <ScanDirection D, class Bits, std::int32_t stones, std::int32_t openGap, class Propose>
bool ScanBrokenRuns(const SymbolRows& rows, std::int32_t lines, std::int32_t columns,
                    Propose& propose) {
    constexpr std::int32_t lastStone = stones + 1;
    constexpr std::int32_t farEnd = stones + 2;
    // With the gap at cell g, each stone cell from 1 to n but g has the next stone cell one
    // step further or, just before the gap, two.
    RowBits wanted = 0;
    for (std::int32_t gap = 2; gap < lastStone; ++gap) {
        RowBits withGap = ~RowBits{0};
        for (std::int32_t cell = 1; cell < lastStone; ++cell) {
            if (cell != gap) {
                const RowBits pairs =
                    cell + 1 == gap ? rows.GapPairLines<D>() : rows.PairLines<D>();
                withGap &= StartLinesWithCell(pairs, D, cell);
            }
        }
        wanted |= withGap;
    }
    return ForEachStartLine<D, Bits>(
        rows, lines, columns, stones + 3, wanted,
        [&](const WindowRows<D, Bits>& windows, Bits startColumns) {
            Bits frame = startColumns & windows.Stones(1) & windows.Stones(lastStone);
            if (frame == 0) {
                return true;
            }
            frame &= (windows.Empty(0) & windows.Other(farEnd)) |
                     (windows.Other(0) & windows.Empty(farEnd));
            if (frame == 0) {
                return true;
            }
            // gaps[g]: the windows whose only empty cell among 2..n is cell
            // g.
            Bits gaps[5] = {};
            Bits any = 0;
            for (std::int32_t gap = 2; gap < lastStone; ++gap) {
                Bits match = frame & windows.Empty(gap);
                for (std::int32_t k = 2; k < lastStone; ++k) {
                    if (k != gap) {
                        match &= windows.Stones(k);
                    }
                }
                gaps[gap] = match;
                any |= match;
            }
            return ForEachColumn(any, [&](std::int32_t column) {
                std::int32_t gap = 2;
                while (!HasColumn(gaps[gap], column)) {
                    ++gap;
                }
                return propose(windows, column, gap, gap == openGap ? 0 : 1);
            });
        });
}

// Two stones with an empty cell between them; nothing around them is looked at.
template <ScanDirection D, class Bits, class Propose>
bool ScanBrokenTwos(const SymbolRows& rows, std::int32_t lines, std::int32_t columns,
                    Propose& propose) {
    return ForEachStartLine<D, Bits>(rows, lines, columns, 3, rows.GapPairLines<D>(),
                                     [&](const WindowRows<D, Bits>& windows, Bits startColumns) {
                                         const Bits found = startColumns & windows.Stones(0) &
                                                            windows.Empty(1) & windows.Stones(2);
                                         return ForEachColumn(found, [&](std::int32_t column) {
                                             return propose(windows, column, 1, 1);
                                         });
                                     });
}

// The run scan and then the broken-run scan of one direction. Returns false when the call
// of the analysis ends here.
template <ScanDirection D, class Bits, RunRules rules, class Propose>
bool ScanDirectionRuns(const SymbolRows& rows, std::int32_t lines, std::int32_t columns,
                       Propose& propose) {
    constexpr bool rising = D.lineStep < 0;
    constexpr bool stopAtHeldRun = rising && rules.risingStopsAtHeldRun;
    constexpr std::int32_t openGap = rising ? rules.risingOpenGap : 0;
    if (!ScanRuns<D, Bits, rules.stones, stopAtHeldRun>(rows, lines, columns, propose)) {
        return false;
    }
    if constexpr (rules.stones == 2) {
        return ScanBrokenTwos<D, Bits>(rows, lines, columns, propose);
    } else {
        return ScanBrokenRuns<D, Bits, rules.stones, openGap>(rows, lines, columns, propose);
    }
}

// Hands every find to `list` as a candidate of the analysed symbol, until it answers false.
// The rules are template arguments so that every window's cells are fixed at compile time.
template <class Bits, RunRules rules, class List>
bool AnalyseRunsWith(const SymbolRows& rows, std::int32_t lines, std::int32_t columns, List& list) {
    const auto propose = [&rows, &list](const auto& windows, std::int32_t startColumn,
                                        std::int32_t k, std::int32_t closed) {
        return list(MoveCandidate{rows.Symbol(), windows.Column(startColumn, k), windows.Line(k),
                                  rules.stones, closed});
    };
    return ScanDirectionRuns<kHorizontal, Bits, rules>(rows, lines, columns, propose) &&
           ScanDirectionRuns<kVertical, Bits, rules>(rows, lines, columns, propose) &&
           ScanDirectionRuns<kFalling, Bits, rules>(rows, lines, columns, propose) &&
           ScanDirectionRuns<kRising, Bits, rules>(rows, lines, columns, propose);
}

template <RunRules rules, class List>
bool AnalyseRuns(const SymbolRows& rows, std::int32_t lines, std::int32_t columns, List&& list) {
    return columns <= kNarrowColumns
               ? AnalyseRunsWith<NarrowBits, rules>(rows, lines, columns, list)
               : AnalyseRunsWith<RowBits, rules>(rows, lines, columns, list);
}

} // namespace

void ComputerPlayer::FindFours(const GameTable& board, std::int32_t symbol) {
    FindFoursIn(SymbolRows(board, symbol));
}

void ComputerPlayer::FindThrees(const GameTable& board, std::int32_t symbol) {
    FindThreesIn(SymbolRows(board, symbol));
}

void ComputerPlayer::FindTwos(const GameTable& board, std::int32_t symbol) {
    FindTwosIn(SymbolRows(board, symbol));
}

void ComputerPlayer::FindFoursIn(const SymbolRows& rows) {
    AnalyseRuns<kFours>(rows, rows.Lines(), rows.Columns(),
                        [this](const MoveCandidate& find) { return ListFind(fourFound, find); });
}

void ComputerPlayer::FindThreesIn(const SymbolRows& rows) {
    AnalyseRuns<kThrees>(rows, rows.Lines(), rows.Columns(),
                         [this](const MoveCandidate& find) { return ListFind(threeFound, find); });
}

void ComputerPlayer::FindTwosIn(const SymbolRows& rows) {
    AnalyseRuns<kTwos>(rows, rows.Lines(), rows.Columns(),
                       [this](const MoveCandidate& find) { return ListFind(twoFound, find); });
}
