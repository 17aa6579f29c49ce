/*
 * Works out the computer's move by the plainest means: each stretch of cells is written as a short
 * string and compared with patterns. ReferenceComputerMove builds a Model for one position and
 * calls Run, which first looks for a standing five and otherwise lets Fours, Threes, Twos and
 * Singles report to Find. They share one result, `move`, which gathers the finds in order, the
 * flags and the cell proposed last. The list, cut to 100 entries, goes to ReferenceChoice, and its
 * index or -1 decides the outcome. Nothing resets `move`, so a Model serves for a single Run.
 */
#include "ReferenceComputerPlayer.h"

#include <string>

namespace {

struct Step {
    std::int32_t line;
    std::int32_t column;
};

constexpr Step kRight{0, 1};
constexpr Step kDown{1, 0};
constexpr Step kDownRight{1, 1};
// Lines count downwards, so this direction climbs: cell 0 of its windows is the lower left end.
constexpr Step kUpRight{-1, 1};

class Model {
public:
    explicit Model(const ReferencePosition& p) : p(p) {}

    ReferenceMove Run() {
        // The kept cell stands in as the proposal until a find replaces it.
        move.proposedColumn = p.keptColumn;
        move.proposedLine = p.keptLine;
        // A five of either symbol ends the run before any scan, with `analysed` not set and the
        // kept cell as the answer.
        if (FiveOf(p.symbol2) || FiveOf(p.symbol1)) {
            move.outcome = ReferenceOutcome::kFiveStands;
            move.column = p.keptColumn;
            move.line = p.keptLine;
            return move;
        }
        move.analysed = true;
        // For each number of stones the computer's finds come before the human's, and both before
        // any find with fewer stones. This order counts twice: ReferenceChoice takes the first
        // match, and the cut to 100 drops the end of the list.
        for (const std::int32_t s : {p.symbol2, p.symbol1}) {
            Fours(s);
        }
        for (const std::int32_t s : {p.symbol2, p.symbol1}) {
            Threes(s);
        }
        for (const std::int32_t s : {p.symbol2, p.symbol1}) {
            Twos(s);
        }
        for (const std::int32_t s : {p.symbol2, p.symbol1}) {
            Singles(s);
        }
        // Only the copy is cut; `move.finds` stays complete for the caller.
        std::vector<MoveCandidate> listed = move.finds;
        if (listed.size() > 100) {
            listed.resize(100);
        }
        move.choice = ReferenceChoice(listed, p.behaviour, p.symbol1, p.symbol2);
        if (move.choice != -1) {
            move.outcome = ReferenceOutcome::kCandidate;
            move.column = listed[static_cast<std::size_t>(move.choice)].column;
            move.line = listed[static_cast<std::size_t>(move.choice)].line;
        } else if (move.oneFound == 1) {
            move.outcome = ReferenceOutcome::kLastProposal;
            move.column = move.proposedColumn;
            move.line = move.proposedLine;
        } else if (HasEmpty()) {
            // Column and line are not filled in: the draw depends on the clock, which the model
            // does not know.
            move.outcome = ReferenceOutcome::kRandom;
        } else {
            // Every find needs an empty cell, so on a full table there was none and the proposal
            // is still the kept cell.
            move.outcome = ReferenceOutcome::kNoEmptyCell;
            move.column = move.proposedColumn;
            move.line = move.proposedLine;
        }
        return move;
    }

private:
    bool Inside(std::int32_t line, std::int32_t column) const {
        return line >= 0 && line < p.lines && column >= 0 && column < p.columns;
    }

    bool HasEmpty() const {
        for (const std::int32_t code : p.cells) {
            if (code == 0) {
                return true;
            }
        }
        return false;
    }

    bool FiveOf(std::int32_t s) const {
        for (const Step step : {kRight, kDown, kDownRight, kUpRight}) {
            for (std::int32_t line = 0; line < p.lines; ++line) {
                for (std::int32_t column = 0; column < p.columns; ++column) {
                    int count = 0;
                    // Inside has to come before At, which would otherwise be asked for cells off
                    // the table. Counting stops at 5, so longer runs count as a five too.
                    while (count < 5 &&
                           Inside(line + count * step.line, column + count * step.column) &&
                           p.At(line + count * step.line, column + count * step.column) == s) {
                        ++count;
                    }
                    if (count == 5) {
                        return true;
                    }
                }
            }
        }
        return false;
    }

