/*
 * Keeps a padded grid of cells and, for each empty cell and each side, the patterns the side would
 * have there in four directions, together with running counts of them. Load builds all of this
 * from a board; after that Place and TakeBack change only what one stone can affect, the cells up
 * to four steps away on its four lines. Place logs each old value it overwrites and TakeBack plays
 * the log backwards, so stones must come off in the reverse order of placing. The position key,
 * the box around the stones and the counts of nearby stones move in step with them.
 */
#include "master_player/ThreatBoard.h"

#include <algorithm>

namespace master {
namespace {

// Indexed by the numeric value of LinePattern, so the order here must follow the enum's.
constexpr std::array<std::int32_t, kLinePatternCount> kWorth = {0, 2, 6, 8, 28, 32, 150, 1000};

// A fixed generator, so that keys and therefore searches are the same on every run.
std::uint64_t SplitMix(std::uint64_t& state) {
    // The state moves on by a fixed odd step at each call, and the shifts and multiplications only
    // mix a copy of it. Unsigned overflow wraps, which the method relies on.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

std::int32_t WorthOf(LinePattern pattern) {
    return kWorth[static_cast<std::size_t>(pattern)];
}

void ThreatBoard::Load(const MasterBoard& board) {
    // Caro's five blocked at both ends is not told apart here: the search counts caro's fives
    // as exactly five, and the root's rule check (RuleForcedCell) keeps the blocked case.
    const Rule rule = board.rule.rule;
    // Under renju only the side that moves first is held to an exact five. With firstSymbol 1,
    // side 1 gets true and side 2 false, so the pattern table chosen below may differ between the
    // sides.
    const auto exactFive = [&](int side) {
        return rule == Rule::Standard || rule == Rule::Caro ||
               (rule == Rule::Renju && side == board.rule.firstSymbol);
    };
    bothPatterns = BothPatternsOf(exactFive(1), exactFive(2));
    restrictedSide =
        rule == Rule::Renju && (board.rule.firstSymbol == 1 || board.rule.firstSymbol == 2)
            ? board.rule.firstSymbol
            : 0;
    columns = std::max(board.columns, 0);
    lines = std::max(board.lines, 0);
    // The padding lets code step off the edge without a bounds check. Neighbours are read up to
    // four steps away, so kPad must be at least 4; with 4, a table of 15 columns has a stride of
    // 23.
    stride = columns + 2 * kPad;
    steps = {1, stride, stride + 1, stride - 1};
    const std::size_t size =
        static_cast<std::size_t>(stride) * static_cast<std::size_t>(lines + 2 * kPad);
    // Everything starts blocked and only cells of the table are overwritten below, so the padding
    // stays blocked.
    content.assign(size, kBlocked);
    keys.assign(size * 4, 0);
    patterns.assign(size * 2, 0);
    near.assign(size, 0);
    zobrist.resize(size * 2);
    // The same seed at each load gives a cell index the same two numbers, one per side, so equal
    // positions on tables of one size get equal keys.
    std::uint64_t seed = 0x51A7C0DEULL;
    for (std::uint64_t& z : zobrist) {
        z = SplitMix(seed);
    }
    counts = {};
    combinationCounts = {};
    for (std::vector<CellIndex>& cells : fiveCells) {
        cells.clear();
    }
    key = 0;
    emptyCells = 0;
    loadedStones = 0;
    // An inverted box stands for no stones: the first stone's min and max replace all four bounds.
    box = {lines, -1, columns, -1};
    // Loaded stones are not entered in the undo lists, so TakeBack can't remove them.
    placed.clear();
    boxes.clear();
    changes.clear();
    changeStarts.clear();

    for (std::int32_t line = 0; line < lines; ++line) {
        for (std::int32_t column = 0; column < columns; ++column) {
            const std::int8_t code =
                board.cells[static_cast<std::size_t>(line) * static_cast<std::size_t>(columns) +
                            static_cast<std::size_t>(column)];
            // Any code other than 0, 1 or 2 makes the cell blocked, as if it lay outside the
            // table.
            const CellIndex cell = IndexOf({line, column});
            content[static_cast<std::size_t>(cell)] =
                code == 0 ? kEmpty
                          : (code == 1 || code == 2 ? static_cast<std::uint8_t>(code) : kBlocked);
        }
    }
    // This needs a second pass, because a cell's line keys read neighbours on both sides and so
    // the whole content must be in place.
    for (std::size_t cell = 0; cell < size; ++cell) {
        if (content[cell] == kBlocked) {
            continue;
        }
        for (int direction = 0; direction < 4; ++direction) {
            LineKey lineKey = 0;
            for (int k = -4; k <= 4; ++k) {
                if (k != 0) {
                    const auto other = static_cast<std::size_t>(static_cast<CellIndex>(cell) +
                                                                k * Step(direction));
                    // Two bits for each of the eight neighbours. Stones get keys too, since later
                    // changes around them keep those keys current.
                    lineKey = static_cast<LineKey>(lineKey | (content[other] << LineKeyShift(k)));
                }
            }
            keys[cell * 4 + static_cast<std::size_t>(direction)] = lineKey;
            if (content[cell] == kEmpty) {
                RefreshPatterns(static_cast<CellIndex>(cell), direction);
            }
        }
        if (content[cell] == kEmpty) {
            ++emptyCells;
            // Counted only after all four directions are refreshed, as the counts are taken from
            // the finished pattern key.
            CountCell(static_cast<CellIndex>(cell), +1);
        } else {
            ++loadedStones;
            key ^= zobrist[cell * 2 + content[cell] - 1];
            Touch(static_cast<CellIndex>(cell), +1);
            const TableCell stone = CellOf(static_cast<CellIndex>(cell));
            box = {std::min(box.firstLine, stone.line), std::max(box.lastLine, stone.line),
                   std::min(box.firstColumn, stone.column), std::max(box.lastColumn, stone.column)};
        }
    }
}

// Each change to a combination count must pass through here, so that the list of five cells stays
// in step with the count of kFive.
inline void ThreatBoard::CountCombination(CellIndex cell, int side, Combination combination,
                                          int sign) {
    combinationCounts[static_cast<std::size_t>(side - 1)][static_cast<std::size_t>(combination)] +=
        sign;
    if (combination == Combination::kFive) [[unlikely]] {
        CountFiveCell(cell, side, sign);
    }
}

// The cell `cell` sees the changed cell `k` steps away along `direction`. A stone's patterns
// are not kept: it gets them back when it is taken back.
[[gnu::always_inline]] inline void ThreatBoard::SetNeighbour(CellIndex cell, int direction, int k,
                                                             std::uint8_t code) {
    const std::uint8_t here = At(cell);
    if (here == kBlocked) {
        return;
    }
    LineKey& lineKey =
        keys[static_cast<std::size_t>(cell) * 4 + static_cast<std::size_t>(direction)];
    const int shift = LineKeyShift(k);
    lineKey = static_cast<LineKey>((lineKey & ~(3 << shift)) | (code << shift));
    if (here != kEmpty) {
        return;
    }
    const int patternShift = 3 * direction;
    // One lookup answers for both sides: side 1's pattern is in bits 0 to 2 and side 2's in bits 3
    // to 5.
    const int both = bothPatterns[lineKey];
    for (int side = 1; side <= 2; ++side) {
        const auto s = static_cast<std::size_t>(side - 1);
        std::uint16_t& patternKey = patterns[static_cast<std::size_t>(cell) * 2 + s];
        const int was = patternKey;
        const int pattern = (both >> (3 * (side - 1))) & 7;
        // The pattern key holds three bits per direction, so direction 2 occupies bits 6 to 8 and
        // the other directions keep theirs.
        const int now = (was & ~(7 << patternShift)) | (pattern << patternShift);
        if (was == now) {
            continue;
        }
        // The whole old key is logged before it is overwritten. Unchanged keys were skipped above,
        // so one stone adds at most 2 + 32 * 2 = 66 entries.
        changes.push_back({cell, static_cast<std::uint16_t>(was), static_cast<std::uint8_t>(side)});
        patternKey = static_cast<std::uint16_t>(now);
        --counts[s][static_cast<std::size_t>((was >> patternShift) & 7)];
        ++counts[s][static_cast<std::size_t>(pattern)];
        const Combination before = CombinationOf(was);
        const Combination after = CombinationOf(now);
        if (before != after) {
            CountCombination(cell, side, before, -1);
            CountCombination(cell, side, after, +1);
        }
    }
}

void ThreatBoard::Place(CellIndex cell, int side) {
    // The cell must be empty. It leaves the counts first, while its patterns are still there to be
    // read; they are zeroed below.
    CountCell(cell, -1);
    // The stone's own patterns are logged first, then each neighbour's that changes.
    changeStarts.push_back(static_cast<std::uint32_t>(changes.size()));
    changes.push_back({cell, patterns[static_cast<std::size_t>(cell) * 2], 1});
    changes.push_back({cell, patterns[static_cast<std::size_t>(cell) * 2 + 1], 2});
    patterns[static_cast<std::size_t>(cell) * 2] = 0;
    patterns[static_cast<std::size_t>(cell) * 2 + 1] = 0;
    content[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(side);
    --emptyCells;
    key ^= zobrist[static_cast<std::size_t>(cell) * 2 + static_cast<std::size_t>(side - 1)];
    for (int direction = 0; direction < 4; ++direction) {
        for (int k = 1; k <= 4; ++k) {
            // The signs are opposite because the view is the neighbour's: a cell 3 steps ahead of
            // the stone sees it at -3.
            SetNeighbour(cell + k * Step(direction), direction, -k,
                         static_cast<std::uint8_t>(side));
            SetNeighbour(cell - k * Step(direction), direction, k, static_cast<std::uint8_t>(side));
        }
    }
    Touch(cell, +1);
    placed.push_back(cell);
    // The box is saved before it grows, since it can't be shrunk again from the stone alone.
    boxes.push_back(box);
    const TableCell stone = CellOf(cell);
    box = {std::min(box.firstLine, stone.line), std::max(box.lastLine, stone.line),
           std::min(box.firstColumn, stone.column), std::max(box.lastColumn, stone.column)};
}

// The cell `cell` sees the cell `k` steps away along `direction` emptied again.
[[gnu::always_inline]] inline void ThreatBoard::ClearNeighbour(CellIndex cell, int direction,
                                                               int k) {
    if (At(cell) != kBlocked) {
        LineKey& lineKey =
            keys[static_cast<std::size_t>(cell) * 4 + static_cast<std::size_t>(direction)];
        // Zero bits stand for an empty cell, so clearing is enough. No pattern is looked up here,
        // because TakeBack restores patterns from the log.
        lineKey = static_cast<LineKey>(lineKey & ~(3 << LineKeyShift(k)));
    }
}

void ThreatBoard::TakeBack() {
    // At least one placed stone must remain.
    const CellIndex cell = placed.back();
    placed.pop_back();
    box = boxes.back();
    boxes.pop_back();
    // The side is read from the cell before it is emptied; the key needs it, as a second XOR with
    // the same number cancels the first.
    const int side = At(cell);
    content[static_cast<std::size_t>(cell)] = kEmpty;
    ++emptyCells;
    key ^= zobrist[static_cast<std::size_t>(cell) * 2 + static_cast<std::size_t>(side - 1)];
    for (int direction = 0; direction < 4; ++direction) {
        for (int k = 1; k <= 4; ++k) {
            ClearNeighbour(cell + k * Step(direction), direction, -k);
            ClearNeighbour(cell - k * Step(direction), direction, k);
        }
    }
    // The lines are as before the stone, and so are the patterns the log holds: each goes
    // back, and its counts with it, the last change first.
    const std::size_t first = changeStarts.back();
    changeStarts.pop_back();
    // Stops short of the stone's own two entries, which are restored separately. With first = 10
    // and 15 entries, i takes 14, 13 and 12.
    for (std::size_t i = changes.size(); i-- > first + 2;) {
        const PatternChange& change = changes[i];
        const auto s = static_cast<std::size_t>(change.side - 1);
        std::uint16_t& patternKey = patterns[static_cast<std::size_t>(change.cell) * 2 + s];
        const int now = patternKey;
        const int was = change.was;
        // The log doesn't say which direction changed, so all four are compared and only those
        // that differ are recounted.
        for (int direction = 0; direction < 4; ++direction) {
            const int shift = 3 * direction;
            if (((now ^ was) >> shift & 7) != 0) {
                --counts[s][static_cast<std::size_t>((now >> shift) & 7)];
                ++counts[s][static_cast<std::size_t>((was >> shift) & 7)];
            }
        }
        const Combination before = CombinationOf(now);
        const Combination after = CombinationOf(was);
        if (before != after) {
            CountCombination(change.cell, change.side, before, -1);
            CountCombination(change.cell, change.side, after, +1);
        }
        patternKey = change.was;
    }
    // The stone's own patterns must be back before CountCell below reads them to count the cell in
    // again.
    patterns[static_cast<std::size_t>(cell) * 2] = changes[first].was;
    patterns[static_cast<std::size_t>(cell) * 2 + 1] = changes[first + 1].was;
    changes.resize(first);
    Touch(cell, -1);
    CountCell(cell, +1);
}

// Answers as if `side` had a stone on the cell, which counts as 1 itself. Three stones of the side
// next to it one way and two the other make 3 + 1 + 2 = 6, an overline.
bool ThreatBoard::MakesOverline(CellIndex cell, int side) const {
    for (int direction = 0; direction < 4; ++direction) {
        const LineKey lineKey = KeyOf(cell, direction);
        int run = 1;
        for (int k = -1; k >= -4 && ((lineKey >> LineKeyShift(k)) & 3) == side; --k) {
            ++run;
        }
        for (int k = 1; k <= 4 && ((lineKey >> LineKeyShift(k)) & 3) == side; ++k) {
            ++run;
        }
        if (run >= 6) {
            return true;
        }
    }
    return false;
}

ThreatBoard::Area ThreatBoard::StoneArea(std::int32_t margin) const {
    return {std::max(box.firstLine - margin, 0), std::min(box.lastLine + margin, lines - 1),
            std::max(box.firstColumn - margin, 0), std::min(box.lastColumn + margin, columns - 1)};
}

// Writes the patterns without touching the counts or the log, so it suits only a cell that is not
// counted yet, as in Load.
void ThreatBoard::RefreshPatterns(CellIndex cell, int direction) {
    const int both = bothPatterns[KeyOf(cell, direction)];
    const int shift = 3 * direction;
    for (int side = 1; side <= 2; ++side) {
        std::uint16_t& key =
            patterns[static_cast<std::size_t>(cell) * 2 + static_cast<std::size_t>(side - 1)];
        const int pattern = (both >> (3 * (side - 1))) & 7;
        key = static_cast<std::uint16_t>((key & ~(7 << shift)) | (pattern << shift));
    }
}

void ThreatBoard::CountFiveCell(CellIndex cell, int side, int sign) {
    std::vector<CellIndex>& cells = fiveCells[static_cast<std::size_t>(side - 1)];
    if (sign > 0) {
        cells.push_back(cell);
    } else {
        // The last entry fills the gap, which avoids shifting but loses the order. The cell must
        // be in the list, so each removal needs an earlier matching addition.
        const auto at = std::find(cells.begin(), cells.end(), cell);
        *at = cells.back();
        cells.pop_back();
    }
}

// Takes the smallest index rather than the front entry, because the list's order depends on
// earlier placing and taking back. The answer thus follows from the position alone; -1 means there
// is no such cell.
ThreatBoard::CellIndex ThreatBoard::FirstFiveCell(int side) const {
    const std::vector<CellIndex>& cells = fiveCells[static_cast<std::size_t>(side - 1)];
    return cells.empty() ? -1 : *std::min_element(cells.begin(), cells.end());
}

// Counts the patterns and the combination of an empty cell in (sign +1) or out (sign -1).
void ThreatBoard::CountCell(CellIndex cell, int sign) {
    for (int side = 1; side <= 2; ++side) {
        auto& sideCounts = counts[static_cast<std::size_t>(side - 1)];
        const int key = PatternKey(cell, side);
        for (int direction = 0; direction < 4; ++direction) {
            // Each empty cell adds four patterns per side, so a side's counts sum to four times
            // the number of empty cells.
            sideCounts[static_cast<std::size_t>((key >> (3 * direction)) & 7)] += sign;
        }
        CountCombination(cell, side, CombinationOf(key), sign);
    }
}

// The cells within two steps of a stone, in every direction.
void ThreatBoard::Touch(CellIndex cell, int change) {
    for (int dl = -2; dl <= 2; ++dl) {
        for (int dc = -2; dc <= 2; ++dc) {
            // Counts stones rather than setting a flag, so taking one back leaves the cells near
            // another still marked. The 5 by 5 square allows at most 25, and it may reach into the
            // padding.
            std::uint8_t& count = near[static_cast<std::size_t>(cell + dl * stride + dc)];
            count = static_cast<std::uint8_t>(count + change);
        }
    }
}

} // namespace master
