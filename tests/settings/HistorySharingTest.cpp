// Copies of the game that share one history file: each adds what it counted to the file as
// it finds it, in real processes that read, count and write as the program does.
#include "files/AtomicFileWriter.h"
#include "files/DataFileLock.h"
#include "settings/GameHistory.h"
#include "settings/HistoryMerge.h"
#include "tests/support/TemporaryWorkingDirectory.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

void PrintStats(const ModeStats& s, std::ostream* out) {
    *out << "{" << s.games << ", " << s.wins << ", " << s.losses << ", " << s.aborts << ", \""
         << s.lastGame << "\"}";
}

ModeStats Stats(std::int32_t games, std::int32_t wins, std::int32_t losses, std::int32_t aborts,
                std::string last) {
    return {games, wins, losses, aborts, std::move(last)};
}

bool Same(const ModeStats& a, const ModeStats& b) {
    return a.games == b.games && a.wins == b.wins && a.losses == b.losses && a.aborts == b.aborts &&
           a.lastGame == b.lastGame;
}

struct MergeCase {
    const char* name;
    ModeStats onDisk;
    ModeStats read;
    ModeStats now;
    bool reset;
    ModeStats merged;
};

void PrintTo(const MergeCase& c, std::ostream* out) {
    *out << c.name;
}

class HistoryMerge : public ::testing::TestWithParam<MergeCase> {};

TEST_P(HistoryMerge, AddsWhatThisCopyCountedToTheFileAsItIsNow) {
    const MergeCase& c = GetParam();
    const ModeStats merged = MergedSection(c.onDisk, c.read, c.now, c.reset);
    EXPECT_TRUE(Same(merged, c.merged)) << [&] {
        std::ostringstream text;
        PrintStats(merged, &text);
        return text.str();
    }();
}

INSTANTIATE_TEST_SUITE_P(
    Sections, HistoryMerge,
    ::testing::Values(
        // A copy alone finds the file as it read it and writes its own values, whatever
        // its date says (a clock set back included).
        MergeCase{"Alone", Stats(5, 2, 2, 1, "1.1.2030"), Stats(5, 2, 2, 1, "1.1.2030"),
                  Stats(7, 3, 3, 1, "24.12.2026"), false, Stats(7, 3, 3, 1, "24.12.2026")},
        MergeCase{"AloneWithoutAGame", Stats(-4, 9, 0, 0, "x"), Stats(-4, 9, 0, 0, "x"),
                  Stats(-4, 9, 0, 0, "x"), false, Stats(-4, 9, 0, 0, "x")},
        MergeCase{"AnotherCopyCountedToo", Stats(7, 4, 2, 1, "3.2.2026"),
                  Stats(5, 3, 1, 1, "1.2.2026"), Stats(6, 3, 1, 2, "1.2.2026"), false,
                  Stats(8, 4, 2, 2, "3.2.2026")},
        MergeCase{"BothCountedTheLaterDateStays", Stats(7, 4, 2, 1, "9.10.2026"),
                  Stats(5, 3, 1, 1, "1.2.2026"), Stats(6, 4, 1, 1, "10.9.2026"), false,
                  Stats(8, 5, 2, 1, "9.10.2026")},
        MergeCase{"BothCountedOwnDateIsLater", Stats(6, 3, 2, 1, "31.12.2025"),
                  Stats(5, 3, 1, 1, "1.2.2025"), Stats(6, 4, 1, 1, "1.1.2026"), false,
                  Stats(7, 4, 2, 1, "1.1.2026")},
        MergeCase{"AnUnreadableDateOnDiskGivesWayToOwn", Stats(6, 3, 2, 1, "soon"),
                  Stats(5, 3, 1, 1, ""), Stats(6, 4, 1, 1, "2.2.2022"), false,
                  Stats(7, 4, 2, 1, "2.2.2022")},
        // The file's counts were lowered by hand or by another copy's Reset: only what this
        // copy counted is added.
        MergeCase{"TheFileWasResetElsewhere", Stats(0, 0, 0, 0, "1.2.2026"),
                  Stats(5, 3, 1, 1, "1.2.2026"), Stats(7, 4, 2, 1, "2.2.2026"), false,
                  Stats(2, 1, 1, 0, "2.2.2026")},
        MergeCase{"AResetHereWritesWhatWasCountedSince", Stats(9, 4, 4, 1, "3.2.2026"),
                  Stats(0, 0, 0, 0, "1.2.2026"), Stats(1, 0, 0, 1, "1.2.2026"), true,
                  Stats(1, 0, 0, 1, "3.2.2026")},
        MergeCase{"HeldToTheRange", Stats(INT32_MAX, INT32_MIN, 0, 0, ""), Stats(1, 0, 0, 0, ""),
                  Stats(3, -5, 0, 0, ""), false, Stats(INT32_MAX, INT32_MIN, 0, 0, "")}),
    [](const auto& info) { return std::string(info.param.name); });

