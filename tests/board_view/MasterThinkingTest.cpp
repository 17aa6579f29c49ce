// The Master behaviour in the program: it thinks on a worker thread, the human's stone is on
// the table at once, the window goes on taking events, and clicks wait for the answer.
#include "board_view/CQuorvelView.h"
#include "document/CQuorvelDoc.h"
#include "game_session/Game.h"
#include "game_table/GameTable.h"
#include "shell/Actions.h"
#include "tests/shell/AppFixture.h"
#include "tests/support/ModalAnswerer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QWidget>

using testsupport::AppFixture;
using testsupport::ModalAnswerer;

namespace {

// StartMaster sets the view that ClickCell and TheGame use, so each test calls it first.
class MasterThinking : public AppFixture {
protected:
    bool StartMaster() {
        QByteArray configuration = DefaultConfiguration();
        // QByteArray::replace changes every match and leaves the text alone when there is none, so
        // the default configuration must contain this exact text for the setting to take effect.
        configuration.replace("behaviour = 0", "behaviour = 5");
        WriteDataFiles(configuration);
        if (!Start()) {
            return false;
        }
        view = dynamic_cast<CQuorvelView*>(Frame()->ActiveView());
        if (view == nullptr) {
            return false;
        }
        Frame()->GetActions().playSingle->trigger();
        return TheGame().IsGameInProgress();
    }
    // Cells are 20 pixels wide and high and start at (8, 10); the extra 10 aims at the middle.
    // Cell (10, 18) gives the document point (378, 220), and taking off the scroll position turns
    // it into the viewport point that mouseClick needs.
    void ClickCell(int line, int column) const {
        const QPoint point =
            QPoint(8 + column * 20 + 10, 10 + line * 20 + 10) - view->GetScrollPosition();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
    }
    const Game& TheGame() const { return view->GetDocument()->GetGame(); }
    // Counts the cells holding the code over the whole table: 1 is the human's stone, 2 the
    // computer's, 0 a free cell.
    int Stones(int code) const {
        int count = 0;
        for (int line = 0; line < TheGame().Board().GetLines(); ++line) {
            for (int column = 0; column < TheGame().Board().GetColumns(); ++column) {
                count += TheGame().Board().GetCell(line, column) == code ? 1 : 0;
            }
        }
        return count;
    }

    CQuorvelView* view = nullptr;
};

TEST_F(MasterThinking, TheHumansStoneShowsAtOnceAndTheAnswerFollows) {
    ASSERT_TRUE(StartMaster());
    ClickCell(10, 18);
    // The click has returned while the computer still thinks.
    EXPECT_TRUE(TheGame().State().computerThinking);
    EXPECT_EQ(TheGame().Board().GetCell(10, 18), 1);
    EXPECT_EQ(Stones(2), 0);
    QCoreApplication::processEvents(); // the pane is told once the click has been handled
    const auto* pane = Frame()->findChild<QLabel*>("turnPane");
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->text(), "Computer (O) is thinking, move 2");
    ClickCell(2, 2); // waits for the answer: not played
    EXPECT_EQ(TheGame().Board().GetCell(2, 2), 0);

    QElapsedTimer waited;
    waited.start();
    // The limit of 5 seconds makes a search that never ends fail at the assertion below instead of
    // hanging the test run.
    while (TheGame().State().computerThinking && waited.elapsed() < 5000) {
        QTest::qWait(10); // the event loop runs meanwhile
    }
    ASSERT_FALSE(TheGame().State().computerThinking);
    EXPECT_EQ(Stones(2), 1);
    EXPECT_EQ(TheGame().State().player2Moves, 1);
    QCoreApplication::processEvents();
    // The human's stone was move 1 and the answer move 2. Move 3 for player 1 therefore also shows
    // that the click on (2, 2) made during the search was dropped, not kept and played later.
    EXPECT_EQ(pane->text(), "Player 1 (X) to move, move 3");
    ClickCell(2, 2);
    EXPECT_EQ(TheGame().Board().GetCell(2, 2), 1);
}

TEST_F(MasterThinking, AbortWhileThinkingStopsTheSearch) {
    ASSERT_TRUE(StartMaster());
    ClickCell(10, 18);
    ASSERT_TRUE(TheGame().State().computerThinking);
    ModalAnswerer answerer;
    // Both answers are lined up before the abort is triggered, in the order the windows come: the
    // question first, then the results.
    answerer.Expect("Yes").ExpectAction([](QWidget* results) {
        EXPECT_EQ(results->windowTitle(), "Quorvel results");
        results->close();
    });
    Frame()->GetActions().playAbort->trigger();
    ASSERT_TRUE(answerer.WaitDone());
    EXPECT_FALSE(TheGame().IsGameInProgress());
    QTest::qWait(700); // past the thinking time: nothing is played on the emptied table
    // The human's stone at (10, 18) is counted too, so zero means the abort cleared it as well.
    EXPECT_EQ(Stones(1) + Stones(2), 0);
}

TEST_F(MasterThinking, ClosingTheWindowWhileThinkingEndsCleanly) {
    ASSERT_TRUE(StartMaster());
    ClickCell(10, 18);
    ASSERT_TRUE(TheGame().State().computerThinking);
    Frame()->GetActions().fileClose->trigger();
    // The wait runs the event loop, giving a late answer the chance to arrive after its document
    // is closed. The check then goes through the frame, because view must not be used once its
    // window has closed.
    QTest::qWait(700);
    EXPECT_EQ(Frame()->ActiveDocument(), nullptr);
}

} // namespace

TEST_F(MasterThinking, HintIsGrayWhileTheComputerThinksAndTakeBackIsNot) {
    ASSERT_TRUE(StartMaster());
    QCoreApplication::processEvents();
    EXPECT_TRUE(Frame()->GetActions().playHint->isEnabled());
    ClickCell(10, 18);
    ASSERT_TRUE(TheGame().State().computerThinking);
    EXPECT_FALSE(Frame()->GetActions().playHint->isEnabled());
    EXPECT_TRUE(Frame()->GetActions().playTakeBack->isEnabled());
    // qWaitFor handles events while it polls and returns false after 60 seconds, which ends the
    // test here.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !TheGame().State().computerThinking; }, 60000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(Frame()->GetActions().playHint->isEnabled());
}
