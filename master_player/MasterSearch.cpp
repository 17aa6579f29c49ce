#include "master_player/MasterSearch.h"

#include "master_player/EvaluationWeights.h"
#include "master_player/IterationPlan.h"
#include "master_player/ThreatLevels.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace master {
namespace {

using Bound = TranspositionTable::Bound;

// Lies outside every real score, so the first move searched always replaces it, and it can be
// negated without overflow.
constexpr std::int32_t kInfinity = kWinScore + 1;

// The nodes the search for a win by fours may take before the main search, when the budget
// is one of time.
constexpr std::uint64_t kFourSearchNodes = 100000;
// The same for the win by fours and threes, and for the other side's: whether it has one, and
// whether it still has one after each of the first root moves.
constexpr std::uint64_t kThreatSearchNodes = 60000;
constexpr std::uint64_t kOtherThreatNodes = 10000;
constexpr std::uint64_t kRefutationNodes = 3000;
constexpr std::size_t kRefutationsTried = 12;
// The nodes a search for a win by fours may take at the horizon of the main search.
constexpr std::uint64_t kLeafFourNodes = 60;

// Late-move reductions: quiet moves from the `kReducedFrom`th on, at depths from
// `kReductionDepth`, are searched a step shallower first; from `kDeepReducedFrom` at depths
// from `kDeepReductionDepth`, two steps.
constexpr int kReductionDepth = 3;
constexpr std::size_t kReducedFrom = 3;
constexpr int kDeepReductionDepth = 5;
constexpr std::size_t kDeepReducedFrom = 7;
// At the root, quiet moves from this one on.
constexpr std::size_t kRootReducedFrom = 5;
// Of the quiet moves, a node searches at most this many and two more for each step of depth.
constexpr std::size_t kQuietMoves = 2;
// Futility: the margins by depth over which a quiet move is not expected to lift the score.
constexpr int kFutilityDepth = 2;
constexpr std::array<std::int32_t, kFutilityDepth + 1> kFutilityMargin = {0, 200, 500};

// From this depth on, the root's first move is searched in a window this wide either side of
// the last iteration's score first.
constexpr int kAspirationDepth = 3;
constexpr std::int32_t kAspirationWindow = 60;

// Move lists up to this long are sorted by insertion.
constexpr std::size_t kInsertionSortMoves = 64;

// The order of the move the transposition table holds: above every threat's.
constexpr std::int32_t kHintOrder = std::numeric_limits<std::int32_t>::max() / 2;

// The order of a move by the combination it makes for the mover, and by the one it takes
// from the other side, in the order of Combination.
constexpr std::array<std::int32_t, kCombinationCount> kAttackOrder = {
    0, 10, 20, 40, 25, 60, 400, 450, 500, 550, 3000, 6000, 30000, 1000000};
constexpr std::array<std::int32_t, kCombinationCount> kDefenceOrder = {
    0, 8, 15, 30, 18, 45, 350, 380, 250, 280, 2500, 5000, 20000, 500000};

// A move's distance from a won or lost end is kept in its score: a win sooner scores higher.
std::int32_t WinIn(int ply) {
    return kWinScore - ply;
}

bool IsWinScore(std::int32_t score) {
    return score >= kWinThreshold || score <= -kWinThreshold;
}

// Scores of won positions are stored relative to the position, not to the root.
std::int32_t ToTable(std::int32_t score, int ply) {
    // A win found at ply 4 with score 999990 is six plies from that position, so 999994 is stored.
    // Read back at ply 2 it becomes 999992, again six plies further on.
    return score >= kWinThreshold ? score + ply : (score <= -kWinThreshold ? score - ply : score);
}
std::int32_t FromTable(std::int32_t score, int ply) {
    return score >= kWinThreshold ? score - ply : (score <= -kWinThreshold ? score + ply : score);
}

} // namespace

MasterSearch::MasterSearch(std::size_t tableBytes)
    : MasterSearch(std::make_shared<SharedTable>(tableBytes)) {}

