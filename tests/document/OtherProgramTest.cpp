// Single games against another program through the Gomocup brain protocol, through real
// processes: quorvel-engine itself to the end of a game, and brains that misbehave.
#include "document/CQuorvelDoc.h"
#include "document/OpponentChoice.h"
#include "document_windows/View.h"
#include "game_session/Game.h"
#include "game_table/Rule.h"
#include "settings/GameHistory.h"
#include "tests/support/RecordingMessageSink.h"
#include "tests/support/TemporaryWorkingDirectory.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

// Signal 0 delivers nothing and only asks whether the process exists. ESRCH is the one error that
// counts as gone, so EPERM gives false. A child that has exited but has not been waited for still
// exists to kill, so a true result also means that it was reaped.
bool ProcessGone(qint64 pid) {
    return ::kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH;
}

// Scans line by line from the top left, where 0 marks an empty cell. With stones at 0,0 and 0,1
// the result is 0,2.
std::optional<TableCell> FirstEmptyCell(const GameTable& table) {
    for (std::int32_t line = 0; line < table.GetLines(); ++line) {
        for (std::int32_t column = 0; column < table.GetColumns(); ++column) {
            if (table.GetCell(line, column) == 0) {
                return TableCell{line, column};
            }
        }
    }
    // Reached only when the table is full or has no cells. The caller asserts on the value before
    // it plays.
    return std::nullopt;
}

// Runs a document in a temporary folder with an opponent picked through OpponentChoice::Shared().
// That choice is shared state, so TearDown puts it back to its default to keep one test's program
// out of the next.
class OtherProgram : public ::testing::Test {
protected:
    void SetUp() override { folder.EnterWithDataFolder(); }
    void TearDown() override {
        document.reset();
        OpponentChoice::Shared().Set({});
    }

    // A document whose computer is the program, `milliseconds` a move.
    void Open(const QString& program, int milliseconds = 100) {
        // The choice is set before the document is constructed, so it is already in place whenever
        // the document looks at it.
        OpponentChoice::Shared().Set({true, program, milliseconds});
        document = std::make_unique<CQuorvelDoc>(&history);
    }
    Game& TheGame() { return document->GetGame(); }

    TemporaryWorkingDirectory folder;
    RecordingMessageSink messages;
    GameHistory history;
    // Holds a raw pointer to history and so is declared after it: members are destroyed in reverse
    // order, which keeps history alive longer than the document.
    std::unique_ptr<CQuorvelDoc> document;
};

} // namespace

TEST_F(OtherProgram, QuorvelEngineAsTheOtherProgramPlaysASingleGameToItsEnd) {
    Open(QStringLiteral(QUORVEL_ENGINE_PATH));
    TheGame().OnSingle();
    qint64 pid = 0;
    // The human side plays the first empty cell each time, and the engine answers from its own
    // process while the wait below runs events.
    while (TheGame().IsGameInProgress()) {
        if (TheGame().HumanToMove()) {
            const std::optional<TableCell> cell = FirstEmptyCell(TheGame().Board());
            ASSERT_TRUE(cell);
            TheGame().PlayCell(*cell);
            // After a move that ends the game the id is 0 again, so the maximum keeps the last
            // real one for the check that the process is gone.
            pid = std::max(pid, document->OpponentProcessId());
            continue;
        }
        // The engine's winning move ends the game without giving the human another turn, so the
        // wait has to accept either outcome.
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return TheGame().HumanToMove() || !TheGame().IsGameInProgress(); }, 20000));
    }
    EXPECT_GT(pid, 0);
    EXPECT_EQ(TheGame().ComputerName(), "Quorvel");
    EXPECT_EQ(history.Single().games, 1);
    // Who wins does not matter here, but the game must have a winner: one counted without a win or
    // a loss would leave the sum at 0.
    EXPECT_EQ(history.Single().wins + history.Single().losses, 1);
    EXPECT_EQ(history.Single().aborts, 0);
    // Between games the program does not run.
    EXPECT_EQ(document->OpponentProcessId(), 0);
    EXPECT_TRUE(ProcessGone(pid));
}

// One case: the file name of a brain in the test brains' folder, which the message must also
// quote, and a piece of the failure text expected for it.
struct Misbehaviour {
    const char* brain;
    const char* said; // a part of the message
};

class MisbehavingBrain : public OtherProgram, public ::testing::WithParamInterface<Misbehaviour> {};

