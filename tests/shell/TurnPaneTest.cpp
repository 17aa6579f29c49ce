// The turn pane of the status bar on the real window: where it stands, what it says before a
// game, and a width that holds each of its texts in the status bar's font. The suite runs a
// second time at QT_SCALE_FACTOR=2.
#include "shell/TurnPane.h"

#include "shell/LockKeyIndicators.h"
#include "tests/shell/AppFixture.h"

#include <QLabel>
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
        {Phase::NoGame, {}, {}, 0},
        {Phase::ToMove, "Player 1", "X", 12},
        {Phase::ToMove, "Player 2", "O", 9801},
        {Phase::Thinking, "Computer", "O", 9800},
        {Phase::NetworkGame, {}, {}, 0},
        {Phase::Over, {}, {}, 0},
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
    EXPECT_EQ(TurnPane::Text({Phase::ToMove, "Player 1", "X", 12}),
              "Player 1 (X) to move, move 12");
    EXPECT_EQ(TurnPane::Text({Phase::Thinking, "Computer", "O", 3}),
              "Computer (O) is thinking, move 3");

}