    // The window of `width` cells from (line, column) along `step`, or "" when it leaves the
    // table.
    std::string Window(std::int32_t s, std::int32_t line, std::int32_t column, Step step,
                       int width) const {
        std::string text;
        for (int k = 0; k < width; ++k) {
            const std::int32_t l = line + k * step.line;
            const std::int32_t c = column + k * step.column;
            // The edge is not turned into a '#'. A run that touches it has no window with a cell
            // at both ends and is not found: "XXXX...." gives no four.
            if (!Inside(l, c)) {
                return "";
            }
            const std::int32_t code = p.At(l, c);
            // The other player's stones and foreign codes look the same here: both block.
            text += code == s ? 'S' : (code == 0 ? '-' : '#');
        }
        return text;
    }

    void Find(std::int32_t& flag, std::int32_t s, std::int32_t line, std::int32_t column, Step step,
              int k, std::int32_t stones, std::int32_t closed, bool listed = true) {
        flag = 1;
        const std::int32_t l = line + k * step.line;
        const std::int32_t c = column + k * step.column;
        move.proposedColumn = c;
        move.proposedLine = l;
        if (listed) {
            move.finds.push_back({s, c, l, stones, closed});
        }
    }

    // Calls look(line, column, window) over every start cell of the table in reading order
    // whose window fits; look returns false to stop.
    template <class Look>
    bool EveryWindow(std::int32_t s, Step step, int width, Look look) const {
        // Reading order fixes the order of the finds within one scan, and with it which find is
        // the last proposal. False means that `look` stopped the scan, not that nothing matched.
        for (std::int32_t line = 0; line < p.lines; ++line) {
            for (std::int32_t column = 0; column < p.columns; ++column) {
                const std::string w = Window(s, line, column, step, width);
                if (!w.empty() && !look(line, column, w)) {
                    return false;
                }
            }
        }
        return true;
    }

    // Run scan of n stones: "-S..S-" proposes cell 0 open, "#S..S-" cell n+1 closed, "-S..S#"
    // cell 0 closed. Returns false if stopHeldFarEnd and the last pattern was met.
    bool Runs(std::int32_t& flag, std::int32_t s, Step step, int n, bool stopHeldFarEnd) {
        const std::string stones(static_cast<std::size_t>(n), 'S');
        return EveryWindow(s, step, n + 2,
                           [&](std::int32_t line, std::int32_t column, const std::string& w) {
                               if (w == "-" + stones + "-") {
                                   Find(flag, s, line, column, step, 0, n, 0);
                               } else if (w == "#" + stones + "-") {
                                   Find(flag, s, line, column, step, n + 1, n, 1);
                               } else if (w == "-" + stones + "#") {
                                   Find(flag, s, line, column, step, 0, n, 1);
                                   // The find is already recorded at this point; only the windows
                                   // after it are given up.
                                   return !stopHeldFarEnd;
                               }
                               return true;
                           });
    }

    // `gap` counts from the start of the whole window, whose end cell is 0, and so is one more
    // than the position of '-' in `inner`: "S-SS" has its gap at 1 but is given as 2.
    struct Gapped {
        const char* inner;
        int gap;
    };

    void Broken(std::int32_t& flag, std::int32_t s, Step step, int n,
                const std::vector<Gapped>& patterns, bool middleGapOpen) {
        EveryWindow(s, step, n + 3,
                    [&](std::int32_t line, std::int32_t column, const std::string& w) {
                        const std::string ends{w.front(), w.back()};
                        // Exactly one end must be free and the other blocked. "-S-SS-" with two
                        // free ends is no find here, nor is one with both ends blocked.
                        if (ends != "-#" && ends != "#-") {
                            return true;
                        }
                        const std::string inner = w.substr(1, static_cast<std::size_t>(n + 1));
                        for (const Gapped& g : patterns) {
                            if (inner == g.inner) {
                                // The gap to be filled is the proposed cell, and the find counts
                                // as closed except for the middle gap of "SS-SS" when the caller
                                // asks for it.
                                const std::int32_t closed = (middleGapOpen && g.gap == 3) ? 0 : 1;
                                Find(flag, s, line, column, step, g.gap, n, closed);
                                break;
                            }
                        }
                        return true;
                    });
    }

    void Fours(std::int32_t s) {
        const std::vector<Gapped> gaps{{"S-SSS", 2}, {"SS-SS", 3}, {"SSS-S", 4}};
        for (const Step step : {kRight, kDown, kDownRight}) {
            Runs(move.fourFound, s, step, 4, false);
            Broken(move.fourFound, s, step, 4, gaps, false);
        }
        // On the rising diagonal a run with a free near end and a blocked far end stops the scan
        // and also skips the broken fours of this symbol. Those that are reached rate "SS-SS" as
        // open, unlike in the other three directions. The list would differ from the table's if
        // this direction were moved into the loop.
        if (!Runs(move.fourFound, s, kUpRight, 4, true)) {
            return;
        }
        Broken(move.fourFound, s, kUpRight, 4, gaps, true);
    }