MasterSearch::MasterSearch(std::shared_ptr<SharedTable> table)
    : shared(std::move(table)), now([] { return std::chrono::steady_clock::now(); }) {
    // The pattern tables are built on their first use: here, not inside the first move's time.
    BothPatternsOf(false, false);
}

bool MasterSearch::OutOfBudget() {
    if (stopped) {
        return true;
    }
    // Both limits are absolute values of the shared node counter. vcfLimit is non-zero only while
    // HasFourWin runs.
    if ((nodeLimit != 0 && nodes >= nodeLimit) || (vcfLimit != 0 && nodes >= vcfLimit)) {
        // A spent share of fours search ends that search only.
        if (nodeLimit != 0 && nodes >= nodeLimit) {
            stopped = true;
        }
        return true;
    }
    // The flag and the clock are looked at only once in 256 nodes to keep the test cheap. stopped
    // then stays set until the next Think.
    if ((nodes & 255) == 0) {
        if ((stopFlag != nullptr && stopFlag->load(std::memory_order_relaxed)) ||
            (timed && now() >= deadline)) {
            stopped = true;
        }
    }
    return stopped;
}

std::int32_t MasterSearch::Evaluate(int side) const {
    return std::clamp(Evaluation(board, side, kEvaluationWeights), -kWinThreshold / 2,
                      kWinThreshold / 2);
}

std::int32_t MasterSearch::OrderOf(CellIndex cell, int side) const {
    // The mover's forbidden cells are no candidates; the other side's forbidden cell is no
    // threat to take from it.
    const int other = 3 - side;
    const Combination taken =
        Forbidden(cell, other) && board.CombinationAt(cell, other) != Combination::kFive
            ? Combination::kNone
            : board.CombinationAt(cell, other);
    std::int32_t order = kAttackOrder[static_cast<std::size_t>(board.CombinationAt(cell, side))] +
                         kDefenceOrder[static_cast<std::size_t>(taken)];
    for (int direction = 0; direction < 4; ++direction) {
        order += WorthOf(board.Pattern(cell, direction, side)) +
                 WorthOf(board.Pattern(cell, direction, other)) / 2;
    }
    return order;
}

bool MasterSearch::IsCandidate(CellIndex cell, int side, bool mustDefend) const {
    if (!board.IsNearStone(cell) || Forbidden(cell, side)) {
        return false;
    }
    if (!mustDefend || ThreatLevel(cell, side) >= kLevelFour) {
        return true;
    }
    for (int direction = 0; direction < 4; ++direction) {
        if (board.Pattern(cell, direction, 3 - side) >= LinePattern::kBlockedFour) {
            return true;
        }
    }
    return false;
}

// The candidates of one node, best first by threat: the cells near stones; when the other
// side threatens an open four, only the cells that stop it and the mover's own fours.
void MasterSearch::Generate(int side, std::vector<ScoredMove>& moves, CellIndex hint, int ply,
                            std::size_t ordered) const {
    moves.clear();
    const bool mustDefend = board.Count(3 - side, LinePattern::kOpenFour) > 0;
    const ThreatBoard::Area area = board.StoneArea(2);
    for (std::int32_t line = area.firstLine; line <= area.lastLine; ++line) {
        for (std::int32_t column = area.firstColumn; column <= area.lastColumn; ++column) {
            const CellIndex cell = board.IndexOf({line, column});
            if (!IsCandidate(cell, side, mustDefend)) {
                continue;
            }
            std::int32_t order = OrderOf(cell, side);
            if (cell == hint) {
                order = kHintOrder;
            } else {
                if (cell == killers[static_cast<std::size_t>(ply)][0] ||
                    cell == killers[static_cast<std::size_t>(ply)][1]) {
                    order += 300;
                }
                order += std::min(
                    history[static_cast<std::size_t>(cell)][static_cast<std::size_t>(side - 1)] /
                        64,
                    200);
            }
            moves.push_back({cell, order});
        }
    }
    // Best first, equals in the order found (the cells' order on the table). Only the first
    // `ordered` are sorted; most lists are short, where sorting in place beats the library's.
    const auto better = [](const ScoredMove& a, const ScoredMove& b) {
        return a.order > b.order || (a.order == b.order && a.cell < b.cell);
    };
    if (moves.size() > kInsertionSortMoves) {
        const auto end =
            moves.begin() + static_cast<std::ptrdiff_t>(std::min(ordered, moves.size()));
        std::partial_sort(moves.begin(), end, moves.end(), better);
        return;
    }
    for (std::size_t i = 1; i < moves.size(); ++i) {
        const ScoredMove move = moves[i];
        std::size_t at = i;
        for (; at > 0 && better(move, moves[at - 1]); --at) {
            moves[at] = moves[at - 1];
        }
        moves[at] = move;
    }
}

