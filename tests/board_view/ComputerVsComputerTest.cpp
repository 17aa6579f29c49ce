// Play > Computer vs Computer in the real main window: it runs to its results, not counted,
// and Abort stops it.
#include "board_view/CQuorvelView.h"
#include "document/CQuorvelDoc.h"
#include "document/OpponentChoice.h"
#include "game_session/Game.h"
#include "settings/GameHistory.h"
#include "shell/Actions.h"
#include "shell/CMainFrame.h"
#include "tests/shell/AppFixture.h"
#include "tests/support/DialogClosing.h"
#include "tests/support/ModalAnswerer.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QTest>

using testsupport::AppFixture;
using testsupport::ModalAnswerer;

namespace {

// Starts computer against computer games from the menu action of the real main window and follows
// them to the results dialog. SetUp starts the application and sets the document's behaviour and
// pace before a game begins; each test then registers what to do with the coming dialogs, lets the
// event loop run the game and reads the winner through ReadWinner. The history's totals, taken
// before and after, show that such a game is not counted.
class ComputerVsComputerPlay : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        WriteDataFiles();
        ASSERT_TRUE(Start());
        Doc()->ApplyBehaviour(4);
        Doc()->SetComputerVsComputerPace(1);
    }
    void TearDown() override {
        // The choice is shared beyond a single test, so it is put back to its default here;
        // otherwise the other program would stay chosen for later tests.
        OpponentChoice::Shared().Set({});
        AppFixture::TearDown();
    }
    CQuorvelView* View() const { return dynamic_cast<CQuorvelView*>(Frame()->ActiveView()); }
    CQuorvelDoc* Doc() const { return View()->GetDocument(); }
    // Adds both kinds of game, so a game counted under either one shows.
    int Counted() const {
        return Frame()->GetHistory()->Single().games + Frame()->GetHistory()->Multi().games;
    }
    // Reads the winner's row of the results, then closes them.
    static ModalAnswerer::Action ReadWinner(QString& winner) {
        // Holds the caller's string by reference, so that string must outlive the action.
        return [&winner](QWidget* modal) {
            auto* dialog = qobject_cast<QDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            winner = testsupport::Item<QLabel>(dialog, "winner")->text();
            dialog->accept();
        };
    }
};

} // namespace

TEST_F(ComputerVsComputerPlay, RunsToItsResultsWithoutBeingCounted) {
    const int counted = Counted();
    QAction* command = Frame()->GetActions().playComputerVsComputer;
    ASSERT_TRUE(command->isEnabled());
    QString winner;
    ModalAnswerer answerer;
    answerer.ExpectAction(ReadWinner(winner));
    command->trigger();
    // The trigger returns while the game is still running, so the disabled commands can be checked
    // before the results come.
    EXPECT_FALSE(command->isEnabled());
    EXPECT_FALSE(Frame()->GetActions().playHint->isEnabled());
    ASSERT_TRUE(answerer.WaitDone());
    EXPECT_FALSE(winner.isEmpty());
    EXPECT_NE(winner, "nobody (game aborted)");
    EXPECT_EQ(Counted(), counted);
    EXPECT_FALSE(Doc()->IsGameInProgress());
    EXPECT_TRUE(command->isEnabled());
}

TEST_F(ComputerVsComputerPlay, AbortStopsIt) {
    const int counted = Counted();
    Doc()->SetComputerVsComputerPace(20);
    Frame()->GetActions().playComputerVsComputer->trigger();
    // Waits for two moves so that the abort meets a game under way.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Doc()->GetGame().Moves().size() >= 2; }, 10000));
    QString winner;
    ModalAnswerer answerer;
    // The order counts: the question whether to abort is answered first, and the results follow.
    answerer.Expect("Yes").ExpectAction(ReadWinner(winner));
    testsupport::PressInDocument(Frame(), Qt::Key_F5);
    ASSERT_TRUE(answerer.WaitDone());
    EXPECT_EQ(winner, "nobody (game aborted)");
    EXPECT_FALSE(Doc()->IsGameInProgress());
    EXPECT_EQ(Counted(), counted);
}

// With another program chosen, it plays the second player's side through the real process:
// the game runs to its results, its moves all placed, and no program outlives the game.
TEST_F(ComputerVsComputerPlay, AnotherProgramPlaysTheSecondSide) {
    OpponentChoice::Shared().Set({true, QStringLiteral(QUORVEL_ENGINE_PATH), 100});
    const int counted = Counted();
    qint64 pid = 0;
    int secondSideStones = 0;
    QString winner;
    ModalAnswerer answerer;
    answerer.ExpectAction([&](QWidget* modal) {
        const Game& game = Doc()->GetGame();
        // Counted while the results are open, before ReadWinner closes them.
        for (const Move& move : game.Moves()) {
            secondSideStones += move.symbol == game.GetPlayers().sides.symbol2 ? 1 : 0;
        }
        ReadWinner(winner)(modal);
    });
    Frame()->GetActions().playComputerVsComputer->trigger();
    // The condition stores the process id as it polls; a value above 0 shows that the program was
    // really started.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pid = Doc()->OpponentProcessId()) > 0; }, 10000));
    ASSERT_TRUE(answerer.WaitDone(60000));
    EXPECT_GT(secondSideStones, 2);
    EXPECT_NE(winner, "nobody (game aborted)");
    EXPECT_EQ(Counted(), counted);
    // The process may need a moment to end after the results close, so its id is polled until it
    // is 0.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Doc()->OpponentProcessId() == 0; }, 5000));
}
