// The search's transposition table: allocated only when a search needs it, of the size it is
// given (none at all included), its memory given back when it shrinks, and shared by searches.

#include "BoardPicture.h"
#include "master_player/MasterSearch.h"

#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

using master::MasterBoard;
using master::MasterSearch;
using master::SearchBudget;
using master::SharedTable;
using master::TranspositionTable;

// These tests check the table first on its own, by size, store and probe, and then through the
// searches that own or share one. The searches think about this one position under a limit of
// nodes, so two reports can be compared field by field whatever the machine's speed. The last two
// tests put two threads on one shared table: one asks for equal results, the other for a way out
// of the wait.
const MasterBoard kMiddleGame =
    BoardFromPicture(15, 15,
                     {"...............", "...............", "...............", "...............",
                      ".....O.X.......", "......XO.......", ".....XO.X......", "....O.X.O......",
                      "......O........", "..............."});

// A search that returned no move fails here too. Cells are stored line by line: on 15 columns 5,7
// is cell 5 * 15 + 7 = 82.
bool IsEmptyCell(const MasterBoard& board, std::optional<TableCell> move) {
    return move && move->line < board.lines && move->column < board.columns &&
           board.cells[static_cast<std::size_t>(move->line * board.columns + move->column)] == 0;
}

TEST(SearchTable, HoldsThePowerOfTwoOfEntriesThatFitsAndGivesBackWhatItNoLongerNeeds) {
    constexpr std::size_t kEntry = sizeof(TranspositionTable::Entry);
    TranspositionTable table(std::size_t{12} << 20);
    // Twice the entries would not fit, so the largest power of two that does fills more than half
    // of the bytes given.
    EXPECT_GT(table.Bytes(), std::size_t{6} << 20);
    EXPECT_LE(table.Bytes(), std::size_t{12} << 20);
    const struct {
        std::size_t bytes, entries;
    } cases[] = {{1000 * kEntry, 512}, {1024 * kEntry, 1024}, {kEntry, 1}, {kEntry - 1, 0}, {0, 0}};
    // One table takes all the sizes in turn, so it both grows (512 to 1024 entries) and shrinks,
    // at last to nothing.
    for (const auto& c : cases) {
        table.Resize(c.bytes);
        EXPECT_EQ(table.Bytes(), c.entries * kEntry) << c.bytes;
    }
}

TEST(SearchTable, ATableOfNoEntriesMissesEveryProbeAndStoresNothing) {
    TranspositionTable table;
    table.NewSearch();
    table.Store(42, 7, 3, 5, TranspositionTable::Bound::kExact);
    EXPECT_EQ(table.Find(42), nullptr);
    // The same store into a single entry is found again, so the miss above comes from the missing
    // entries and not from the arguments.
    TranspositionTable one(sizeof(TranspositionTable::Entry));
    one.NewSearch();
    one.Store(42, 7, 3, 5, TranspositionTable::Bound::kExact);
    ASSERT_NE(one.Find(42), nullptr);
    EXPECT_EQ(one.Find(42)->score, 7);
}

TEST(SearchTable, IsAllocatedWhenTheSearchFirstThinksOrIsGivenASize) {
    MasterSearch search;
    EXPECT_EQ(search.TableBytes(), 0u);
    EXPECT_TRUE(IsEmptyCell(kMiddleGame, search.Think(kMiddleGame, 1, Nodes(2000)).move));
    EXPECT_GT(search.TableBytes(), MasterSearch::kDefaultTableBytes / 2);

    MasterSearch sized;
    sized.SetTableBytes(std::size_t{1} << 20);
    EXPECT_GT(sized.TableBytes(), std::size_t{1} << 19);
    EXPECT_LE(sized.TableBytes(), std::size_t{1} << 20);
    // Without a table the search still plays.
    sized.SetTableBytes(0);
    EXPECT_EQ(sized.TableBytes(), 0u);
    EXPECT_TRUE(IsEmptyCell(kMiddleGame, sized.Think(kMiddleGame, 1, Nodes(20000)).move));
    // Zero is a size that was asked for: thinking must not replace it with the default table.
    EXPECT_EQ(sized.TableBytes(), 0u);
}

TEST(SearchTable, SearchesThatShareATableHoldItOnceAndThinkAsIfEachHadItsOwn) {
    const auto table = std::make_shared<SharedTable>(std::size_t{1} << 20);
    MasterSearch first(table);
    MasterSearch second(table);
    EXPECT_EQ(table->Bytes(), 0u);
    MasterSearch alone(std::size_t{1} << 20);
    const master::SearchReport expected = alone.Think(kMiddleGame, 1, Nodes(10000));

    // On two threads at the same time, of the same position: one waits for the other, and
    // neither finds the other's entries.
    master::SearchReport a, b;
    std::thread other([&] { b = second.Think(kMiddleGame, 1, Nodes(10000)); });
    a = first.Think(kMiddleGame, 1, Nodes(10000));
    other.join();
    for (const master::SearchReport& report : {a, b}) {
        EXPECT_EQ(report.move, expected.move);
        EXPECT_EQ(report.score, expected.score);
        // Entries found from the other search would cut off work and show here as a different
        // count of nodes.
        EXPECT_EQ(report.nodes, expected.nodes);
    }
    EXPECT_EQ(first.TableBytes(), alone.TableBytes());
    EXPECT_EQ(second.TableBytes(), alone.TableBytes());
}

TEST(SearchTable, ASearchWaitingForASharedTableEndsWhenItsStopFlagIsRaised) {
    const auto table = std::make_shared<SharedTable>(std::size_t{1} << 20);
    MasterSearch holder(table);
    MasterSearch waiter(table);
    // The holder's clock, read inside its search, keeps it there until the waiter is done.
    std::mutex mutex;
    std::condition_variable changed;
    bool inside = false;
    bool waiterDone = false;
    int readings = 0;
    holder.SetClock([&] {
        std::unique_lock lock(mutex);
        // Only the second reading parks the holder; later ones return at once. The wait releases
        // the mutex, which the main thread needs to see inside and to set waiterDone.
        if (++readings == 2) {
            inside = true;
            changed.notify_all();
            changed.wait(lock, [&] { return waiterDone; });
        }
        return std::chrono::steady_clock::time_point{};
    });
    SearchBudget budget = Nodes(3000);
    // The clock stands still, so this hour never runs out and the nodes end the search.
    budget.time = std::chrono::hours(1);
    master::SearchReport held;
    std::thread thinking([&] { held = holder.Think(kMiddleGame, 1, budget); });
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return inside; });
    }
    // Raised before the waiter starts. The holder is released only after this call returns, so a
    // waiter that ignored the flag would hang the test.
    const std::atomic<bool> stop = true;
    const master::SearchReport waited = waiter.Think(kMiddleGame, 1, Nodes(3000), &stop);
    {
        const std::lock_guard lock(mutex);
        waiterDone = true;
    }
    changed.notify_all();
    thinking.join();
    EXPECT_TRUE(waited.stopped);
    EXPECT_FALSE(waited.move.has_value());
    EXPECT_EQ(waited.nodes, 0u);
    EXPECT_TRUE(IsEmptyCell(kMiddleGame, held.move));
}

} // namespace