std::int32_t MasterSearch::Search(int side, int depth, std::int32_t alpha, std::int32_t beta,
                                  int ply) {
    if (OutOfBudget()) {
        return 0;
    }
    ++nodes;
    const int other = 3 - side;
    if (board.Count(side, LinePattern::kFive) > 0) {
        return WinIn(ply + 1);
    }
    if (ply >= kMaxPly || board.EmptyCount() == 0) {
        return Evaluate(side);
    }
    CellIndex block = -1;
    if (const int fives = board.FiveCells(other, &block); fives > 0) {
        if (fives > 1 || Forbidden(block, side)) {
            return -WinIn(ply + 2);
        }
        // The only move: the search goes on through it at the same depth.
        board.Place(block, side);
        const std::int32_t score = -Search(other, depth, -beta, -alpha, ply + 1);
        board.TakeBack();
        return score;
    }
    if (board.Count(side, LinePattern::kOpenFour) > 0) {
        return WinIn(ply + 3);
    }

    const std::uint64_t key = board.Key();
    CellIndex hint = -1;
    if (const TranspositionTable::Entry* entry = table->Find(key)) {
        hint = entry->move;
        const std::int32_t stored = FromTable(entry->score, ply);
        if (entry->depth >= depth && beta - alpha == 1) {
            if (entry->bound == Bound::kExact ||
                (entry->bound == Bound::kLower && stored >= beta) ||
                (entry->bound == Bound::kUpper && stored <= alpha)) {
                return stored;
            }
        }
    }
    if (depth <= 0) {
        // At the horizon, a short win by fours of the mover still counts as a win.
        CellIndex unused = -1;
        if (board.Count(side, LinePattern::kBlockedFour) > 0 && !stopped &&
            HasFourWin(side, kLeafFourNodes, &unused)) {
            return WinIn(ply + 5);
        }
        return Evaluate(side);
    }

    std::vector<ScoredMove>& moves = moveLists[static_cast<std::size_t>(ply)];
    const std::size_t widest = 10 + 2 * static_cast<std::size_t>(depth);
    // The table's move, which the list would put first, is tried before the list is made: it
    // often ends the node alone.
    const bool hintFirst = hint >= 0 && static_cast<std::size_t>(hint) < board.CellCount() &&
                           IsCandidate(hint, side, board.Count(other, LinePattern::kOpenFour) > 0);
    if (hintFirst) {
        moves.assign(1, {hint, kHintOrder});
    } else {
        Generate(side, moves, hint, ply, widest);
        if (moves.empty()) {
            return Evaluate(side);
        }
    }
    if (ThreatLevel(moves.front().cell, side) == kLevelOpenFour) {
        return WinIn(ply + 3);
    }
    std::size_t width = hintFirst ? 1 : std::min(moves.size(), widest);
    const std::int32_t startAlpha = alpha;
    const bool scout = beta - alpha == 1;
    // Near the horizon, in a null window, a quiet move cannot lift a static score far below
    // alpha: it is not searched. Not while the other side has a three to answer.
    const bool futile = scout && depth <= kFutilityDepth &&
                        board.Count(other, LinePattern::kOpenFour) == 0 &&
                        Evaluate(side) + kFutilityMargin[static_cast<std::size_t>(depth)] <= alpha;
    std::int32_t best = -kInfinity;
    CellIndex bestCell = moves.front().cell;
    std::size_t quietMoves = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const CellIndex cell = moves[i].cell;
        // A quiet move makes no three or four of its own and stops no three or four of the
        // other side's.
        const bool quiet =
            i > 0 && ThreatLevel(cell, side) < kLevelThree && ThreatLevel(cell, other) < kLevelFour;
        if (quiet && (futile || ++quietMoves > kQuietMoves + 2 * static_cast<std::size_t>(depth))) {
            continue;
        }
        board.Place(cell, side);
        std::int32_t score;
        if (i == 0) {
            score = -Search(other, depth - 1, -beta, -alpha, ply + 1);
        } else {
            // Late quiet moves are first looked at shallower, the later the shallower.
            const int reduction =
                quiet && depth >= kReductionDepth && i >= kReducedFrom
                    ? 1 + (depth >= kDeepReductionDepth && i >= kDeepReducedFrom ? 1 : 0)
                    : 0;
            score = -Search(other, depth - 1 - reduction, -alpha - 1, -alpha, ply + 1);
            if (score > alpha && (reduction > 0 || score < beta)) {
                score = -Search(other, depth - 1, -beta, -alpha, ply + 1);
            }
        }
        board.TakeBack();
        if (stopped) {
            return best > -kInfinity ? best : 0;
        }
        if (score > best) {
            best = score;
            bestCell = cell;
        }
        if (score > alpha) {
            alpha = score;
        }
        if (alpha >= beta) {
            auto& killer = killers[static_cast<std::size_t>(ply)];
            if (killer[0] != cell) {
                killer[1] = killer[0];
                killer[0] = cell;
            }
            history[static_cast<std::size_t>(cell)][static_cast<std::size_t>(side - 1)] +=
                depth * depth;
            break;
        }
        if (i == 0 && hintFirst) {
            // The list puts the table's move first again, where it was searched.
            Generate(side, moves, hint, ply, widest);
            width = std::min(moves.size(), widest);
        }
    }
    const Bound bound =
        best >= beta ? Bound::kLower : (best > startAlpha ? Bound::kExact : Bound::kUpper);
    table->Store(key, ToTable(best, ply), bestCell, depth, bound);
    return best;
}