// One copy of the game in a child process: it loads the history, tells the test, waits for
// its turn, counts with `play` as the end of a game and the statistics dialog do, and saves.
class GameCopy {
public:
    explicit GameCopy(std::function<void(GameHistory&)> play) {
        if (::pipe(loaded) != 0 || ::pipe(go) != 0) {
            return;
        }
        child = ::fork();
        if (child == 0) {
            GameHistory history;
            history.Load();
            const char byte = 'l';
            const bool told = ::write(loaded[1], &byte, 1) == 1;
            char turn = 0;
            const bool started = ::read(go[0], &turn, 1) == 1;
            play(history);
            ::_exit(told && started && history.Save() == 1 ? 0 : 1);
        }
    }
    ~GameCopy() {
        if (child > 0 && !finished) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
        }
        for (int end : {loaded[0], loaded[1], go[0], go[1]}) {
            if (end >= 0) {
                ::close(end);
            }
        }
    }
    GameCopy(const GameCopy&) = delete;
    GameCopy& operator=(const GameCopy&) = delete;

    bool WaitLoaded() const {
        char byte = 0;
        return child > 0 && ::read(loaded[0], &byte, 1) == 1;
    }
    void Go() const {
        const char byte = 'g';
        EXPECT_EQ(::write(go[1], &byte, 1), 1);
    }
    // The child's exit status: 0 when its Save succeeded.
    int Finish() {
        int status = 0;
        finished = true;
        if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
            return -1;
        }
        return WEXITSTATUS(status);
    }

private:
    int loaded[2] = {-1, -1};
    int go[2] = {-1, -1};
    pid_t child = -1;
    bool finished = false;
};

void WinSingleGames(GameHistory& history, int count, const std::string& date) {
    for (int i = 0; i < count; ++i) {
        history.Single().games = history.Single().games + 1;
        history.Single().wins = history.Single().wins + 1;
        history.Single().lastGame = date;
    }
}

void LoseASingleGame(GameHistory& history, const std::string& date) {
    history.Single().games = history.Single().games + 1;
    history.Single().losses = history.Single().losses + 1;
    history.Single().lastGame = date;
}

void ResetCounts(GameHistory& history) {
    history.Single().games = 0;
    history.Single().wins = 0;
    history.Single().losses = 0;
    history.Single().aborts = 0;
    history.Multi().games = 0;
    history.Multi().wins = 0;
    history.Multi().losses = 0;
    history.Multi().aborts = 0;
    history.NoteReset();
}

// A copy in a child process at the end of its exit: it holds the history's lock and, when
// `write` is given, has written the file (the rename done, the lock file not yet removed),
// then tells the test and waits, to be killed there or let go.
class LockHoldingCopy {
public:
    LockHoldingCopy(const std::filesystem::path& file, const std::string& write) {
        if (::pipe(ready) != 0 || ::pipe(go) != 0) {
            return;
        }
        child = ::fork();
        if (child == 0) {
            bool done = false;
            {
                const DataFileLock lock(file);
                done = lock.Held() && (write.empty() || !WriteFileAtomically(file, write));
                const char byte = 'r';
                done = done && ::write(ready[1], &byte, 1) == 1;
                char turn = 0;
                done = done && ::read(go[0], &turn, 1) == 1;
            }
            ::_exit(done ? 0 : 1);
        }
    }
    ~LockHoldingCopy() {
        if (child > 0 && !ended) {
            Kill();
        }
        for (int end : {ready[0], ready[1], go[0], go[1]}) {
            if (end >= 0) {
                ::close(end);
            }
        }
    }
    LockHoldingCopy(const LockHoldingCopy&) = delete;
    LockHoldingCopy& operator=(const LockHoldingCopy&) = delete;