    void Threes(std::int32_t s) {
        const std::vector<Gapped> gaps{{"S-SS", 2}, {"SS-S", 3}};
        for (const Step step : {kRight, kDown, kDownRight, kUpRight}) {
            Runs(move.threeFound, s, step, 3, false);
            Broken(move.threeFound, s, step, 3, gaps, false);
        }
    }

    void Twos(std::int32_t s) {
        for (const Step step : {kRight, kDown, kDownRight, kUpRight}) {
            Runs(move.twoFound, s, step, 2, false);
            // The ends do not matter, so this also matches at the edge or next to other stones.
            // "S-S-S" gives two finds, at offsets 1 and 3.
            EveryWindow(s, step, 3,
                        [&](std::int32_t line, std::int32_t column, const std::string& w) {
                            if (w == "S-S") {
                                Find(move.twoFound, s, line, column, step, 1, 2, 1);
                            }
                            return true;
                        });
        }
    }

    void Singles(std::int32_t s) {
        // Only horizontal singles are listed, each proposing the cell left of the stone.
        EveryWindow(s, kRight, 3,
                    [&](std::int32_t line, std::int32_t column, const std::string& w) {
                        if (w == "-S-") {
                            Find(move.oneFound, s, line, column, kRight, 0, 1, 0);
                        }
                        return true;
                    });
        // Here the first match raises the flag and moves the proposal, then ends the whole search
        // for this symbol: after a vertical single the falling diagonal is not looked at. The
        // rising diagonal is not searched for singles at all.
        for (const Step step : {kDown, kDownRight}) {
            const bool finished = EveryWindow(
                s, step, 3, [&](std::int32_t line, std::int32_t column, const std::string& w) {
                    if (w != "-S-") {
                        return true;
                    }
                    Find(move.oneFound, s, line, column, step, 0, 1, 0, false);
                    return false;
                });
            if (!finished) {
                return;
            }
        }
    }

    // Only a reference: the position has to outlive the Model.
    const ReferencePosition& p;
    ReferenceMove move;
};

bool Matches(const MoveCandidate& c, std::int32_t stones, std::int32_t closed, std::int32_t symbol1,
             std::int32_t symbol2) {
    return c.stones == stones && c.closed == closed && (c.symbol == symbol1 || c.symbol == symbol2);
}

} // namespace

int ReferenceChoice(const std::vector<MoveCandidate>& list, std::int32_t behaviour,
                    std::int32_t symbol1, std::int32_t symbol2) {
    // The inner loops are merely a range test, so the list order decides: the first entry with at
    // least `fewestStones` stones wins, open or closed.
    const auto firstWithin = [&](std::int32_t fewestStones) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            for (std::int32_t stones = fewestStones; stones <= 4; ++stones) {
                for (std::int32_t closed = 0; closed <= 1; ++closed) {
                    if (Matches(list[i], stones, closed, symbol1, symbol2)) {
                        return static_cast<int>(i);
                    }
                }
            }
        }
        return -1;
    };
    // Here the class is fixed and the list order decides only among its members.
    const auto firstOf = [&](std::int32_t stones, std::int32_t closed) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (Matches(list[i], stones, closed, symbol1, symbol2)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    if (behaviour == 0 || behaviour == 1) {
        return firstWithin(1);
    }
    if (behaviour == 2) {
        return firstWithin(2);
    }
    // Threes and fours go first in list order, then singles come before twos. With a two at index
    // 0 and an open single at index 5 the answer is 5.
    if (behaviour == 3) {
        int found = firstWithin(3);
        const std::int32_t order[][2] = {{1, 0}, {1, 1}, {2, 0}, {2, 1}};
        for (const auto& pair : order) {
            if (found == -1) {
                found = firstOf(pair[0], pair[1]);
            }
        }
        return found;
    }
    // The strongest class wins wherever it stands in the list, and open goes before closed. With a
    // closed three at index 0 and an open three at index 3 the answer is 3, where firstWithin(1)
    // would give 0.
    for (std::int32_t stones = 4; stones >= 1; --stones) {
        for (std::int32_t closed = 0; closed <= 1; ++closed) {
            if (const int found = firstOf(stones, closed); found != -1) {
                return found;
            }
        }
    }
    return -1;
}

ReferenceMove ReferenceComputerMove(const ReferencePosition& position) {
    return Model(position).Run();
}