ThreatBoard::CellIndex MasterSearch::FallbackCell() const {
    // No stone to play near: the empty cell nearest the centre.
    CellIndex best = -1;
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (std::int32_t line = 0; line < board.Lines(); ++line) {
        for (std::int32_t column = 0; column < board.Columns(); ++column) {
            const CellIndex cell = board.IndexOf({line, column});
            const std::int64_t dl = 2 * line - (board.Lines() - 1);
            const std::int64_t dc = 2 * column - (board.Columns() - 1);
            const std::int64_t distance = dl * dl + dc * dc;
            if (board.IsEmpty(cell) && !Barred(cell) && distance < bestDistance) {
                best = cell;
                bestDistance = distance;
            }
        }
    }
    return best;
}

std::vector<MasterSearch::ScoredMove> MasterSearch::RootMoves(int side) {
    std::vector<ScoredMove> moves;
    Generate(side, moves, -1, 0, std::numeric_limits<std::size_t>::max());
    std::erase_if(moves, [this](const ScoredMove& move) { return Barred(move.cell); });
    // When the other side has a win by fours, or else by fours and threes, keep the moves
    // that take it away.
    CellIndex threat = -1;
    if (moves.size() > 1) {
        if (HasFourWin(3 - side, 20000, &threat)) {
            KeepRefutations(side, moves, false);
        } else if (HasThreatWin(3 - side, kOtherThreatNodes, &threat)) {
            KeepRefutations(side, moves, true);
        }
    }
    return moves;
}

