// The turn pane of the status bar on the real window: where it stands, what it says before a
// game, and a width that holds each of its texts in the status bar's font. The suite runs a
// second time at QT_SCALE_FACTOR=2.
#include "shell/TurnPane.h"

#include "board_view/CQuorvelView.h"
#include "board_view/ViewChoices.h"
#include "shell/Actions.h"
#include "shell/LockKeyIndicators.h"
#include "tests/shell/AppFixture.h"
#include "tests/support/ModalAnswerer.h"

#include <QLabel>
#include <QMdiArea>
#include <QStatusBar>

using testsupport::AppFixture;

namespace {

using Phase = TurnFacts::Phase;

class TurnPaneOnWindow : public AppFixture {};

} // namespace

TEST_F(TurnPaneOnWindow, StandsBeforeTheLockKeysAndSaysHowToStartAGame) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    TurnPane* pane = Frame()->Turn();
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isVisible());
    EXPECT_EQ(pane->text(), "F2: play the computer, F3: two players");
    EXPECT_EQ(pane->parentWidget(), Frame()->statusBar());
    const QLabel* caps = Frame()->Indicators()->CapsPane();
    EXPECT_LT(pane->geometry().right(), caps->geometry().left());
    EXPECT_EQ(pane->geometry().top(), caps->geometry().top());
}

TEST_F(TurnPaneOnWindow, HoldsEachOfItsTextsWithoutCuttingThemAndKeepsItsWidth) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    TurnPane* pane = Frame()->Turn();
    const int width = pane->width();
    const TurnFacts texts[] = {
        {Phase::NoGame, {}, {}, 0, {}},
        {Phase::ToMove, "Player 1", "X", 12, {}},
        {Phase::ToMove, "Player 2", "O", 9801, {}},
        {Phase::Thinking, "Computer", "O", 9800, {}},
        {Phase::NetworkGame, {}, {}, 0, {}},
        {Phase::Over, {}, {}, 0, {}},
    };
    for (const TurnFacts& facts : texts) {
        pane->Show(facts);
        QCoreApplication::processEvents();
        const QString shown = pane->text();
        EXPECT_EQ(shown, TurnPane::Text(facts));
        EXPECT_GE(pane->contentsRect().width(), pane->fontMetrics().horizontalAdvance(shown))
            << shown.toStdString();
        EXPECT_EQ(pane->width(), width) << shown.toStdString();
    }
    EXPECT_EQ(TurnPane::Text({Phase::ToMove, "Player 1", "X", 12, {}}),
              "Player 1 (X) to move, move 12");
    EXPECT_EQ(TurnPane::Text({Phase::Thinking, "Computer", "O", 3, {}}),
              "Computer (O) is thinking, move 3");
}

namespace {

void ClickCell(CMainFrame* frame, int line, int column) {
    auto* view = dynamic_cast<CQuorvelView*>(frame->ActiveView());
    ASSERT_NE(view, nullptr);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      QPoint(8 + column * 20 + 10, 10 + line * 20 + 10));
    QCoreApplication::processEvents();
}

void Press(CMainFrame* frame, QKeyCombination key) {
    testsupport::PressInDocument(frame, key);
    QCoreApplication::processEvents();
}

} // namespace

// A game of another rule names it; the pane widens to hold the longer text.
TEST_F(TurnPaneOnWindow, NamesTheRuleOfAGameThatIsNotFreeStyle) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    TurnPane* pane = Frame()->Turn();
    ViewChoices::Shared().SetGameRule(Rule::Renju);
    Press(Frame(), Qt::Key_F3);
    EXPECT_EQ(pane->text(), "Player 1 (X) to move, move 1; renju rule");
    QCoreApplication::processEvents();
    EXPECT_GE(pane->contentsRect().width(), pane->fontMetrics().horizontalAdvance(pane->text()));
    ClickCell(Frame(), 3, 4);
    EXPECT_EQ(pane->text(), "Player 2 (O) to move, move 2; renju rule");
    EXPECT_EQ(TurnPane::Text({Phase::Thinking, "Computer", "O", 3, "caro rule"}),
              "Computer (O) is thinking, move 3; caro rule");
    EXPECT_EQ(TurnPane::Text({Phase::Over, {}, {}, 0, "caro rule"}), "Game over");
}

TEST_F(TurnPaneOnWindow, FollowsTheGameOfTheActiveWindowMoveByMove) {
    WriteDataFiles();
    ASSERT_TRUE(Start());
    TurnPane* pane = Frame()->Turn();
    EXPECT_FALSE(Frame()->GetActions().playHint->isEnabled());

    Press(Frame(), Qt::Key_F3);
    EXPECT_EQ(pane->text(), "Player 1 (X) to move, move 1");
    EXPECT_TRUE(Frame()->GetActions().playHint->isEnabled());
    ClickCell(Frame(), 3, 4);
    EXPECT_EQ(pane->text(), "Player 2 (O) to move, move 2");
    ClickCell(Frame(), 3, 4); // occupied: nothing changes
    EXPECT_EQ(pane->text(), "Player 2 (O) to move, move 2");
    ClickCell(Frame(), 5, 5);
    EXPECT_EQ(pane->text(), "Player 1 (X) to move, move 3");

    // A second document with a single game: the human moves, the computer answers at once.
    testsupport::PressInDocument(Frame(), QKeyCombination(Qt::ControlModifier, Qt::Key_N));
    QCoreApplication::processEvents();
    EXPECT_EQ(pane->text(), "F2: play the computer, F3: two players");
    Press(Frame(), Qt::Key_F2);
    EXPECT_EQ(pane->text(), "Player 1 (X) to move, move 1");
    ClickCell(Frame(), 10, 10);
    EXPECT_EQ(pane->text(), "Player 1 (X) to move, move 3");

    // Back to the first window and its double game.
    Frame()->MdiArea()->activatePreviousSubWindow();
    QCoreApplication::processEvents();
    EXPECT_EQ(pane->text(), "Player 1 (X) to move, move 3");

    // Aborted, the game is over and the pane says how to start the next.
    testsupport::ModalAnswerer answerer;
    answerer.Expect("Yes").Expect("OK");
    testsupport::PressInDocument(Frame(), Qt::Key_F5);
    ASSERT_TRUE(answerer.WaitDone());
    QCoreApplication::processEvents();
    EXPECT_EQ(pane->text(), "F2: play the computer, F3: two players");
    EXPECT_FALSE(Frame()->GetActions().playHint->isEnabled());
}