TEST_P(MisbehavingBrain, EndsTheGameAsAbortedWithItsMessageAndLosesNothing) {
    const QString brain = QStringLiteral(QUORVEL_TEST_BRAINS "/") + GetParam().brain;
    Open(brain);
    // Connected before the game starts, so that no report is missed and a second one would show in
    // the size check.
    QStringList failures;
    QObject::connect(document.get(), &CQuorvelDoc::opponentFailed,
                     [&failures](framework::View*, const QString& what) { failures << what; });
    TheGame().OnSingle();
    // This stone at 7,7 is the one that the onstone.sh case answers on top of.
    TheGame().PlayCell({7, 7});
    // Read before the test lets events run, because the id is needed after the failure has ended
    // the process. It must be positive even for missing-brain, whose failed start is reported
    // later.
    const qint64 pid = document->OpponentProcessId();
    EXPECT_GT(pid, 0);
    ASSERT_TRUE(QTest::qWaitFor([&failures] { return !failures.isEmpty(); }, 10000));
    ASSERT_EQ(failures.size(), 1);
    const QString& what = failures.front();
    EXPECT_TRUE(what.contains(QStringLiteral("\"%1\"").arg(GetParam().brain)))
        << what.toStdString();
    EXPECT_TRUE(what.contains(QString::fromUtf8(GetParam().said))) << what.toStdString();
    // Aborted and counted as an abort; the choice and the table's configuration stay.
    EXPECT_FALSE(TheGame().IsGameInProgress());
    EXPECT_EQ(history.Single().games, 1);
    EXPECT_EQ(history.Single().aborts, 1);
    EXPECT_EQ(history.Single().losses, 0);
    EXPECT_TRUE(OpponentChoice::Shared().Get().otherProgram);
    EXPECT_EQ(OpponentChoice::Shared().Get().path, brain);
    EXPECT_TRUE(ProcessGone(pid));
    // A new game starts the program again.
    TheGame().OnSingle();
    // No events run between the start and this check, so a brain that fails at once has not yet
    // had its new failure handled.
    EXPECT_TRUE(TheGame().IsGameInProgress());
}

// The expected texts depend on the test body: 7,7 is the human's only stone, and 2.1 seconds is
// the figure reported with the 100 ms a move that Open uses by default.
INSTANTIATE_TEST_SUITE_P(
    Brains, MisbehavingBrain,
    ::testing::Values(Misbehaviour{"crash.sh", "stopped during the game"},
                      Misbehaviour{"garbage.sh", "answered \"rm -rf /\", which is not a move"},
                      Misbehaviour{"silence.sh", "did not answer within 2.1 seconds"},
                      Misbehaviour{"outside.sh", "played 99,99, outside the table"},
                      Misbehaviour{"onstone.sh", "played 7,7, where a stone stands"},
                      Misbehaviour{"longline.sh", "printed a line too long to read"},
                      Misbehaviour{"missing-brain", "could not be started"}));