void MasterSearch::KeepRefutations(int side, std::vector<ScoredMove>& moves, bool threes) {
    // Against threes only the best-ordered moves are tried: the answers to a three are few and
    // near it, and each try costs a search of its own.
    const std::size_t tried = threes ? std::min(moves.size(), kRefutationsTried) : moves.size();
    std::vector<ScoredMove> refuting;
    for (std::size_t i = 0; i < tried; ++i) {
        board.Place(moves[i].cell, side);
        CellIndex unused = -1;
        if (!(threes ? HasThreatWin(3 - side, kRefutationNodes, &unused)
                     : HasFourWin(3 - side, 4000, &unused))) {
            refuting.push_back(moves[i]);
        }
        board.TakeBack();
        if (stopped) {
            return;
        }
    }
    if (!refuting.empty()) {
        moves = std::move(refuting);
    }
}

SearchReport MasterSearch::Think(const MasterBoard& input, int side, const SearchBudget& budget,
                                 const std::atomic<bool>* stop) {
    // The clock starts before the table is read: the whole answer counts.
    timed = budget.time.count() > 0;
    start = now();
    deadline = start + budget.time;
    table = shared->Take(stop);
    if (table == nullptr) {
        SearchReport report;
        report.stopped = true;
        return report;
    }
    // The table goes back to the other searches however this one ends.
    struct Giver {
        SharedTable& shared;
        ~Giver() { shared.Give(); }
    } giver{*shared};
    stopFlag = stop;
    SearchReport report = ThinkWithTable(input, side, budget);
    table = nullptr;
    return report;
}

std::vector<TableCell> MasterSearch::PrincipalLine(CellIndex first, int side, int length) {
    std::vector<TableCell> line;
    int mover = side;
    for (CellIndex cell = first;
         cell >= 0 && board.IsEmpty(cell) && static_cast<int>(line.size()) < length;) {
        line.push_back(board.CellOf(cell));
        board.Place(cell, mover);
        mover = 3 - mover;
        const TranspositionTable::Entry* entry =
            table != nullptr ? table->Find(board.Key()) : nullptr;
        cell = entry != nullptr ? entry->move : -1;
    }
    for (std::size_t placed = 0; placed < line.size(); ++placed) {
        board.TakeBack();
    }
    return line;
}

