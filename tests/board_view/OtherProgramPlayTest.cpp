// A single game against another program, in the real main window: its name in the turn pane
// and the results, and its fault told in a message before the aborted game's results.
#include "board_view/CQuorvelView.h"
#include "document/CQuorvelDoc.h"
#include "document/OpponentChoice.h"
#include "game_session/Game.h"
#include "settings/GameHistory.h"
#include "shell/CMainFrame.h"
#include "shell/TurnPane.h"
#include "tests/shell/AppFixture.h"
#include "tests/support/DialogClosing.h"
#include "tests/support/ModalAnswerer.h"

#include <QDialog>
#include <QLabel>
#include <QTest>
#include <cerrno>
#include <csignal>

using testsupport::AppFixture;
using testsupport::ModalAnswerer;

namespace {

// Choose has to come before F2 starts the game. View() asks the frame for the active view on each
// call, so a document window must be open whenever a helper uses it.
class OtherProgramPlay : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        WriteDataFiles();
        // A fatal failure here makes GoogleTest skip the test body, but TearDown still runs.
        ASSERT_TRUE(Start());
    }
    void TearDown() override {
        // The choice is shared by the whole process, so it is put back to its default or the next
        // test would begin with this opponent.
        OpponentChoice::Shared().Set({});
        AppFixture::TearDown();
    }
    CQuorvelView* View() const { return dynamic_cast<CQuorvelView*>(Frame()->ActiveView()); }
    const Game& TheGame() const { return View()->GetDocument()->GetGame(); }
    void Choose(const char* brain) {
        // The folder macro must be a string literal, since it is joined to the slash at compile
        // time; the script's name is added at run time.
        OpponentChoice::Shared().Set({true, QStringLiteral(QUORVEL_TEST_BRAINS "/") + brain, 100});
    }
    void ClickCell(int line, int column) const {
        const QPoint inDocument(8 + column * 20 + 10, 10 + line * 20 + 10);
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {},
                          inDocument - View()->GetScrollPosition());
    }
};

} // namespace

// Its name in the turn pane while it thinks; Abort ends it at once, before the results close.
TEST_F(OtherProgramPlay, ItsNameIsInTheTurnPaneWhileItThinksAndAbortEndsIt) {
    Choose("silence.sh");
    testsupport::PressInDocument(Frame(), Qt::Key_F2);
    ClickCell(7, 7);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return Frame()->Turn()->text().startsWith("Silence (O) is thinking"); }, 10000))
        << Frame()->Turn()->text().toStdString();
    // The process id is read while the program is still thinking, as the abort is about to end it.
    const qint64 pid = View()->GetDocument()->OpponentProcessId();
    ASSERT_GT(pid, 0);
    bool goneWhileResultsShown = false;
    ModalAnswerer answerer;
    answerer.Expect("Yes").ExpectAction([pid, &goneWhileResultsShown](QWidget* modal) {
        // Signal 0 delivers nothing and only tests whether the process exists. ESRCH means it is
        // gone and already reaped, since an ended but unreaped process would still be found. The
        // test runs before accept(), while the results are open.
        goneWhileResultsShown = ::kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH;
        qobject_cast<QDialog*>(modal)->accept();
    });
    testsupport::PressInDocument(Frame(), Qt::Key_F5);
    EXPECT_TRUE(answerer.WaitDone());
    EXPECT_TRUE(goneWhileResultsShown);
}

TEST_F(OtherProgramPlay, AFaultIsToldNamingTheProgramThenTheGameEndsAsAbortedWithItsName) {
    Choose("onstone.sh");
    QStringList rows;
    ModalAnswerer answerer;
    // OK answers the fault message, and the action then reads the results that follow, before
    // closing them.
    answerer.Expect("OK").ExpectAction([&rows](QWidget* modal) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        for (const char* id : {"player2", "winner"}) {
            rows << testsupport::Item<QLabel>(dialog, id)->text();
        }
        dialog->accept();
    });
    testsupport::PressInDocument(Frame(), Qt::Key_F2);
    ClickCell(7, 7);
    ASSERT_TRUE(answerer.WaitDone());
    // Guards the index below, which would be out of range if no window had been answered.
    ASSERT_GE(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0].text,
              "The program \"onstone.sh\" played 7,7, where a stone stands.\nThe game is aborted.");
    // The results show the program's display name, while the fault message names its file.
    EXPECT_EQ(rows, (QStringList{"On Stone", "nobody (game aborted)"}));
    EXPECT_FALSE(TheGame().IsGameInProgress());
    EXPECT_EQ(Frame()->GetHistory()->Single().aborts, 1);
}