// The program is told the game's rule in its Gomocup code, with the other INFO keys after
// START and before the first move it is asked for.
TEST_F(OtherProgram, TheProgramIsToldTheGamesRule) {
    // One document plays a game under each rule in turn, so this also shows that a change of rule
    // reaches the program in the next game.
    const std::pair<Rule, const char*> rules[] = {{Rule::FreeStyle, "INFO rule 0"},
                                                  {Rule::Standard, "INFO rule 1"},
                                                  {Rule::Renju, "INFO rule 4"},
                                                  {Rule::Caro, "INFO rule 8"}};
    Open(QStringLiteral(QUORVEL_TEST_BRAINS "/recorder.sh"));
    for (const auto& [rule, told] : rules) {
        SCOPED_TRACE(told);
        // Removes the previous game's record, so that the lines read below, and the count of rule
        // lines, belong to this game alone.
        QFile::remove(QStringLiteral("received.txt"));
        TheGame().SetRuleOfNextGames(rule);
        TheGame().OnSingle();
        ASSERT_EQ(TheGame().GameRule().rule, rule);
        TheGame().PlayCell({7, 7});
        // When it is the human's turn again the program has answered its first request, so
        // everything sent before that request has been received.
        ASSERT_TRUE(QTest::qWaitFor([this] { return TheGame().HumanToMove(); }, 10000));
        QFile file(QStringLiteral("received.txt"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromLatin1(file.readAll()).split(u'\n');
        // Whole lines match.
        const auto first = [&lines](const QRegularExpression& pattern) {
            // Gives -1 when no line matches. The pattern for the start accepts both "START 15" and
            // "RECTSTART 20,10".
            return lines.indexOf(pattern);
        };
        const qsizetype start = first(QRegularExpression(QStringLiteral("(RECT)?START .*")));
        const qsizetype info = lines.indexOf(QString::fromLatin1(told));
        const qsizetype turn = first(QRegularExpression(QStringLiteral("(BEGIN|TURN|BOARD).*")));
        // Needed besides the order checks: with no start line, start is -1 and an INFO line at
        // index 0 would still pass as later.
        EXPECT_GE(start, 0) << lines.join(u'|').toStdString();
        EXPECT_GT(info, start) << lines.join(u'|').toStdString();
        EXPECT_GT(turn, info) << lines.join(u'|').toStdString();
        EXPECT_EQ(lines.filter(QStringLiteral("INFO rule")).size(), 1);
        // Ends the game so that the next round starts from an idle table.
        TheGame().OnAbort();
    }
}

TEST_F(OtherProgram, NoProgramOutlivesItsDocumentEvenOneThatIgnoresEnd) {
    // A minute a move keeps the time limit from ending the silent program before the document
    // does.
    Open(QStringLiteral(QUORVEL_TEST_BRAINS "/silence.sh"), 60000);
    TheGame().OnSingle();
    TheGame().PlayCell({7, 7});
    const qint64 pid = document->OpponentProcessId();
    ASSERT_GT(pid, 0);
    // Lets events run until the program has started up and its name is known, so the document is
    // destroyed in the middle of a real wait for a move.
    ASSERT_TRUE(QTest::qWaitFor([this] { return TheGame().ComputerName() == "Silence"; }, 10000));
    EXPECT_TRUE(TheGame().State().computerThinking);
    // The destructor must end and reap the process itself, since no events run before the check
    // that follows.
    document.reset();
    EXPECT_TRUE(ProcessGone(pid));
}

TEST_F(OtherProgram, AbortEndsTheProgramAndTheBehaviourCodeKeepsItsMeaning) {
    Open(QStringLiteral(QUORVEL_TEST_BRAINS "/silence.sh"), 60000);
    const std::int32_t behaviour = TheGame().Computer().GetBehaviour();
    TheGame().OnSingle();
    TheGame().PlayCell({7, 7});
    const qint64 pid = document->OpponentProcessId();
    ASSERT_GT(pid, 0);
    // As with the destructor, the process must be gone by the time the call returns.
    TheGame().OnAbort();
    EXPECT_TRUE(ProcessGone(pid));
    EXPECT_EQ(document->OpponentProcessId(), 0);
    EXPECT_EQ(history.Single().aborts, 1);
    EXPECT_EQ(TheGame().Computer().GetBehaviour(), behaviour);
}

namespace {

// The computer against itself on a small table with a quick behaviour, at a quick pace.
class ComputerVsComputer : public OtherProgram {
protected:
    // Makes the document directly instead of through Open, so no other program is chosen. The
    // counter captured through this stays valid because TearDown destroys the document before the
    // fixture's members go.
    void SetUp() override {
        OtherProgram::SetUp();
        document = std::make_unique<CQuorvelDoc>(&history);
        document->ApplyTable({10, 10, 20, 0, 0});
        document->ApplyBehaviour(4);
        document->SetComputerVsComputerPace(1);
        QObject::connect(document.get(), &CQuorvelDoc::stonePlaced,
                         [this](const Move&) { ++stones; });
    }
    int stones = 0;
};

} // namespace

TEST_F(ComputerVsComputer, PlaysBothSidesToTheEndWithoutCountingAndTakesNoClick) {
    document->PlayComputerVsComputer(nullptr);
    ASSERT_TRUE(TheGame().ComputerPlaysBoth());
    // Must be ignored while the computer plays both sides. No events have run since the start, so
    // the computer has not moved either and the count is still 0.
    TheGame().PlayCell({0, 0});
    EXPECT_EQ(stones, 0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !TheGame().IsGameInProgress(); }, 30000));
    // A five takes at least nine stones, both sides playing.
    EXPECT_GE(stones, 9);
    EXPECT_EQ(history.Single().games + history.Multi().games, 0);
    EXPECT_FALSE(TheGame().ComputerPlaysBoth());
}

TEST_F(ComputerVsComputer, AbortStopsIt) {
    // Slower than the pace from SetUp. The abort comes after two stones, well before the nine that
    // the shortest win needs.
    document->SetComputerVsComputerPace(5);
    document->PlayComputerVsComputer(nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return stones >= 2; }, 10000));
    TheGame().OnAbort();
    EXPECT_FALSE(TheGame().IsGameInProgress());
    const int played = stones;
    // Several of its paces pass without a move.
    QTest::qWait(50);
    EXPECT_EQ(stones, played);
    EXPECT_EQ(history.Single().games + history.Multi().games, 0);
}
