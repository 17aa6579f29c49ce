/*
 * Works out once, for every 16-bit line key, the pattern a stone at the centre makes, so that
 * later lookups are plain array reads. BuildTable decodes each key into a window as each side sees
 * it, and PatternSolver ranks that window by trying further stones. PatternsOf holds the finished
 * tables, and BothPatternsOf packs pairs of them into bytes. The first call to either does the
 * building.
 */
#include "master_player/LinePatterns.h"

#include <array>
#include <memory>
#include <vector>

namespace master {
namespace {

// A line of nine cells seen from one side: 0 empty, 1 its stone, 2 blocked (the other
// side's stone or the table's edge). The centre, cell 4, always holds the side's stone.
using Window = std::array<std::uint8_t, 9>;

constexpr int kCentre = 4;

// Reads the cells as base-three digits, cell 0 the highest, so each window gets its own index from
// 0 to 19682.
int WindowIndex(const Window& window) {
    int index = 0;
    for (const std::uint8_t cell : window) {
        index = index * 3 + cell;
    }
    return index;
}

// Only the run through the centre counts; five stones elsewhere in the window do not.
bool MakesFive(const Window& window, bool exactFive) {
    int run = 1;
    for (int i = kCentre - 1; i >= 0 && window[static_cast<std::size_t>(i)] == 1; --i) {
        ++run;
    }
    for (int i = kCentre + 1; i < 9 && window[static_cast<std::size_t>(i)] == 1; ++i) {
        ++run;
    }
    return exactFive ? run == 5 : run >= 5;
}

// The rank of a window, from the ranks one stone further on: memoised over the 3^9 windows.
class PatternSolver {
public:
    explicit PatternSolver(bool exactFive) : exactFive(exactFive), memo(19683, kUnknown) {}

    // The window is changed while its successors are tried but is restored on return. Recursion
    // ends because each level fills one more empty cell.
    LinePattern Solve(Window& window) {
        const int index = WindowIndex(window);
        if (memo[static_cast<std::size_t>(index)] != kUnknown) {
            return static_cast<LinePattern>(memo[static_cast<std::size_t>(index)]);
        }
        const LinePattern pattern = Compute(window);
        memo[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(pattern);
        return pattern;
    }

private:
    // Lies above every LinePattern value, so it cannot be mistaken for a stored rank.
    static constexpr std::uint8_t kUnknown = 255;

    LinePattern Compute(Window& window) {
        if (MakesFive(window, exactFive)) {
            return LinePattern::kFive;
        }
        int fives = 0;
        LinePattern best = LinePattern::kNone;
        for (std::size_t i = 0; i < window.size(); ++i) {
            if (window[i] != 0) {
                continue;
            }
            window[i] = 1;
            // Once one cell makes five, the result is a four whatever the other cells give, so
            // from then on only fives are counted.
            if (MakesFive(window, exactFive)) {
                ++fives;
            } else if (fives == 0) {
                const LinePattern next = Solve(window);
                if (next > best) {
                    best = next;
                }
            }
            window[i] = 0;
        }
        // With stones on cells 1 to 4 and the rest empty, cells 0 and 5 each make five: an open
        // four. With cell 0 blocked only cell 5 does: a blocked four.
        if (fives >= 2) {
            return LinePattern::kOpenFour;
        }
        if (fives == 1) {
            return LinePattern::kBlockedFour;
        }
        // The window ranks one stone below its best successor. A successor that is only a two, or
        // nothing, leaves it at kNone.
        switch (best) {
        case LinePattern::kOpenFour:
            return LinePattern::kOpenThree;
        case LinePattern::kBlockedFour:
            return LinePattern::kBlockedThree;
        case LinePattern::kOpenThree:
            return LinePattern::kOpenTwo;
        case LinePattern::kBlockedThree:
            return LinePattern::kBlockedTwo;
        default:
            return LinePattern::kNone;
        }
    }

    bool exactFive;
    std::vector<std::uint8_t> memo;
};

using PatternTable = std::array<std::array<LinePattern, 65536>, 2>;

std::unique_ptr<PatternTable> BuildTable(bool exactFive) {
    auto table = std::make_unique<PatternTable>();
    // Windows are relative to the side viewing them, so both sides share one solver and its memo.
    PatternSolver solver(exactFive);
    for (int side = 1; side <= 2; ++side) {
        for (int key = 0; key < 65536; ++key) {
            Window window{};
            window[kCentre] = 1;
            for (int k = -4; k <= 4; ++k) {
                if (k == 0) {
                    continue;
                }
                // Code 3 reads as blocked for both sides. Key 1 sets only the cell four before the
                // centre: side 1 sees its own stone there, side 2 a blocked cell.
                const int code = (key >> LineKeyShift(k)) & 3;
                window[static_cast<std::size_t>(kCentre + k)] =
                    code == 0 ? 0 : (code == side ? 1 : 2);
            }
            (*table)[static_cast<std::size_t>(side - 1)][static_cast<std::size_t>(key)] =
                solver.Solve(window);
        }
    }
    return table;
}

} // namespace

const LinePattern* PatternsOf(int side, bool exactFive) {
    // Built once, even with several threads calling, and kept until the program ends, so the
    // returned pointers stay valid.
    static const std::array<std::unique_ptr<PatternTable>, 2> tables = {BuildTable(false),
                                                                        BuildTable(true)};
    return (*tables[exactFive ? 1 : 0])[static_cast<std::size_t>(side - 1)].data();
}

const std::uint8_t* BothPatternsOf(bool exactFiveFirst, bool exactFiveSecond) {
    using BothTable = std::array<std::uint8_t, 65536>;
    static const std::array<std::unique_ptr<BothTable>, 4> tables = [] {
        std::array<std::unique_ptr<BothTable>, 4> built;
        for (std::size_t choice = 0; choice < built.size(); ++choice) {
            const LinePattern* first = PatternsOf(1, (choice & 1) != 0);
            const LinePattern* second = PatternsOf(2, (choice & 2) != 0);
            built[choice] = std::make_unique<BothTable>();
            // Ranks go up to 7 and so fit three bits: side 1's open three (4) with side 2's
            // blocked four (5) gives 4 + 40 = 44.
            for (std::size_t key = 0; key < 65536; ++key) {
                (*built[choice])[key] = static_cast<std::uint8_t>(
                    static_cast<int>(first[key]) | static_cast<int>(second[key]) << 3);
            }
        }
        return built;
    }();
    return tables[(exactFiveFirst ? 1 : 0) + (exactFiveSecond ? 2 : 0)]->data();
}

// The side is not checked: anything but 1 or 2 would index outside the tables.
LinePattern PatternOf(int side, LineKey key, bool exactFive) {
    return PatternsOf(side, exactFive)[key];
}

} // namespace master