    bool WaitReady() const {
        char byte = 0;
        return child > 0 && ::read(ready[0], &byte, 1) == 1;
    }
    // Kills the copy where it waits; true when it died of the signal.
    bool Kill() {
        ended = true;
        int status = 0;
        return ::kill(child, SIGKILL) == 0 && ::waitpid(child, &status, 0) == child &&
               WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    // Lets the copy end as the program does; true when it ended well.
    bool Release() {
        ended = true;
        const char byte = 'g';
        int status = 0;
        return ::write(go[1], &byte, 1) == 1 && ::waitpid(child, &status, 0) == child &&
               WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    int ready[2] = {-1, -1};
    int go[2] = {-1, -1};
    pid_t child = -1;
    bool ended = false;
};

const char* const kStart = "[singleplayer]\ngames = 4\nwins = 1\nlosses = 2\nabort = 1\n"
                           "last = 20.12.2026\n\n[multiplayer]\ngames = 2\nwins = 1\n"
                           "losses = 1\nabort = 0\nlast = 1.5.2020\n";

class HistorySharing : public ::testing::Test {
protected:
    void SetUp() override { TemporaryWorkingDirectory::WriteFile(file, kStart); }

    // Starts the copies, lets each load, then lets them write in `order` (indexes), each
    // after the one before it has ended, or all at once when `order` is empty.
    void Run(std::vector<std::function<void(GameHistory&)>> plays, std::vector<int> order) {
        std::vector<std::unique_ptr<GameCopy>> copies;
        for (auto& play : plays) {
            copies.push_back(std::make_unique<GameCopy>(play));
        }
        for (const auto& copy : copies) {
            ASSERT_TRUE(copy->WaitLoaded());
        }
        if (order.empty()) {
            for (const auto& copy : copies) {
                copy->Go();
            }
            for (const auto& copy : copies) {
                EXPECT_EQ(copy->Finish(), 0);
            }
            return;
        }
        for (const int at : order) {
            copies[static_cast<std::size_t>(at)]->Go();
            EXPECT_EQ(copies[static_cast<std::size_t>(at)]->Finish(), 0);
        }
    }

    GameHistory Loaded() const {
        GameHistory history;
        EXPECT_EQ(history.Load(), 1);
        return history;
    }

    TemporaryWorkingDirectory temporary;
    std::filesystem::path data = temporary.EnterWithDataFolder();
    std::filesystem::path file = data / GameHistory::kFileName;
};

TEST_F(HistorySharing, TwoCopiesThatExitInTurnKeepBothCopiesGames) {
    Run({[](GameHistory& h) { WinSingleGames(h, 2, "24.12.2026"); },
         [](GameHistory& h) { LoseASingleGame(h, "25.12.2026"); }},
        {0, 1});
    const GameHistory history = Loaded();
    EXPECT_EQ(history.Single().games, 7);
    EXPECT_EQ(history.Single().wins, 3);
    EXPECT_EQ(history.Single().losses, 3);
    EXPECT_EQ(history.Single().aborts, 1);
    EXPECT_EQ(history.Single().lastGame, "25.12.2026");
    EXPECT_EQ(history.Multi().games, 2);
    EXPECT_EQ(history.Multi().lastGame, "1.5.2020");
    // The lock file is there only while a copy writes.
    EXPECT_FALSE(std::filesystem::exists(DataFileLock::LockFilePath(file)));
}

TEST_F(HistorySharing, CopiesThatExitAtTheSameMomentLoseNoGame) {
    constexpr int kCopies = 8;
    std::vector<std::function<void(GameHistory&)>> plays;
    for (int copy = 0; copy < kCopies; ++copy) {
        plays.push_back([copy](GameHistory& h) { WinSingleGames(h, copy + 1, "24.12.2026"); });
    }
    Run(plays, {});
    const GameHistory history = Loaded();
    EXPECT_EQ(history.Single().games, 4 + kCopies * (kCopies + 1) / 2);
    EXPECT_EQ(history.Single().wins, 1 + kCopies * (kCopies + 1) / 2);
    EXPECT_EQ(history.Single().losses, 2);
}

TEST_F(HistorySharing, AResetSetsTheFileToWhatItsCopyCountedSinceAndLaterCopiesAddTheirs) {
    // B counts a game and exits; A, reset before B's exit, writes only what it counted since.
    Run({[](GameHistory& h) {
             ResetCounts(h);
             LoseASingleGame(h, "24.12.2026");
         },
         [](GameHistory& h) { WinSingleGames(h, 1, "23.12.2026"); }},
        {1, 0});
    GameHistory history = Loaded();
    EXPECT_EQ(history.Single().games, 1);
    EXPECT_EQ(history.Single().wins, 0);
    EXPECT_EQ(history.Single().losses, 1);
    EXPECT_EQ(history.Multi().games, 0);
    EXPECT_EQ(history.Single().lastGame, "24.12.2026");

    // The other way round: the reset copy exits first, then the other adds its game.
    TemporaryWorkingDirectory::WriteFile(file, kStart);
    Run({[](GameHistory& h) { ResetCounts(h); },
         [](GameHistory& h) { WinSingleGames(h, 1, "23.12.2026"); }},
        {0, 1});
    history = Loaded();
    EXPECT_EQ(history.Single().games, 1);
    EXPECT_EQ(history.Single().wins, 1);
    EXPECT_EQ(history.Single().losses, 0);
    EXPECT_EQ(history.Multi().games, 0);
}

TEST_F(HistorySharing, ACopyAloneWritesItsRecordAsItStands) {
    GameHistory history = Loaded();
    WinSingleGames(history, 1, "1.1.2001"); // a clock set back
    ASSERT_EQ(history.Save(), 1);
    std::ostringstream expected;
    ASSERT_TRUE(history.Write(expected));
    EXPECT_EQ(TemporaryWorkingDirectory::ReadFile(file), expected.str());
    EXPECT_EQ(history.Single().games, 5);
    EXPECT_EQ(history.Single().lastGame, "1.1.2001");
    // Saved twice, the games are counted once.
    ASSERT_EQ(history.Save(), 1);
    EXPECT_EQ(TemporaryWorkingDirectory::ReadFile(file), expected.str());
}

TEST_F(HistorySharing, ALockFileLeftByACopyKilledAfterItsWriteGoesAtTheNextStart) {
    const std::filesystem::path lockFile = DataFileLock::LockFilePath(file);
    std::string written = kStart;
    written.replace(written.find("games = 4"), 9, "games = 9");
    {
        LockHoldingCopy killed(file, written);
        ASSERT_TRUE(killed.WaitReady());
        ASSERT_TRUE(killed.Kill());
    }
    ASSERT_EQ(TemporaryWorkingDirectory::ReadFile(file), written);
    ASSERT_TRUE(std::filesystem::exists(lockFile));

    GameHistory next = Loaded();
    EXPECT_FALSE(std::filesystem::exists(lockFile));
    EXPECT_EQ(next.Single().games, 9);
    // That copy then writes under the lock as any other.
    WinSingleGames(next, 1, "2.1.2027");
    EXPECT_EQ(next.Save(), 1);
    EXPECT_EQ(Loaded().Single().games, 10);
    EXPECT_FALSE(std::filesystem::exists(lockFile));
}

TEST_F(HistorySharing, AStartLeavesTheLockOfACopyThatIsWriting) {
    const std::filesystem::path lockFile = DataFileLock::LockFilePath(file);
    LockHoldingCopy writing(file, {});
    ASSERT_TRUE(writing.WaitReady());
    Loaded();
    EXPECT_TRUE(std::filesystem::exists(lockFile));
    EXPECT_TRUE(writing.Release());
    EXPECT_FALSE(std::filesystem::exists(lockFile));
}

} // namespace