SearchReport MasterSearch::ThinkWithTable(const MasterBoard& input, int side,
                                          const SearchBudget& budget) {
    board.Load(input);
    barred.clear();
    for (const TableCell cell : input.barred) {
        if (cell.line >= 0 && cell.line < board.Lines() && cell.column >= 0 &&
            cell.column < board.Columns()) {
            barred.push_back(board.IndexOf(cell));
        }
    }
    table->NewSearch();
    nodes = 0;
    nodeLimit = budget.nodes;
    vcfLimit = 0;
    stopped = false;
    threatSpace.NewSearch();
    history.assign(board.CellCount(), {0, 0});
    for (auto& killer : killers) {
        killer = {-1, -1};
    }

    SearchReport report;
    const auto answer = [&](CellIndex cell, std::int32_t score,
                            FoundBy foundBy = FoundBy::kNoSearch) {
        if (cell >= 0) {
            report.move = board.CellOf(cell);
        }
        report.score = score;
        report.foundBy = foundBy;
        report.nodes = nodes;
        report.stopped = stopped;
        return report;
    };
    if (board.EmptyCount() == 0) {
        return report;
    }
    const int other = 3 - side;
    CellIndex cell = -1;
    if (board.FiveCells(side, &cell) > 0 && !Barred(cell)) {
        return answer(cell, WinIn(1));
    }
    if (board.FiveCells(other, &cell) > 0 && !Barred(cell)) {
        return answer(cell, 0);
    }
    if (!board.HasStones()) {
        return answer(FallbackCell(), 0);
    }
    // A win by fours first: the other side's threats count in it only as fives to block.
    const std::uint64_t threatNodes = budget.nodes != 0 ? budget.nodes / 5 : kFourSearchNodes;
    if (HasFourWin(side, threatNodes, &cell) && !Barred(cell)) {
        return answer(cell, kWinThreshold, FoundBy::kFours);
    }
    if (HasThreatWin(side, budget.nodes != 0 ? budget.nodes / 10 : kThreatSearchNodes, &cell) &&
        !Barred(cell)) {
        return answer(cell, kWinThreshold, FoundBy::kThreats);
    }
    std::vector<ScoredMove> moves = RootMoves(side);
    if (moves.empty()) {
        return answer(FallbackCell(), 0);
    }
    if (moves.size() == 1) {
        return answer(moves.front().cell, 0);
    }

    CellIndex bestCell = moves.front().cell;
    std::int32_t bestScore = 0;
    IterationPlan plan(budget.time, budget.aim.count() > 0 ? budget.aim : budget.time,
                       timed ? now() - start : std::chrono::steady_clock::duration{});
    for (int depth = 1; depth <= budget.maxDepth && !stopped; ++depth) {
        if (timed && !plan.WorthAnother(now() - start)) {
            break;
        }
        std::int32_t alpha = -kInfinity;
        CellIndex iterationBest = -1;
        std::int32_t iterationScore = -kInfinity;
        for (std::size_t i = 0; i < moves.size(); ++i) {
            const bool reduced = i >= kRootReducedFrom && depth >= kReductionDepth &&
                                 ThreatLevel(moves[i].cell, side) < kLevelThree &&
                                 ThreatLevel(moves[i].cell, other) < kLevelFour;
            board.Place(moves[i].cell, side);
            std::int32_t score;
            if (i == 0) {
                // The last iteration's score is likely again: the first move is looked at
                // in a window around it, and again in full when its score falls outside.
                if (depth >= kAspirationDepth && !IsWinScore(bestScore)) {
                    const std::int32_t low = bestScore - kAspirationWindow;
                    const std::int32_t high = bestScore + kAspirationWindow;
                    score = -Search(other, depth - 1, -high, -low, 1);
                    if ((score <= low || score >= high) && !stopped) {
                        score = -Search(other, depth - 1, -kInfinity, kInfinity, 1);
                    }
                } else {
                    score = -Search(other, depth - 1, -kInfinity, -alpha, 1);
                }
            } else {
                // Late quiet root moves are looked at a step shallower first.
                const int reduction = reduced ? 1 : 0;
                score = -Search(other, depth - 1 - reduction, -alpha - 1, -alpha, 1);
                if (reduction > 0 && score > alpha && !stopped) {
                    score = -Search(other, depth - 1, -alpha - 1, -alpha, 1);
                }
                if (score > alpha && !stopped) {
                    score = -Search(other, depth - 1, -kInfinity, -alpha, 1);
                }
            }
            board.TakeBack();
            if (stopped) {
                break;
            }
            moves[i].order = score;
            if (score > alpha) {
                alpha = score;
                iterationBest = moves[i].cell;
                iterationScore = score;
            }
        }
        if (iterationBest != -1) {
            // Even a stopped iteration's best is at least as good as the last one's: it was
            // searched first, and only a better move replaces it.
            bestCell = iterationBest;
            bestScore = iterationScore;
        }
        if (stopped) {
            break;
        }
        report.depth = depth;
        std::stable_sort(moves.begin(), moves.end(), [](const ScoredMove& a, const ScoredMove& b) {
            return a.order > b.order;
        });
        if (progress) {
            SearchReport sofar = report;
            sofar.move = board.CellOf(bestCell);
            sofar.score = bestScore;
            sofar.nodes = nodes;
            sofar.foundBy = FoundBy::kAlphaBeta;
            sofar.line = PrincipalLine(bestCell, side, depth);
            progress(sofar);
        }
        if (IsWinScore(bestScore)) {
            break;
        }
        if (timed) {
            plan.Completed(now() - start, bestCell, bestScore);
        }
    }
    return answer(bestCell, bestScore, FoundBy::kAlphaBeta);
}

} // namespace master
